// A p-q line written as its record says: the sentences of a solution sheet around its numbers.
#include <string>

#include "discussion/working_text.hpp"

namespace kurve {
namespace {

constexpr std::string_view kIff = " \u21d4 ";

// "√6.25", "√(25/12)": a number under its root.
void root_of(Markup& out, const ShownValue& v, bool bracketed) {
  out.text(bracketed ? "\u221a(" : "\u221a");
  value(out, v);
  if (bracketed) out.text(")");
}

// "(−0.5)² + 6", "(5·10⁹)² + 10¹⁹": (p/2)² − q with its numbers.
void radicand_numbers(Markup& out, const PqLine& line) {
  if (line.p_half_bracketed) out.text("(");
  value(out, line.p_half);
  out.text(line.p_half_bracketed ? ")\u00b2" : "\u00b2");
  out.text(line.q_negative ? " + " : " \u2212 ");
  value(out, line.q_magnitude);
}

// "−6", "(−6)": a number as a factor or squared, bracketed where the record says.
void factor(Markup& out, const ShownValue& v, bool bracketed) {
  if (bracketed) out.text("(");
  value(out, v);
  if (bracketed) out.text(")");
}

// "mit a = 1, b = −1 und c = −6", each a formula.
void abc_names(Markup& out, const AbcNumbers& n) {
  out.text("mit $a = ");
  value(out, n.a);
  out.text("$, $b = ");
  value(out, n.b);
  out.text("$ und $c = ");
  value(out, n.c);
  out.text("$");
}

// "(−1)² − 4·1·(−6)": b² − 4ac with its numbers.
void discriminant_numbers(Markup& out, const AbcNumbers& n) {
  factor(out, n.b, n.b_bracketed);
  out.text("\u00b2 \u2212 4\u00b7");
  factor(out, n.a, n.a_bracketed);
  out.text("\u00b7");
  factor(out, n.c, n.c_bracketed);
}

// The Mitternachtsformel's line after its names, to its solutions' form, a formula left open
// for the caller to go on with; false where it ends with no real solution, said.
bool abc_formula(Markup& out, const PqLine& line, std::string_view low, std::string_view high) {
  const AbcNumbers& n = *line.abc;
  const std::string_view general = "(\u2212b \u00b1 \u221a(b\u00b2 \u2212 4ac))/(2a)";
  if (!line.written) {
    out.text({"$x", low, ",", high, " = ", general, "$",
              line.sign < 0 ? ", aber $b\u00b2 \u2212 4ac < 0$: keine reelle L\u00f6sung."
                            : "; die Zahlen sind zu lang, um sie auszuschreiben."});
    return false;
  }
  if (line.sign < 0) {
    out.text("$b\u00b2 \u2212 4ac = ");
    discriminant_numbers(out, n);
    out.text(" = ");
    value(out, n.discriminant);
    out.text(" < 0$: keine reelle L\u00f6sung.");
    return false;
  }
  out.text({"$x", low, ",", high, " = ", general, " = ("});
  value(out, n.minus_b);
  out.text(" \u00b1 \u221a(");
  discriminant_numbers(out, n);
  out.text("))/(2\u00b7");
  factor(out, n.a, n.a_bracketed);
  out.text(") = (");
  value(out, n.minus_b);
  out.text(" \u00b1 ");
  if (line.sign == 0) {
    out.text("\u221a0)/");
    factor(out, n.two_a, n.two_a_bracketed);
    out.text(" = ");
    value(out, line.half);
    return true;
  }
  root_of(out, n.discriminant, n.discriminant_bracketed);
  out.text(")/");
  factor(out, n.two_a, n.two_a_bracketed);
  if (n.root) {
    out.text(" = (");
    value(out, n.minus_b);
    out.text(" \u00b1 ");
    value(out, *n.root);
    out.text(")/");
    factor(out, n.two_a, n.two_a_bracketed);
  } else if (line.simplified) {
    out.text(" = ");
    write_exact_form_math(out, *line.simplified, RootSign::PlusMinus);
  }
  return true;
}

void square(Markup& out, const PqLine& line) {
  if (line.sign == 0) {
    out.text({kIff, "x = 0$ (doppelte L\u00f6sung)."}).close("p").line();
    return;
  }
  if (!line.written) {
    // q too long to write exactly, so "x² + px + q = 0" stands before: worked with the
    // letters, as the p-q formula is then; the zeros' digits follow in the list.
    out.text("$ mit $p = 0$ und $q ");
    is_value(out, line.q);
    out.text(line.sign < 0 ? "$, also $x\u00b2 = \u2212q < 0$: keine reelle L\u00f6sung, ein "
                             "Quadrat ist nie negativ."
                           : "$, also $x\u00b2 = \u2212q \u21d4 x = \u00b1\u221a(\u2212q)$.")
        .close("p")
        .line();
    return;
  }
  out.text({kIff, "x\u00b2 = "});
  value(out, line.radicand);
  if (line.sign < 0) {
    out.text("$. Die Gleichung $x\u00b2 = ");
    value(out, line.radicand);
    out.text("$ hat keine reelle L\u00f6sung: ein Quadrat ist nie negativ.").close("p").line();
    return;
  }
  out.text({kIff, "x = \u00b1"});
  if (line.root) {
    value(out, *line.root);
  } else {
    root_of(out, line.radicand, line.radicand_bracketed);
    if (line.simplified) {
      out.text(" = ");
      write_exact_form_math(out, *line.simplified, RootSign::PlusMinus);
    }
  }
  out.text("$.").close("p").line();
}

void formula(Markup& out, const PqLine& line) {
  const std::string_view low = kSubscripts[line.first - 1];
  const std::string_view high = kSubscripts[line.second - 1];
  if (line.abc) {
    out.text("$ ");
    abc_names(out, *line.abc);
    out.text(" (Mitternachtsformel):").close("p").line();
    out.open("p");
    if (abc_formula(out, line, low, high)) {
      out.text("$");
      if (line.sign == 0) {
        out.text(", eine doppelte L\u00f6sung");
      } else if (line.abc->root) {
        out.text({", also $x", low, " = "});
        value(out, line.solutions[0]);
        out.text({"$ und $x", high, " = "});
        value(out, line.solutions[1]);
        out.text("$");
      }
      out.text(".");
    }
    out.close("p").line();
    return;
  }
  out.text("$ mit $p ");
  is_or_about(out, line.p);
  out.text("$ und $q ");
  is_or_about(out, line.q);
  out.text("$ (p-q-Formel):").close("p").line();
  out.open("p");
  if (!line.written) {
    // Numbers too long to write out: the formula, and the zeros rounded below.
    out.text({"$x", low, ",", high, " = \u2212p/2 \u00b1 \u221a((p/2)\u00b2 \u2212 q)",
              line.sign < 0 ? "$, aber $(p/2)\u00b2 \u2212 q < 0$: keine reelle L\u00f6sung."
                            : "$; die Zahlen sind zu lang, um sie auszuschreiben."})
        .close("p")
        .line();
    return;
  }
  if (line.sign < 0) {
    out.text("$(p/2)\u00b2 \u2212 q = ");
    radicand_numbers(out, line);
    out.text(" = ");
    value(out, line.radicand);
    out.text(" < 0$: keine reelle L\u00f6sung.").close("p").line();
    return;
  }
  out.text({"$x", low, ",", high, " = \u2212p/2 \u00b1 \u221a((p/2)\u00b2 \u2212 q) = "});
  value(out, line.half);
  out.text(" \u00b1 \u221a(");
  radicand_numbers(out, line);
  out.text(") = ");
  value(out, line.half);
  if (line.sign == 0) {
    out.text(" \u00b1 \u221a0 = ");
    value(out, line.half);
    out.text("$, eine doppelte L\u00f6sung.").close("p").line();
    return;
  }
  out.text(" \u00b1 ");
  root_of(out, line.radicand, line.radicand_bracketed);
  if (line.root) {
    out.text(" = ");
    value(out, line.half);
    out.text(" \u00b1 ");
    value(out, *line.root);
    out.text({"$, also $x", low, " = "});
    value(out, line.solutions[0]);
    out.text({"$ und $x", high, " = "});
    value(out, line.solutions[1]);
    out.text("$.").close("p").line();
    return;
  }
  if (line.simplified) {
    out.text(" = ");
    write_exact_form_math(out, *line.simplified, RootSign::PlusMinus);
  }
  out.text("$.").close("p").line();
}

// f′'s line: its equation divided in one paragraph, the formula or x² = c in the next.
void slope_line(Markup& out, const PqLine& line) {
  out.open("p").text("$f\u2032(x) = 0 \u21d4 ");
  write_formula(out, line.equation);
  out.text(" = 0");
  if (line.divided) {
    out.text("$; geteilt durch ");
    value(out, line.divisor);
    out.text(": $");
    write_formula(out, *line.normal);
    out.text(" = 0");
  }
  out.close("p").line();
  out.open("p");
  if (line.square) {
    out.text("$x\u00b2 = ");
    value(out, line.radicand);
    if (line.sign < 0) {
      out.text("$ hat keine reelle L\u00f6sung.").close("p").line();
      return;
    }
    out.text(" \u21d4 x = ");
    if (line.sign == 0) {
      out.text("0$ (doppelte L\u00f6sung)");
    } else if (line.square_form) {
      write_exact_form_math(out, *line.square_form, RootSign::PlusMinus);
    } else if (line.square_value) {
      out.text("\u00b1");
      value(out, *line.square_value);
    } else {
      // A root too long to stand alone as a form is the root of c, which writes exactly, then
      // simplified where that is no longer than a working line's numbers: ±√(4097/3) =
      // ±√12291/3, ±√(10⁻¹⁹); x₁ and x₂ follow with their digits.
      out.text("\u00b1");
      root_of(out, line.radicand, line.radicand_bracketed);
      if (line.simplified) {
        out.text(" = ");
        write_exact_form_math(out, *line.simplified, RootSign::PlusMinus);
      }
    }
    out.close("p").line();
    return;
  }
  if (line.abc) {
    out.text("Mitternachtsformel ");
    abc_names(out, *line.abc);
    out.text(": ");
    if (abc_formula(out, line, "\u2081", "\u2082")) {
      out.text("$");
      if (line.sign == 0) out.text(" (doppelte L\u00f6sung)");
    }
    out.close("p").line();
    return;
  }
  out.text("p-q-Formel mit $p = ");
  value(out, line.p);
  out.text("$ und $q = ");
  value(out, line.q);
  out.text("$: $");
  if (line.sign < 0) {
    // Never a root of a negative number: the radicand alone decides.
    out.text("(p/2)\u00b2 \u2212 q = ");
    radicand_numbers(out, line);
    out.text(" = ");
    value(out, line.radicand);
    out.text(" < 0$: die Gleichung hat keine reelle L\u00f6sung.").close("p").line();
    return;
  }
  out.text("x\u2081,\u2082 = \u2212p/2 \u00b1 \u221a((p/2)\u00b2 \u2212 q) = ");
  value(out, line.half);
  out.text(" \u00b1 \u221a(");
  radicand_numbers(out, line);
  out.text(") = ");
  value(out, line.half);
  if (line.sign == 0) {
    // 1 ± √0 = 1, as the zeros' line writes it
    out.text(" \u00b1 \u221a0 = ");
    value(out, line.half);
    out.text("$ (doppelte L\u00f6sung)");
  } else if (line.root) {
    out.text(" \u00b1 ");
    value(out, *line.root);
  } else {
    out.text(" \u00b1 ");
    root_of(out, line.radicand, line.radicand_bracketed);
    // Simplified only where it reads otherwise: −2 ± √10 stands once, not "= −2 ± √10".
    if (line.simplified) {
      out.text(" = ");
      write_exact_form_math(out, *line.simplified, RootSign::PlusMinus);
    }
  }
  out.close("p").line();
}

}  // namespace

void is_or_about(Markup& out, const ShownValue& v) {
  if (v.writes_exactly) {
    out.text("= ");
    value(out, v);
  } else {
    is_value(out, v);
  }
}

void write_pq_line(Markup& out, const PqLine& line) {
  if (line.of == PqLine::Of::Slope) {
    slope_line(out, line);
    return;
  }
  if (line.divided) {
    out.text("$; geteilt durch ");
    value(out, line.divisor);
    out.text(":").close("p").line();
    out.open("p").text("$");
    if (line.normal) {
      write_formula(out, *line.normal);
      out.text(" = 0");
    } else {
      out.text("x\u00b2 + px + q = 0");
    }
  }
  if (line.square) {
    square(out, line);
  } else {
    formula(out, line);
  }
}

}  // namespace kurve
