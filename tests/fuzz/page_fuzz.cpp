// The page's run on any input, as its program runs it: the report's analysis, the
// examination, the graph and the discussion. Both must come out well-formed and keep the
// page's contract: never an "inf" or a "nan" written, the discussion's ten steps, Sy at a0's
// digits, and every zero the graph marks named and placed as the discussion lists it.
//
// An input of exactly 32 bytes is four doubles, a0 to a3, 8 bytes each, little-endian: any
// double the reader can give, ±0, subnormals, the largest, ±inf. The reader never gives a
// NaN (the text mode checks it: "nan" is no number, "1e400" is inf), so a NaN's bits stand
// for the infinity of their sign. Any other input is what the user typed, read by the run's
// own reader. A typed text of exactly 32 bytes reads as the same text with one more newline.
#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/fixed_format.hpp"
#include "dialogue/dialogue.hpp"
#include "dialogue/page_output.hpp"
#include "facts/examination.hpp"
#include "support/memory_files.hpp"
#include "support/xml_reader.hpp"

namespace {

using kurve::test_support::all_text;
using kurve::test_support::elements_named;
using kurve::test_support::XmlElement;
using kurve::test_support::XmlReader;

constexpr std::size_t kDoublesSize = 4 * sizeof(double);

void check(bool condition) {
  if (!condition) std::abort();
}

double decode(const std::uint8_t* bytes) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = bits << 8 | bytes[i];
  const double value = std::bit_cast<double>(bits);
  if (!std::isnan(value)) return value;
  return std::signbit(value) ? -HUGE_VAL : HUGE_VAL;
}

std::array<std::uint8_t, kDoublesSize> encode(kurve::Coefficients f) {
  std::array<std::uint8_t, kDoublesSize> bytes{};
  const double values[4] = {f.a0, f.a1, f.a2, f.a3};
  for (std::size_t k = 0; k < 4; ++k) {
    const auto bits = std::bit_cast<std::uint64_t>(values[k]);
    for (std::size_t i = 0; i < 8; ++i) bytes[8 * k + i] = static_cast<std::uint8_t>(bits >> 8 * i);
  }
  return bytes;
}

bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Whether word stands in text on its own, not inside a word ("einfache" holds "inf").
bool holds_word(std::string_view text, std::string_view word) {
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + 1)) {
    const bool before = at > 0 && letter(text[at - 1]);
    const bool after = at + word.size() < text.size() && letter(text[at + word.size()]);
    if (!before && !after) return true;
  }
  return false;
}

bool holds_no_float_word(std::string_view text) {
  for (const std::string_view word : {"inf", "nan", "NaN", "Infinity"}) {
    if (holds_word(text, word)) return false;
  }
  return true;
}

XmlElement parsed(const std::string& markup) {
  std::optional<XmlElement> root = XmlReader::parse(markup);
  check(root.has_value());
  return std::move(*root);
}

// Those of elements whose class is kind: <li class="zero">, <circle class="zero">.
std::vector<const XmlElement*> of_class(const std::vector<const XmlElement*>& elements,
                                        const std::string& kind) {
  std::vector<const XmlElement*> found;
  for (const XmlElement* e : elements) {
    if (e->attribute("class") == kind) found.push_back(e);
  }
  return found;
}

// The note where no readable picture exists: the image of graph_svg with a text.note.
bool is_note(const XmlElement& svg) {
  return svg.attribute("id") == "graph" && !of_class(elements_named(svg, "text"), "note").empty();
}

// The page as its program makes it, within the budget of exact work.
void check_page(const kurve::Analysis& analysis) {
  const kurve::PageOutput page = kurve::page_output(analysis);
  const kurve::Examination& examination = page.examination;
  const kurve::Coefficients f = analysis.coefficients;
  const bool finite =
      std::isfinite(f.a0) && std::isfinite(f.a1) && std::isfinite(f.a2) && std::isfinite(f.a3);
  check(examination.finite == finite);

  const std::string& svg = page.graph;
  const XmlElement graph = parsed(svg);
  check(graph.name == "svg" && graph.attribute("id") == "graph");
  // The whole image, attributes too: the page shows data-x-min and the saved file's name.
  check(holds_no_float_word(svg));
  // On squared paper too, or the note, for which the page shows the screen's graph: 10^4 squares
  // of 7·10^307 each do not fit a double.
  const std::string& paper = page.paper;
  const XmlElement paper_graph = parsed(paper);
  check(paper_graph.name == "svg" &&
        (paper_graph.attribute("id") == "graph-paper" || is_note(paper_graph)) &&
        holds_no_float_word(paper));

  const XmlElement discussion = parsed(page.discussion);
  check(discussion.name == "section" && discussion.attribute("id") == "discussion");
  static constexpr std::string_view kSteps[] = {
      "definitionsbereich", "symmetrie", "unendlich",  "achsen",       "ableitungen",
      "extrempunkte",       "monotonie", "wendepunkt", "wertebereich", "wertetabelle"};
  std::size_t step = 0;
  for (const XmlElement& child : discussion.children) {
    if (child.name != "section") continue;
    check(step < std::size(kSteps) && child.attribute("data-step") == kSteps[step]);
    ++step;
  }
  check(step == std::size(kSteps));
  // Its data attributes say "+inf" on purpose; what a student reads never does.
  check(holds_no_float_word(all_text(discussion)));
  if (!finite) return;

  // Every point the graph marks is one the discussion shows, with the same data.
  std::vector<const XmlElement*> shown = of_class(elements_named(discussion, "span"), "point");
  for (const XmlElement* e : of_class(elements_named(discussion, "p"), "intercept")) {
    shown.push_back(e);
  }
  for (const XmlElement* e : of_class(elements_named(discussion, "li"), "zero")) shown.push_back(e);
  for (const XmlElement* mark : elements_named(graph, "circle")) {
    bool found = false;
    for (const XmlElement* point : shown) {
      if (point->attribute("data-name") != mark->attribute("data-name")) continue;
      check(point->attribute("data-x") == mark->attribute("data-x"));
      check(point->attribute("data-y") == mark->attribute("data-y"));
      found = true;
    }
    check(found);
  }
  const std::vector<const XmlElement*> listed = of_class(elements_named(discussion, "li"), "zero");
  check(listed.size() == (examination.zeros.set == kurve::ZeroSet::Listed && !page.cut
                              ? examination.zeros.zeros.size()
                              : 0));
  for (const XmlElement* drawn : of_class(elements_named(graph, "circle"), "zero")) {
    bool found = false;
    for (const XmlElement* zero : listed) {
      if (zero->attribute("data-name") != drawn->attribute("data-name")) continue;
      check(zero->attribute("data-x") == drawn->attribute("data-x"));
      found = true;
    }
    check(found);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == kDoublesSize) {
    const kurve::Analysis analysis =
        kurve::analyse({decode(data), decode(data + 8), decode(data + 16), decode(data + 24)});
    check_page(analysis);
    return 0;
  }
  const kurve::test_support::InputFile in({reinterpret_cast<const char*>(data), size});
  kurve::test_support::OutputCapture out;
  kurve::Console console{{in.get()}, out.get()};
  const kurve::Analysis analysis = kurve::run_report(console);
  const kurve::Coefficients f = analysis.coefficients;
  for (const double value : {f.a0, f.a1, f.a2, f.a3}) check(!std::isnan(value));
  // The same coefficients as four doubles are read back bit for bit.
  const std::array<std::uint8_t, kDoublesSize> bytes = encode(f);
  const double decoded[4] = {decode(&bytes[0]), decode(&bytes[8]), decode(&bytes[16]),
                             decode(&bytes[24])};
  check(same_bits(decoded[0], f.a0) && same_bits(decoded[1], f.a1) && same_bits(decoded[2], f.a2) &&
        same_bits(decoded[3], f.a3));
  check_page(analysis);
  return 0;
}
