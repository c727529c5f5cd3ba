// The page around the program: what it writes appears in #output exactly as written; a
// line typed into #input is echoed there in a span.echo, as a terminal shows it, and sent
// with a line end. When the program ends, the input is disabled and #status says so.

import { Suspender } from './asyncify.js';
import { Console } from './console.js';

const output = document.getElementById('output');
const input = document.getElementById('input');
const status = document.getElementById('status');
const restart = document.getElementById('restart');

// The program, compiled once for every run by the script in the page's head.
const program = window.kurveProgram;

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

async function run() {
  output.replaceChildren();
  status.textContent = 'Das Programm laeuft.';
  restart.hidden = true;
  input.disabled = false;
  const suspender = new Suspender();
  const terminal = new Console({
    write: (text) => show(text),
    waiting: () => {
      status.textContent = 'Das Programm wartet auf Ihre Eingabe.';
      input.focus();
    },
  });
  input.onkeydown = (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    show(input.value + '\n', 'echo');
    terminal.send(input.value);
    input.value = '';
    status.textContent = 'Das Programm laeuft.';
  };
  const instance = await WebAssembly.instantiate(await program, {
    wasi_snapshot_preview1: terminal.imports(suspender),
  });
  terminal.memory = instance.exports.memory;
  await suspender.start(instance, '_start');
  input.onkeydown = null;
  input.disabled = true;
  status.textContent = 'Das Programm ist beendet.';
  restart.hidden = false;
  restart.focus();
}

restart.addEventListener('click', run);
run();
