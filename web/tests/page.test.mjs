// The page in a real browser (Debian's chromium, headless, driven by Playwright): typed into
// as a student would, it must show exactly what the console program prints.
//
//   PAGE=dist/kurvendiskussion.html PROGRAM=build/release/kurvendiskussion node --test web/tests/
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const root = resolve(import.meta.dirname, '../..');
const pagePath = resolve(root, process.env.PAGE ?? 'dist/kurvendiskussion.html');
const programPath = resolve(root, process.env.PROGRAM ?? 'build/release/kurvendiskussion');
const screenshotPath = process.env.SCREENSHOT;

let browser;
let server;
let serverUrl;

before(async () => {
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    // No sandbox as root; no background connections on a machine without network.
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  // A static web server on loopback, as a school's would serve the file.
  const page = await readFile(pagePath);
  server = createServer((request, response) => {
    if (request.url !== '/kurvendiskussion.html') {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(page);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  serverUrl = `http://127.0.0.1:${server.address().port}/kurvendiskussion.html`;
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Opens the page offline: every request but the page's own fails and is recorded.
async function open({ url = pathToFileURL(pagePath).href, viewport } = {}) {
  const context = await browser.newContext(viewport ? { viewport } : {});
  const requests = [];
  await context.route('**/*', (route) => {
    const requested = route.request().url();
    if (requested === url) return route.continue();
    requests.push(requested);
    return route.abort();
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  return { page, context, requests, errors };
}

// What the program wrote: #output without the echoed lines.
function programOutput(page) {
  return page.evaluate(() => {
    const copy = document.getElementById('output').cloneNode(true);
    for (const echo of copy.querySelectorAll('.echo')) echo.remove();
    return copy.textContent;
  });
}

function waitsForInput(page) {
  return page.waitForFunction(() => document.getElementById('status').textContent.includes('wartet'));
}

// Types each line and ENTER, waiting for the program before each, until the program ends.
async function typeLines(page, lines) {
  for (const line of lines) {
    if (await page.locator('#input').isDisabled()) break;
    await waitsForInput(page);
    await page.fill('#input', line);
    await page.press('#input', 'Enter');
  }
  await page.waitForFunction(() => document.getElementById('input').disabled);
}

function linesOf(input) {
  return input.replace(/\n$/, '').split('\n');
}

function consoleProgram(input) {
  const run = spawnSync(programPath, { input, encoding: 'latin1' });
  assert.equal(run.status, 0);
  return run.stdout;
}

const transcripts = [
  'cubic_on_four_lines', 'cubic_on_one_line', 'decimal_comma', 'saddle_exact',
  'saddle_rounded_to_minimum', 'saddle_rounded_to_maximum', 'saddle_at_zero', 'saddle_at_one',
];

for (const name of transcripts) {
  test(`typed as a student would, ${name} shows the console program's output`, async () => {
    const input = await readFile(resolve(root, `tests/transcripts/${name}.in`), 'latin1');
    const expected = await readFile(resolve(root, `tests/transcripts/${name}.out`), 'latin1');
    const { page, context, requests, errors } = await open();
    await typeLines(page, linesOf(input));
    assert.equal(await programOutput(page), expected);
    assert.deepEqual(requests, [], 'the page asked the network for something');
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('echoes each typed line in an element of class echo, inside #output', async () => {
  const { page, context } = await open();
  await typeLines(page, ['0 -3 0 1', '']);
  const echoes = await page.locator('#output .echo').allTextContents();
  assert.deepEqual(echoes, ['0 -3 0 1\n', '\n']);
  await context.close();
});

test('keeps the focus in the input while the program waits, and ends with ENTER', async () => {
  const { page, context } = await open();
  for (const line of ['0', '-3', '0', '1']) {
    await waitsForInput(page);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'input');
    await page.keyboard.type(line);
    await page.keyboard.press('Enter');
  }
  await waitsForInput(page);
  assert.equal(await page.locator('#input').isDisabled(), false, 'ended before ENTER');
  assert.match(await programOutput(page), /Bitte Programm beenden mit ENTER\n$/);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('input').disabled);
  assert.match(await page.locator('#status').textContent(), /beendet/);
  assert.equal(await page.locator('#output #status').count(), 0);

  // A new run starts from the greeting.
  await page.click('#restart');
  await waitsForInput(page);
  assert.equal(await page.locator('#input').isDisabled(), false);
  assert.match(await programOutput(page), /^Dieses Programm[^]*Bitte geben Sie a0 ein:\n$/);
  await context.close();
});

test('works served by a static web server', async () => {
  const input = await readFile(resolve(root, 'tests/transcripts/cubic_on_four_lines.in'), 'latin1');
  const { page, context, requests } = await open({ url: serverUrl });
  await typeLines(page, linesOf(input));
  assert.equal(await programOutput(page), consoleProgram(input));
  assert.deepEqual(requests, []);
  await context.close();
});

test('fits a phone-sized screen: no sideways scrolling, an input large enough to tap', async () => {
  const { page, context } = await open({ viewport: { width: 360, height: 640 } });
  await typeLines(page, ['123456789.123456 -98765.4321 0.000123 1e12', '']);
  const sizes = await page.evaluate(() => ({
    page: document.documentElement.scrollWidth,
    input: document.getElementById('input').getBoundingClientRect().height,
  }));
  assert.ok(sizes.page <= 360, `the page is ${sizes.page} px wide`);
  assert.ok(sizes.input >= 40, `the input is ${sizes.input} px high`);
  if (screenshotPath) await page.screenshot({ path: screenshotPath, fullPage: true });
  await context.close();
});

test('says, outside #output, to type a point, and labels the input', async () => {
  const { page, context } = await open();
  assert.match(await page.locator('#hint').textContent(), /1\.5/);
  assert.equal(await page.locator('#output #hint').count(), 0);
  assert.notEqual(await page.locator('#input').getAttribute('inputmode'), 'decimal');
  assert.match(await page.locator('label[for="input"]').textContent(), /Eingabe/);
  assert.equal(await page.locator('#output').getAttribute('aria-live'), 'polite');
  await context.close();
});

// Random sessions of the school kind, the same as the console program prints them.
test('random sessions print what the console program prints', async () => {
  let seed = 20261214;
  const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
  const number = () => {
    const kind = random();
    if (kind < 0.5) return (Math.round((random() * 20 - 10) * 100) / 100).toString();
    if (kind < 0.8) return ['0', '1', '-1', '3', '-3', '0.5', '0.27', '0.9', '0.12', '0.6'][Math.floor(random() * 10)];
    return (random() * 2000 - 1000).toPrecision(17);
  };
  const { page, context } = await open();
  for (let session = 0; session < 25; session++) {
    const lines = [number(), number(), number(), number(), ''];
    await typeLines(page, lines);
    assert.equal(await programOutput(page), consoleProgram(lines.join('\n') + '\n'), lines.join(' '));
    await page.click('#restart');
  }
  await context.close();
});
