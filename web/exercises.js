// The class set: "Aufgaben erzeugen" (form#exercises) asks the program for `count` exercises
// of a kind from a seed (--aufgaben=KIND,COUNT,SEED, src/dialogue/page_request.hpp), on a
// console of its own, unseen, and shows what it sends on the channel exercises: the list of
// variants, each a link to its function, and the answer key. The set's link
// (#aufgaben=KIND,COUNT,SEED) makes the same set again on any machine. Printed: the task
// sheets, one per variant with its number (worksheet.js writes each), the answer key alone,
// and the solution sheets, for which the program sends each variant's discussion and graph
// on squared paper too (--blaetter).

import { Console } from './console.js';
import { programArguments } from './notation.js';
import { printTaskSheets, taskSheetPages } from './worksheet.js';

const form = document.getElementById('exercises');
const area = document.getElementById('exercise-set-area');
const setLink = document.getElementById('set-link');
const setStatus = document.getElementById('set-status');
const printing = document.getElementById('set-printing');
const printSolutions = document.getElementById('print-solutions');
const setPrint = document.getElementById('set-print');

const PREFIX = 'aufgaben=';
const REQUEST = /^([a-z]+),([1-9]\d?),(\d{1,15})$/;

// The set shown: its request's words and the notation it is written in, and its sheets
// (section.variant-sheets each), once the program sent them.
let shown = null;

// Runs the program with the arguments on a console of its own; resolves to what it sent on
// the channel exercises.
function runSet(program, args) {
  let sent = '';
  const ignore = () => {};
  const unseen = new Console({
    write: ignore,
    channels: { graph: ignore, discussion: ignore, paper: ignore, exercises: (text) => {
      sent += text;
    } },
    waiting: ignore,
    args,
  });
  return unseen.run(program).then(() => sent);
}

// The form's request, "KIND,COUNT,SEED"; a seed left empty is drawn here and shown in the form.
function requestOfForm() {
  if (form.elements.seed.value === '') form.elements.seed.value = String(Math.floor(Math.random() * 1e6));
  return `${form.elements.kind.value},${Number(form.elements.count.value)},${form.elements.seed.value}`;
}

// Makes and shows the set of the request's words with the compiled program; the marks
// kurve-exercises and kurve-exercises-placed time it (bench/page).
async function makeSet(program, words) {
  performance.mark('kurve-exercises');
  setStatus.textContent = 'Die Aufgaben werden erzeugt.';
  const args = programArguments();
  let sent;
  try {
    sent = await runSet(program, [`--aufgaben=${words}`, ...args]);
  } catch {
    sent = '';
  }
  const stage = document.createElement('div');
  stage.innerHTML = sent;
  const set = stage.querySelector('section#exercise-set');
  if (set === null) {
    area.replaceChildren();
    printing.hidden = true;
    setStatus.textContent = 'Die Aufgaben ließen sich nicht erzeugen.';
    return;
  }
  const kind = [...form.elements.kind.options].find((option) => option.value === set.dataset.kind);
  set.dataset.title = `${kind?.textContent ?? set.dataset.kind} (Startwert ${set.dataset.seed})`;
  set.prepend(element('h2', '', `Aufgaben: ${set.dataset.title}`));
  // Six decimals make the key's points too long for one line each on A4.
  set.classList.toggle('six', String(args).includes(',6,'));
  area.replaceChildren(set);
  const address = new URL(location.href);
  address.hash = PREFIX + words;
  setLink.href = address.href;
  shown = { words, args, sheets: null, solutions: form.elements.solutions.checked };
  printing.hidden = set.dataset.found === '0';
  printSolutions.hidden = !shown.solutions;
  setStatus.textContent = `${set.dataset.found} Aufgaben erzeugt.`;
  performance.mark('kurve-exercises-placed');
}

// Each variant's discussion and graph on squared paper, from the program (made once a set).
async function sheetsOf(program) {
  if (shown.sheets === null) {
    const sent = await runSet(program, [`--aufgaben=${shown.words}`, ...shown.args, '--blaetter']);
    const stage = document.createElement('div');
    stage.innerHTML = sent;
    shown.sheets = [...stage.querySelectorAll('section.variant-sheets')];
  }
  return shown.sheets;
}

// Prints the part of the set named by `part` alone (body.set-print and its class): the answer
// key, or the solution sheets, one a variant.
function printPart(part, children) {
  setPrint.replaceChildren(...children);
  document.body.classList.add('set-print', part);
  window.print();
}

function element(name, className, text) {
  const made = document.createElement(name);
  made.className = className;
  made.textContent = text;
  return made;
}

// The form, the set's link opened, and the three print buttons, with the compiled program
// (compiled() returns it, or null before it is compiled or where it cannot be).
export function listenForExercises(compiled) {
  const withProgram = (work) => {
    const program = compiled();
    if (program === null) setTimeout(() => withProgram(work), 50);
    else work(program);
  };
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const words = requestOfForm();
    withProgram((program) => makeSet(program, words));
  });
  // A set's link: its request in the form, and the set made.
  const opened = () => {
    const words = location.hash.slice(1);
    const match = REQUEST.exec(words.startsWith(PREFIX) ? words.slice(PREFIX.length) : '');
    if (match === null) return;
    document.getElementById('exercise-panel').open = true;
    [, form.elements.kind.value, form.elements.count.value, form.elements.seed.value] = match;
    withProgram((program) => makeSet(program, requestOfForm()));
  };
  window.addEventListener('hashchange', opened);
  opened();
  document.getElementById('print-tasks').addEventListener('click', () => withProgram(async (program) => {
    const sheets = await sheetsOf(program);
    printTaskSheets(sheets.flatMap((sheet) => taskSheetPages(sheet.querySelector('section#discussion'),
      sheet.querySelector('svg[data-x-min]'), `Aufgabenblatt ${sheet.dataset.variant}: Kurvendiskussion`)));
  }));
  document.getElementById('print-key').addEventListener('click', () => {
    const set = area.querySelector('#exercise-set');
    const key = element('div', set.className, '');
    key.append(set.querySelector('table.answer-key').cloneNode(true));
    printPart('answer-key', [element('h1', '', `Lösungsschlüssel: ${set.dataset.title}`), key]);
  });
  printSolutions.addEventListener('click', () => withProgram(async (program) => {
    const sheets = await sheetsOf(program);
    printPart('solutions', sheets.map((sheet) => {
      const page = element('div', 'solution-sheet', '');
      const discussion = sheet.querySelector('section#discussion').cloneNode(true);
      discussion.removeAttribute('id');
      discussion.querySelectorAll('[id]').forEach((part) => part.removeAttribute('id'));
      page.append(element('h1', '', `Lösung zu Aufgabe ${sheet.dataset.variant}`), discussion);
      return page;
    }));
  }));
  window.addEventListener('afterprint', () => document.body.classList.remove('set-print', 'answer-key', 'solutions'));
}
