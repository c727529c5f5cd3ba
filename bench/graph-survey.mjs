// node bench/graph-survey.mjs PAGE [GRAPH_OF]: how the graphs of 300 school functions and
// the hard cases fare as a teacher checks them (web/tests/graph-geometry.mjs), on the screen
// and on squared paper, in Chromium (or the ENGINE named: firefox, webkit) at a phone's width
// (VERBOSE=1: and each finding with its f): how many graphs show each kind of fault. The
// zeros and the named points come from the page's program's discussion; the graphs too, or
// from the graph_of program given (an older one, to compare).
import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { discussionPoints, findings, measureGraph, schoolFunctions } from '../web/tests/graph-geometry.mjs';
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
const tallies = { screen: new Map(), paper: new Map() };
let graphs = 0;
for (const input of functions) {
  const run = await program.run(`${input}\n\n`);
  const zeros = [...run.discussion.matchAll(/class="zero" data-name="(N\d)" data-x="([^"]+)"/g)]
    .map((m) => ({ name: m[1], x: Number(m[2]) }));
  const points = discussionPoints(run.discussion);
  graphs += 1;
  for (const [picture, id, sent] of [['screen', 'graph', run.graph], ['paper', 'graph-paper', run.paper]]) {
    const svg = graphOf
      ? spawnSync(graphOf, picture === 'paper' ? ['--paper'] : [], { input: `${input}\n` }).stdout.toString()
      : sent;
    if (picture === 'paper' && !svg.includes('id="graph-paper"')) continue;  // a note: no paper
    const measured = await page.evaluate(`(() => {
      document.getElementById('box').innerHTML = ${JSON.stringify(svg)};
      const svg = document.querySelector('#box svg');
      svg.style.width = '100%'; svg.style.height = 'auto';
      return (${measureGraph})(${JSON.stringify(id)});
    })()`);
    // One count a kind of fault a graph: the names and numbers in a finding are left out.
    const found = findings(measured, zeros, points, { nearer: true });
    const kinds = new Set(found.map((f) => f.replace(/\b(N\d?|Sy|S|[TWH]\d?)\b|[−\d.·]+\S*/g, '…').replace(/…( …)+/g, '…')));
    if (picture === 'screen' && !measured.note && measured.fontPixels < 12) {  // a note has no ticks
      found.push(`tick text below 12 px (${measured.fontPixels.toFixed(1)})`);
      kinds.add('tick text below 12 px');
    }
    for (const kind of kinds) tallies[picture].set(kind, (tallies[picture].get(kind) ?? 0) + 1);
    if (process.env.VERBOSE) for (const finding of found) console.log(`${input} (${picture}): ${finding}`);
  }
}
await page.close();
await browser.close();
console.log(`${graphs} functions (300 school functions, ${hard.length} hard cases)${graphOf ? `, drawn by ${graphOf}` : ''}:`);
for (const picture of ['screen', 'paper']) {
  console.log(`${picture}: ${tallies[picture].size === 0 ? 'no finding' : ''}`);
  for (const [kind, count] of [...tallies[picture]].sort((a, b) => b[1] - a[1])) console.log(`  ${count}\t${kind}`);
}
