// Placing what the program sends on the page's channels after its report: the graph, its copy
// on squared paper and the curve discussion, under #output, once the program waits. What
// cannot be placed (an SVG that does not parse, HTML without the discussion) is said in one
// German sentence; the squared paper has none, as the screen's graph stands in for it.

import { afterFrame } from './after-frame.js';
import { measureFormulas } from './line-breaking.js';

const graphArea = document.getElementById('graph-area');
const graphBox = document.getElementById('graph-box');
const paperBox = document.getElementById('paper-box');
const download = document.getElementById('download');
const discussionArea = document.getElementById('discussion-area');

// What the program sends on each channel, until it is placed; and the address of the saved
// copy of the graph that the download link offers.
let received = { graph: '', discussion: '', paper: '' };
let graphUrl = null;

// Takes away what a run placed, and what it sent and is not placed yet.
export function clearPlaced() {
  received = { graph: '', discussion: '', paper: '' };
  paperBox.replaceChildren();
  graphArea.classList.remove('paper');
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
// squared paper comes. True when placed.
function placeGraph(text) {
  const svg = parsedSvg(text);
  if (svg === null) return false;
  graphBox.replaceChildren(document.importNode(svg, true));
  offer(text, svg);
  graphArea.hidden = false;
  return true;
}

// The graph on squared paper: printed instead of the screen's graph, and what the link saves.
function placePaper(text) {
  const svg = parsedSvg(text);
  if (svg === null || svg.id !== 'graph-paper') return false;
  paperBox.replaceChildren(document.importNode(svg, true));
  offer(text, svg);
  graphArea.classList.add('paper');
  return true;
}

// Puts the program's section#discussion, as it wrote it, into area and returns it; null when
// the program wrote none.
export function fillDiscussion(area, text) {
  const parsed = new DOMParser().parseFromString(text, 'text/html');
  const section = parsed.getElementById('discussion');
  if (section === null) return null;
  const placed = document.importNode(section, true);
  area.replaceChildren(placed);
  return placed;
}

// A table of the discussion wider than its box scrolls sideways on its own: a fading edge
// on the side where more of it lies (CSS, classes more-left and more-right) shows that it
// does, and none shows where it fits. Taken anew as it scrolls and as the window's width
// changes.
const SCROLLING = 'table';
function markScrolling(table) {
  const hidden = table.scrollWidth - table.clientWidth;
  table.classList.toggle('more-left', hidden > 1 && table.scrollLeft > 1);
  table.classList.toggle('more-right', hidden > 1 && table.scrollLeft < hidden - 1);
}
function markAllScrolling() {
  discussionArea.querySelectorAll(SCROLLING).forEach(markScrolling);
}
addEventListener('resize', markAllScrolling);

// Places the curve discussion and returns its section, or null. Its first frame lays out only
// the steps near the screen (CSS content-visibility), each formula unbroken; after that frame
// the area is made whole, every step laid out, and the formulas wider than their line are let
// break: a layout of them all before the first frame would cost more than the rest of the run.
function placeDiscussion(text) {
  discussionArea.hidden = false;
  discussionArea.classList.remove('whole');
  const section = fillDiscussion(discussionArea, text);
  if (section === null) {
    discussionArea.hidden = true;
    return null;
  }
  const tables = [...section.querySelectorAll(SCROLLING)];
  for (const table of tables) table.addEventListener('scroll', () => markScrolling(table), { passive: true });
  afterFrame(() => {
    if (!section.isConnected) return;  // a new run has taken it away
    discussionArea.classList.add('whole');
    // Read in the layout measureFormulas reads, before it changes what it measures.
    const widths = tables.map((table) => table.scrollWidth - table.clientWidth);
    measureFormulas(section);
    tables.forEach((table, i) => table.classList.toggle('more-right', widths[i] > 1));
    performance.mark('kurve-measured');
  });
  return section;
}

const placers = { graph: placeGraph, discussion: placeDiscussion, paper: placePaper };

// What the student is told where a channel's text cannot be placed.
const UNPLACED = {
  graph: 'Der Graph ließ sich nicht anzeigen.',
  discussion: 'Die Kurvendiskussion ließ sich nicht anzeigen.',
};

// The console's channels: each keeps what arrives until it is placed.
export const receivers = Object.fromEntries(Object.keys(placers).map((name) => [name, (text) => {
  received[name] += text;
}]));

// Takes what a run unseen sent on each channel (run.js, rewrite), to be placed as the
// run's own.
export function receiveAll(sent) {
  received = { ...sent };
}

// Places what arrived on each channel since it was last placed. Returns what was placed, the
// graph (true) and the discussion (its section), and `unplaced`, a sentence for each channel
// that came and could not be placed.
export function placeReceived() {
  const placed = { graph: false, discussion: null, unplaced: [] };
  for (const [name, place] of Object.entries(placers)) {
    if (received[name] === '') continue;
    const text = received[name];
    received[name] = '';
    placed[name] = place(text);
    if (!placed[name] && name in UNPLACED) placed.unplaced.push(UNPLACED[name]);
  }
  return placed;
}

// Brings the graph's top into view.
export function bringGraphIntoView() {
  graphArea.scrollIntoView({ block: 'start' });
}
