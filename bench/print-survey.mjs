// node bench/print-survey.mjs PAGE: the solution sheet printed as a teacher prints it, for
// every golden case (tests/cases/*.in) and 200 school cubics (a fixed seed), from a window
// 360 px and 1280 px wide, in Chromium and Firefox (ENGINES=chromium for one, WIDTHS=360 for one
// window, COUNT=20 for fewer cubics, VERBOSE=1 for every fault with its f): the pages of each sheet, the squares
// of the graph on squared paper as measured in the PDF, and what runs out of its column or
// the printable area or lies over something else (web/tests/print-geometry.mjs), the worst
// by how many mm. Not a test: a survey, its figures go into docs/checks.md.
import { readdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from '../web/tests/browsers.mjs';
import { markSpanning, readSheet, tailsAlone } from '../web/tests/print-geometry.mjs';
import { randomSequence } from '../web/tests/sessions.mjs';
import { schoolCubics } from '../web/tests/print-geometry.mjs';

const [pagePath] = process.argv.slice(2);
const root = resolve(import.meta.dirname, '..');
const golden = readdirSync(resolve(root, 'tests/cases')).filter((f) => f.endsWith('.in')).sort()
  .map((f) => readFileSync(resolve(root, 'tests/cases', f), 'latin1').trim().split('\n').join(' '));
const cubics = schoolCubics(Number(process.env.COUNT ?? 200), randomSequence(4401));
const functions = [...golden, ...cubics];
const engines = (process.env.ENGINES ?? 'chromium,firefox').split(',');
const widths = (process.env.WIDTHS ?? '360,1280').split(',').map(Number);

const url = pathToFileURL(resolve(pagePath)).href;
for (const engine of engines) {
  const browser = await launch(engine);
  for (const width of widths) {
    const page = await browser.open(url, { width, height: 800 });
    const tally = { pages: new Map(), squares: [Infinity, -Infinity], worst: { mm: 0 }, faulty: 0, kinds: new Map(),
      least: { mm: Infinity } };
    for (const input of functions) {
      await page.waitFor(() => document.getElementById('status').textContent.includes('wartet'));
      await page.fill('#input', input);
      await page.press('Enter');
      await page.waitFor(() => {
        const area = document.getElementById('discussion-area');
        return (!area.hidden && area.classList.contains('whole')) || document.getElementById('input').disabled;
      });
      await page.waitFor(() => document.getElementById('status').textContent.includes('wartet') || document.getElementById('input').disabled);
      await markSpanning(page);
      const sheet = readSheet(await page.pdf());
      tally.pages.set(sheet.pages, (tally.pages.get(sheet.pages) ?? 0) + 1);
      for (const mm of sheet.squares ?? []) {
        tally.squares = [Math.min(tally.squares[0], mm), Math.max(tally.squares[1], mm)];
      }
      const shrunk = (sheet.squares ?? []).filter((mm) => Math.abs(mm - 5) > 0.05);
      const faults = [...sheet.faults];
      if (shrunk.length > 0) faults.push({ fault: `squares of ${Math.min(...shrunk)}–${Math.max(...shrunk)} mm`, mm: 0 });
      if (sheet.pages > 2) faults.push({ fault: `${sheet.pages} pages`, mm: 0 });
      // A page with a step's tail alone (tailsAlone); and how full the last page is.
      for (const number of tailsAlone(sheet)) faults.push({ page: number, fault: 'a page with a step\'s tail alone', mm: 0 });
      if (sheet.pages > 1) {
        const last = sheet.sheet.at(-1).used;
        if (last < tally.least.mm) tally.least = { mm: last, input };
        if (process.env.VERBOSE) console.log(`${engine} ${width}px ${input}: ${sheet.pages} pages, the last filled ${last.toFixed(0)} mm`);
      }
      if (faults.length > 0) tally.faulty += 1;
      for (const fault of faults) {
        const kind = fault.fault.replace(/"[^"]*"/g, '…').replace(/\([^)]*\)/, '').replace(/[\d.–]+ (mm|pages)/, 'n $1');
        tally.kinds.set(kind, (tally.kinds.get(kind) ?? 0) + 1);
        if (fault.mm > tally.worst.mm) tally.worst = { ...fault, input };
        if (process.env.VERBOSE) console.log(`${engine} ${width}px ${input}: page ${fault.page ?? '-'} ${fault.fault} (${fault.mm.toFixed(1)} mm)`);
      }
      await page.press('Enter');
      await page.waitFor(() => document.getElementById('input').disabled);
      await page.click('#restart');
    }
    await page.close();
    const pages = [...tally.pages].sort((a, b) => a[0] - b[0]).map(([n, count]) => `${count}×${n}`).join(', ');
    console.log(`${engine}, ${width} px: ${functions.length} sheets (${golden.length} golden, ${cubics.length} cubics): pages ${pages}; squares ${tally.squares[0]}–${tally.squares[1]} mm; the last of several pages filled ${tally.least.mm.toFixed(0)} mm at least (${tally.least.input}); ${tally.faulty} with faults; worst ${tally.worst.mm.toFixed(1)} mm${tally.worst.input ? ` (${tally.worst.input}: ${tally.worst.fault})` : ''}`);
    for (const [kind, count] of [...tally.kinds].sort((a, b) => b[1] - a[1])) console.log(`  ${count}\t${kind}`);
  }
  await browser.close();
}
