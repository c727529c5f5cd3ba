// The run itself: the program, compiled once, runs on a Console whose writes go to the
// terminal and whose channels to the placing; #status says how the run stands, and what of
// its graph and discussion could not be placed. When the program ends, the input is disabled
// and #status says so; any failure to load or run it is said there too, in one sentence,
// with "Neu starten" (#restart) to start again.

import { Console } from './console.js';
import { decode125 } from './text125.js';
import { unpack } from './unpack.js';
import { linkTypes, noteLink, readLink, showLink, takeLinkedLine } from './link.js';
import { programArguments } from './notation.js';
import { bringGraphIntoView, clearPlaced, placeReceived, receiveAll, receivers } from './placing.js';
import { rehearse } from './rehearsal.js';
import { clearOutput, closeInput, dropAhead, echo, focusInput, focusReport, keepPointsTogether, openInput, showWritten } from './terminal.js';
import { offerWorksheet } from './worksheet.js';

const status = document.getElementById('status');
const restart = document.getElementById('restart');

// The program, unpacked and compiled once for every run when the first run starts: at its
// size, compiling at once is faster than handing it to the browser's background compiler
// and waiting for the result. Null when this browser cannot compile it.
function compile() {
  try {
    const text = document.getElementById('program').textContent;
    return new WebAssembly.Module(unpack(decode125(text)));
  } catch {
    return null;
  }
}
let program = null;

// Whether this browser could compile the program.
export const canRun = () => program !== null;
// The program compiled, for runs of its own (the self-check's, the class set's); null before
// or where none.
export const compiled = () => program;

// The console of the run in progress; null when no program runs.
let terminal = null;

// The sentences of what this run's channels brought and the page could not place, each
// followed by a blank: they stand before whatever #status says until a new run.
let unplaced = '';

// #status is a live region: screen readers announce each change.
function say(text) {
  status.textContent = unplaced + text;
}

// Sends a line as typed: echoed, then to the program with its line end. False when no
// program runs.
export function send(line) {
  if (terminal === null) return false;
  echo(line);
  terminal.send(line);
  say('Das Programm läuft.');
  return true;
}

// The panel's choice the run in progress was started with, and that of what is placed.
let runChoice = '';
let placedChoice = '';
let rewriting = 0;  // counts rewrites and runs: a rewrite whose count has passed is dropped
let runIgnored;  // why the run's link's suffix is ignored

// Places what came on the channels; whether a graph came and was placed. A discussion placed
// brings the worksheet and the link to its function, and one of another choice than the
// panel's now is written anew.
function placeChannels(choice = runChoice) {
  const placed = placeReceived();
  for (const sentence of placed.unplaced) unplaced += `${sentence} `;
  if (placed.discussion !== null) {
    placedChoice = choice;
    offerWorksheet(true);
    showLink(placed.discussion.getAttribute('data-coefficients'));
    // The run the student typed is discussed: a refused link's note has had its time; an
    // ignored suffix's stays for the run.
    noteLink({ ignored: runIgnored });
    if (choice !== String(programArguments())) rewrite();
  }
  return placed.graph;
}

// The discussion shown, its graph and its paper written anew in the panel's choice: the
// program runs for its coefficients on a console of its own, unseen, as the rehearsal does,
// and what it sends replaces them (the marks kurve-rewrite and kurve-rewritten).
export function rewrite() {
  const coefficients = document.getElementById('discussion')?.getAttribute('data-coefficients');
  const args = programArguments();
  if (!coefficients || program === null || placedChoice === String(args)) return;
  const count = ++rewriting;
  const sent = { graph: '', discussion: '', paper: '' };
  const take = (name) => (text) => {
    sent[name] += text;
  };
  const unseen = new Console({
    write: () => {},
    channels: { graph: take('graph'), discussion: take('discussion'), paper: take('paper') },
    waiting: () => setTimeout(() => unseen.send('')),
    args,
  });
  performance.mark('kurve-rewrite');
  unseen.send(coefficients.replaceAll(',', ' '));
  unseen.run(program).then(() => {
    if (count !== rewriting) return;
    receiveAll(sent);
    placeChannels(String(args));
    performance.mark('kurve-rewritten');
  }, () => {});
}

// A trap while it runs, or a program that could not be compiled or started.
function failureText(error) {
  const trapped = typeof WebAssembly === 'object' && error instanceof WebAssembly.RuntimeError;
  return trapped
    ? 'Das Programm ist mit einem Fehler abgebrochen.'
    : 'Das Programm ließ sich in diesem Browser nicht starten.';
}

// The focus goes to the report, not to "Neu starten": a second or held ENTER after the
// last one must leave the report on the screen. From there the keyboard scrolls it, and
// a new run takes a click or a key press on the button.
function end(text) {
  dropAhead();
  keepPointsTogether();
  placeChannels();
  terminal = null;
  closeInput();
  say(text);
  restart.hidden = false;
  focusReport();
}

// A new run; `note` what readLink says of the link that starts it, if one does.
export async function run(note = {}) {
  clearOutput();
  noteLink(note);
  runIgnored = note.ignored;
  clearPlaced();
  showLink(undefined);
  offerWorksheet(false);
  unplaced = '';
  rewriting += 1;
  runChoice = String(programArguments());
  say('Das Programm läuft.');
  restart.hidden = true;
  openInput();
  let firstWait = true;
  try {
    terminal = new Console({
      write: showWritten,
      channels: receivers,
      args: programArguments(),
      waiting: () => {
        // Marks of where the time after a line goes, for bench/page-timings.mjs.
        performance.mark('kurve-waits');
        // The next line of a link, sent once this read waits for it.
        const line = takeLinkedLine();
        if (line !== undefined) {
          const waiting = terminal;
          setTimeout(() => {
            if (terminal === waiting) send(line);
          });
        }
        // While the student reads the first question; a link types at once.
        if (firstWait && !linkTypes()) setTimeout(() => rehearse(program));
        firstWait = false;
        // The report's points, then what came on the channels.
        keepPointsTogether();
        performance.mark('kurve-report');
        const graphPlaced = placeChannels();
        performance.mark('kurve-placed');
        say('Das Programm wartet auf Ihre Eingabe.');
        // After the report the graph's top comes into view, before it the input: WebKit
        // scrolls to a focused field only in a window that has the focus. The input keeps
        // the focus, for the closing ENTER too.
        focusInput(!graphPlaced);
        if (graphPlaced) bringGraphIntoView();
        performance.mark('kurve-scrolled');
      },
    });
    if (program === null) throw new Error('not compiled');
    await terminal.run(program);
  } catch (error) {
    end(`${failureText(error)} Mit „Neu starten“ können Sie es noch einmal versuchen.`);
    return;
  }
  end('Das Programm ist beendet. Mit „Neu starten“ beginnt es von vorn.');
}

// The first run, the program compiled for it, typing what the address's link types.
export function start() {
  program = compile();
  run(readLink());
}

// "Neu starten" starts a new run.
export function listenForRestart() {
  restart.addEventListener('click', () => run());
}
