// The mode "Selbst rechnen" (#self-check, and `?selbst` in the address): the report and the
// function stay, the graph and the discussion are hidden, and the discussion's steps become
// tasks, each result a field (input[data-check]). A field is checked on ENTER or with its
// button by a run of the program of its own (--pruefen, src/dialogue/page_check.hpp), whose
// verdict stands beside it ([data-verdict], the program's sentence as its text) with a hint
// for a wrong answer; "Lösung dieses Schritts zeigen" shows that step of the model solution
// alone, "Ganze Lösung zeigen" ends the mode.

import { afterFrame } from './after-frame.js';
import { Console } from './console.js';
import { programArguments } from './notation.js';

const toggle = document.getElementById('self-check');
const sheet = document.getElementById('self-check-sheet');
const discussionArea = document.getElementById('discussion-area');
const functionLink = document.getElementById('link');

// The fields of each step, as the program names them: [name, label, example].
const FIELDS = {
  achsen: [['zeros', 'Nullstellen', '−2; 1/3; (1 ± √5)/2'], ['sy', 'Schnittpunkt mit der y-Achse Sᵧ', '(0 | −1,5)']],
  ableitungen: [['f1', 'f′(x) =', '2x² + 0,5x'], ['f2', 'f″(x) =', '4x + 0,5'], ['f3', 'f‴(x) =', '4']],
  extrempunkte: [['extrema', 'Extrempunkte', 'H(−2 | 1,5); T(1/3 | −√2)'], ['saddle', 'Sattelpunkte', 'S(0 | 2) oder keine']],
  monotonie: [['increasing', 'streng monoton steigend auf', ']−∞; −2]; [1/3; ∞['],
    ['decreasing', 'streng monoton fallend auf', 'x > 0,5']],
  wendepunkt: [['w', 'Wendepunkt', 'W(−1/3 | 0,25)'], ['tangent', 'Wendetangente t(x) =', '−2x + 1,5'],
    ['curvature', 'Krümmung', 'links für x > 0,5; rechts für x < 0,5']],
  wertebereich: [['range', 'Wertebereich W_f =', '[−2; ∞[ oder ℝ']],
};
const KEYS = ['√', '²', '·', '±', '|', ';', '−', '∞'];
const RIGHT = new Set(['right', 'rounded']);

let program = () => null;
let discussion = null;  // the discussion the sheet is made from
let lastField = null;   // where the row of keys types

const element = (tag, props = {}, ...children) => {
  const made = Object.assign(document.createElement(tag), props);
  made.append(...children);
  return made;
};

// Whether the mode is on; the address and the link to the function carry it.
function setMode(on) {
  toggle.checked = on;
  document.body.classList.toggle('self-check', on);
  sheet.hidden = !on || discussion === null;
  if (functionLink.getAttribute('href') !== null) functionLink.search = on ? '?selbst' : '';
}

// The verdict lines of the program's run for these answers: [name, verdict, sentence, hint].
async function verdicts(answers) {
  let text = '';
  const check = new Console({
    write: () => {},
    channels: { verdicts: (part) => { text += part; } },
    waiting: () => {},
    args: ['--pruefen', ...programArguments()],
  });
  check.send(discussion.getAttribute('data-coefficients').replaceAll(',', ' '));
  for (const [name, answer] of answers) check.send(`${name}\t${answer.replace(/[\t\r\n]/g, ' ')}`);
  check.close();
  await check.run(program());
  return text.split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
}

// Shows a verdict line beside its field.
function show(input, [, value, sentence, tip]) {
  const field = input.closest('.field');
  const verdict = field.querySelector('[data-verdict]');
  const hint = field.querySelector('.check-hint');
  verdict.dataset.verdict = value;
  verdict.textContent = sentence;
  input.setAttribute('aria-invalid', String(!RIGHT.has(value)));
  hint.hidden = !tip;
  hint.textContent = tip ? `Tipp: ${tip}` : '';
}

const failed = (name) => [name, 'unreadable', 'Die Prüfung ließ sich in diesem Browser nicht ausführen.', ''];

// Checks one field and shows its verdict and hint.
async function checkField(input) {
  let line;
  try {
    const started = performance.now();
    [line] = await verdicts([[input.dataset.check, input.value]]);
    performance.measure('kurve-check', { start: started, end: performance.now() });
  } catch {
    line = failed(input.dataset.check);
  }
  show(input, line);
}

// One task: the step's heading, its fields, and the button that shows its model solution.
function task(step) {
  const name = step.dataset.step;
  const section = element('section', { className: 'task' });
  section.dataset.step = name;
  section.append(element('h3', { textContent: step.querySelector('h3').textContent }));
  for (const [check, label, example] of FIELDS[name] ?? []) {
    const input = element('input', { type: 'text', id: `check-${check}`, autocomplete: 'off',
      autocapitalize: 'off', spellcheck: false, enterKeyHint: 'done', placeholder: `z. B. ${example}` });
    input.dataset.check = check;
    // Safari's keyboard would correct "keine" or "rechts" into other words.
    input.setAttribute('autocorrect', 'off');
    const verdict = element('p', { className: 'verdict' });
    verdict.dataset.verdict = '';
    verdict.setAttribute('aria-live', 'polite');
    section.append(element('div', { className: 'field' },
      element('label', { htmlFor: input.id, textContent: label }),
      element('span', { className: 'answer' }, input,
        element('button', { type: 'button', className: 'check', textContent: 'Prüfen' })),
      verdict, element('p', { className: 'check-hint', hidden: true })));
  }
  const model = element('div', { className: 'model', hidden: true });
  section.append(element('button', { type: 'button', className: 'reveal', textContent: 'Lösung dieses Schritts zeigen' }), model);
  return section;
}

// The sheet for the discussion placed: the function and a task a step. A discussion of the
// same function written anew (another choice in "Darstellung") keeps what the student typed
// and the steps shown, which it shows in the new choice, and checks the answers checked
// again, their hints in that choice too.
function makeSheet(placed) {
  const same = discussion?.getAttribute('data-coefficients') === placed.getAttribute('data-coefficients');
  const typed = same ? [...sheet.querySelectorAll('input[data-check]')].map((input) =>
    [input.dataset.check, input.value, input.closest('.field').querySelector('[data-verdict]').dataset.verdict !== '']) : [];
  const shown = same ? [...sheet.querySelectorAll('.task')].filter((task) => !task.querySelector('.model').hidden)
    .map((task) => task.dataset.step) : [];
  discussion = placed;
  const keys = element('div', { className: 'keys', role: 'group' });
  keys.setAttribute('aria-label', 'Zeichen einfügen');
  for (const key of KEYS) keys.append(element('button', { type: 'button', textContent: key }));
  const given = placed.querySelector('.function');
  sheet.replaceChildren(element('h2', { textContent: 'Selbst rechnen' }),
    ...(given ? [given.cloneNode(true)] : []),
    element('p', { className: 'legend', textContent: 'Schreiben Sie Ihre Ergebnisse in die Felder; ENTER oder „Prüfen“ prüft eines. Listen mit „;“ trennen, Punkte als (x | y), Intervalle als ]−∞; 1].' }),
    keys, ...[...placed.querySelectorAll('section.step')].map(task),
    element('button', { type: 'button', id: 'whole-solution', textContent: 'Ganze Lösung zeigen' }));
  setMode(toggle.checked);
  for (const step of shown) reveal(sheet.querySelector(`.task[data-step="${step}"]`));
  const values = new Map(typed.map(([name, value]) => [name, value]));
  for (const input of sheet.querySelectorAll('input[data-check]')) input.value = values.get(input.dataset.check) ?? '';
  // The row of keys types into the new sheet's field of the name it typed into.
  lastField = lastField && sheet.querySelector(`input[data-check="${lastField.dataset.check}"]`);
  const again = typed.filter(([, , checked]) => checked).map(([name, value]) => [name, value]);
  if (again.length > 0) {
    const input = (name) => sheet.querySelector(`input[data-check="${name}"]`);
    verdicts(again).then((lines) => lines.forEach((line) => show(input(line[0]), line)),
      () => again.forEach(([name]) => show(input(name), failed(name))));
  }
  // A rehearsal, unseen: every field's example checked once, so that the browser has
  // compiled the reader and the check before the student's first ENTER (WebKit runs a
  // function in its interpreter until it has run often enough). After the frame that shows
  // the discussion: run at once, it held that frame back by its own time (20 ms in WebKit).
  afterFrame(() => {
    if (discussion !== placed || program() === null) return;
    verdicts(Object.values(FIELDS).flat().map(([name, , example]) => [name, example.split(' oder ')[0]])).catch(() => {});
  });
}

// Shows the model solution's step in its task, and that alone.
function reveal(section) {
  const model = section.querySelector('.model');
  const step = discussion.querySelector(`section.step[data-step="${section.dataset.step}"]`);
  model.replaceChildren(...(step ? [...step.children].slice(1).map((child) => child.cloneNode(true)) : []));
  model.hidden = false;
  section.querySelector('button.reveal').hidden = true;
}

function typeKey(key) {
  const input = lastField ?? sheet.querySelector('input[data-check]');
  if (input === null) return;
  input.setRangeText(key, input.selectionStart ?? input.value.length, input.selectionEnd ?? input.value.length, 'end');
  input.focus();
}

export function listenForSelfCheck(compiledProgram) {
  program = compiledProgram;
  setMode(new URLSearchParams(location.search).has('selbst'));
  toggle.addEventListener('change', () => setMode(toggle.checked));
  // A discussion placed (placing.js) becomes the sheet; one taken away takes it along.
  new MutationObserver(() => {
    const placed = discussionArea.querySelector('section#discussion');
    if (placed === discussion) return;
    if (placed === null) {
      discussion = null;
      sheet.replaceChildren();
      setMode(toggle.checked);
    } else {
      makeSheet(placed);
    }
  }).observe(discussionArea, { childList: true });
  sheet.addEventListener('focusin', (event) => {
    if (event.target.matches('input[data-check]')) lastField = event.target;
  });
  // The row of keys keeps the focus in the field it types into.
  sheet.addEventListener('pointerdown', (event) => {
    if (event.target.closest('.keys button')) event.preventDefault();
  });
  sheet.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && event.target.matches('input[data-check]') && !event.isComposing) {
      event.preventDefault();
      checkField(event.target);
    }
  });
  sheet.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (button === null) return;
    if (button.closest('.keys')) {
      typeKey(button.textContent);
    } else if (button.classList.contains('check')) {
      checkField(button.parentElement.querySelector('input'));
    } else if (button.classList.contains('reveal')) {
      reveal(button.closest('.task'));
    } else if (button.id === 'whole-solution') {
      setMode(false);
      discussionArea.scrollIntoView();
    }
  });
}
