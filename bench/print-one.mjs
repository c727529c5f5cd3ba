// node bench/print-one.mjs PAGE OUT "a0 a1 a2 a3" [ENGINE] [WIDTH] [report]: the solution sheet
// of one function printed as a teacher prints it, written to OUT.pdf, with what
// web/tests/print-geometry.mjs finds on it.
import { writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from '../web/tests/browsers.mjs';
import { markSpanning, readSheet } from '../web/tests/print-geometry.mjs';

const [pagePath, out, input, engine = 'chromium', width = '1280', report] = process.argv.slice(2);
const browser = await launch(engine);
const page = await browser.open(pathToFileURL(resolve(pagePath)).href, { width: Number(width), height: 800 });
await page.waitFor(() => document.getElementById('status').textContent.includes('wartet'));
await page.fill('#input', input);
await page.press('Enter');
await page.waitFor(() => document.getElementById('discussion-area').classList.contains('whole'));
if (report) await page.click('#report-print');
await markSpanning(page);
const pdf = await page.pdf();
writeFileSync(`${out}.pdf`, pdf);
const sheet = readSheet(pdf);
console.log(JSON.stringify({ pages: sheet.pages, squares: [Math.min(...sheet.squares ?? []), Math.max(...sheet.squares ?? [])],
  faults: sheet.faults, headings: sheet.sheet.map((p) => p.headings), steps: sheet.sheet.map((p) => [p.steps, p.tail]) }));
await page.close();
await browser.close();
