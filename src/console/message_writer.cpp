#include "console/message_writer.hpp"

#include "console/fixed_format.hpp"

namespace kurve {

void write_message(std::FILE* out, std::string_view format, std::initializer_list<double> values) {
  constexpr std::string_view kConversion = "%f";
  const double* next_value = values.begin();
  std::size_t position = format.find(kConversion);
  while (position != std::string_view::npos && next_value != values.end()) {
    std::fwrite(format.data(), 1, position, out);
    const FixedText number = format_fixed(*next_value++);
    std::fwrite(number.chars, 1, number.size, out);
    format.remove_prefix(position + kConversion.size());
    position = format.find(kConversion);
  }
  std::fwrite(format.data(), 1, format.size(), out);
  std::fflush(out);
}

}  // namespace kurve
