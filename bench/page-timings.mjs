// node bench/page-timings.mjs PAGE (ENGINES=webkit,... for some engines only): what the page
// costs a student, in each engine, timed by the page's own clock (performance.now())
// through an observer that the page and its yardstick get as the first thing in their
// head. Used by bench/page, not by the tests: timings are no test on a busy machine.
//
//  - first prompt: from the start of navigation until "Bitte geben Sie a0 ein:" shows,
//    against a blank page that shows the same line, opened the same way in the same run:
//    at most 1.5 times as long (the means of the middle half of 21 openings each: WebKit's
//    clock counts whole milliseconds, so that a median of a few would be decided by it);
//  - ready: from the start of navigation until the program itself waits for the line
//    (the first prompt shows before, from the page), against the same blank page (no limit);
//  - graph and discussion: from the ENTER after a3 until the graph and the curve discussion
//    are on the screen (the frame after both are placed): at most 25 ms (median of seven
//    runs), and in Chromium with its CPU slowed four times, as on a low-end Chromebook, at
//    most 80 ms; for x³ − 3x and for the costliest exercise whose zeros are found by trying
//    one and dividing (0.5x³ − x² − 2.5x + 3: its decimals are made whole first);
//    where that time goes, from the page's marks (web/run.js, web/placing.js:
//    performance.mark): the program's run until it waits, keeping the report's points
//    together, placing the graph and the discussion, scrolling the graph into view, and the
//    rest until the frame; and, after that frame, measuring what the discussion keeps
//    together near the screen;
//  - a change of the panel "Darstellung" (the p-q formula to the Mitternachtsformel and back):
//    from the change until the discussion, graph and paper written anew are placed (the
//    marks kurve-rewrite and kurve-rewritten, web/run.js), median of the fourteen changes
//    (no limit: the student has asked for it, not typed a line);
//  - a class set: from "Aufgaben erzeugen" until 30 exercises of polynomdivision with their
//    answer key are on the screen (the frame after the mark kurve-exercises-placed,
//    web/exercises.js), a new seed each of seven runs: at most 1 s (median), and in Chromium
//    with its CPU slowed four times at most 3 s;
//  - reading: a pasted line of digits read by the program, in milliseconds per MB (best of
//    three), next to the console program reading the same line from a pipe (no limit).
import { spawnSync } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { engines, launch } from '../web/tests/browsers.mjs';

const firstPromptLimit = 1.5;
const graphLimitMs = 25;
const slowGraphLimitMs = 80;
const slowdown = 4;
const runs = 7;
const setLimitMs = 1000;
const slowSetLimitMs = 3000;
const openings = 21;

const observer = `<script>
window.kurveTimes = {};
new MutationObserver((changes, observer) => {
  const output = document.getElementById('output');
  if (output && output.textContent.includes('Bitte geben Sie a0 ein:')) {
    window.kurveTimes.firstPrompt = performance.now();
    observer.disconnect();
  }
}).observe(document, { childList: true, subtree: true, characterData: true });
new MutationObserver((changes, observer) => {
  const status = document.getElementById('status');
  if (status && status.textContent.includes('wartet')) {
    window.kurveTimes.ready = performance.now();
    observer.disconnect();
  }
}).observe(document, { childList: true, subtree: true, characterData: true });
document.addEventListener('keydown', (event) => {
  if (event.key === 'Enter') window.kurveTimes.enter = performance.now();
}, true);
new MutationObserver(() => {
  if (document.getElementById('graph') && document.getElementById('discussion')
      && window.kurveTimes.graph === undefined) {
    window.kurveTimes.graph = 0;
    requestAnimationFrame(() => { window.kurveTimes.graph = performance.now(); });
  }
}).observe(document, { childList: true, subtree: true });
</script>`;
const timed = (html) => html.replace('<head>', `<head>${observer}`);

const scratch = await mkdtemp(join(tmpdir(), 'kurve-timings-'));
const write = async (name, html) => {
  await writeFile(join(scratch, name), timed(html));
  return pathToFileURL(join(scratch, name)).href;
};
const pageUrl = await write('page.html', await readFile(resolve(process.argv[2]), 'utf8'));
const blankUrl = await write('blank.html', '<!doctype html><html lang="de"><head><meta charset="utf-8">' +
  '<title>leer</title></head><body><pre id="output">Bitte geben Sie a0 ein:\n</pre></body></html>');

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
// The mean of the middle half: as robust as a median, and finer than the clock's steps.
const middleMean = (times) => {
  const sorted = [...times].sort((a, b) => a - b);
  const middle = sorted.slice(Math.floor(times.length / 4), Math.ceil(times.length * 3 / 4));
  return middle.reduce((sum, t) => sum + t, 0) / middle.length;
};
const list = (values) => values.map((t) => t.toFixed(0)).join(' ');

// The times of the first prompt and, on the page (the blank page has no #status), of the
// program waiting for a line. Each opening starts from an empty tab, so that neither pays
// for taking down the page before it.
async function firstPrompt(page, url) {
  await page.navigate('about:blank');
  await page.navigate(url);
  return page.waitFor(() => window.kurveTimes.firstPrompt
    && (window.kurveTimes.ready || !document.getElementById('status')) && window.kurveTimes);
}

// The functions timed after the last ENTER, by their four numbers.
const functions = [['x³ − 3x', '0 -3 0 1'], ['0.5x³ − x² − 2.5x + 3', '3 -2.5 -1 0.5']];

async function graph(page, numbers) {
  await page.navigate(pageUrl);
  await page.waitFor(() => document.getElementById('status').textContent.includes('wartet'));
  // A student reads the first question before typing four numbers: the rehearsal
  // (web/rehearsal.js) is done by then, not run beside the student's line.
  await page.waitFor(() => performance.getEntriesByName('kurve-rehearsed').length > 0);
  await page.fill('#input', numbers);
  await page.press('Enter');
  const times = await page.waitFor(() => window.kurveTimes.graph && window.kurveTimes);
  // The first measuring after the frame, once it has come.
  await page.waitFor(() => performance.getEntriesByName('kurve-measured').length > 0);
  const marks = await page.evaluate(() => Object.fromEntries(['waits', 'report', 'placed', 'scrolled', 'measured']
    .map((name) => [name, performance.getEntriesByName(`kurve-${name}`).pop().startTime])));
  parts.push({
    run: marks.waits - times.enter, report: marks.report - marks.waits, placing: marks.placed - marks.report,
    scrolling: marks.scrolled - marks.placed, frame: times.graph - marks.scrolled,
    measuring: Math.max(0, marks.measured - times.graph),
  });
  return times.graph - times.enter;
}
// The panel's quadratic choice changed, and back: the time of each rewrite.
async function rewrites(page) {
  const times = [];
  for (let change = 0; change < 2; change++) {
    const count = await page.evaluate(() => performance.getEntriesByName('kurve-rewritten').length);
    await page.evaluate(() => {
      const select = document.querySelector('#notation select[name="quadratic"]');
      select.value = select.value === 'pq' ? 'abc' : 'pq';
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    await page.waitFor((before) => performance.getEntriesByName('kurve-rewritten').length > before, count);
    times.push(await page.evaluate(() => performance.getEntriesByName('kurve-rewritten').pop().startTime
      - performance.getEntriesByName('kurve-rewrite').pop().startTime));
  }
  return times;
}

// A class set of 30 asked for by the form, from the seed: the milliseconds until it and its
// answer key are on the screen.
async function classSet(page, seed) {
  await page.navigate(pageUrl);
  await page.waitFor(() => document.getElementById('status').textContent.includes('wartet'));
  await page.evaluate((words) => {
    document.getElementById('exercise-panel').open = true;
    const form = document.getElementById('exercises');
    [form.elements.kind.value, form.elements.count.value, form.elements.seed.value] = words.split(',');
    const started = performance.now();
    new PerformanceObserver((entries, observer) => {
      if (!entries.getEntriesByName('kurve-exercises-placed').length) return;
      observer.disconnect();
      requestAnimationFrame(() => { window.kurveSetTime = performance.now() - started; });
    }).observe({ entryTypes: ['mark'] });
    form.querySelector('button').click();
  }, `polynomdivision,30,${seed}`);
  return page.waitFor(() => window.kurveSetTime);
}

// Where the time of each call of graph went.
let parts = [];
const partsText = () => Object.keys(parts[0])
  .map((name) => `${name} ${median(parts.map((part) => part[name])).toFixed(1)}`).join(', ');

// A line of this many digits; WebKit's text fields hold at most 524,288 characters.
const readDigits = (engine) => (engine === 'webkit' ? 500000 : 4000000);

async function reading(page, digits) {
  await page.navigate(pageUrl);
  await page.waitFor(() => document.getElementById('status').textContent.includes('wartet'));
  return page.evaluate(async (n) => {
    const input = document.getElementById('input');
    const output = document.getElementById('output');
    input.value = `0.${'3'.repeat(n)}`;
    const read = new Promise((done) => {
      new MutationObserver((changes, observer) => {
        if (output.textContent.endsWith('Bitte geben Sie a1 ein:\n')) {
          observer.disconnect();
          done(performance.now());
        }
      }).observe(output, { childList: true, subtree: true, characterData: true });
    });
    const started = performance.now();
    input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
    return (await read) - started;
  }, digits);
}

// The console program reading the same line from a pipe: the milliseconds of a whole run,
// less those of a run whose line has one digit (best of three each).
function consoleReading(digits) {
  const run = (n) => {
    const input = `0.${'3'.repeat(n)}\n-3\n0\n1\n\n`;
    const started = performance.now();
    spawnSync(resolve(process.env.PROGRAM ?? 'build/release/kurvendiskussion'), { input });
    return performance.now() - started;
  };
  const best = (n) => Math.min(run(n), run(n), run(n));
  return best(digits) - best(1);
}

const perMegabyte = (ms, digits) => ms / ((digits + 2) / 1e6);

let status = 0;
try {
  for (const engine of (process.env.ENGINES?.split(',') ?? engines)) {
    const browser = await launch(engine);
    const page = await browser.open('about:blank');
    const times = { page: [], ready: [], blank: [] };
    await firstPrompt(page, pageUrl);  // the first opening of all warms the browser up
    // The openings alternate with each other only: a session before one of them would
    // leave the browser work to do while that one opens.
    for (let run = 0; run < openings; run++) {
      const opened = await firstPrompt(page, pageUrl);
      times.page.push(opened.firstPrompt);
      times.ready.push(opened.ready);
      times.blank.push((await firstPrompt(page, blankUrl)).firstPrompt);
    }
    // [name, times, times with the CPU slowed] for each function.
    const graphs = [];
    for (const [name, numbers] of functions) {
      const fast = [];
      const rewritten = [];
      parts = [];
      for (let run = 0; run < runs; run++) {
        fast.push(await graph(page, numbers));
        rewritten.push(...await rewrites(page));
      }
      const fastParts = partsText();
      const slow = [];
      if (page.throttle) {
        await page.throttle(slowdown);
        for (let run = 0; run < runs; run++) slow.push(await graph(page, numbers));
        await page.throttle(1);
      }
      graphs.push([name, fast, slow, fastParts, rewritten]);
    }
    const sets = [];
    for (let run = 0; run < runs; run++) sets.push(await classSet(page, run + 1));
    const slowSets = [];
    if (page.throttle) {
      await page.throttle(slowdown);
      for (let run = 0; run < runs; run++) slowSets.push(await classSet(page, run + 1));
      await page.throttle(1);
    }
    const digits = readDigits(engine);
    const readMs = [];
    for (let run = 0; run < 3; run++) readMs.push(await reading(page, digits));
    const consoleMs = consoleReading(digits);
    await page.close();
    await browser.close();
    console.log(`${engine}: reading a line of ${digits.toLocaleString('en')} digits: ` +
      `${perMegabyte(Math.min(...readMs), digits).toFixed(1)} ms per MB in the page, ` +
      `${perMegabyte(consoleMs, digits).toFixed(1)} ms per MB by the console program`);
    const [pageMs, readyMs, blankMs] = [middleMean(times.page), middleMean(times.ready), middleMean(times.blank)];
    const ratio = pageMs / blankMs;
    console.log(`${engine}: first prompt ${pageMs.toFixed(1)} ms, a blank page ${blankMs.toFixed(1)} ms: ` +
      `${ratio.toFixed(2)} x (limit ${firstPromptLimit}); page ${list(times.page)}, blank ${list(times.blank)}`);
    console.log(`${engine}: the program waits for a line ${readyMs.toFixed(1)} ms after navigation: ` +
      `${(readyMs / blankMs).toFixed(2)} x the blank page; ${list(times.ready)}`);
    if (ratio > firstPromptLimit) status = 1;
    console.log(`${engine}: a class set of 30 with its answer key on screen ${median(sets).toFixed(1)} ms ` +
      `after "Aufgaben erzeugen" (limit ${setLimitMs}); ${list(sets)}`);
    if (median(sets) > setLimitMs) status = 1;
    if (slowSets.length > 0) {
      console.log(`${engine}: the same with the CPU ${slowdown} times slower ${median(slowSets).toFixed(1)} ms ` +
        `(limit ${slowSetLimitMs}); ${list(slowSets)}`);
      if (median(slowSets) > slowSetLimitMs) status = 1;
    }
    for (const [name, fast, slow, fastParts, rewritten] of graphs) {
      const graphMs = median(fast);
      console.log(`${engine}: ${name}: graph and discussion on screen ${graphMs.toFixed(1)} ms after the ` +
        `last ENTER (limit ${graphLimitMs}); ${list(fast)}`);
      console.log(`${engine}: ${name}: medians of its parts in ms: ${fastParts}`);
      console.log(`${engine}: ${name}: written anew in another choice ${median(rewritten).toFixed(1)} ms ` +
        `after the change; ${list(rewritten)}`);
      if (graphMs > graphLimitMs) status = 1;
      if (slow.length > 0) {
        const slowMs = median(slow);
        console.log(`${engine}: ${name}: the same with the CPU ${slowdown} times slower ${slowMs.toFixed(1)} ms ` +
          `(limit ${slowGraphLimitMs}); ${list(slow)}`);
        if (slowMs > slowGraphLimitMs) status = 1;
      }
    }
  }
} finally {
  await rm(scratch, { recursive: true, force: true });
}
process.exitCode = status;
