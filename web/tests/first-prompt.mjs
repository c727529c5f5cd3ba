// node web/tests/first-prompt.mjs PAGE: milliseconds from the start of navigation until
// "Bitte geben Sie a0 ein:" shows, timed by the page's own clock (performance.now()).
// Used by bench/first-prompt, not by the tests: timings are no test on a busy machine.
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const limitMs = 100;
const url = pathToFileURL(resolve(process.argv[2])).href;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});
const times = [];
for (let run = 0; run < 7; run++) {
  // A fresh context each time: nothing cached from the last opening.
  const context = await browser.newContext();
  const page = await context.newPage();
  // Notes the moment the first prompt is in #output, as it happens.
  await page.addInitScript(() => {
    new MutationObserver((changes, observer) => {
      const output = document.getElementById('output');
      if (output && output.textContent.includes('Bitte geben Sie a0 ein:')) {
        window.firstPromptMs = performance.now();
        observer.disconnect();
      }
    }).observe(document, { childList: true, subtree: true, characterData: true });
  });
  await page.goto(url);
  await page.waitForFunction(() => window.firstPromptMs !== undefined);
  times.push(await page.evaluate(() => window.firstPromptMs));
  await context.close();
}
await browser.close();
times.sort((a, b) => a - b);
const median = times[3];
console.log(`first prompt: ${times.map((t) => t.toFixed(1)).join(', ')} ms; median ${median.toFixed(1)} ms (limit ${limitMs})`);
process.exitCode = median <= limitMs ? 0 : 1;
