// Where a line of the report or the discussion may break. What a line never breaks inside,
// on a phone either: a point "T₁(1 | −2)" or "W ≈ (−0.25 | 0.0625)", an interval
// "]−∞; −1]", and a formula, its terms joined by a relation or an operation ("f″(x) ≠ 0",
// "x² − 3 = 0"); a line may break between words and at ⇔ and ⇒, as an exercise book does.
// The report keeps its points and "f(x) = a0" whole.
//
// The units are found by reading the text with patterns; no other module knows how, so
// reading them from marked elements instead changes this file alone. Nothing here runs
// before it is called: the tests import wordsOf and rangeOf under Node.

const POINT = /[A-Za-z][^\s(|]*(?: [=≈] )?\([^()|]*\|[^()]*\)/.source;
const INTERVAL = /[\][][^\s\][]*; [^\s\][]*[\][]/.source;
const FORMULA = /\S+(?: (?:[=≠≈<>≤≥+−±·→] )+\S+)+/.source;
const RELATION = /\S+(?: (?:[=≠≈<>≤≥→] )+\S+)+/.source;
const CONTINUED = /(?:[=≠≈<>≤≥→] )+\S+/.source;
const UNBROKEN = {
  report: [new RegExp([POINT, RELATION].join('|'), 'g')],
  // A formula too long for a line breaks only between its relations' sides; a chain of
  // relations too long for one goes on in the next line before one of its signs, as an
  // exercise book sets it ("… = 3√4318/10" on the next line, never "… =" and "3√4318/10").
  discussion: [new RegExp([POINT, INTERVAL, FORMULA].join('|'), 'g'), new RegExp(RELATION, 'g'),
    new RegExp(CONTINUED, 'g')],
};

// The text of `block` as the patterns read it: each MathML formula (a fraction, a root) one
// character, so that it is one word, never cut, and its digits are not read as words.
export function wordsOf(block) {
  const pieces = [];
  let text = '';
  const visit = (node) => {
    for (const child of node.childNodes) {
      if (child.nodeType === Node.TEXT_NODE) {
        pieces.push({ node: child, at: text.length, length: child.data.length, whole: false });
        text += child.data;
      } else if (child.localName === 'math') {
        pieces.push({ node: child, at: text.length, length: 1, whole: true });
        text += '\u25a1';
      } else if (child.nodeType === Node.ELEMENT_NODE) {
        visit(child);
      }
    }
  };
  visit(block);
  return { text, pieces };
}

// The range of that text from `start` to `end`, a formula whole or not at all.
export function rangeOf(pieces, start, end) {
  const range = document.createRange();
  const first = pieces.find((p) => start >= p.at && start < p.at + p.length);
  const last = pieces.find((p) => end > p.at && end <= p.at + p.length);
  if (first.whole) range.setStartBefore(first.node);
  else range.setStart(first.node, start - first.at);
  if (last.whole) range.setEndAfter(last.node);
  else range.setEnd(last.node, end - last.at);
  return range;
}

// Wraps each match of pattern in the text of block in a span.unbroken, which CSS keeps on one
// line; the text stays as it was. A match that would cut an element stays as it is.
function wrapMatches(block, pattern) {
  const { text, pieces } = wordsOf(block);
  const matches = [...text.matchAll(pattern)];
  for (const match of matches.reverse()) {
    const range = rangeOf(pieces, match.index, match.index + match[0].length);
    const span = document.createElement('span');
    span.className = 'unbroken';
    try {
      range.surroundContents(span);
    } catch {
      continue;  // it would cut an element in two
    }
  }
}

// Keeps together what the first of `patterns` matches in each of `blocks`; a piece wider than
// its block's line (a span.parts then) is kept together by the next pattern. Every block is
// wrapped before any is measured, and all are measured before any changes: one layout of the
// page for each pattern, not one for each block. Wrapping leaves a block's width as it was.
function keepTogether(blocks, [pattern, ...finer], widthOf = (block) => block.clientWidth) {
  for (const block of blocks) wrapMatches(block, pattern);
  measureKept(blocks, finer, widthOf);
}

// The second half of keepTogether: the pieces kept together in blocks that are wider than
// their line, kept together by the finer patterns instead.
function measureKept(blocks, finer, widthOf = (block) => block.clientWidth) {
  const lines = blocks.map(widthOf);
  const wide = [];
  const wideWidths = [];
  blocks.forEach((block, i) => {
    for (const span of block.querySelectorAll('.unbroken')) {
      if (span.getBoundingClientRect().width <= lines[i]) continue;
      wide.push(span);
      wideWidths.push(lines[i]);
    }
  });
  for (const span of wide) span.className = 'parts';
  if (finer.length > 0 && wide.length > 0) keepTogether(wide, finer, (_, i) => wideWidths[i]);
}

// The report's lines in `span`, their points and relations wrapped to stay whole; measured
// by measureReport, once a layout is at hand.
export function wrapReport(span) {
  wrapMatches(span, UNBROKEN.report[0]);
}

// What wrapReport kept together in `span` and is wider than lineWidth() is let break.
export function measureReport(span, lineWidth) {
  measureKept([span], UNBROKEN.report.slice(1), lineWidth);
}

// The blocks of the discussion in `area`, what they keep together wrapped; returned, to be
// given to measureDiscussion once a layout is at hand.
export function wrapDiscussion(area) {
  const blocks = [...area.querySelectorAll('p, li')];
  for (const block of blocks) wrapMatches(block, UNBROKEN.discussion[0]);
  return blocks;
}

// What wrapDiscussion kept together in blocks and is wider than its line, kept together by
// the finer patterns instead.
export function measureDiscussion(blocks) {
  measureKept(blocks, UNBROKEN.discussion.slice(1));
}

// Both at once, for a discussion laid out where nobody sees it.
export function keepDiscussionTogether(area) {
  keepTogether([...area.querySelectorAll('p, li')], UNBROKEN.discussion);
}
