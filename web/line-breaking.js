// Where a line of the report or the discussion may break. What a line never breaks inside,
// on a phone either: a point "T₁(1 | −2)" or "W ≈ (−0.25 | 0.0625)", an interval
// "]−∞; −1]", and a formula, its terms joined by a relation or an operation ("f″(x) ≠ 0",
// "x² − 3 = 0"); a line may break between words and before ⇔ and ⇒, as an exercise book does.
//
// The discussion marks its formulas itself (src/markup/markup.hpp): each a span.m, which CSS
// keeps on one line, with the places where it may break, a space before a relation (span.r)
// and one before a sign between terms (span.s). Only how wide they are is measured here, for
// the screen and, laid out as printed, for print (print.js). The report, the console
// program's fixed words, is read with patterns: it keeps its points and "f(x) = a0" whole.

const POINT = /[A-Za-z][^\s(|]*(?: [=≈] )?\([^()|]*\|[^()]*\)/.source;
const RELATION = /\S+(?: (?:[=≠≈<>≤≥→] )+\S+)+/.source;
const REPORT = new RegExp([POINT, RELATION].join('|'), 'g');

// The report's lines in `span`, one text, its points and relations each put in a
// span.unbroken, which CSS keeps on one line; measured by measureReport, once a layout is at
// hand.
export function wrapReport(span) {
  const text = span.textContent;
  const parts = [];
  let at = 0;
  for (const match of text.matchAll(REPORT)) {
    const kept = document.createElement('span');
    kept.className = 'unbroken';
    kept.textContent = match[0];
    parts.push(text.slice(at, match.index), kept);
    at = match.index + match[0].length;
  }
  span.replaceChildren(...parts, text.slice(at));
}

// What wrapReport kept together in `span` and is wider than lineWidth() is let break.
export function measureReport(span, lineWidth) {
  const line = lineWidth();
  [...span.querySelectorAll('.unbroken')].filter((kept) => kept.getBoundingClientRect().width > line)
    .forEach((kept) => kept.className = 'parts');
}

// The formulas of the discussion in `root` that are wider than their line, let break where
// they may, as little as that line needs: before their relations (class parts); where a side
// between two relations is still wider, before its signs too (class on on them); where a
// piece between those is still wider, anywhere (class any). A formula let break at its
// places is cut into span.side, each on one line, between them the marks whose spaces may
// break (Firefox breaks a line at most once inside an element kept on one line, whatever
// the spaces inside it allow); the places are the formula's own marks, not those inside a
// point or a root in it. A formula that fits stays on one line. In a table a formula may
// always break before a relation (CSS), and is not measured: a table is as wide as its
// cells. Every formula is measured in one layout, unbroken, before any changes: what a
// layout before set is taken back first. A line is taken `slack` px narrower than it is
// laid out.
export function measureFormulas(root, slack = 0) {
  for (const side of root.querySelectorAll('.side')) side.replaceWith(...side.childNodes);
  for (const mark of root.querySelectorAll('.parts, .any, .on')) mark.classList.remove('parts', 'any', 'on');
  const changes = [];
  for (const formula of root.querySelectorAll('.m')) {
    if (formula.closest('table') !== null) continue;
    const line = formula.closest('p, li').clientWidth - slack;
    const box = formula.getBoundingClientRect();
    if (box.width <= line) continue;
    // Its sides between relations and the signs in each, where each stands on its one line:
    // a line broken at a place ends before its space and goes on after it.
    const sides = [{ left: box.left, signs: [] }];
    for (const mark of formula.querySelectorAll(':scope > :is(.r, .s)')) {
      const edge = mark.getBoundingClientRect();
      if (mark.classList.contains('r')) {
        sides.at(-1).right = edge.left;
        sides.push({ left: edge.right, signs: [] });
      } else {
        sides.at(-1).signs.push({ mark, edge });
      }
    }
    sides.at(-1).right = box.right;
    const on = [];
    let any = false;
    for (const { left, right, signs } of sides) {
      if (right - left <= line) continue;
      on.push(...signs.map(({ mark }) => mark));
      const edges = [left, ...signs.flatMap(({ edge }) => [edge.left, edge.right]), right];
      for (let i = 0; i < edges.length; i += 2) any = any || edges[i + 1] - edges[i] > line;
    }
    changes.push({ formula, on, any });
  }
  for (const { formula, on, any } of changes) {
    for (const sign of on) sign.classList.add('on');
    if (any) {
      formula.classList.add('any');
      continue;
    }
    formula.classList.add('parts');
    const pieces = [[]];
    for (const node of [...formula.childNodes]) {
      if (node.classList?.contains('r') || node.classList?.contains('on')) pieces.push([]);
      else pieces.at(-1).push(node);
    }
    for (const nodes of pieces.filter((piece) => piece.length > 0)) {
      const side = document.createElement('span');
      side.className = 'side';
      nodes[0].before(side);
      side.append(...nodes);
    }
  }
}
