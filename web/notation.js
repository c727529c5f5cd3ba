// The panel "Darstellung" (#notation): the class's choices of notation and method, one
// <select> each, named as the program's words, its defaults kPageSettings's
// (src/dialogue/page_request.hpp). The choice is
// the program's argument, a link's suffix (`;abc,horner`: the words other than the
// defaults) and remembered on the device; a change re-runs the discussion shown.

const panel = document.getElementById('notation');
const NAMES = ['separator', 'digits', 'quadratic', 'division', 'sufficient'];
const DEFAULTS = { separator: 'komma', digits: '2', quadratic: 'pq', division: 'polynomdivision', sufficient: 'f2' };
const KEY = 'kurvendiskussion-darstellung';
export const LONGEST_SUFFIX = 24;

const select = (name) => panel.querySelector(`select[name="${name}"]`);
const choiceOf = (values) => Object.fromEntries(NAMES.map((name) => [name, values[name]]));
let choice = { ...DEFAULTS };

// The choice of a suffix's words ("abc,horner"), every other choice its default; undefined
// where a word names no choice, or two name one, or the suffix is too long.
export function choiceOfSuffix(suffix) {
  if (suffix.length > LONGEST_SUFFIX - 1) return undefined;
  const named = { ...DEFAULTS };
  const taken = new Set();
  for (const word of suffix.split(',')) {
    const name = NAMES.find((n) => [...select(n).options].some((option) => option.value === word));
    if (name === undefined || taken.has(name)) return undefined;
    taken.add(name);
    named[name] = word;
  }
  return named;
}

// The link's suffix for the choice in force: ";" and its words other than the defaults, or ''.
export function linkSuffix() {
  const words = NAMES.filter((name) => choice[name] !== DEFAULTS[name]).map((name) => choice[name]);
  return words.length === 0 ? '' : `;${words.join(',')}`;
}

// The program's arguments for the choice in force.
export const programArguments = () => [`--darstellung=${NAMES.map((name) => choice[name]).join(',')}`];

// The separator the solution writes.
export const separator = () => (choice.separator === 'komma' ? ',' : '.');

function show() {
  for (const name of NAMES) select(name).value = choice[name];
}

// Takes a link's choice for this page, without remembering it.
export function useChoice(linked) {
  choice = choiceOf(linked);
  show();
}

// The remembered choice, where the device keeps one, and changed(), called after each change
// in the panel, which is remembered (where storage is refused, for this page alone).
export function listenForChoices(changed) {
  try {
    const kept = JSON.parse(localStorage.getItem(KEY) ?? 'null');
    if (kept !== null && NAMES.every((name) => [...select(name).options].some((o) => o.value === kept[name]))) {
      choice = choiceOf(kept);
    }
  } catch {
    // no storage, or what it kept is not a choice: the defaults
  }
  show();
  panel.addEventListener('change', () => {
    choice = choiceOf(Object.fromEntries(NAMES.map((name) => [name, select(name).value])));
    try {
      localStorage.setItem(KEY, JSON.stringify(choice));
    } catch {
      // refused: the choice holds for this page
    }
    changed();
  });
}
