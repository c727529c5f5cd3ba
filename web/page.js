// The page around the program: what it writes appears in #output exactly as written; a
// line typed into #input is echoed there in a span.echo, as a terminal shows it, and sent
// with a line end. What the program sends after its report on the page's channels, the graph
// and the curve discussion, is placed under #output once it waits, the graph with a link
// that saves it. When the program ends, the input is disabled and #status says so; any
// failure to load or run it is said there too, in one sentence, with a way to start again.

import { Console } from './console.js';
import { decode125 } from './text125.js';
import { unpack } from './unpack.js';

const output = document.getElementById('output');
const form = document.getElementById('line');
const input = document.getElementById('input');
const status = document.getElementById('status');
const restart = document.getElementById('restart');
const graphArea = document.getElementById('graph-area');
const graphBox = document.getElementById('graph-box');
const paperBox = document.getElementById('paper-box');
const download = document.getElementById('download');
const discussionArea = document.getElementById('discussion-area');
const functionLink = document.getElementById('link');
const linkNote = document.getElementById('link-note');
const commaWarning = document.getElementById('comma');
const worksheet = document.getElementById('worksheet');
const taskSheet = document.getElementById('task-sheet');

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

// The console of the run in progress; null when no program runs.
let terminal = null;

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

// What the program sends on each channel, until it is placed; and the address of the saved
// copy of the graph that the download link offers.
let received = { graph: '', discussion: '', paper: '' };
let graphUrl = null;
// The graph came with the last of the program's writes: its top is brought into view.
let graphPlaced = false;

function clearChannels() {
  received = { graph: '', discussion: '', paper: '' };
  paperBox.replaceChildren();
  graphArea.classList.remove('paper');
  functionLink.hidden = true;
  functionLink.removeAttribute('href');
  worksheet.hidden = true;
  graphArea.hidden = true;
  graphBox.replaceChildren();
  download.removeAttribute('href');
  if (graphUrl !== null) URL.revokeObjectURL(graphUrl);
  graphUrl = null;
  discussionArea.hidden = true;
  discussionArea.replaceChildren();
}

// The SVG document of text, or null.
function parsedSvg(text) {
  const parsed = new DOMParser().parseFromString(text, 'image/svg+xml');
  const svg = parsed.documentElement;
  if (svg.localName !== 'svg' || parsed.getElementsByTagName('parsererror').length > 0) return null;
  return svg;
}

// The link saves the bytes of a graph as they came, under the name the graph gives itself
// (it holds the coefficients).
function offer(text, svg) {
  if (graphUrl !== null) URL.revokeObjectURL(graphUrl);
  graphUrl = URL.createObjectURL(new Blob([text], { type: 'image/svg+xml' }));
  download.href = graphUrl;
  download.download = svg.getAttribute('data-file') ?? 'kurvendiskussion-graph.svg';
}

// Places the graph, parsed as the SVG file it also is, and offers it until its copy on
// squared paper comes.
function placeGraph(text) {
  const svg = parsedSvg(text);
  if (svg === null) return;
  graphBox.replaceChildren(document.importNode(svg, true));
  offer(text, svg);
  graphArea.hidden = false;
  graphPlaced = true;
}

// The graph on squared paper: printed instead of the screen's graph, and what the link saves.
function placePaper(text) {
  const svg = parsedSvg(text);
  if (svg === null || svg.id !== 'graph-paper') return;
  paperBox.replaceChildren(document.importNode(svg, true));
  offer(text, svg);
  graphArea.classList.add('paper');
}

// What a line never breaks inside, on a phone either: a point "T₁(1 | −2)" or "W ≈ (−0.25 | 0.0625)", an interval
// "]−∞; −1]", and a formula, its terms joined by a relation or an operation ("f″(x) ≠ 0",
// "x² − 3 = 0"); a line may break between words and at ⇔ and ⇒, as an exercise book does.
// The report keeps its points and "f(x) = a0" whole.
const POINT = /[A-Za-z][^\s(|]*(?: [=≈] )?\([^()|]*\|[^()]*\)/.source;
const INTERVAL = /[\][][^\s\][]*; [^\s\][]*[\][]/.source;
const FORMULA = /\S+(?: (?:[=≠≈<>≤≥+−±·→] )+\S+)+/.source;
const RELATION = /\S+(?: (?:[=≠≈<>≤≥→] )+\S+)+/.source;
const CONTINUED = /(?:[=≠≈<>≤≥→] )+\S+/.source;
const UNBROKEN = {
  report: [new RegExp([POINT, RELATION].join('|'), 'g')],
  // A formula too long for a line breaks only between its relations' sides; a chain of
  // relations too long for one goes on in the next line before one of its signs, as an
  // exercise book sets it ("… = 3√4318/10" on the next line, never "… =" and "3√4318/10").
  discussion: [new RegExp([POINT, INTERVAL, FORMULA].join('|'), 'g'), new RegExp(RELATION, 'g'),
    new RegExp(CONTINUED, 'g')],
};

// The text of `block` as the patterns read it: each MathML formula (a fraction, a root) one
// character, so that it is one word, never cut, and its digits are not read as words.
function wordsOf(block) {
  const pieces = [];
  let text = '';
  const visit = (node) => {
    for (const child of node.childNodes) {
      if (child.nodeType === Node.TEXT_NODE) {
        pieces.push({ node: child, at: text.length, length: child.data.length, whole: false });
        text += child.data;
      } else if (child.localName === 'math') {
        pieces.push({ node: child, at: text.length, length: 1, whole: true });
        text += '\u25a1';
      } else if (child.nodeType === Node.ELEMENT_NODE) {
        visit(child);
      }
    }
  };
  visit(block);
  return { text, pieces };
}

// The range of that text from `start` to `end`, a formula whole or not at all.
function rangeOf(pieces, start, end) {
  const range = document.createRange();
  const first = pieces.find((p) => start >= p.at && start < p.at + p.length);
  const last = pieces.find((p) => end > p.at && end <= p.at + p.length);
  if (first.whole) range.setStartBefore(first.node);
  else range.setStart(first.node, start - first.at);
  if (last.whole) range.setEndAfter(last.node);
  else range.setEnd(last.node, end - last.at);
  return range;
}

// Wraps each match of pattern in the text of block in a span.unbroken, which CSS keeps on one
// line; the text stays as it was. A match that would cut an element stays as it is.
function wrapMatches(block, pattern) {
  const { text, pieces } = wordsOf(block);
  const matches = [...text.matchAll(pattern)];
  for (const match of matches.reverse()) {
    const range = rangeOf(pieces, match.index, match.index + match[0].length);
    const span = document.createElement('span');
    span.className = 'unbroken';
    try {
      range.surroundContents(span);
    } catch {
      continue;  // it would cut an element in two
    }
  }
}

// Keeps together what the first of `patterns` matches in each of `blocks`; a piece wider than
// its block's line (a span.parts then) is kept together by the next pattern. Every block is
// wrapped before any is measured, and all are measured before any changes: one layout of the
// page for each pattern, not one for each block. Wrapping leaves a block's width as it was.
function keepTogether(blocks, [pattern, ...finer], widthOf = (block) => block.clientWidth) {
  for (const block of blocks) wrapMatches(block, pattern);
  measureKept(blocks, finer, widthOf);
}

// The second half of keepTogether: the pieces kept together in blocks that are wider than
// their line, kept together by the finer patterns instead.
function measureKept(blocks, finer, widthOf = (block) => block.clientWidth) {
  const lines = blocks.map(widthOf);
  const wide = [];
  const wideWidths = [];
  blocks.forEach((block, i) => {
    for (const span of block.querySelectorAll('.unbroken')) {
      if (span.getBoundingClientRect().width <= lines[i]) continue;
      wide.push(span);
      wideWidths.push(lines[i]);
    }
  });
  for (const span of wide) span.className = 'parts';
  if (finer.length > 0 && wide.length > 0) keepTogether(wide, finer, (_, i) => wideWidths[i]);
}

// Runs work in the task after the next frame, once that frame is drawn.
const afterFrame = (work) => requestAnimationFrame(() => setTimeout(work));

// The report's lines since the last typed one, as one span whose points stay whole.
function keepPointsTogether() {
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
  wrapMatches(span, UNBROKEN.report[0]);
  afterFrame(() => measureKept([span], UNBROKEN.report.slice(1), () => {
    const style = getComputedStyle(output);
    return output.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  }));
}

// Puts the program's section#discussion, as it wrote it, into area, which is shown, and
// keeps together what its paragraphs keep together; measured at once, or, with `later`, only
// wrapped: its blocks are returned, to be measured then. False when the program wrote none.
function fillDiscussion(area, text, later) {
  const parsed = new DOMParser().parseFromString(text, 'text/html');
  const section = parsed.getElementById('discussion');
  if (section === null) return false;
  area.replaceChildren(document.importNode(section, true));
  const blocks = [...area.querySelectorAll('p, li')];
  if (!later) {
    keepTogether(blocks, UNBROKEN.discussion);
    return true;
  }
  for (const block of blocks) wrapMatches(block, UNBROKEN.discussion[0]);
  return blocks;
}

// Places the curve discussion. Its first frame lays out only the steps near the screen (CSS
// content-visibility); after that frame the area is made whole, every step laid out, and
// what the steps keep together measured: a layout of them all before the first frame would
// cost more than the rest of the run.
function placeDiscussion(text) {
  discussionArea.hidden = false;
  discussionArea.classList.remove('whole');
  const blocks = fillDiscussion(discussionArea, text, true);
  if (!blocks) {
    discussionArea.hidden = true;
    return;
  }
  worksheet.hidden = false;
  showLink(discussionArea.querySelector('#discussion').getAttribute('data-coefficients'));
  // The run the student typed is discussed: a refused link's note has had its time.
  noteLink(undefined);
  afterFrame(() => {
    if (!blocks[0]?.isConnected) return;  // a new run has taken it away
    discussionArea.classList.add('whole');
    measureKept(blocks, UNBROKEN.discussion.slice(1));
    performance.mark('kurve-measured');
  });
}

const placers = { graph: placeGraph, discussion: placeDiscussion, paper: placePaper };

// Places what arrived on each channel since it was last placed.
function placeReceived() {
  for (const [name, place] of Object.entries(placers)) {
    if (received[name] === '') continue;
    const text = received[name];
    received[name] = '';
    place(text);
  }
}

// The program's first words, up to its first question, are in the page already: the student
// reads them while the program is compiled and started. As the first run writes them again,
// what it writes is checked against what is shown; should it differ, #output shows just what
// the program wrote. `ahead` is what is shown and not yet written.
const firstWords = output.textContent;
let ahead = firstWords;

// Leaves in #output only what the program has written.
function dropAhead() {
  if (ahead === '') return;
  const written = firstWords.slice(0, firstWords.length - ahead.length);
  ahead = '';
  output.replaceChildren();
  if (written !== '') show(written);
}

function showWritten(text) {
  if (ahead.startsWith(text)) {
    ahead = ahead.slice(text.length);
    return;
  }
  if (!text.startsWith(ahead)) dropAhead();
  const rest = text.slice(ahead.length);
  ahead = '';
  show(rest);
}

// #status is a live region: screen readers announce each change.
function say(text) {
  status.textContent = text;
}

// Mobile keyboards compose words before they commit them; the line is sent only once the
// composition has ended, never by the ENTER that confirms a word.
let composing = false;
input.addEventListener('compositionstart', () => {
  composing = true;
});
input.addEventListener('compositionend', () => {
  composing = false;
});
// The echo of a pasted line of thousands of characters shows its start and its length: the
// whole of it would take the page seconds to lay out and tell the student nothing.
const LONGEST_ECHO = 1000;
function echoOf(line) {
  if (line.length <= LONGEST_ECHO) return line;
  return `${line.slice(0, 100)} … (eine Zeile von ${line.length.toLocaleString('de-DE')} Zeichen)`;
}

// Sends a line as typed: echoed, then to the program with its line end.
function send(line) {
  show(echoOf(line) + '\n', 'echo');
  terminal.send(line);
  say('Das Programm läuft.');
}

function sendLine() {
  if (composing || terminal === null) return;
  send(input.value);
  input.value = '';
  warnOfComma();
}

// A decimal comma reads as the number before it, and the rest of the line rushes through
// the later questions: said beside the input while the line holds one. What is sent stays
// what was typed.
function warnOfComma() {
  commaWarning.hidden = !input.value.includes(',');
}
input.addEventListener('input', warnOfComma);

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

// The task sheet of a worksheet, for the function of the discussion shown: its formula,
// squared paper of 5 mm squares for the graph, and the discussion's steps, each heading with
// room to write. Printed before today's solution sheet (report, graph, discussion).
const SVG = 'http://www.w3.org/2000/svg';
function writeTaskSheet() {
  const element = (name, text) => {
    const made = document.createElement(name);
    if (text !== undefined) made.textContent = text;
    return made;
  };
  const formula = discussionArea.querySelector('.function')?.textContent ?? '';
  const paper = document.createElementNS(SVG, 'svg');
  paper.setAttribute('class', 'paper');
  paper.setAttribute('viewBox', '0 0 180 100');
  const lines = [];
  for (let at = 0; at <= 180; at += 5) lines.push(`M${at} 0V100`);
  for (let at = 0; at <= 100; at += 5) lines.push(`M0 ${at}H180`);
  const grid = document.createElementNS(SVG, 'path');
  grid.setAttribute('d', lines.join(''));
  grid.setAttribute('stroke', '#b4b4b4');
  grid.setAttribute('stroke-width', '0.15');
  paper.append(grid);
  const parts = [element('h1', 'Arbeitsblatt: Kurvendiskussion'),
    element('p', `Untersuchen Sie ${formula}. Zeichnen Sie den Graphen.`), paper];
  for (const heading of discussionArea.querySelectorAll('[data-step] > h3')) {
    const step = element('div');
    const room = element('div');
    step.className = 'task-step';
    room.className = 'room';
    step.append(element('h2', heading.textContent), room);
    parts.push(step);
  }
  taskSheet.replaceChildren(...parts);
}

worksheet.addEventListener('click', () => {
  writeTaskSheet();
  document.body.classList.add('worksheet');
  window.print();
});
window.addEventListener('afterprint', () => document.body.classList.remove('worksheet'));

// A link to a function: the page's address and `#a0,a1,a2,a3`, "#0,-3,0,1" for x³ − 3x.
// Opened, it types the four numbers, one a line, as a student would; the closing ENTER is
// the student's. A number is what the program reads whole: digits with a point, a sign, an
// exponent.
const NUMBER = /^[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?$/;

// The lines the address's fragment types, or why it types none.
function linkedLines(hash) {
  if (hash === '' || hash === '#') return { lines: [] };
  let text;
  try {
    text = decodeURIComponent(hash.slice(1));
  } catch {
    return { why: 'Der Link ist nicht lesbar' };
  }
  const parts = text.split(',');
  if (parts.length !== 4) return { why: `Der Link nennt ${parts.length} statt vier Zahlen` };
  const wrong = parts.find((part) => !NUMBER.test(part));
  if (wrong !== undefined) {
    const shown = wrong.length > 30 ? `${wrong.slice(0, 30)}…` : wrong;
    return { why: `„${shown}“ im Link ist keine Zahl` };
  }
  return { lines: parts };
}

// What the link of this page's address still types.
let linked = [];

// Reads the address's link: what it types, and why it types nothing (undefined when it
// types, or the address has none).
function readLink() {
  const { lines, why } = linkedLines(location.hash);
  linked = lines ?? [];
  return why;
}

// Says beside the input why the address's link typed nothing; undefined takes the note
// away. It stays while the student types the run's lines, and goes once that run's
// discussion is placed or a new run starts ("Neu starten", a link that types); a fragment
// changed on the open page replaces it.
function noteLink(why) {
  linkNote.hidden = why === undefined;
  linkNote.textContent = why === undefined ? ''
    : `${why}: nichts wurde eingegeben. Ein Link zu einer Funktion endet auf #a0,a1,a2,a3, für f(x) = x³ − 3x auf #0,-3,0,1.`;
}

// After the report: the link to the four coefficients the program read, as the discussion
// gives them (data-coefficients, "1e-7,0,0,1": each the shortest decimal of its double,
// never the typed words, which may be megabytes long). None where the discussion gives
// none, as for a coefficient that is not a finite double.
function showLink(coefficients) {
  const numbers = coefficients?.split(',') ?? [];
  if (numbers.length !== 4 || !numbers.every((number) => NUMBER.test(number))) {
    functionLink.hidden = true;
    functionLink.removeAttribute('href');
    return;
  }
  const address = new URL(location.href);
  address.hash = numbers.join(',');
  functionLink.href = address.href;
  functionLink.hidden = false;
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
  placeReceived();
  terminal = null;
  input.disabled = true;
  say(text);
  restart.hidden = false;
  output.focus({ preventScroll: true });
}

// A rehearsal while the student reads the first question: the program works through an
// exercise once on a console of its own, and its discussion is laid out once where nobody
// sees it. The browser has then compiled what the analysis runs and set up what the
// discussion's fractions and roots need, which it would otherwise do after the student's
// last ENTER (WebKit runs each function in its interpreter until it has run often enough to
// be compiled). The exercise is solved by a division, and its extrema are roots.
const REHEARSED = '3 -2.5 -1 0.5';
let rehearsed = false;
function rehearse() {
  if (rehearsed || program === null) return;
  rehearsed = true;
  let discussion = '';
  const rehearsal = new Console({
    write: () => {},
    channels: { graph: () => {}, paper: () => {}, discussion: (text) => {
      discussion += text;
    } },
    // The closing ENTER, once the program waits for it.
    waiting: () => setTimeout(() => rehearsal.send('')),
  });
  rehearsal.send(REHEARSED);
  rehearsal.run(program).then(() => {
    const stage = document.createElement('div');
    stage.className = 'rehearsal';
    stage.setAttribute('aria-hidden', 'true');
    discussionArea.after(stage);
    fillDiscussion(stage, discussion, false);
    stage.remove();
    performance.mark('kurve-rehearsed');
  }, () => {});  // the student's own run says what fails
}

// A new run; `refused` is why the address's link typed nothing for it, if it did not.
async function run(refused) {
  if (ahead === '') output.replaceChildren();
  noteLink(refused);
  clearChannels();
  say('Das Programm läuft.');
  restart.hidden = true;
  input.disabled = false;
  let firstWait = true;
  try {
    terminal = new Console({
      write: showWritten,
      channels: Object.fromEntries(Object.keys(placers).map((name) => [name, (text) => {
        received[name] += text;
      }])),
      waiting: () => {
        // Marks of where the time after a line goes, for bench/page-timings.mjs.
        performance.mark('kurve-waits');
        // The next line of a link, sent once this read waits for it.
        if (linked.length > 0) {
          const line = linked.shift();
          const waiting = terminal;
          setTimeout(() => {
            if (terminal === waiting) send(line);
          });
        }
        // While the student reads the first question; a link types at once.
        if (firstWait && linked.length === 0) setTimeout(rehearse);
        firstWait = false;
        // The report's points, then what came on the channels.
        graphPlaced = false;
        keepPointsTogether();
        performance.mark('kurve-report');
        placeReceived();
        performance.mark('kurve-placed');
        say('Das Programm wartet auf Ihre Eingabe.');
        // After the report the graph's top comes into view, before it the input: WebKit
        // scrolls to a focused field only in a window that has the focus. The input keeps
        // the focus, for the closing ENTER too.
        input.focus({ preventScroll: true });
        if (graphPlaced) {
          graphArea.scrollIntoView({ block: 'start' });
        } else {
          input.scrollIntoView({ block: 'nearest' });
        }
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

restart.addEventListener('click', () => run());

// The first words are in the page already: the browser draws them before the program is
// unpacked, compiled and started, a frame later (at once in a tab not shown, which draws
// no frames).
function start() {
  program = compile();
  run(readLink());
}
// A link opened on the page itself ("Link zu dieser Funktion", or a fragment typed into the
// address) starts a run with its function.
window.addEventListener('hashchange', () => {
  const refused = readLink();
  if (linked.length > 0 && program !== null) run();
  else noteLink(refused);
});
// The link to the address already open changes no fragment: it starts the run itself.
functionLink.addEventListener('click', (event) => {
  if (new URL(functionLink.href).hash !== location.hash || program === null) return;
  event.preventDefault();
  run(readLink());
});
if (document.hidden) setTimeout(start);
else requestAnimationFrame(() => setTimeout(start));
