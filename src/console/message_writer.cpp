// Writing a message with its numbers in place of "%f", and flushing it.
#include "console/message_writer.hpp"

#include <cassert>

#include "console/fixed_format.hpp"

namespace kurve::detail {

void write_formatted(std::FILE* out, std::string_view format, std::span<const double> values) {
  constexpr std::string_view kConversion = "%f";
  for (const double value : values) {
    const std::size_t position = format.find(kConversion);
    assert(position != std::string_view::npos && "more values than conversions");
    std::fwrite(format.data(), 1, position, out);
    const FixedText number = format_fixed(value);
    std::fwrite(number.chars, 1, number.size, out);
    format.remove_prefix(position + kConversion.size());
  }
  std::fwrite(format.data(), 1, format.size(), out);
  std::fflush(out);
}

}  // namespace kurve::detail
