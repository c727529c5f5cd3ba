// node web/tests/first-prompt.mjs PAGE: in each engine, the time from the start of
// navigation until "Bitte geben Sie a0 ein:" shows, against a blank page that shows the same
// line, opened the same way in the same run (the median of seven openings of each). The
// page may take at most 1.5 times as long as the blank one. Both are timed by the page's own
// clock (performance.now() counts from the start of navigation), by an observer that both
// get as the first thing in their head. Used by bench/first-prompt, not by the tests:
// timings are no test on a busy machine.
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { engines, launch } from './browsers.mjs';

const limit = 1.5;
const openings = 7;

// Notes the moment the first prompt is in #output, as it happens.
const observer = `<script>new MutationObserver((changes, observer) => {
  const output = document.getElementById('output');
  if (output && output.textContent.includes('Bitte geben Sie a0 ein:')) {
    window.firstPromptMs = performance.now();
    observer.disconnect();
  }
}).observe(document, { childList: true, subtree: true, characterData: true });</script>`;
const timed = (html) => html.replace('<head>', `<head>${observer}`);

const scratch = await mkdtemp(join(tmpdir(), 'kurve-first-prompt-'));
const write = async (name, html) => {
  await writeFile(join(scratch, name), timed(html));
  return pathToFileURL(join(scratch, name)).href;
};
const pageUrl = await write('page.html', await readFile(resolve(process.argv[2]), 'utf8'));
const blankUrl = await write('blank.html', '<!doctype html><html lang="de"><head><meta charset="utf-8">' +
  '<title>leer</title></head><body><pre id="output">Bitte geben Sie a0 ein:\n</pre></body></html>');

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];

async function timeOpening(page, url) {
  await page.navigate(url);
  return page.waitFor(() => window.firstPromptMs);
}

let status = 0;
try {
  for (const engine of engines) {
    const browser = await launch(engine);
    const page = await browser.open('about:blank');
    const times = { page: [], blank: [] };
    await timeOpening(page, pageUrl);  // the first opening of all warms the browser up
    for (let run = 0; run < openings; run++) {
      times.page.push(await timeOpening(page, pageUrl));
      times.blank.push(await timeOpening(page, blankUrl));
    }
    await page.close();
    await browser.close();
    const [pageMs, blankMs] = [median(times.page), median(times.blank)];
    const ratio = pageMs / blankMs;
    const list = (values) => values.map((t) => t.toFixed(0)).join(' ');
    console.log(`first prompt, ${engine}: ${pageMs.toFixed(1)} ms, a blank page ${blankMs.toFixed(1)} ms: ` +
      `${ratio.toFixed(2)} x (limit ${limit}); page ${list(times.page)}, blank ${list(times.blank)}`);
    if (ratio > limit) status = 1;
  }
} finally {
  await rm(scratch, { recursive: true, force: true });
}
process.exitCode = status;
