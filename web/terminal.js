// The terminal: what the program writes appears in #output exactly as written; a line typed
// into #input is echoed there in a span.echo, as a terminal shows it, and sent with a line
// end on ENTER, by the function given to listenForLines.

import { afterFrame } from './after-frame.js';
import { measureReport, wrapReport } from './line-breaking.js';

const output = document.getElementById('output');
const form = document.getElementById('line');
const input = document.getElementById('input');
// What the program cannot read as typed, warned of beside the input while the line holds it.
const warnings = [[document.getElementById('comma'), ','], [document.getElementById('fraction'), '/']];

// Scrolls to the newest line once a frame: reading scrollHeight after every write would lay
// the page out again for each of the program's many small writes.
let scrollPending = false;
function scrollToEnd() {
  scrollPending = false;
  output.scrollTop = output.scrollHeight;
}

function show(text, className) {
  const span = document.createElement('span');
  if (className) span.className = className;
  span.textContent = text;
  output.append(span);
  if (!scrollPending) {
    scrollPending = true;
    requestAnimationFrame(scrollToEnd);
  }
}

// The program's first words, up to its first question, are in the page already: the student
// reads them while the program is compiled and started. As the first run writes them again,
// what it writes is checked against what is shown; should it differ, #output shows just what
// the program wrote. `ahead` is what is shown and not yet written.
const firstWords = output.textContent;
let ahead = firstWords;

// Leaves in #output only what the program has written.
export function dropAhead() {
  if (ahead === '') return;
  const written = firstWords.slice(0, firstWords.length - ahead.length);
  ahead = '';
  output.replaceChildren();
  if (written !== '') show(written);
}

export function showWritten(text) {
  if (ahead.startsWith(text)) {
    ahead = ahead.slice(text.length);
    return;
  }
  if (!text.startsWith(ahead)) dropAhead();
  const rest = text.slice(ahead.length);
  ahead = '';
  show(rest);
}

// A new run's empty #output; the first run's first words stay, to be checked.
export function clearOutput() {
  if (ahead === '') output.replaceChildren();
}

// The echo of a pasted line of thousands of characters shows its start and its length: the
// whole of it would take the page seconds to lay out and tell the student nothing.
const LONGEST_ECHO = 1000;
function echoOf(line) {
  if (line.length <= LONGEST_ECHO) return line;
  return `${line.slice(0, 100)} … (eine Zeile von ${line.length.toLocaleString('de-DE')} Zeichen)`;
}

// Shows a line as typed, in the echo's colour.
export function echo(line) {
  show(echoOf(line) + '\n', 'echo');
}

// The report's lines since the last typed one, as one span whose points stay whole.
export function keepPointsTogether() {
  const written = [];
  for (let node = output.lastChild; node !== null && node.className !== 'echo'; node = node.previousSibling) {
    written.unshift(node);
  }
  if (written.length === 0) return;
  const span = document.createElement('span');
  span.textContent = written.map((node) => node.textContent).join('');
  for (const node of written) node.remove();
  output.append(span);
  // Measured after the frame, as the discussion is: the layout before it is the frame's own.
  wrapReport(span);
  afterFrame(() => measureReport(span, () => {
    const style = getComputedStyle(output);
    return output.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  }));
}

// A decimal comma reads as the number before it, a fraction as its numerator (1/3 as 1), and
// the rest of the line rushes through the later questions: said beside the input while the
// line holds one. What is sent stays what was typed.
function warn() {
  for (const [warning, sign] of warnings) warning.hidden = !input.value.includes(sign);
}

// Sends each line typed into #input with send(line), which returns false where no program
// takes it (the line then stays in the field).
export function listenForLines(send) {
  // Mobile keyboards compose words before they commit them; the line is sent only once the
  // composition has ended, never by the ENTER that confirms a word.
  let composing = false;
  input.addEventListener('compositionstart', () => {
    composing = true;
  });
  input.addEventListener('compositionend', () => {
    composing = false;
  });
  const sendLine = () => {
    if (composing || !send(input.value)) return;
    input.value = '';
    warn();
  };
  input.addEventListener('input', warn);
  // ENTER sends the line (a held ENTER repeats: only its first press). Taken here rather than
  // by the form, whose submission some browsers prepare for a long while when the field holds
  // a pasted line of megabytes.
  input.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || composing || event.isComposing || event.keyCode === 229) return;
    event.preventDefault();
    if (!event.repeat) sendLine();
  });
  // The send key of a phone's keyboard submits the field's form.
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    sendLine();
  });
}

// The input while a program runs, and after it has ended.
export function openInput() {
  input.disabled = false;
}
export function closeInput() {
  input.disabled = true;
}

// The focus in the input, without scrolling; with `scroll`, the input brought into view.
export function focusInput(scroll) {
  input.focus({ preventScroll: true });
  if (scroll) input.scrollIntoView({ block: 'nearest' });
}

// The focus on the report, which the keyboard then scrolls.
export function focusReport() {
  output.focus({ preventScroll: true });
}
