#include "dialogue/page_check.hpp"

#include <cstdio>
#include <utility>

#include "check/check.hpp"
#include "console/number_reader.hpp"
#include "exact/exact_work.hpp"
#include "solution/notation.hpp"

namespace kurve {
namespace {

// The next line without its line end, at most kLongestAnswerLine bytes of it; false at the
// end of the input.
bool read_line(InputStream& in, std::string& line) {
  line.clear();
  int c = next_char(in);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = next_char(in)) {
    if (line.size() < kLongestAnswerLine) line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// What a tab or line end in a sentence would break: none stands in one, but the format
// must hold whatever the sentence.
std::string field_text(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

std::string check_answers(InputStream& in, std::uint64_t budget, const Settings& settings) {
  double a[4];
  for (double& value : a) value = read_number(in).value_or(0.0);
  std::string line;
  read_line(in, line);  // the rest of the coefficients' line
  const Analysis analysis = analyse({a[0], a[1], a[2], a[3]});
  begin_exact_work(budget);
  Examination examination = examine(analysis);
  if (exact_work_spent()) {
    begin_exact_work(budget);
    examination = examine_without_exact_work(analysis);
  }
  const NotationScope scope(settings);
  std::string out;
  while (read_line(in, line)) {
    if (line.empty()) continue;
    const std::size_t tab = line.find('\t');
    const std::string name = line.substr(0, tab);
    const std::string_view answer =
        tab == std::string::npos ? std::string_view() : std::string_view(line).substr(tab + 1);
    const std::optional<Field> field = field_named(name);
    const FieldCheck check = field ? check_field(*field, answer, examination, settings)
                                   : FieldCheck{Verdict::Unreadable, "Unbekanntes Feld.", {}};
    out += field_text(name) + '\t' + std::string(verdict_name(check.verdict)) + '\t' +
           field_text(check.sentence) + '\t' + field_text(check.hint) + '\n';
  }
  return out;
}

}  // namespace kurve
