// The mode "Selbst rechnen" (#self-check, and `?selbst` in the address): the report and the
// function stay, the graph and the discussion are hidden, and the discussion's steps become
// tasks, each result a field (input[data-check]). A field is checked on ENTER or with its
// button by a run of the program of its own (--pruefen, src/dialogue/page_check.hpp), whose
// verdict stands beside it ([data-verdict], the program's sentence as its text) with a hint
// for a wrong answer; "Lösung dieses Schritts zeigen" shows that step of the model solution
// alone, "Ganze Lösung zeigen" ends the mode.

import { Console } from './console.js';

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
    args: ['--pruefen'],
  });
  check.send(discussion.getAttribute('data-coefficients').replaceAll(',', ' '));
  for (const [name, answer] of answers) check.send(`${name}\t${answer.replace(/[\t\r\n]/g, ' ')}`);
  check.close();
  await check.run(program());
  return text.split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
}

// Checks one field and shows its verdict and hint.
async function checkField(input) {
  const field = input.closest('.field');
  const verdict = field.querySelector('[data-verdict]');
  const hint = field.querySelector('.check-hint');
  let line;
  try {
    const started = performance.now();
    [line] = await verdicts([[input.dataset.check, input.value]]);
    performance.measure('kurve-check', { start: started, end: performance.now() });
  } catch {
    line = [input.dataset.check, 'unreadable', 'Die Prüfung ließ sich in diesem Browser nicht ausführen.', ''];
  }
  const [, value, sentence, tip] = line;
  verdict.dataset.verdict = value;
  verdict.textContent = sentence;
  input.setAttribute('aria-invalid', String(!RIGHT.has(value)));
  hint.hidden = !tip;
  hint.textContent = tip ? `Tipp: ${tip}` : '';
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

// The sheet for the discussion placed: the function and a task a step.
function makeSheet(placed) {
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
  // A rehearsal, unseen: every field's example checked once, so that the browser has
  // compiled the reader and the check before the student's first ENTER (WebKit runs a
  // function in its interpreter until it has run often enough).
  if (program() !== null) {
    verdicts(Object.values(FIELDS).flat().map(([name, , example]) => [name, example.split(' oder ')[0]])).catch(() => {});
  }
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
      const section = button.closest('.task');
      const model = section.querySelector('.model');
      const step = discussion.querySelector(`section.step[data-step="${section.dataset.step}"]`);
      model.replaceChildren(...(step ? [...step.children].slice(1).map((child) => child.cloneNode(true)) : []));
      model.hidden = false;
      button.hidden = true;
    } else if (button.id === 'whole-solution') {
      setMode(false);
      discussionArea.scrollIntoView();
    }
  });
}
