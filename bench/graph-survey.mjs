// node bench/graph-survey.mjs PAGE [GRAPH_OF]: how the graphs of 300 school functions and
// the hard cases fare as a teacher checks them (web/tests/graph-geometry.mjs), in Chromium (or
// the ENGINE named: firefox, webkit) at a phone's width (VERBOSE=1: and each finding with its
// f): how many graphs show each kind of fault. The zeros come from the page's program; the
// graphs too, or from the graph_of program given (an older one, to compare).
import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { findings, measureGraph, schoolFunctions } from '../web/tests/graph-geometry.mjs';
import { launch } from '../web/tests/browsers.mjs';
import { pageProgram } from '../web/tests/page-program.mjs';
import { randomSequence } from '../web/tests/sessions.mjs';

const [pagePath, graphOf] = process.argv.slice(2);
const root = resolve(import.meta.dirname, '..');
const program = await pageProgram(pagePath);
const hard = readdirSync(resolve(root, 'tests/cases')).filter((f) => f.endsWith('.in'))
  .map((f) => readFileSync(resolve(root, 'tests/cases', f), 'latin1').trim());
const functions = [...schoolFunctions(300, randomSequence(2412)), ...hard];

const browser = await launch(process.env.ENGINE ?? 'chromium');
// The page itself, emptied: WebKit's driver opens no about:blank in a frame.
const page = await browser.open(pathToFileURL(resolve(pagePath)).href, { width: 360, height: 640 });
await page.evaluate(() => {
  document.body.innerHTML = '<div id="box" style="width:328px"></div>';
});
const tally = new Map();
let graphs = 0;
for (const input of functions) {
  const run = await program.run(`${input}\n\n`);
  const zeros = [...run.discussion.matchAll(/class="zero" data-name="(N\d)" data-x="([^"]+)"/g)]
    .map((m) => ({ name: m[1], x: Number(m[2]) }));
  const svg = graphOf
    ? spawnSync(graphOf, { input: `${input}\n` }).stdout.toString()
    : run.graph;
  const measured = await page.evaluate(`(() => {
    document.getElementById('box').innerHTML = ${JSON.stringify(svg)};
    const svg = document.querySelector('svg#graph');
    svg.style.width = '100%'; svg.style.height = 'auto';
    return (${measureGraph})();
  })()`);
  graphs += 1;
  // One count a kind of fault a graph: the names and numbers in a finding are left out.
  const found = findings(measured, zeros);
  const kinds = new Set(found.map((f) => f.replace(/\b(N\d|Sy|[TWH]\d?)\b|[−\d.·]+\S*/g, '…')));
  if (!measured.note && measured.fontPixels < 12) {  // a note has no ticks
    found.push(`tick text below 12 px (${measured.fontPixels.toFixed(1)})`);
    kinds.add('tick text below 12 px');
  }
  for (const kind of kinds) tally.set(kind, (tally.get(kind) ?? 0) + 1);
  if (process.env.VERBOSE) for (const finding of found) console.log(`${input}: ${finding}`);
}
await page.close();
await browser.close();
console.log(`${graphs} graphs (300 school functions, ${hard.length} hard cases)${graphOf ? `, drawn by ${graphOf}` : ''}:`);
for (const [kind, count] of [...tally].sort((a, b) => b[1] - a[1])) console.log(`  ${count}\t${kind}`);
