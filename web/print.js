// The solution as it prints ("Lösung drucken", #solution, or the browser's own menu): the
// function, the graph on squared paper under it and the whole discussion in two columns, on
// at most two A4 pages, without the console's report; with "Bericht mitdrucken"
// (#report-print) the report's points in a short box under the graph.
//
// The printed columns are narrower than a screen: before the page prints, the discussion is
// laid out once as printed, unseen (#discussion-area.as-printed: 180 mm, its steps in columns
// of 86 mm, 9 pt), a step whose table is wider than a column is let span both (class wide),
// and the formulas are measured for the lines they then have (line-breaking.js). After it
// printed, they are measured again for the screen. The task sheet and the answers of
// "Selbst rechnen" print without all this.

import { measureFormulas } from './line-breaking.js';

const discussionArea = document.getElementById('discussion-area');
const graphArea = document.getElementById('graph-area');
const output = document.getElementById('output');
const reportChoice = document.getElementById('report-print');

// A printed line is measured a little narrower than its column: what a browser's print sets
// may come out a fraction of a pixel wider than its screen did.
const SLACK = 2;

// The height of an A4 page within its margins of 15 mm, in px; what a column may leave empty
// where the steps' lists, tables and last blocks are kept whole and the columns balanced,
// 30 mm: page 1's two columns together that, the four columns of two pages four times that.
const PAGE = 267 / 25.4 * 96;
const SPARE = 30 / 25.4 * 96;
const KEPT = 50 / 25.4 * 96;

// The sheet's parts that print only: the graph as it prints, the graph on squared paper or,
// where that is a note, the screen's graph, a copy with ids of its own; and where chosen, the
// report's points in one paragraph, as the console program printed them, each line of them
// without its number ("2.Hochpunkt H2(…)" is "Hochpunkt H2(…)"), or its sentences where it
// has none ("Es gibt keine Extrempunkte"): the lines of the report after the function it
// read, up to its closing words, which are the console program's and never change.
function printedParts() {
  const parts = [];
  const svg = graphArea.querySelector(graphArea.classList.contains('paper') ? '#paper-box svg' : '#graph-box svg');
  if (svg !== null && !graphArea.hidden) {
    const figure = document.createElement('figure');
    figure.className = 'printed-graph';
    const copy = svg.cloneNode(true);
    copy.removeAttribute('id');
    // Its ids its own, and what refers to them (the curve's clip path): an id the document
    // holds twice is the first one's, in the graph that does not print, which clips nothing.
    for (const element of copy.querySelectorAll('[id]')) {
      const id = element.id;
      element.id = `printed-${id}`;
      for (const user of copy.querySelectorAll(`[clip-path="url(#${id})"]`)) user.setAttribute('clip-path', `url(#printed-${id})`);
    }
    figure.append(copy);
    parts.push(figure);
  }
  const lines = [...output.childNodes].filter((node) => node.className !== 'echo')
    .map((node) => node.textContent).join('').split('\n');
  const from = lines.findLastIndex((line) => line.startsWith('Die Parabel: '));
  if (reportChoice.checked && from !== -1) {
    const box = document.createElement('p');
    box.className = 'report-points';
    box.textContent = `Bericht des Programms (Gleitkommazahlen): ${lines.slice(from + 1)
      .filter((line) => line !== '' && !line.endsWith(':') && !line.startsWith('Bitte '))
      .map((line) => line.replace(/^\d\. ?/, '')).join('; ')}`;
    parts.push(box);
  }
  return parts;
}

// A value table wider than the sheet, as parts one below the other, each with the row heads
// x and f(x) and as many of its columns as fit: the table as printed (the original is hidden
// while it prints, class split).
function splitTable(table, width) {
  const rows = [...table.rows];
  const heads = rows.map((row) => row.cells[0]);
  const widths = [...rows[0].cells].map((cell) => cell.getBoundingClientRect().width);
  const parts = [];
  for (let column = 1, used = Infinity; column < widths.length; column += 1) {
    if (used + widths[column] > width) {
      parts.push([]);
      used = widths[0];
    }
    parts.at(-1).push(column);
    used += widths[column];
  }
  if (parts.length < 2) return;
  table.classList.add('split');
  table.after(...parts.map((columns) => {
    const part = table.cloneNode(false);
    part.classList.replace('split', 'part');
    part.removeAttribute('id');
    rows.forEach((row, i) => part.append(Object.assign(row.cloneNode(false), {
      innerHTML: heads[i].outerHTML + columns.map((column) => row.cells[column].outerHTML).join(''),
    })));
    return part;
  }));
}

// The type sizes the discussion prints in: the first in which it fits two pages.
const SIZES = ['9pt', '8.5pt', '8pt', '7.5pt'];

// The discussion shown, prepared for print, or back for the screen: the parts that print
// only put in under the function, or taken away.
function prepare(printing) {
  const section = discussionArea.querySelector('#discussion');
  const prepared = document.body.classList.contains('solution');
  document.body.classList.remove('solution');
  section?.querySelectorAll('.printed-graph, .report-points, table.part').forEach((part) => part.remove());
  section?.querySelectorAll('table.split').forEach((table) => table.classList.remove('split'));
  section?.querySelectorAll('.columns, .keep').forEach((part) => part.replaceWith(...part.childNodes));
  section?.querySelectorAll('.next-page').forEach((step) => step.classList.remove('next-page'));
  section?.style.removeProperty('font-size');
  if (section === null || discussionArea.hidden) return;
  if (!printing) {
    if (prepared) measureFormulas(section);
    return;
  }
  // The task sheet, the self-check and the class set print without all this.
  if (['worksheet', 'self-check', 'set-print'].some((mode) => document.body.classList.contains(mode))) return;
  document.body.classList.add('solution');
  (section.querySelector('.function') ?? section.firstChild).after(...printedParts());
  // Laid out as printed, in each size until it fits: first the value tables as wide as the
  // sheet, then which steps span both columns, then each formula's line.
  discussionArea.classList.add('whole', 'as-printed');
  const steps = [...section.querySelectorAll('.step')];
  // A step's heading and first block, and its last two blocks, are kept together (div.keep;
  // a step of three blocks or fewer whole), so that a column or a page never ends with a
  // heading or begins with a step's last line alone ("Sattelpunkte: keine."): Firefox keeps
  // neither a heading with what follows nor two lines of a paragraph together otherwise.
  // Only what is short is so kept, less than KEPT high: a long block kept whole would leave
  // its column empty below.
  for (const step of steps) {
    const blocks = [...step.children];
    for (const kept of blocks.length <= 3 ? [blocks] : [blocks.slice(0, 2), blocks.slice(-2)]) {
      if (kept.reduce((height, block) => height + block.getBoundingClientRect().height, 0) > KEPT) continue;
      const keep = document.createElement('div');
      keep.className = 'keep';
      kept[0].before(keep);
      keep.append(...kept);
    }
  }
  let ends = [];
  let room = 0;
  for (const size of SIZES) {
    section.style.fontSize = size;
    section.querySelectorAll('table.part').forEach((part) => part.remove());
    section.querySelectorAll('table.split').forEach((table) => table.classList.remove('split'));
    for (const table of section.querySelectorAll('table.value-table')) {
      if (table.getBoundingClientRect().width > section.clientWidth - SLACK) splitTable(table, section.clientWidth - SLACK);
    }
    steps.forEach((step) => step.classList.remove('wide'));
    steps.filter((step) => step.dataset.step === 'wertetabelle' || [...step.querySelectorAll('table')]
      .some((table) => table.getBoundingClientRect().width > step.clientWidth - SLACK))
      .forEach((step) => step.classList.add('wide'));
    measureFormulas(section, SLACK);
    // Page 1 holds the head (the function, the graph, the legend) and as many steps as fill
    // its columns, taken with room to spare; a step across both columns fills both.
    const head = steps[0].getBoundingClientRect().top - section.getBoundingClientRect().top;
    room = 2 * (PAGE - head) - SPARE;
    let end = 0;
    ends = steps.map((step) => (end += step.getBoundingClientRect().height * (step.classList.contains('wide') ? 2 : 1)));
    if (end <= room + 2 * PAGE - 5 * SPARE) break;
  }
  // The steps in columns, those of page 2 in columns of their own where page 2 would
  // otherwise begin fewer than two steps: where it would hold the end of the last step alone,
  // or the end of one and the last, it begins with the last two steps whole.
  // Page 1 is taken as full where less than SPARE of its columns would stay empty: Firefox
  // balances them otherwise than the steps' heights say.
  let first = steps.length;
  const over = ends.findIndex((at) => at > room - SPARE);
  if (over !== -1 && over >= steps.length - 2) {
    for (first = steps.length - 2; first > 1 && ends[first - 1] > room;) first -= 1;
  }
  // Each run of steps that are not wide is a block of two columns of its own (div.columns),
  // a wide step stands between them: Chromium moves a block of columns with a step spanning
  // both in it to the next page where its columns before that step do not fit the first.
  // The first step of page 2, where it begins one, begins a page (class next-page).
  let run = null;
  steps.forEach((step, i) => {
    if (step.classList.contains('wide')) {
      run = null;
    } else {
      if (run === null || i === first) {
        run = document.createElement('div');
        run.className = 'columns';
        step.before(run);
      }
      run.append(step);
    }
    if (i === first) (step.classList.contains('wide') ? step : run).classList.add('next-page');
  });
  discussionArea.classList.remove('as-printed');
}

// Each print of the page, whichever way it was asked for, is the solution so prepared.
export function listenForPrint() {
  addEventListener('beforeprint', () => prepare(true));
  addEventListener('afterprint', () => prepare(false));
}
