// A link to a function: the page's address and `#a0,a1,a2,a3`, "#0,-3,0,1" for x³ − 3x.
// Opened, it types the four numbers, one a line, as a student would; the closing ENTER is
// the student's. A number is what the program reads whole: digits with a point, a sign, an
// exponent. A suffix `;abc,horner` gives the panel "Darstellung" its choice (notation.js).

import { choiceOfSuffix, linkSuffix, LONGEST_SUFFIX, useChoice } from './notation.js';

const functionLink = document.getElementById('link');
const linkNote = document.getElementById('link-note');

const NUMBER = /^[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?$/;

const shortened = (text) => (text.length > 30 ? `${text.slice(0, 30)}…` : text);

// The lines the address's fragment types, or why it types none; its suffix's choice, or why
// it is ignored (note).
function linkedLines(hash) {
  if (hash === '' || hash === '#') return { lines: [] };
  let text;
  try {
    text = decodeURIComponent(hash.slice(1));
  } catch {
    return { why: 'Der Link ist nicht lesbar' };
  }
  // A class set's link (exercises.js) types nothing.
  if (text.startsWith('aufgaben=')) return { lines: [] };
  const at = text.indexOf(';');
  let note;
  if (at !== -1) {
    const choice = choiceOfSuffix(text.slice(at + 1));
    if (choice === undefined) {
      note = `„${shortened(text.slice(at))}“ nach den vier Zahlen nennt keine Darstellung und bleibt unbeachtet (höchstens ${LONGEST_SUFFIX} Zeichen, etwa ;abc,horner).`;
    } else {
      useChoice(choice);
    }
    text = text.slice(0, at);
  }
  const parts = text.split(',');
  if (parts.length !== 4) return { why: `Der Link nennt ${parts.length} statt vier Zahlen`, note };
  const wrong = parts.find((part) => !NUMBER.test(part));
  if (wrong !== undefined) return { why: `„${shortened(wrong)}“ im Link ist keine Zahl`, note };
  return { lines: parts, note };
}

// What the link of this page's address still types.
let linked = [];

// Reads the address's link: what it types and its choice. Returns what #link-note says of
// it: why it types nothing (refused) and why its suffix is ignored (ignored), each undefined
// where there is nothing to say.
export function readLink() {
  const { lines, why, note } = linkedLines(location.hash);
  linked = lines ?? [];
  const refused = why === undefined ? undefined
    : `${why}: nichts wurde eingegeben. Ein Link zu einer Funktion endet auf #a0,a1,a2,a3, für f(x) = x³ − 3x auf #0,-3,0,1.`;
  return { refused, ignored: note };
}

// The next line the link types, taken; undefined when it types no more.
export function takeLinkedLine() {
  return linked.shift();
}

// Whether the link has lines left to type.
export function linkTypes() {
  return linked.length > 0;
}

// Says beside the input what readLink found wrong with the address's link; {} takes the
// note away. A refusal stays while the student types the run's lines, and goes once that
// run's discussion is placed (run.js keeps an ignored suffix's note for the run) or a new run
// starts ("Neu starten", a link that types); a fragment changed on the open page replaces it.
export function noteLink({ refused, ignored } = {}) {
  const text = [refused, ignored].filter((sentence) => sentence !== undefined).join(' ');
  linkNote.hidden = text === '';
  linkNote.textContent = text;
}

// After the report: the link to the four coefficients the program read, as the discussion
// gives them (data-coefficients, "1e-7,0,0,1": each the shortest decimal of its double,
// never the typed words, which may be megabytes long). None where the discussion gives
// none, as for a coefficient that is not a finite double, or before it (undefined).
export function showLink(coefficients) {
  const numbers = coefficients?.split(',') ?? [];
  if (numbers.length !== 4 || !numbers.every((number) => NUMBER.test(number))) {
    functionLink.hidden = true;
    functionLink.removeAttribute('href');
    return;
  }
  const address = new URL(location.href);
  address.hash = numbers.join(',') + linkSuffix();
  functionLink.href = address.href;
  functionLink.hidden = false;
}

// A link opened on the page itself ("Link zu dieser Funktion", or a fragment typed into the
// address) starts a run with its function: run(note) starts one, canRun() says whether
// this browser can.
export function listenForLinks(run, canRun) {
  window.addEventListener('hashchange', () => {
    const note = readLink();
    if (linked.length > 0 && canRun()) run(note);
    else noteLink(note);
  });
  // The link to the address already open changes no fragment: it starts the run itself.
  functionLink.addEventListener('click', (event) => {
    if (new URL(functionLink.href).hash !== location.hash || !canRun()) return;
    event.preventDefault();
    run(readLink());
  });
}
