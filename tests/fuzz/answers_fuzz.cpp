// Any bytes as a student's answer: the reader gives values or one sentence, never a crash, a
// hang or unbounded work, and the check a verdict with its sentence. The first byte chooses
// the field, the second one of a few functions; the rest is the answer.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "answers/answer.hpp"
#include "check/check.hpp"
#include "report/analysis.hpp"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// Whether text is UTF-8 as far as the reader's sentences need: every lead byte followed by
// its continuation bytes.
bool well_formed(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xf0 ? 4
                               : lead >= 0xe0 ? 3
                               : lead >= 0xc0 ? 2
                                              : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

bool short_value(const kurve::Value& value) {
  for (const kurve::QuadraticSurd& c : value.c) {
    if (c.a().bit_length() > kurve::kMaxBits || c.b().bit_length() > kurve::kMaxBits ||
        c.v().bit_length() > kurve::kMaxBits || c.w().bit_length() > kurve::kMaxBits) {
      return false;
    }
  }
  return true;
}

const kurve::Examination& function(std::uint8_t choice) {
  static const kurve::Coefficients kFunctions[] = {{0, -3, 0, 1}, {6, -5, -2, 1}, {0, -2, 1, 0},
                                                   {0, 0, 0, 1},  {-5, -2, 0, 1}, {5, 0, 0, 0}};
  static kurve::Examination examined[std::size(kFunctions)];
  static bool done[std::size(kFunctions)] = {};
  const std::size_t i = choice % std::size(kFunctions);
  if (!done[i]) {
    examined[i] = kurve::examine(kurve::analyse(kFunctions[i]));
    done[i] = true;
  }
  return examined[i];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
  const auto field = static_cast<kurve::Field>(data[0] % 13);
  for (int expect = 0; expect <= static_cast<int>(kurve::Expect::Curvature); ++expect) {
    const kurve::Answer answer = kurve::read_answer(text, static_cast<kurve::Expect>(expect));
    check(answer.blank || answer.read == answer.problem.empty());
    check(answer.read || answer.blank || answer.problem.back() == '.');
    check(!well_formed(text) || well_formed(answer.problem));
    check(answer.items.size() <= static_cast<std::size_t>(kurve::kMaxAnswerCharacters));
    for (const kurve::Item& item : answer.items) {
      check(short_value(item.x) && short_value(item.y) && short_value(item.low.value) &&
            short_value(item.high.value));
    }
  }
  const kurve::FieldCheck verdict = kurve::check_field(field, text, function(data[1]));
  check(!verdict.sentence.empty());
  check(!well_formed(text) || (well_formed(verdict.sentence) && well_formed(verdict.hint)));
  const bool right = verdict.verdict == kurve::Verdict::Right ||
                     verdict.verdict == kurve::Verdict::Rounded ||
                     verdict.verdict == kurve::Verdict::Coarse;
  check(!right || verdict.hint.empty());
  return 0;
}
