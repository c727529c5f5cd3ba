// The worksheet: "Aufgabenblatt drucken" (#worksheet) prints the task sheet for the function of
// the discussion shown, alone, on two A4 pages; "Lösung drucken" (#solution) prints the
// solution as the page prints (print.js), "Bericht mitdrucken" (#report-print) beside it.
//
// The task sheet is an exercise sheet: the function given, numbered tasks in an exercise
// book's words, squared paper of 5 mm squares below each, as much as the task's working takes
// in the discussion, and for the graph a coordinate system of the graph on squared paper: its
// window, scale, axes and numbers, without the curve and the points.

import { separator } from './notation.js';

const worksheet = document.getElementById('worksheet');
const solution = document.getElementById('solution');
const reportChoice = document.getElementById('report-choice');
const taskSheet = document.getElementById('task-sheet');
const discussionArea = document.getElementById('discussion-area');
const paperBox = document.getElementById('paper-box');

// Both buttons and the choice of the report, offered while a discussion is shown; the task
// sheet only where the discussion has a function to give (a coefficient that is no finite
// double gives none).
export function offerWorksheet(offered) {
  solution.hidden = !offered;
  reportChoice.hidden = !offered;
  worksheet.hidden = !offered || discussionArea.querySelector('.function') === null;
}

// The tasks, each with the steps of the discussion whose working it asks for. The
// Wendetangente has a task of its own where the discussion sets one up (p.tangent); its lines
// are not counted in the task on the Wendepunkt.
const TASKS = [
  [['definitionsbereich', 'symmetrie', 'unendlich'], 'Geben Sie den Definitionsbereich von f an, untersuchen Sie den Graphen von f auf Symmetrie und beschreiben Sie das Verhalten von f für x → ±∞.'],
  [['achsen'], 'Bestimmen Sie die Schnittpunkte des Graphen mit den Koordinatenachsen.'],
  [['ableitungen'], 'Bestimmen Sie die ersten drei Ableitungen von f.'],
  [['extrempunkte'], 'Untersuchen Sie den Graphen von f auf Extrempunkte.'],
  [['monotonie'], 'Bestimmen Sie die Intervalle, in denen f streng monoton steigt oder fällt.'],
  [['wendepunkt'], 'Untersuchen Sie den Graphen von f auf Wendepunkte.'],
  [[], 'Bestimmen Sie die Gleichung der Wendetangente.'],
  [['wertebereich'], 'Geben Sie den Wertebereich von f an.'],
];

// Lines of working a block of the discussion stands for: a paragraph or an item one for each
// 60 characters begun, a row of a table one, a sign chart's row with its test values two.
const LINE = 60;
function linesOf(blocks) {
  let lines = 0;
  for (const block of blocks) {
    if (block.localName === 'tr') lines += block.querySelector('.test') === null ? 1 : 2;
    else lines += Math.max(1, Math.ceil(block.textContent.length / LINE));
  }
  return lines;
}

// The lines of the working of a task's steps in the discussion; for the task without steps,
// the Wendetangente, its equation and, before it, its slope m = f′(x_W), or 0 where the
// discussion sets up none.
function workingOf(discussion, steps) {
  const tangent = discussion.querySelector('p.tangent');
  if (steps.length === 0) return tangent === null ? 0 : linesOf([tangent]) + 1;
  const blocks = steps.flatMap((step) =>
    [...discussion.querySelectorAll(`[data-step="${step}"] :is(p, li, tr)`)]);
  return linesOf(blocks.filter((block) => block !== tangent));
}

// An end of the window, given in the report's digits, as the discussion writes a number: −3,
// 1.5, from 10⁹ on with six significant digits, 1.2·10¹⁰.
const SUPERSCRIPTS = '⁰¹²³⁴⁵⁶⁷⁸⁹';
function numberText(digits) {
  const value = Number(digits);
  let text = String(value);
  if (Math.abs(value) >= 1e9) {
    const [mantissa, exponent] = Number(value.toPrecision(6)).toExponential().split('e+');
    text = `${mantissa}·10${[...exponent].map((digit) => SUPERSCRIPTS[digit]).join('')}`;
  }
  return text.replace('-', '−').replace('.', separator());
}

// The coordinate system: the graph on squared paper without its curve, points and names, and
// without the words that describe them. Null where there is no graph on squared paper.
function coordinateSystem(paper) {
  if (paper === null || !paper.hasAttribute('data-x-min')) return null;
  const grid = paper.cloneNode(true);
  grid.removeAttribute('id');
  grid.setAttribute('class', 'coordinates');
  grid.querySelectorAll('desc, defs, .curve, .points, .point-names').forEach((part) => part.remove());
  grid.querySelector('title').textContent = 'Koordinatensystem für den Graphen von f';
  return grid;
}

// Squared paper `squares` squares high, 180 mm wide, in lines of 0.15 mm.
const SVG = 'http://www.w3.org/2000/svg';
const MM_PER_PX = 25.4 / 96;
const SQUARE = 5;
const WIDTH = 180;
function squaredPaper(squares) {
  const height = squares * SQUARE;
  const paper = document.createElementNS(SVG, 'svg');
  paper.setAttribute('class', 'paper');
  paper.setAttribute('width', `${WIDTH}mm`);
  paper.setAttribute('height', `${height}mm`);
  paper.setAttribute('viewBox', `0 0 ${WIDTH} ${height}`);
  const lines = [];
  for (let at = 0; at <= WIDTH; at += SQUARE) lines.push(`M${at} 0V${height}`);
  for (let at = 0; at <= height; at += SQUARE) lines.push(`M0 ${at}H${WIDTH}`);
  const path = document.createElementNS(SVG, 'path');
  path.setAttribute('d', lines.join(''));
  path.setAttribute('stroke', '#b4b4b4');
  path.setAttribute('stroke-width', '0.15');
  paper.append(path);
  return paper;
}

// The height of an A4 page within its margins of 15 mm (267 mm), less room for the rounding of
// a printer's layout; the least room a task gets, two squares, and the value table three.
const PAGE = 262;
const LEAST = 2;
const TABLE = 3;

// Squares of room for tasks of `lines` lines of working in `free` mm: each as many as its
// share of the lines, at least LEAST, in whole squares; the squares left by rounding down go
// to the largest remainders.
function roomsOf(lines, free) {
  const squares = Math.floor(free / SQUARE);
  const least = new Set();
  let share;
  for (let small = 0; small !== -1;) {
    share = (squares - LEAST * least.size) / lines.reduce((sum, n, i) => sum + (least.has(i) ? 0 : n), 0);
    small = lines.findIndex((n, i) => !least.has(i) && n * share < LEAST);
    if (small !== -1) least.add(small);
  }
  const rooms = lines.map((n, i) => (least.has(i) ? LEAST : Math.floor(n * share)));
  let left = squares - rooms.reduce((sum, n) => sum + n, 0);
  const order = lines.map((n, i) => i).sort((i, j) => (lines[j] * share - rooms[j]) - (lines[i] * share - rooms[i]));
  for (const i of order) if (left-- > 0 && !least.has(i)) rooms[i] += 1;
  return rooms;
}

// The task sheet's two pages for a discussion (section#discussion) and its graph on squared
// paper (or null), under the heading `title`: the heading, the function and the first tasks,
// then the others and the drawing, whose value table and coordinate system close the second
// page. The tasks are parted between the pages where a line of working gets the most room on
// the fuller one; the first page's rooms fill it, the second's have at most as much a line,
// and what is left there goes to the value table. A class set (exercises.js) writes one for
// each variant.
export function taskSheetPages(discussion, paper, title = 'Aufgabenblatt: Kurvendiskussion') {
  const element = (name, className, text) => {
    const made = document.createElement(name);
    made.className = className;
    made.textContent = text;
    return made;
  };
  const formula = discussion.querySelector('.function').textContent;
  const grid = coordinateSystem(paper);
  const interval = grid === null ? ''
    : ` im Intervall [${numberText(grid.dataset.xMin)}; ${numberText(grid.dataset.xMax)}]`;
  const tasks = TASKS.map(([steps, text]) => ({ text, lines: workingOf(discussion, steps) })).filter((task) => task.lines > 0);
  tasks.push({ text: `Legen Sie eine Wertetabelle an und zeichnen Sie den Graphen von f${interval} in das Koordinatensystem.` });
  const heading = [element('h1', '', title),
    element('p', 'given', `Gegeben ist die Funktion f mit ${formula}.`)];
  tasks.forEach((task, i) => {
    task.element = element('p', 'task', task.text);
    task.element.prepend(element('span', 'label', `${String.fromCharCode(97 + i)})`));
  });
  const drawing = tasks.pop();
  const coordinates = grid ?? squaredPaper(20);

  // Every part laid out once, unseen, at the width of the printed page, and measured in mm.
  taskSheet.replaceChildren(...heading, ...tasks.map((task) => task.element), drawing.element, coordinates);
  taskSheet.classList.add('measuring');
  const height = (parts) => parts.reduce((sum, part) => sum + part.getBoundingClientRect().height * MM_PER_PX, 0);
  const fixed = [height(heading), height([drawing.element, coordinates]) + TABLE * SQUARE];
  for (const task of tasks) task.height = height([task.element]);
  taskSheet.classList.remove('measuring');

  let best = { share: -Infinity };
  for (let split = 1; split < tasks.length; split += 1) {
    const parted = [tasks.slice(0, split), tasks.slice(split)].map((page, i) => {
      const free = PAGE - fixed[i] - page.reduce((sum, task) => sum + task.height, 0);
      return { page, free, share: free / page.reduce((sum, task) => sum + task.lines, 0) };
    });
    const share = Math.min(parted[0].share, parted[1].share);
    if (share > best.share) best = { share, pages: parted };
  }
  const first = best.pages[0];
  let left = best.pages[1].free;
  const written = best.pages.map(({ page, free, share }, i) => {
    const lines = page.map((task) => task.lines);
    const rooms = roomsOf(lines, i === 0 ? free : Math.min(share, first.share) * lines.reduce((a, b) => a + b));
    return page.flatMap((task, at) => {
      const room = element('div', 'room', '');
      room.dataset.lines = task.lines;
      room.append(squaredPaper(rooms[at]));
      if (i === 1) left -= rooms[at] * SQUARE;
      return [task.element, room];
    });
  });
  const table = squaredPaper(Math.floor(left / SQUARE) + TABLE);
  const pages = [element('div', 'sheet-page'), element('div', 'sheet-page')];
  pages[0].append(...heading, ...written[0]);
  pages[1].append(...written[1], drawing.element, table, coordinates);
  return pages;
}

// Prints the task sheet's pages alone (body.worksheet), or the page as it prints: the solution.
export function printTaskSheets(pages) {
  if (pages !== null) taskSheet.replaceChildren(...pages);
  document.body.classList.toggle('worksheet', pages !== null);
  window.print();
}

// The buttons print the task sheet alone, or the solution; printed otherwise, the page is the
// solution.
export function listenForPrinting() {
  worksheet.addEventListener('click', () =>
    printTaskSheets(taskSheetPages(discussionArea.querySelector('#discussion'), paperBox.querySelector('svg#graph-paper'))));
  solution.addEventListener('click', () => printTaskSheets(null));
  window.addEventListener('afterprint', () => document.body.classList.remove('worksheet'));
}
