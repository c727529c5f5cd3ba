// Reading school notation: a lexer over UTF-8 and a recursive descent over its tokens, each
// function one form (a sum, a product, a power, a point, an interval). The first thing that
// cannot be read ends the reading with one sentence that quotes what came before it.
#include <string_view>

#include "answers/answer.hpp"

namespace kurve {
namespace {

// The bracket kinds name the character typed, not its role: in "]0; 1[" a CloseBracket begins the
// interval and an OpenBracket ends it, so interval() decides what each one means.
enum class Tok {
  End,
  Number,        // 12, 0,67, 1.5
  Plus,          // +
  Minus,         // − - –
  PlusMinus,     // ± +- +/-
  Times,         // · ⋅ * ×
  Divide,        // / ÷
  Power,         // ^
  Superscript,   // ² ³ ⁴ …, a run of them
  Root,          // √ sqrt wurzel
  Open,          // (
  Close,         // )
  OpenBracket,   // [
  CloseBracket,  // ]
  OpenBrace,     // {
  CloseBrace,    // }
  Bar,           // | ∣
  Semicolon,     // ;
  Comma,         // , that is no decimal comma
  Colon,         // :
  Less,          // <
  LessEqual,     // ≤ <=
  Greater,       // >
  GreaterEqual,  // ≥ >=
  Equals,        // =
  Approx,        // ≈
  Infinity,      // ∞ inf unendlich
  Reals,         // ℝ R IR
  Union,         // ∪ U und oder
  Element,       // ∈: x ∈ ]−1; 1[
  Empty,         // ∅
  Variable,      // x X, and y for the range
  Word,          // letters, then digits, subscripts and _: H₁, Hochpunkt, links
  Other,         // anything else
};

// begin and end are byte offsets into the answer, so the spelling can be recovered by text_of and
// lexing can go on from the end of a token. For "0,67" digits is 3 and decimals is 2; for "67"
// they are 2 and -1.
struct Token {
  Tok kind = Tok::End;
  std::size_t begin = 0;
  std::size_t end = 0;
  int decimals = -1;  // Number: digits after its mark, -1 without one
  int digits = 0;     // Number: how many
  int power = 0;      // Superscript: its value (capped)
};

// One spelling and the token kind it stands for. Signs are compared as typed, words after
// lowered().
struct Symbol {
  std::string_view text;
  Tok kind;
};

// Longest first where one begins another ("<=" before "<", "+-" before "+").
constexpr Symbol kSymbols[] = {
    {"+/-", Tok::PlusMinus},    {"+-", Tok::PlusMinus},
    {"<=", Tok::LessEqual},     {">=", Tok::GreaterEqual},
    {"\u2212", Tok::Minus},     {"\u2013", Tok::Minus},
    {"-", Tok::Minus},          {"+", Tok::Plus},
    {"\u00b1", Tok::PlusMinus}, {"\u00b7", Tok::Times},
    {"\u22c5", Tok::Times},     {"*", Tok::Times},
    {"\u00d7", Tok::Times},     {"/", Tok::Divide},
    {"\u00f7", Tok::Divide},    {"^", Tok::Power},
    {"\u221a", Tok::Root},      {"(", Tok::Open},
    {")", Tok::Close},          {"[", Tok::OpenBracket},
    {"]", Tok::CloseBracket},   {"{", Tok::OpenBrace},
    {"}", Tok::CloseBrace},     {"|", Tok::Bar},
    {"\u2223", Tok::Bar},       {";", Tok::Semicolon},
    {",", Tok::Comma},          {":", Tok::Colon},
    {"<", Tok::Less},           {"\u2264", Tok::LessEqual},
    {">", Tok::Greater},        {"\u2265", Tok::GreaterEqual},
    {"=", Tok::Equals},         {"\u2248", Tok::Approx},
    {"\u221e", Tok::Infinity},  {"\u211d", Tok::Reals},
    {"\u222a", Tok::Union},     {"\u2205", Tok::Empty},
    {"\u2208", Tok::Element},
};

// Words that are tokens of their own, compared in lower case.
constexpr Symbol kWords[] = {
    {"sqrt", Tok::Root},    {"wurzel", Tok::Root},
    {"inf", Tok::Infinity}, {"unendlich", Tok::Infinity},
    {"r", Tok::Reals},      {"ir", Tok::Reals},
    {"und", Tok::Union},    {"oder", Tok::Union},
    {"x", Tok::Variable},   {"u", Tok::Union},  // ∪ as a keyboard without it writes it
};

// The index of an entry is the digit it shows, which both superscript_digit and power_advice rely
// on. The entries differ in size (¹ ² ³ take two bytes, the others three), so a reader must step
// by the size of the entry it matched.
constexpr std::string_view kSuperscripts[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                              "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};

// Where fewer bytes remain than the prefix has, substr shortens the piece and the comparison
// fails, so no bounds check is needed at the end. at itself must not exceed the size of text, or
// substr throws.
bool starts(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

// The ranges are spelled out so that the bytes of a UTF-8 sequence, negative where char is signed,
// simply count as no digit.
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// ASCII only: "Für" becomes "für", but a capital umlaut stays as it is. The number of bytes does
// not change, which lex relies on.
char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The length of a blank at `at`, 0 where none: spaces, tabs, line ends, the no-break spaces.
std::size_t blank_at(std::string_view text, std::size_t at) {
  // Reads text[at] at once, so the caller must have checked that at lies inside the text;
  // letter_at and prime_at ask the same.
  const char c = text[at];
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return 1;
  for (const std::string_view blank : {"\u00a0", "\u2009", "\u202f"}) {
    if (starts(text, at, blank)) return blank.size();
  }
  return 0;
}

// A letter of a word's start: ASCII, or ä ö ü Ä Ö Ü ß.
std::size_t letter_at(std::string_view text, std::size_t at) {
  if (is_ascii_letter(text[at])) return 1;
  // The lead byte 0xc3 is shared with × and ÷, so the second byte has to be checked too; otherwise
  // "2×3" would contain a word instead of a multiplication sign.
  if (static_cast<unsigned char>(text[at]) == 0xc3 && at + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[at + 1]);
    if (next == 0xa4 || next == 0xb6 || next == 0xbc || next == 0x84 || next == 0x96 ||
        next == 0x9c || next == 0x9f) {
      return 2;
    }
  }
  return 0;
}

// A subscript digit ₀ … ₉, or ᵧ: the index of a name.
std::size_t subscript_at(std::string_view text, std::size_t at) {
  if (at + 2 < text.size() && static_cast<unsigned char>(text[at]) == 0xe2 &&
      static_cast<unsigned char>(text[at + 1]) == 0x82) {
    // The ten digits lie side by side in Unicode; the range stops before the subscript plus and
    // minus that follow them.
    const auto last = static_cast<unsigned char>(text[at + 2]);
    if (last >= 0x80 && last <= 0x89) return 3;
  }
  return starts(text, at, "\u1d67") ? 3 : 0;
}

// A prime ′ ″ ‴, or what a keyboard types for one: ' and " (f"), the apostrophe ’ and the
// quotes “ ” of a phone's keyboard, the accent ´ of a German one and `.
std::size_t prime_at(std::string_view text, std::size_t at) {
  if (text[at] == '\'' || text[at] == '"' || text[at] == '`') return 1;
  for (const std::string_view prime :
       {"\u2032", "\u2033", "\u2034", "\u2019", "\u00b4", "\u201c", "\u201d"}) {
    if (starts(text, at, prime)) return prime.size();
  }
  return 0;
}

// Writes length only when a digit is found. A result of -1 leaves it untouched, so the caller must
// look at the result before stepping on.
int superscript_digit(std::string_view text, std::size_t at, std::size_t& length) {
  for (int digit = 0; digit < 10; ++digit) {
    if (starts(text, at, kSuperscripts[digit])) {
      length = kSuperscripts[digit].size();
      return digit;
    }
  }
  return -1;
}

// The length of one UTF-8 character at `at`.
std::size_t character_at(std::string_view text, std::size_t at) {
  // Starts at 1, so the lexer moves on even when the byte is not a proper start of a character.
  // Continuation bytes are those of the form 10xxxxxx.
  std::size_t length = 1;
  while (at + length < text.size() &&
         (static_cast<unsigned char>(text[at + length]) & 0xc0) == 0x80) {
    ++length;
  }
  return length;
}

// Counts the bytes that begin a character: "2√3" is five bytes but three characters. The limits
// and quotations are meant in characters as a student sees them.
int characters(std::string_view text) {
  int count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
  return count;
}

// The copy has as many bytes as the word, so a caller may compare its size with offsets in the
// original text.
std::string lowered(std::string_view word) {
  std::string out(word);
  for (char& c : out) c = lower(c);
  return out;
}

// A word without its index: H₁ -> h, T2 -> t, S_y stays s_y.
std::string base_of(std::string_view word) {
  std::size_t end = word.size();
  // Peels digits and subscript digits off the end until something else appears, so H₁₂ becomes h.
  // The subscript ᵧ stays, because Sᵧ is a name of its own and not an S with an index.
  while (end > 0) {
    if (is_digit(word[end - 1])) {
      --end;
    } else if (end >= 3 && subscript_at(word, end - 3) == 3 && !starts(word, end - 3, "\u1d67")) {
      end -= 3;
    } else {
      break;
    }
  }
  return lowered(word.substr(0, end));
}

// word is compared with the result of base_of, so an entry must be in lower case and must not end
// in a digit.
struct Named {
  std::string_view word;
  Label label;
};

// An entry with Label::None is still a known name: "P(1 | 2)" is read as a point without a kind,
// while a word that is not listed here is refused as a point's name.
constexpr Named kNames[] = {
    {"h", Label::Maximum},
    {"hp", Label::Maximum},
    {"hochpunkt", Label::Maximum},
    {"max", Label::Maximum},
    {"maximum", Label::Maximum},
    {"t", Label::Minimum},
    {"tp", Label::Minimum},
    {"tiefpunkt", Label::Minimum},
    {"min", Label::Minimum},
    {"minimum", Label::Minimum},
    {"s", Label::Saddle},
    {"sp", Label::Saddle},
    {"sattelpunkt", Label::Saddle},
    {"terrassenpunkt", Label::Saddle},
    {"w", Label::Inflection},
    {"wp", Label::Inflection},
    {"wendepunkt", Label::Inflection},
    {"n", Label::Zero},
    {"nullstelle", Label::Zero},
    {"sy", Label::Intercept},
    {"s_y", Label::Intercept},
    {"s\u1d67", Label::Intercept},
    {"p", Label::None},
    {"scheitelpunkt", Label::None},  // a parabola's vertex, neither H nor T said
    {"scheitel", Label::None},
};

// After an item, a comma that is no decimal comma.
constexpr std::string_view kCommaBetweenItems =
    "steht ein Komma: trenne die Angaben mit \u201e;\u201c, ein Komma steht nur in "
    "Dezimalzahlen";

// Asks whether the word is known at all. The label cannot answer that, since some known names
// carry Label::None.
bool named(std::string_view base) {
  for (const Named& name : kNames) {
    if (base == name.word) return true;
  }
  return false;
}

// A recursive descent without a token buffer: peek() lexes anew from pos_, so a method can go back
// by setting pos_ to an earlier value. Control runs from read() through read_item and one_item to
// a point, an interval or a bend, and from there through chain, sum, product and factor to
// primary. An error sets failed_ and the methods return whatever they hold, so a result counts
// only while failed_ is false. One object reads one answer, and the text must outlive it.
class Reader {
 public:
  Reader(std::string_view text, Expect expect) : text_(text), expect_(expect) {}

  // Reads items in a loop until the end or the closing brace, with a separator between two of
  // them. A blank answer comes back with read false and no sentence, which blank tells apart from
  // a failure.
  Answer read() {
    Answer answer;
    std::size_t at = 0;
    while (at < text_.size() && blank_at(text_, at) > 0) at += blank_at(text_, at);
    answer.blank = at == text_.size();
    if (answer.blank) return answer;
    // The whole text is measured, blanks around it included, and in characters rather than bytes,
    // so that √ or ² costs no more than a letter.
    if (characters(text_) > kMaxAnswerCharacters) {
      answer.problem = "Die Antwort ist zu lang: h\u00f6chstens 300 Zeichen.";
      return answer;
    }
    // This must come before the grammar: a lone "–" would otherwise be a minus sign whose number
    // is missing, and "keine" a word that no number begins with.
    if (says_none()) {
      answer.read = true;
      answer.none = true;
      return answer;
    }
    skip_label();
    // Braces are accepted around zeros and around a range. In the other fields "{" stays in place
    // and the item's own method refuses it.
    const bool braces =
        peek().kind == Tok::OpenBrace && (expect_ == Expect::Numbers || expect_ == Expect::Range);
    if (braces) take();
    // These two fields take one item. The flag keeps separators from being taken, so that the
    // checks further down can say what is wrong with them.
    const bool single = expect_ == Expect::Polynomial || expect_ == Expect::Number;
    bool both = false;  // the item before was followed by "und"
    while (!failed_) {
      read_item(answer.items);
      if (failed_) break;
      // The item just read is the one after "und", so both of its bounds are now in the list and
      // can be joined.
      if (both) both_bounds(answer.items);
      const Token next = peek();
      if (next.kind == Tok::End || (braces && next.kind == Tok::CloseBrace)) break;
      if (!single && (next.kind == Tok::Semicolon || next.kind == Tok::Union ||
                      (next.kind == Tok::Comma && comma_separates(next)))) {
        // "∪", "U" and "oder" give the same token kind as "und", but they unite. Only the word
        // "und" can mean that both conditions hold, so the spelling decides.
        both = next.kind == Tok::Union && lowered(text_of(next)) == "und";
        take();
        // Later items may carry a name too, as in "x₁ = 1; x₂ = 2".
        skip_label();
        continue;
      }
      // A comma that arrives here is one in a single-item field, or one followed by a digit or by
      // nothing, which comma_separates has refused.
      if (next.kind == Tok::Comma) {
        fail_before(next, single ? "steht ein Komma zu viel" : kCommaBetweenItems);
      } else if (next.kind == Tok::Semicolon || next.kind == Tok::Union) {
        fail_before(next, "ist nur eine Angabe gefragt");
      } else {
        unexpected(next);
      }
    }
    if (!failed_ && braces) {
      // The loop stops at the end of the text as well as at "}", so the closing brace still has to
      // be checked. Whatever follows it is an error.
      if (peek().kind != Tok::CloseBrace) {
        fail_before(peek(), "fehlt die schlie\u00dfende Klammer \u201e}\u201c");
      } else {
        take();
        if (peek().kind != Tok::End) unexpected(peek());
      }
    }
    answer.read = !failed_;
    if (failed_) {
      answer.problem = problem_;
      // Items read before the error are dropped, so a caller does not mistake the beginning of an
      // answer for the whole.
      answer.items.clear();
    }
    return answer;
  }

 private:
  std::string_view text_;
  Expect expect_;
  // Byte offset of the first character not yet taken. It may stand on blanks, which lex skips.
  // fail_in quotes the text up to here.
  std::size_t pos_ = 0;
  bool failed_ = false;
  std::string problem_;
  int branch_ = 1;      // the sign a ± stands for in this reading of the item
  int plus_minus_ = 0;  // ± met in this reading of the item
  // Where the current item begins, after blanks; its text is cut from here.
  std::size_t item_begin_ = 0;

  // --- the lexer ---

  std::size_t skip_blanks(std::size_t at) const {
    while (at < text_.size()) {
      const std::size_t blank = blank_at(text_, at);
      if (blank == 0) break;
      at += blank;
    }
    return at;
  }

  // Depends only on the position and on expect_, and changes nothing, so other methods can look
  // several tokens ahead by lexing from the end of the last one. The order of the tests is number,
  // superscript, word, symbol; a character that fits none becomes Other. At the end of the text
  // the token is End, with begin equal to end.
  Token lex(std::size_t at) const {
    Token token;
    at = skip_blanks(at);
    token.begin = at;
    token.end = at;
    if (at >= text_.size()) return token;
    if (is_digit(text_[at])) {
      std::size_t end = at;
      while (end < text_.size() && is_digit(text_[end])) ++end, ++token.digits;
      // A mark belongs to the number only when a digit follows directly. "1,5" is one token, "1,
      // 5" is three, and "1,2,3" gives 1,2 then a comma then 3.
      if (end + 1 < text_.size() && (text_[end] == '.' || text_[end] == ',') &&
          is_digit(text_[end + 1])) {
        ++end;
        token.decimals = 0;
        while (end < text_.size() && is_digit(text_[end])) ++end, ++token.digits, ++token.decimals;
      }
      token.kind = Tok::Number;
      token.end = end;
      return token;
    }
    std::size_t length = 0;
    if (superscript_digit(text_, at, length) >= 0) {
      std::size_t end = at;
      int value = 0;
      for (int digit; (digit = superscript_digit(text_, end, length)) >= 0; end += length) {
        // Growth stops above 100, so the value stays at most 1009 and a long run cannot overflow
        // the int. factor refuses exponents above 9 anyway.
        value = value > 100 ? value : value * 10 + digit;
      }
      token.kind = Tok::Superscript;
      token.power = value;
      token.end = end;
      return token;
    }
    if (letter_at(text_, at) > 0) {
      std::size_t end = at;
      while (end < text_.size() && letter_at(text_, end) > 0) end += letter_at(text_, end);
      const std::string word = lowered(text_.substr(at, end - at));
      // An index follows the letters: H₁, T2, S_y, Sᵧ.
      while (end < text_.size()) {
        // Letters join the index only right after an underscore. "S_y" is therefore one word,
        // while in "x2y" the word ends after the 2.
        if (is_digit(text_[end]) || text_[end] == '_') {
          ++end;
        } else if (subscript_at(text_, end) > 0) {
          end += subscript_at(text_, end);
        } else if (end > at && text_[end - 1] == '_' && letter_at(text_, end) > 0) {
          end += letter_at(text_, end);
        } else {
          break;
        }
      }
      token.kind = Tok::Word;
      token.end = end;
      // Holds only when no index was taken, since lowered() keeps the size. "x" can become a
      // Variable, but "x2" stays a Word, so that power_advice can later suggest x².
      if (end == at + word.size()) {
        for (const Symbol& symbol : kWords) {
          if (word == symbol.text) token.kind = symbol.kind;
        }
        // A range may be written "y ≥ 1". In the other fields y stays a Word, and primary has a
        // sentence of its own for it.
        if (word == "y" && expect_ == Expect::Range) token.kind = Tok::Variable;
      }
      return token;
    }
    for (const Symbol& symbol : kSymbols) {
      if (starts(text_, at, symbol.text)) {
        token.kind = symbol.kind;
        token.end = at + symbol.text.size();
        return token;
      }
    }
    token.kind = Tok::Other;
    // Takes the whole character, so that a sentence quoting it does not cut a UTF-8 sequence in
    // two.
    token.end = at + character_at(text_, at);
    return token;
  }

  Token peek() const { return lex(pos_); }
  // Moves past the token and the blanks before it. At the end of the text this is harmless: the
  // token is empty and pos_ lands on the size.
  Token take() {
    const Token token = peek();
    pos_ = token.end;
    return token;
  }
  std::string_view text_of(const Token& token) const {
    return text_.substr(token.begin, token.end - token.begin);
  }

  // --- sentences ---

  // What was typed before `at`, as a sentence quotes it: its last 24 characters.
  std::string before(std::size_t at) const {
    std::size_t end = at;
    while (end > 0 && (text_[end - 1] == ' ' || text_[end - 1] == '\t')) --end;
    std::size_t begin = skip_blanks(0);
    // Where only blanks come before, trimming has moved end below begin. The piece is then empty,
    // and fail_before says "Am Anfang".
    if (begin > end) begin = end;
    std::string_view shown = text_.substr(begin, end - begin);
    if (characters(shown) <= 24) return std::string(shown);
    std::size_t cut = shown.size();
    // Steps back byte by byte but counts only bytes that begin a character, so the cut falls
    // between characters. There are more than 24 of them here, so cut cannot run below 0.
    for (int kept = 0; kept < 24;) {
      --cut;
      if ((static_cast<unsigned char>(shown[cut]) & 0xc0) != 0x80) ++kept;
    }
    return "\u2026" + std::string(shown.substr(cut));
  }

  void fail(std::string sentence) {
    // The first sentence wins. Callers up the chain may fail again while the reading unwinds, and
    // those later sentences would hide the actual cause.
    if (failed_) return;
    failed_ = true;
    problem_ = std::move(sentence);
  }
  // "Nach „2/“ fehlt der Nenner." or "Am Anfang fehlt eine Zahl."
  void fail_before(const Token& token, std::string_view what) {
    const std::string prefix = before(token.begin);
    fail((prefix.empty() ? std::string("Am Anfang ") : "Nach " + quoted(prefix) + " ") +
         std::string(what) + ".");
  }
  // "In „1/0“ wird durch 0 geteilt.": about what was read up to here.
  void fail_in(std::string_view what) {
    fail("In " + quoted(before(pos_)) + " " + std::string(what) + ".");
  }
  // For "x2", a power typed as a phone's keyboard lets it: ": schreibe x^2 oder x²".
  std::string power_advice(const Token& token) const {
    const std::string word = lowered(text_of(token));
    // Accepts x with one or two characters after it, which must be digits: "x2" gives ": schreibe
    // x^2 oder x²". In other cases the result is empty, so it can be appended to a sentence
    // without a test.
    if (token.kind != Tok::Word || word.size() < 2 || word.size() > 3 || word[0] != 'x') return {};
    std::string raised;
    for (const char c : word.substr(1)) {
      if (!is_digit(c)) return {};
      raised += kSuperscripts[c - '0'];
    }
    return ": schreibe x^" + word.substr(1) + " oder x" + raised;
  }
  // Chooses the sentence for a token that cannot follow a finished item: nothing there, a point's
  // name (a separator is missing), the start of a number or term (an operator or separator is
  // missing), or something unreadable.
  void unexpected(const Token& token) {
    if (token.kind == Tok::End) {
      fail_before(token, "fehlt noch etwas");
    } else if (token.kind == Tok::Word && named(base_of(text_of(token)))) {
      fail_before(token, "fehlt ein \u201e;\u201c");  // H(1 | 2) T(3 | 4)
    } else if (token.kind == Tok::Number || token.kind == Tok::Open || token.kind == Tok::Root ||
               token.kind == Tok::Variable) {
      fail_before(token, "fehlt ein Rechenzeichen oder ein \u201e;\u201c");
    } else {
      fail_before(token, "l\u00e4sst sich " + quoted(text_of(token)) + " nicht lesen" +
                             power_advice(token));
    }
  }
  // Turns the result of a calculation into a failure; None does nothing, so a call can be wrapped
  // around each operation. The operands have been taken by then, so the quotation in the sentence
  // includes them.
  void problem(ValueProblem problem) {
    switch (problem) {
      case ValueProblem::None:
        return;
      case ValueProblem::DifferentRoots:
        return fail_in("stehen zwei verschiedene Wurzeln, die sich nicht zusammenfassen lassen");
      case ValueProblem::TooLong:
        return fail_in("werden die Zahlen zu lang zum Pr\u00fcfen");
      case ValueProblem::DivisionByZero:
        return fail_in("wird durch 0 geteilt");
      case ValueProblem::DivisionByX:
        return fail_in("wird durch einen Term mit x geteilt: das ist kein Polynom");
      case ValueProblem::DegreeTooHigh:
        return fail_in("wird der Exponent h\u00f6her als 4");
      case ValueProblem::RootOfX:
        return fail_in("steht x unter einer Wurzel: das ist kein Polynom");
      case ValueProblem::RootOfNegative:
        return fail_in("steht eine negative Zahl unter der Wurzel");
      case ValueProblem::RootOfRoot:
        return fail_in("steht eine Wurzel unter einer Wurzel");
    }
  }

  // --- whole answers ---

  // A comma after an item separates it from the next where no digit follows,
  // "x₁ = −2, x₂ = 1", "H(…), T(…)", "0, ±√3", "x < 0, x > 1": no decimal goes on so. Before
  // a digit ("1, 5") it might be a decimal comma typed with a blank, and is refused.
  bool comma_separates(const Token& comma) const {
    const Tok next = lex(comma.end).kind;
    // The end counts as no separator either: a trailing comma announces an item that does not
    // come.
    return next != Tok::Number && next != Tok::End;
  }

  // "x > −1 und x < 1": the last two items, each bounded on one side, bound one interval
  // where they overlap, −1 < x < 1; "x < −1 und x > 1" stays two.
  void both_bounds(std::vector<Item>& items) const {
    if (expect_ != Expect::Intervals || items.size() < 2) return;
    Item& first = items[items.size() - 2];
    Item& second = items.back();
    // Exactly one infinite end, as "x > 1" gives. ℝ has another kind, and bracket intervals with
    // two finite ends are left alone.
    const auto one_sided = [](const Item& item) {
      return item.kind == Item::Kind::Interval && item.low.infinite != item.high.infinite;
    };
    // Two bounds on the same side, as in "x > 1 und x > 2", stay two items.
    if (!one_sided(first) || !one_sided(second) || first.low.infinite == second.low.infinite) {
      return;
    }
    // Brings the pair into a fixed order, whichever bound was typed first, so that the width below
    // is upper bound minus lower bound.
    const bool swapped = second.low.infinite;
    if (swapped) std::swap(first, second);  // first: x < b, second: x > a
    Value width;
    // For "x > −1 und x < 1" the width is 1 − (−1) = 2, so they overlap. A width of 0 or less, or
    // bounds whose difference cannot be formed, leaves two items, and the swap is undone to keep
    // the typed order.
    if (subtract(first.high.value, second.low.value, width) != ValueProblem::None ||
        width.degree() != 0 || width.c[0].sign() <= 0) {
      if (swapped) std::swap(first, second);
      return;
    }
    // first had the upper bound and an infinite low end. It now receives the finite low end
    // together with its closed flag, and second can go.
    std::swap(first.low, second.low);
    // After a swap, second holds what was typed first, so the text is put together in the typed
    // order again.
    first.text = swapped ? second.text + " und " + first.text : first.text + " und " + second.text;
    items.pop_back();
  }

  // "keine", "keine Nullstellen", "–", "∅", "{}": nothing to list.
  bool says_none() const {
    const Token first = lex(0);
    // The beginning of the word is enough, which covers "keine" and "keinen"; what comes after it
    // is not looked at.
    if (first.kind == Tok::Word && lowered(text_of(first)).starts_with("kein")) return true;
    const Token second = lex(first.end);
    if (first.kind == Tok::Empty && second.kind == Tok::End) return true;
    if (first.kind == Tok::OpenBrace && second.kind == Tok::CloseBrace &&
        lex(second.end).kind == Tok::End) {
      return true;
    }
    return first.kind == Tok::Minus && second.kind == Tok::End;
  }

  // A name before "=" or "≈" ("f′(x) =", "x₁ =", "t(x) =", "W_f ="): skipped.
  void skip_label() {
    // Scans characters rather than tokens, because a label such as "f′(x)" contains primes that
    // the lexer has no token for. pos_ moves only if "=" or "≈" follows directly and at least one
    // letter was seen, so a plain number is not taken for a label.
    std::size_t at = skip_blanks(pos_);
    bool letter = false;
    while (at < text_.size()) {
      const char c = text_[at];
      if (is_ascii_letter(c)) {
        letter = true;
        ++at;
      } else if (is_digit(c) || c == '_' || c == '(' || c == ')' || c == ',' || c == ' ') {
        ++at;
      } else if (const std::size_t length = subscript_at(text_, at) + prime_at(text_, at)) {
        at += length;
      } else {
        break;
      }
    }
    if (!letter) return;
    // A point's name before "(": "H ≈ (1 | 2)" is read with its name, by point_or_number.
    const Token name = lex(pos_);
    if ((expect_ == Expect::Points || expect_ == Expect::Numbers || expect_ == Expect::Number) &&
        name.kind == Tok::Word && skip_blanks(name.end) == at && named(base_of(text_of(name))) &&
        lex(lex(at).end).kind == Tok::Open) {
      return;
    }
    if (starts(text_, at, "=") || starts(text_, at, "\u2248")) {
      // "=" is one byte in UTF-8, "≈" is three.
      pos_ = at + (text_[at] == '=' ? 1 : 3);
    }
  }

  // --- items ---

  void read_item(std::vector<Item>& items) {
    // An item with ± is read twice over the same text, first with branch_ = 1 and then with -1.
    // "(2 ± √7)/3" so gives (2 + √7)/3 and then (2 − √7)/3, two items with the same text.
    item_begin_ = skip_blanks(pos_);
    const std::size_t begin = pos_;
    branch_ = 1;
    plus_minus_ = 0;
    Item first = one_item();
    if (failed_) return;
    const bool pair = plus_minus_ > 0;
    if (pair) {
      const std::size_t end = pos_;
      // Back to the start of the item. The count of ± must go back to 0 as well, or the same sign
      // met again would be refused as a second one.
      pos_ = begin;
      branch_ = -1;
      plus_minus_ = 0;
      Item second = one_item();
      if (failed_) return;
      pos_ = end;
      first.text = trimmed_text(item_begin_, end);
      second.text = first.text;
      items.push_back(std::move(first));
      items.push_back(std::move(second));
      return;
    }
    first.text = trimmed_text(item_begin_, pos_);
    items.push_back(std::move(first));
  }

  std::string trimmed_text(std::size_t begin, std::size_t end) const {
    while (end > begin && blank_at(text_, end - 1) > 0) --end;
    return std::string(text_.substr(begin, end - begin));
  }

  Item one_item() {
    switch (expect_) {
      case Expect::Polynomial: {
        Item item;
        item.kind = Item::Kind::Polynomial;
        // A polynomial may be a constant, so unlike number_chain this does not check the degree.
        item.x = chain();
        return item;
      }
      case Expect::Number:
      case Expect::Numbers:
      case Expect::Points:
        return point_or_number();
      case Expect::Intervals:
      case Expect::Range:
        return interval();
      case Expect::Curvature:
        return bend();
    }
    return {};
  }

  // A number where the field takes one, else a point: "−√3", "N₁(−√3 | 0)", "H(1 | 2)".
  Item point_or_number() {
    Item item;
    Token first = peek();
    // "Hochpunkt H(−1 | 2)": a name in words before the point's own.
    if (first.kind == Tok::Word && lex(first.end).kind == Tok::Word &&
        lex(lex(first.end).end).kind == Tok::Open && named(base_of(text_of(first)))) {
      // The word in front is dropped, and the name right before the bracket gives the label.
      take();
      first = peek();
    }
    // "H ≈ (−0,79 | 8,21)", "W = (1 | 2)": the name, then the point after the relation.
    const Tok after = lex(first.end).kind;
    const bool related =
        (after == Tok::Equals || after == Tok::Approx) && lex(lex(first.end).end).kind == Tok::Open;
    if (first.kind == Tok::Word && (after == Tok::Open || related)) {
      take();
      // Takes the "=" or "≈" too. related was set only where a bracket follows it, so the point
      // itself comes next.
      if (related) take();
      const std::string base = base_of(text_of(first));
      bool known = false;
      for (const Named& name : kNames) {
        if (base == name.word) {
          item.label = name.label;
          known = true;
        }
      }
      if (!known) {
        fail(quoted(text_of(first)) + " ist hier kein Name eines Punkts: H, T, S, W oder N.");
        return item;
      }
      first = peek();
    }
    // A bracket alone may begin a point or a number such as "(2 + √7)/3"; looking ahead for a
    // separator decides. After a name with a label no such proof is needed, so "H(1)" is reported
    // as a point that lacks its "|".
    const bool point = first.kind == Tok::Open && parenthesis_holds_separator(first.end);
    if (point || item.label != Label::None) {
      if (first.kind != Tok::Open) {
        fail_before(first, "fehlt die Klammer \u201e(\u201c des Punkts");
        return item;
      }
      item.kind = Item::Kind::Point;
      // "H(exact) ≈ (rounded)": the last of a chain of points counts, as of numbers.
      for (bool more = true; more && !failed_;) {
        // Takes the "(" that the tests before the loop, or the last condition in it, have made
        // sure of. Each pass overwrites x and y, so of "H(√2 | 1) ≈ (1,41 | 1)" the second pair
        // remains.
        take();
        coordinates(item);
        const Tok relation = peek().kind;
        more = (relation == Tok::Equals || relation == Tok::Approx) &&
               lex(peek().end).kind == Tok::Open;
        if (more) take();
      }
    } else if (expect_ == Expect::Points) {
      fail_before(first, "fehlt ein Punkt wie (1 | 2)");
      return item;
    } else {
      item.kind = Item::Kind::Number;
      item.x = number_chain();
    }
    if (expect_ == Expect::Numbers) item.multiplicity = multiplicity();
    return item;
  }

  // "x | y)" after a point's "(".
  void coordinates(Item& item) {
    // A coordinate is a single sum, without a chain of "=" or "≈" inside the brackets.
    item.x = number();
    const Token separator = peek();
    // (1 | 2), (1; 2), and (1, 2) as English books write it, a blank after the comma:
    // (1,5,2) could be (1,5 | 2) or (1 | 5,2).
    const bool comma = separator.kind == Tok::Comma && separator.end < text_.size() &&
                       blank_at(text_, separator.end) > 0;
    if (separator.kind == Tok::Bar || separator.kind == Tok::Semicolon || comma) {
      take();
    } else if (!failed_) {
      fail_before(separator, "fehlt \u201e|\u201c zwischen x und y");
      return;
    }
    item.y = number();
    expect_close(Tok::Close, "fehlt die schlie\u00dfende Klammer \u201e)\u201c des Punkts");
  }

  // The multiplicity said at `at`, 0 where none: "einfach", "doppelt", "dreifache", "2-fach",
  // "3fach", each perhaps in brackets; end is where its words end.
  int multiplicity_at(std::size_t at, std::size_t& end) const {
    // Works on positions and leaves pos_ alone, so said_multiplicity can ask before anything is
    // taken. end is also set when nothing was found, and is to be used only with a count above 0.
    Token token = lex(at);
    if (token.kind == Tok::Open) token = lex(token.end);
    int count = 0;
    if (token.kind == Tok::Word) {
      const std::string base = lowered(text_of(token));
      if (base.starts_with("einfach")) count = 1;
      if (base.starts_with("doppel") || base.starts_with("zweifach")) count = 2;
      if (base.starts_with("dreifach")) count = 3;
    } else if (token.kind == Tok::Number && token.decimals < 0 && token.digits == 1) {
      // "2-fach" lexes as 2, minus and a word, "3fach" as 3 and a word. One digit without a
      // decimal mark is required, so the character itself gives the count.
      Token word = lex(token.end);
      if (word.kind == Tok::Minus) word = lex(word.end);
      if (word.kind == Tok::Word && lowered(text_of(word)).starts_with("fach")) {
        count = text_[token.begin] - '0';
        token = word;
      }
    }
    end = token.end;
    for (Token word = lex(end); count > 0 && word.kind == Tok::Word; word = lex(end)) {
      end = word.end;  // "doppelte Nullstelle"
    }
    return count;
  }

  // The multiplicity after a zero, taken; 0 where none is said.
  int multiplicity() {
    std::size_t end = 0;
    const int count = multiplicity_at(pos_, end);
    if (count == 0) return 0;
    // Must be looked up before pos_ moves: multiplicity_at steps over the opening bracket but
    // leaves the closing one to be checked here.
    const bool bracket = peek().kind == Tok::Open;
    pos_ = end;
    if (bracket) expect_close(Tok::Close, "fehlt die schlie\u00dfende Klammer \u201e)\u201c");
    return count;
  }

  // Whether the bracket opened before `at` holds "|", ";" or "," before it closes: a point
  // or an interval, not a bracketed number.
  bool parenthesis_holds_separator(std::size_t at) const {
    // Follows nested round brackets, so a separator counts only at the outer level. "(1,5)" has
    // none, because the lexer makes one number of it; "(1, 5)" has one.
    int depth = 0;
    for (Token token = lex(at); token.kind != Tok::End; token = lex(token.end)) {
      const Tok kind = token.kind;
      if (kind == Tok::Open) {
        ++depth;
      } else if (kind == Tok::Close) {
        if (depth == 0) return false;
        --depth;
      } else if (kind == Tok::Bar || kind == Tok::Semicolon || kind == Tok::Comma) {
        if (depth == 0) return true;
      } else if (kind == Tok::OpenBracket || kind == Tok::CloseBracket) {
        // A square bracket can end an interval that a round one began, as in "(1 2]". Reporting it
        // as one lets interval() name the missing separator.
        return depth == 0;
      }
    }
    return false;
  }

  void expect_close(Tok kind, std::string_view missing) {
    if (failed_) return;
    if (peek().kind == kind) {
      take();
    } else {
      fail_before(peek(), missing);
    }
  }

  // An interval: "]−∞; 2/3]", "(−∞, 2/3]", "[1; 2[", "x < 2/3", "−1 ≤ x ≤ 1", "ℝ"; for the
  // range also a number alone, {c}'s element.
  Item interval() {
    Item item;
    item.kind = Item::Kind::Interval;
    // The filler word is optional, and so is "x ∈" after it; what decides the form comes next.
    if (peek().kind == Tok::Word && lowered(text_of(peek())) == "f\u00fcr") take();  // "für x < 1"
    if (peek().kind == Tok::Variable && lex(peek().end).kind == Tok::Element) {
      take();  // "x ∈ ]−1; 1[", "für x ∈ ℝ"
      take();
    }
    const Token first = peek();
    if (first.kind == Tok::Reals) {
      take();
      item.kind = Item::Kind::Reals;
      return item;
    }
    if (first.kind == Tok::OpenBracket || first.kind == Tok::CloseBracket ||
        (first.kind == Tok::Open && parenthesis_holds_separator(first.end))) {
      take();
      bool low_minus = false;
      bool high_minus = false;
      item.low = end_of_interval(low_minus);
      // On the left "[" includes the bound, while "]" and "(" leave it out. On the right it is "]"
      // that includes it, so "]0; 1[" is open at both ends.
      item.low.closed = first.kind == Tok::OpenBracket;
      const Token separator = peek();
      if (separator.kind == Tok::Semicolon || separator.kind == Tok::Comma) {
        take();
      } else if (!failed_) {
        fail_before(separator, "fehlt \u201e;\u201c zwischen den Grenzen");
        return item;
      }
      item.high = end_of_interval(high_minus);
      const Token last = peek();
      if (failed_) return item;
      if (last.kind != Tok::CloseBracket && last.kind != Tok::OpenBracket &&
          last.kind != Tok::Close) {
        fail_before(last, "fehlt die Klammer am Ende des Intervalls");
        return item;
      }
      take();
      item.high.closed = last.kind == Tok::CloseBracket;
      if ((item.low.infinite && item.low.closed) || (item.high.infinite && item.high.closed)) {
        fail_in(
            "ist das Intervall bei \u221e geschlossen: es ist dort offen, ]\u2212\u221e; \u2026 "
            "und \u2026; \u221e[");
      } else if (item.low.infinite && !low_minus) {
        // An infinite end has no value that could show its side, so the sign has to be checked
        // here or "]∞; 1]" would pass as everything up to 1.
        fail_in("steht links \u221e statt \u2212\u221e");
      } else if (item.high.infinite && high_minus) {
        fail_in("steht rechts \u2212\u221e statt \u221e");
      }
      return item;
    }
    // An inequality, a chain of two, or for the range a number alone.
    const Value left = number_chain(true);
    const Token relation = peek();
    const int direction = relation_of(relation.kind);
    if (failed_) return item;
    // No relation follows, so this is no inequality. For the range a number alone is the set with
    // that one element.
    if (direction == 0) {
      if (expect_ == Expect::Range && !left.is_variable()) {
        if (left.degree() > 0)
          fail("Hier ist eine Zahl oder ein Intervall gefragt, kein Term mit x.");
        item.kind = Item::Kind::Number;
        item.x = left;
        return item;
      }
      // "(1,5)" was probably meant as the interval from 1 to 5, but it has been read as the number
      // 1,5. This case gets a sentence that explains it.
      if (first.kind == Tok::Open && left.decimals[0] >= 0) {
        fail(quoted(trimmed_text(first.begin, pos_)) +
             " ist eine Zahl mit Dezimalkomma, kein Intervall: trenne die Grenzen mit "
             "\u201e;\u201c.");
        return item;
      }
      fail_before(relation, "fehlt ein Intervall wie ]\u2212\u221e; 1] oder x < 1");
      return item;
    }
    take();
    const Value middle = number_chain(true);
    const Token second = peek();
    const int second_direction = relation_of(second.kind);
    if (failed_) return item;
    // x stands on the left, so the relation tells the side directly: "x < 2" sets the upper bound,
    // "x ≥ 2" a closed lower one. A constant has degree 0 or, where it is 0, a negative one.
    if (left.is_variable() && middle.degree() <= 0 && second_direction == 0) {
      // x < c, x ≥ c
      End& bound = direction < 0 ? item.high : item.low;
      bound.value = middle;
      bound.closed = closed_relation(relation.kind);
      (direction < 0 ? item.low : item.high).infinite = true;
      return item;
    }
    if (left.degree() <= 0 && middle.is_variable()) {
      // With the number on the left the sides change: in "−1 ≤ x" it is the lower bound. A second
      // relation then fills the other end, so "−1 ≤ x ≤ 1" and "1 ≥ x ≥ −1" give the same
      // interval.
      End& near = direction < 0 ? item.low : item.high;
      near.value = left;
      near.closed = closed_relation(relation.kind);
      if (second_direction == 0) {
        (direction < 0 ? item.high : item.low).infinite = true;
        return item;
      }
      // Something like "0 < x > 1" bounds x twice from the same side and leaves the other end
      // unset.
      if (second_direction != direction) {
        fail_before(second, "zeigen die zwei Zeichen in verschiedene Richtungen");
        return item;
      }
      take();
      End& far = direction < 0 ? item.high : item.low;
      far.value = number_chain(true);
      far.closed = closed_relation(second.kind);
      // number_chain(true) lets a bare x through, so "0 < x < x" has to be stopped here.
      if (!failed_ && far.value.degree() > 0) fail("Hier ist eine Grenze gefragt, eine Zahl.");
      return item;
    }
    fail_before(second, "fehlt eine Ungleichung mit x allein auf einer Seite, wie x < 1");
    return item;
  }

  // An end of a bracket interval: −∞, ∞ or a number; minus tells whether ∞ had a minus.
  End end_of_interval(bool& minus) {
    End end;
    // The signs are taken on trial. If no ∞ follows, the position goes back here and number_chain
    // reads them again as part of the number, so minus matters only when the end is infinite.
    const std::size_t start = pos_;
    int sign = 1;
    for (Token token = peek(); token.kind == Tok::Plus || token.kind == Tok::Minus;
         token = peek()) {
      take();
      if (token.kind == Tok::Minus) sign = -sign;
    }
    minus = sign < 0;
    if (peek().kind == Tok::Infinity) {
      take();
      end.infinite = true;
      return end;
    }
    pos_ = start;
    end.value = number_chain();
    return end;
  }

  // The sign says on which side of the right-hand term the left one lies: -1 below, 1 above. 0
  // means that the token is no relation, so one call tests and classifies.
  static int relation_of(Tok kind) {
    if (kind == Tok::Less || kind == Tok::LessEqual) return -1;
    if (kind == Tok::Greater || kind == Tok::GreaterEqual) return 1;
    return 0;
  }
  static bool closed_relation(Tok kind) {
    return kind == Tok::LessEqual || kind == Tok::GreaterEqual;
  }

  // "rechtsgekrümmt für x < 0", "x > 0: links", "linksgekrümmt" (on ℝ).
  Item bend() {
    Item item;
    // Starts as ℝ, so a bend word without an interval speaks of the whole graph.
    item.kind = Item::Kind::Reals;
    bool has_interval = false;
    // The word and the interval may come in either order, each at most once. For "x > 0: links"
    // the interval from 0 is read first, the colon is skipped, and then the word sets the bend.
    // Separators are left for read() to take.
    for (Token token = peek(); !failed_; token = peek()) {
      if (token.kind == Tok::End || token.kind == Tok::Semicolon || token.kind == Tok::Union) {
        break;
      }
      if (token.kind == Tok::Colon) {
        take();
        continue;
      }
      if (token.kind == Tok::Word) {
        const std::string word = lowered(text_of(token));
        BendWord said = BendWord::None;
        // The mathematical terms are accepted too: convex bends to the left, concave to the right.
        if (word.starts_with("links") || word == "konvex") said = BendWord::Left;
        if (word.starts_with("rechts") || word == "konkav") said = BendWord::Right;
        if (said != BendWord::None) {
          if (item.bend != BendWord::None) {
            fail_before(token, "steht schon, wie der Graph gekr\u00fcmmt ist");
            break;
          }
          item.bend = said;
          take();
          continue;
        }
        bool filler = false;
        // Words that carry no information are skipped, so that "der Graph ist linksgekrümmt für x
        // < 1" can be read. A word that is not listed is refused rather than passed over, since it
        // might change the meaning.
        for (const std::string_view known : {"f\u00fcr", "auf", "bei", "im", "in", "intervall",
                                             "gekr\u00fcmmt", "ist", "der", "graph"}) {
          filler = filler || word == known;
        }
        if (!filler) {
          fail_before(token, "l\u00e4sst sich " + quoted(text_of(token)) +
                                 " nicht lesen: schreibe etwa \u201elinks f\u00fcr x > 0\u201c");
          break;
        }
        take();
        continue;
      }
      if (token.kind == Tok::Comma) {
        // A comma that does separate is not taken: read() expects to find it there.
        if (!comma_separates(token)) fail_before(token, kCommaBetweenItems);
        break;
      }
      if (has_interval) {
        unexpected(token);
        break;
      }
      Item range = interval();
      if (failed_) break;
      if (range.kind == Item::Kind::Number) {
        fail_before(token, "fehlt ein Intervall wie x > 0");
        break;
      }
      item.kind = range.kind;
      item.low = std::move(range.low);
      item.high = std::move(range.high);
      has_interval = true;
    }
    // The interval may be left out, the bend may not.
    if (!failed_ && item.bend == BendWord::None) {
      fail_before(peek(), "fehlt, ob der Graph links- oder rechtsgekr\u00fcmmt ist");
    }
    return item;
  }

  // --- numbers and polynomials ---

  // A number, "x =" before it or not, "2/3 ≈ 0,67" the last of a chain.
  Value number_chain(bool variable = false) {
    // Kept so that the sentence quotes what stands before the number, not the number itself. With
    // variable set, a bare x is let through for interval(), which needs to see on which side it
    // stands.
    const Token first = peek();
    Value value = chain();
    if (!failed_ && value.degree() > 0 && !(variable && value.is_variable())) {
      fail_before(first, "ist eine Zahl gefragt, kein Term mit x");
    }
    return value;
  }
  Value number() {
    const Token first = peek();
    Value value = sum();
    if (!failed_ && value.degree() > 0)
      fail_before(first, "ist eine Zahl gefragt, kein Term mit x");
    return value;
  }

  // a = b = c: the last one counts, as a student writes the working before the result.
  Value chain() {
    Value value = sum();
    while (!failed_ && (peek().kind == Tok::Equals || peek().kind == Tok::Approx)) {
      take();
      const Token part = peek();
      Value next = sum();
      // The last part counts, so without this check "2x − 4 = 0" would be taken as the polynomial
      // 0. A negative degree marks that polynomial.
      if (!failed_ && expect_ == Expect::Polynomial && next.degree() < 0 && value.degree() > 0) {
        fail_before(part, "steht 0: gefragt ist der Term, keine Gleichung");  // f′(x) = 0
      }
      value = next;
    }
    return value;
  }

  Value sum() {
    Value value;
    const Token first = peek();
    int sign = 1;
    if (first.kind == Tok::Plus || first.kind == Tok::Minus || first.kind == Tok::PlusMinus) {
      take();
      sign = sign_of(first);
    }
    value = product();
    // The leading sign applies to the whole first product, so "−x²" is −(x²) and "−2·3 + 1" is −6
    // + 1 = −5.
    if (sign < 0) value = negated(value);
    while (!failed_) {
      const Token op = peek();
      if (op.kind != Tok::Plus && op.kind != Tok::Minus && op.kind != Tok::PlusMinus) break;
      take();
      const int op_sign = sign_of(op);
      const Value term = product();
      if (failed_) break;
      // Terms are added from left to right as they are read: "5 − 2 − 1" is (5 − 2) − 1 = 2.
      problem(op_sign > 0 ? add(value, term, value) : subtract(value, term, value));
    }
    return value;
  }

  int sign_of(const Token& token) {
    if (token.kind == Tok::Minus) return -1;
    if (token.kind != Tok::PlusMinus) return 1;
    // Only these two fields can hold a pair of results.
    if (expect_ != Expect::Numbers && expect_ != Expect::Points) {
      fail_before(token, "steht ein \u201e\u00b1\u201c: hier ist nur eine Zahl gefragt");
    } else if (++plus_minus_ > 1) {
      fail_before(token, "steht ein zweites \u201e\u00b1\u201c: schreibe die Zahlen einzeln");
    }
    return branch_;
  }

  // A zero's multiplicity in brackets after it, "2 (doppelt)", not a factor 2·(…).
  bool said_multiplicity(const Token& token) const {
    std::size_t end = 0;
    return expect_ == Expect::Numbers && token.kind == Tok::Open &&
           multiplicity_at(token.begin, end) > 0;
  }

  // A number is left out on purpose of this list: "x 2" or "2 3" is then reported as lacking an
  // operator instead of being multiplied.
  static bool starts_factor(Tok kind) {
    return kind == Tok::Variable || kind == Tok::Root || kind == Tok::Open;
  }

  // A factor without a sign before it has the same rank as "·" and "/", and the work goes from
  // left to right: "1/2x" is (1/2)·x, and "1/2√3" is (1/2)·√3.
  Value product() {
    Value value = factor("fehlt eine Zahl");
    while (!failed_) {
      const Token op = peek();
      if (op.kind == Tok::Times || op.kind == Tok::Divide) {
        take();
        const Value right =
            factor(op.kind == Tok::Divide ? "fehlt der Nenner" : "fehlt ein Faktor");
        if (failed_) break;
        problem(op.kind == Tok::Times ? multiply(value, right, value)
                                      : divide(value, right, value));
      } else if (starts_factor(op.kind) && !said_multiplicity(op)) {
        const Value right = factor("fehlt ein Faktor");  // 2√3, 3x, x(x − 1)
        if (failed_) break;
        problem(multiply(value, right, value));
      } else {
        break;
      }
    }
    return value;
  }

  // A signed factor: "2·(−3)" and "2·−3" alike.
  Value factor(std::string_view missing) {
    const Token first = peek();
    if (first.kind == Tok::Minus || first.kind == Tok::Plus) {
      take();
      // The sign is applied after the power: in "2·−3²" the inner factor is 9, so the result is
      // 2·(−9) = −18.
      const Value inner = factor(missing);
      return first.kind == Tok::Minus ? negated(inner) : inner;
    }
    Value base = primary(missing);
    const Token op = peek();
    if (failed_ || (op.kind != Tok::Power && op.kind != Tok::Superscript)) return base;
    take();
    // A run of superscripts has been turned into a number by the lexer. After "^" the digits are
    // read here, with brackets allowed around them but no sign, so "x^−1" is refused.
    int exponent = op.power;
    if (op.kind == Tok::Power) {
      const bool bracket = peek().kind == Tok::Open;
      if (bracket) take();
      const Token digits = peek();
      if (digits.kind != Tok::Number || digits.decimals >= 0) {
        fail_before(digits, "fehlt der Exponent, eine ganze Zahl");
        return base;
      }
      take();
      exponent = 0;
      // Growth stops above 100 here as well, so that a long exponent cannot overflow before it is
      // refused.
      for (const char c : text_of(digits))
        exponent = exponent > 100 ? exponent : exponent * 10 + (c - '0');
      if (bracket) expect_close(Tok::Close, "fehlt die schlie\u00dfende Klammer \u201e)\u201c");
    }
    if (exponent > 9) {
      fail_before(op, "steht ein Exponent \u00fcber 9");
      return base;
    }
    problem(power(base, exponent, base));
    return base;
  }

  // missing completes the sentence with what the caller was waiting for, so that "2/" is told that
  // its denominator is missing and "2·" its factor.
  Value primary(std::string_view missing) {
    const Token token = peek();
    if (token.kind == Tok::Number) {
      take();
      // Checked before the digits are turned into a whole number, so a long run costs no
      // arithmetic.
      if (token.digits > kMaxNumberDigits) {
        fail_before(token, "steht eine Zahl mit mehr als 40 Ziffern");
        return {};
      }
      // The decimal mark is skipped and its place is passed on separately: "0,67" becomes 67 with
      // 2 decimals, exact and not a double.
      BigInteger digits(0);
      for (const char c : text_of(token)) {
        if (is_digit(c)) digits = digits * BigInteger(10) + BigInteger(c - '0');
      }
      return number_value(digits, token.decimals);
    }
    if (token.kind == Tok::Variable) {
      take();
      return variable_value(1);
    }
    if (token.kind == Tok::Root || token.kind == Tok::Open) {
      take();
      Value inside;
      if (token.kind == Tok::Open || peek().kind == Tok::Open) {
        if (token.kind == Tok::Root) take();
        inside = sum();
        expect_close(Tok::Close, "fehlt die schlie\u00dfende Klammer \u201e)\u201c");
      } else {
        // Without brackets the root covers just the next primary. "√2x" is (√2)·x, and in "√3²"
        // the power is applied by factor to the finished root.
        inside = primary("fehlt die Zahl unter der Wurzel");
      }
      if (failed_ || token.kind == Tok::Open) return inside;
      Value out;
      problem(root(inside, out));
      return out;
    }
    if (token.kind == Tok::Infinity) {
      // end_of_interval takes an ∞ that is allowed, so one that arrives here stands where a number
      // is needed.
      fail_before(token, "steht \u221e, das nur Grenze eines Intervalls sein kann");
    } else if (token.kind == Tok::End) {
      fail_before(token, missing);
    } else if (token.kind == Tok::Word && lowered(text_of(token)) == "y") {
      fail_before(token, "steht y: hier ist ein Term mit x gefragt");
    } else {
      fail_before(token,
                  std::string(missing) + ", nicht " + quoted(text_of(token)) + power_advice(token));
    }
    return {};
  }
};

}  // namespace

// These are German quotation marks, low at the start and high at the end; the text between them is
// put in unchanged.
std::string quoted(std::string_view text) {
  return "\u201e" + std::string(text) + "\u201c";
}

// A new Reader for each call, so no position or error carries over from one answer to the next.
Answer read_answer(std::string_view text, Expect expect) {
  return Reader(text, expect).read();
}

}  // namespace kurve
