// The page's tests, the same in every engine (each *.test.mjs here runs them in one): typed
// into as a student would, the page must show exactly what the console program prints, keep
// the report on the screen, tell every failure, and be usable by keyboard and screen reader.
//
//   PAGE=dist/kurvendiskussion.html PROGRAM=build/release/kurvendiskussion \
//     xvfb-run -a node --test web/tests/
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { inflateSync } from 'node:zlib';
import { launch } from './browsers.mjs';
import { discussionPoints, findings, measureGraph, schoolFunctions } from './graph-geometry.mjs';
import { pageProgram } from './page-program.mjs';
import { markSpanning, readSheet, squareSizes, tailsAlone } from './print-geometry.mjs';
import { decode125, encode125 } from '../text125.js';
import { unpack } from '../unpack.js';
import { consoleProgram, discussionSteps, linesOf, randomSequence, randomSession } from './sessions.mjs';

const root = resolve(import.meta.dirname, '../..');
const pagePath = resolve(root, process.env.PAGE ?? 'dist/kurvendiskussion.html');
const axePath = resolve(import.meta.dirname, '../node_modules/axe-core/axe.min.js');

// What the program wrote: #output without the echoed lines.
export const programOutput = (page) => page.evaluate(() => {
  const copy = document.getElementById('output').cloneNode(true);
  for (const echo of copy.querySelectorAll('.echo')) echo.remove();
  return copy.textContent;
});

export const waitsForInput = (page) =>
  page.waitFor(() => document.getElementById('status').textContent.includes('wartet'));

const ended = (page) => page.waitFor(() => document.getElementById('input').disabled);

// Types each line and ENTER, waiting for the program before each, until the program ends
// (or, with { toTheEnd: false }, until the lines are typed).
export async function typeLines(page, lines, { toTheEnd = true } = {}) {
  for (const line of lines) {
    if (await page.evaluate(() => document.getElementById('input').disabled)) break;
    await waitsForInput(page);
    await page.fill('#input', line);
    await page.press('Enter');
  }
  if (toTheEnd) await ended(page);
}

// Transcripts of tests/transcripts: NAME.in and its report, REPORT.out for REPORT.VARIANT.in.
const transcripts = [
  'cubic.on_four_lines', 'cubic.on_one_line', 'one_then_nothing.decimal_comma', 'saddle_exact',
  'saddle_rounded_to_minimum', 'saddle_rounded_to_maximum', 'saddle_at_zero', 'saddle_at_one',
];
const reportOf = (name) => `tests/transcripts/${name.split('.')[0]}.out`;

// The pages of a PDF: its /Page objects, also those that Firefox packs into compressed
// object streams.
export function pdfPages(pdf) {
  const raw = Buffer.from(pdf);
  const texts = [raw.toString('latin1')];
  for (let at = raw.indexOf('stream'); at !== -1; at = raw.indexOf('stream', at + 6)) {
    const start = at + (raw[at + 6] === 0x0d ? 8 : 7);
    const end = raw.indexOf('endstream', start);
    if (end === -1) break;
    try {
      texts.push(inflateSync(raw.subarray(start, end)).toString('latin1'));
    } catch {
      // not compressed, or not with zlib: its text is in the raw file already
    }
  }
  return texts.join('\n').match(/\/Type\s*\/Page\b(?!s)/g)?.length ?? 0;
}

// How far the ink of each of a PDF's first `count` pages keeps from the paper's edges, in
// mm: its pages drawn in grey at 30 dpi by poppler's pdftoppm (tools/setup check installs
// it), a dot darker than a light grey taken as ink.
export function printedMargins(pdf, count) {
  const sides = [];
  for (let number = 1; number <= count; number += 1) {
    const pgm = execFileSync('pdftoppm', ['-gray', '-r', '30', '-f', `${number}`, '-l', `${number}`, '-'], { input: pdf });
    const [, width, height] = /^P5\s+(\d+)\s+(\d+)\s+\d+\s/.exec(pgm.toString('latin1', 0, 32)).map(Number);
    const dots = pgm.subarray(pgm.length - width * height);
    const ink = { left: width, right: 0, top: height, bottom: 0 };
    dots.forEach((grey, at) => {
      if (grey >= 240) return;
      const [x, y] = [at % width, Math.floor(at / width)];
      Object.assign(ink, { left: Math.min(ink.left, x), right: Math.max(ink.right, x),
        top: Math.min(ink.top, y), bottom: Math.max(ink.bottom, y) });
    });
    const mm = 25.4 / 30;
    for (const [side, dotsOff] of [['left', ink.left], ['top', ink.top], ['right', width - 1 - ink.right],
      ['bottom', height - 1 - ink.bottom]]) {
      sides.push({ page: number, side, mm: Math.round(dotsOff * mm * 10) / 10 });
    }
  }
  return sides;
}

// The text of `block` as a reader of its words takes it: each MathML formula (a fraction, a
// root) one character, so that it is one word, never cut, and its digits are not read as
// words. Sent into the page as text, with rangeOf.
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

// A static web server on loopback, as a school's would serve the file; it notes every
// request, so a test sees whether the page asked for anything but itself.
async function startServer(files) {
  const requests = [];
  const server = createServer((request, response) => {
    requests.push(request.url);
    const body = files[request.url];
    if (body === undefined) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(body);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { server, requests, url: (path) => `http://127.0.0.1:${server.address().port}${path}` };
}

// The page with other bytes for the program (packed as make web packs it, unless `packed`
// is false): what a browser that cannot run ours would meet.
function withProgram(page, bytes, { packed = true } = {}) {
  const text = encode125(packed ? execFileSync('xz', ['--format=lzma', '-c'], { input: bytes }) : bytes);
  return page.replace(/(<script id="program"[^>]*>)[^<]*/, (_, tag) => tag + text);
}

// The page's program with one of its texts changed to another of the same length: `from`,
// which must stand in it once, as the string it is (with its NUL), becomes `to`.
function changedProgram(page, from, to) {
  const program = Buffer.from(unpack(decode125(page.match(/<script id="program"[^>]*>([^<]*)<\/script>/)[1])));
  const text = Buffer.from(`${from}\0`, 'latin1');
  const at = program.indexOf(text);
  assert.ok(at !== -1 && program.indexOf(text, at + 1) === -1, `"${from}" is not once in the program`);
  assert.equal(to.length, from.length);
  program.write(to, at, 'latin1');
  return program;
}

// What the program sends on a channel, made so that the page cannot place it: the name of
// the graph's xmlns attribute (written raw, as every attribute's name) with a "<" that no
// XML parser takes, and the id of the section the page takes as the discussion.
const unplaceable = {
  graph: ['xmlns', 'xmln<'],
  discussion: ['discussion', 'discussioX'],
};

// The packed modules' text, unpacked.
const modulesOf = (page) =>
  Buffer.from(unpack(decode125(page.match(/<script id="modules"[^>]*>([^<]*)<\/script>/)[1]))).toString();

// The page with its packed modules (web/start.js) as `change` makes their unpacked text,
// packed again as make web packs them; with `packed` false, `change`'s bytes as they are.
function withModules(page, change, { packed = true } = {}) {
  const changed = Buffer.from(change(modulesOf(page)));
  const bytes = packed ? execFileSync('xz', ['--format=lzma', '-c'], { input: changed }) : changed;
  return page.replace(/(<script id="modules"[^>]*>)[^<]*/, (_, tag) => tag + encode125(bytes));
}

// A fault planted in the packed page.js: each keystroke in the input throws.
const plantedFault = (modules) => modules.replace(/(\0page\.js\n)/,
  "$1document.getElementById('input').addEventListener('input',()=>{throw new Error('planted')})\n");

// A valid WebAssembly program that traps as soon as it starts:
// (module (memory (export "memory") 1) (func (export "_start") unreachable))
const trappingProgram = Buffer.from([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, 0x01, 0x04, 0x01, 0x60, 0x00, 0x00,
  0x03, 0x02, 0x01, 0x00, 0x05, 0x03, 0x01, 0x00, 0x01, 0x07, 0x13, 0x02, 0x06, 0x6d,
  0x65, 0x6d, 0x6f, 0x72, 0x79, 0x02, 0x00, 0x06, 0x5f, 0x73, 0x74, 0x61, 0x72, 0x74,
  0x00, 0x00, 0x0a, 0x05, 0x01, 0x03, 0x00, 0x00, 0x0b,
]);

export function pageTests(engine, { randomSessions = 25 } = {}) {
  describe(engine, () => {
    let browser;
    let http;
    let pageText;
    const fileUrl = pathToFileURL(pagePath).href;

    before(async () => {
      pageText = await readFile(pagePath, 'utf8');
      http = await startServer({
        '/kurvendiskussion.html': pageText,
        '/broken.html': withProgram(pageText, Buffer.from('no WebAssembly here')),
        '/damaged.html': withProgram(pageText, Buffer.from('not packed either'), { packed: false }),
        '/trapping.html': withProgram(pageText, trappingProgram),
        ...Object.fromEntries(Object.entries(unplaceable).map(([channel, [from, to]]) =>
          [`/unplaced-${channel}.html`, withProgram(pageText, changedProgram(pageText, from, to))])),
        '/damaged-modules.html': withModules(pageText, () => 'not packed either', { packed: false }),
        '/planted-fault.html': withModules(pageText, plantedFault),
        '/other-words.html': pageText.replace(/(<pre id="output"[^>]*>)[^<]*/, '$1Dieses Programm ist ein anderes.\nBitte geben Sie a0 ein:\n'),
      });
      browser = await launch(engine);
    });

    after(async () => {
      await browser?.close();
      http?.server.close();
    });

    // Opens url, runs body(page), then checks that the page reported no error (but those
    // that `expected` matches, where the engine itself logs what the test makes it meet).
    // Where body fails first (a wait that runs out), its error names the page's errors too.
    async function session(url, body, viewport, expected = null) {
      const page = await browser.open(url, viewport);
      try {
        try {
          await body(page);
        } catch (error) {
          const reported = await page.errors().catch(() => []);
          if (reported.length > 0) error.message += `; the page reported: ${reported.join('; ')}`;
          throw error;
        }
        const errors = (await page.errors()).filter((error) => !expected?.test(error));
        assert.deepEqual(errors, [], 'the page reported errors');
      } finally {
        await page.close();
      }
    }

    for (const name of transcripts) {
      for (const [from, url] of [['from disk', () => fileUrl], ['from a web server', () => http.url('/kurvendiskussion.html')]]) {
        test(`typed as a student would, ${name} ${from} shows the console program's output`, async () => {
          const input = await readFile(resolve(root, `tests/transcripts/${name}.in`), 'latin1');
          const expected = await readFile(resolve(root, reportOf(name)), 'latin1');
          await session(url(), async (page) => {
            await typeLines(page, linesOf(input));
            assert.equal(await programOutput(page), expected);
          });
        });
      }
    }

    test('asks for nothing but the page itself, no icon either', async () => {
      http.requests.length = 0;
      await session(http.url('/kurvendiskussion.html'), async (page) => {
        await typeLines(page, ['0 -3 0 1', '']);
        await page.click('#restart');
        await waitsForInput(page);
      });
      assert.deepEqual(http.requests, ['/kurvendiskussion.html']);
    });

    test('echoes each typed line in an element of class echo, inside #output', async () => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['0 -3 0 1', '']);
        const echoes = await page.evaluate(() =>
          [...document.querySelectorAll('#output .echo')].map((echo) => echo.textContent));
        assert.deepEqual(echoes, ['0 -3 0 1\n', '\n']);
      });
    });

    test('keeps the focus in the input while the program waits, and ends with ENTER', async () => {
      await session(fileUrl, async (page) => {
        for (const line of ['0', '-3', '0', '1']) {
          await waitsForInput(page);
          assert.equal(await page.evaluate(() => document.activeElement.id), 'input');
          await page.type(line);
          await page.press('Enter');
        }
        await waitsForInput(page);
        assert.equal(await page.evaluate(() => document.getElementById('input').disabled), false,
          'ended before ENTER');
        assert.match(await programOutput(page), /Bitte Programm beenden mit ENTER\n$/);
        await page.press('Enter');
        await ended(page);
        assert.equal(await page.evaluate(() => document.getElementById('status').textContent),
          'Das Programm ist beendet. Mit „Neu starten“ beginnt es von vorn.');
        assert.equal(await page.evaluate(() => document.querySelector('#output #status')), null);
      });
    });

    test('a second or a held ENTER after the end leaves the report on the screen', async () => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['0 -3 0 1', '']);
        const report = await programOutput(page);
        await page.press('Enter');
        await page.holdEnter();
        await page.press('Enter');
        // Give a wrongly started run the time to clear the screen.
        await new Promise((wait) => setTimeout(wait, 300));
        assert.equal(await programOutput(page), report);
        assert.equal(await page.evaluate(() => document.getElementById('input').disabled), true);
        assert.equal(await page.evaluate(() => document.getElementById('restart').hidden), false);
      });
    });

    test('a new run starts by a click, or by a key press on "Neu starten" after the end', async () => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['0 -3 0 1', '']);
        await page.click('#restart');
        await waitsForInput(page);
        assert.match(await programOutput(page), /^Dieses Programm[^]*Bitte geben Sie a0 ein:\n$/);
        await typeLines(page, ['1 2 3 4', '']);
        await page.evaluate(() => document.getElementById('restart').focus());
        await page.press('Enter');
        await waitsForInput(page);
        assert.match(await programOutput(page), /^Dieses Programm[^]*Bitte geben Sie a0 ein:\n$/);
      });
    });

    test('the keyboard scrolls back through the report', async () => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['', '', '', '', '', '', '0', '-3', '0', '1', '']);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'output');
        // Scrolled to the end of a report longer than the box.
        const end = await page.waitFor(() => {
          const output = document.getElementById('output');
          const bottom = output.scrollHeight - output.clientHeight;
          return bottom > 0 && output.scrollTop >= bottom - 1 && output.scrollTop;
        });
        await page.press('ArrowUp');
        await page.waitFor((before) => document.getElementById('output').scrollTop < before, end);
      }, { width: 360, height: 640 });
    });

    test('a ring shows on whatever has the focus; the ended input looks disabled', async () => {
      await session(fileUrl, async (page) => {
        await waitsForInput(page);
        const ring = (id) => page.evaluate((focused) => {
          document.getElementById(focused).focus();
          const style = getComputedStyle(document.activeElement);
          return [document.activeElement.id, style.outlineStyle, parseFloat(style.outlineWidth)];
        }, id);
        const look = () => page.evaluate(() => {
          const style = getComputedStyle(document.getElementById('input'));
          return [style.backgroundColor, style.borderTopStyle, style.color];
        });
        const waiting = await look();
        for (const id of ['input', 'output']) {
          const [focused, style, width] = await ring(id);
          assert.equal(focused, id);
          assert.notEqual(style, 'none', `no focus ring on #${id}`);
          assert.ok(width >= 2, `the focus ring of #${id} is ${width} px`);
        }
        await typeLines(page, ['0 -3 0 1', '']);
        const [focused, style, width] = await ring('restart');
        assert.equal(focused, 'restart');
        assert.notEqual(style, 'none', 'no focus ring on #restart');
        assert.ok(width >= 2);
        const disabled = await look();
        assert.notEqual(disabled[0], waiting[0], 'the disabled input has the same background');
        assert.notEqual(disabled[1], waiting[1], 'the disabled input has the same border');
      });
    });

    test('a line is never sent in the middle of a composition; the send key sends it', async () => {
      await session(fileUrl, async (page) => {
        await waitsForInput(page);
        const echoes = () => page.evaluate(() => document.querySelectorAll('#output .echo').length);
        // A keyboard composes "0"; the ENTER that confirms it must not send the line.
        await page.evaluate(() => {
          const input = document.getElementById('input');
          input.focus();
          input.dispatchEvent(new CompositionEvent('compositionstart', { data: '' }));
          input.value = '0';
        });
        await page.press('Enter');
        await page.evaluate(() => document.getElementById('input').dispatchEvent(
          new KeyboardEvent('keydown', { key: 'Enter', isComposing: true, bubbles: true })));
        assert.equal(await echoes(), 0, 'sent during the composition');
        assert.equal(await page.evaluate(() => document.getElementById('input').value), '0');
        await page.evaluate(() => document.getElementById('input').dispatchEvent(
          new CompositionEvent('compositionend', { data: '0' })));
        await page.press('Enter');
        await page.waitFor(() => document.getElementById('output').textContent.includes('a1 ein'));
        assert.equal(await echoes(), 1);
        // The send key of a phone's keyboard submits the field's form.
        await waitsForInput(page);
        await page.evaluate(() => {
          document.getElementById('input').value = '-3';
          document.getElementById('line').requestSubmit();
        });
        await page.waitFor(() => document.getElementById('output').textContent.includes('a2 ein'));
        const sent = await page.evaluate(() =>
          [...document.querySelectorAll('#output .echo')].map((echo) => echo.textContent));
        assert.deepEqual(sent, ['0\n', '-3\n']);
      });
    });

    test('a line of 1,000 characters is echoed whole, one of 1,001 starts and counts', async () => {
      await session(fileUrl, async (page) => {
        const whole = `0.${'3'.repeat(998)}`;
        const longer = `0.${'3'.repeat(999)}`;
        await typeLines(page, [whole, longer], { toTheEnd: false });
        await page.waitFor(() => document.getElementById('output').textContent.includes('a2 ein'));
        const echoes = await page.evaluate(() =>
          [...document.querySelectorAll('#output .echo')].map((echo) => echo.textContent));
        assert.deepEqual(echoes, [`${whole}\n`, `0.${'3'.repeat(98)} … (eine Zeile von 1.001 Zeichen)\n`]);
      });
    });

    test('a held ENTER sends its line once: on the last answer the program still waits', async () => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['0', '-3', '0'], { toTheEnd: false });
        await waitsForInput(page);
        // The keyboard's first press, then the repeats of the held key.
        await page.evaluate(() => {
          const input = document.getElementById('input');
          input.value = '1';
          for (const repeat of [false, true, true, true]) {
            input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', repeat, bubbles: true, cancelable: true }));
          }
        });
        // Waiting for the closing ENTER, or (were the repeats sent) ended.
        await page.waitFor(() => document.getElementById('output').textContent.includes('ENTER\n') &&
          (document.getElementById('status').textContent.includes('wartet') || document.getElementById('input').disabled));
        const state = await page.evaluate(() => ({
          echoes: [...document.querySelectorAll('#output .echo')].map((echo) => echo.textContent),
          closing: document.getElementById('output').textContent.endsWith('Bitte Programm beenden mit ENTER\n'),
          disabled: document.getElementById('input').disabled,
        }));
        assert.deepEqual(state, { echoes: ['0\n', '-3\n', '0\n', '1\n'], closing: true, disabled: false });
      });
    });

    test('"Hilfe" opens a short German help inside the page, and the run goes on as before', async () => {
      await session(fileUrl, async (page) => {
        await waitsForInput(page);
        assert.equal(await page.evaluate(() => document.getElementById('help').open), false);
        await page.click('#help summary');
        const help = await page.evaluate(() => ({
          open: document.getElementById('help').open,
          text: document.getElementById('help').textContent,
          shown: document.querySelector('#help p').getBoundingClientRect().height > 0,
        }));
        assert.equal(help.open, true);
        assert.ok(help.shown, 'the help is on the screen');
        assert.match(help.text, /Dezimalzahlen mit Punkt/);
        assert.match(help.text, /nicht moeglich/);
        await typeLines(page, ['0 -3 0 1', ''], { toTheEnd: true });
        assert.equal(await programOutput(page), consoleProgram('0 -3 0 1\n\n'));
      });
    });

    test('a page whose first words are not the program\'s shows just what the program writes', async () => {
      const expected = await readFile(resolve(root, 'tests/transcripts/cubic.out'), 'latin1');
      await session(http.url('/other-words.html'), async (page) => {
        await typeLines(page, linesOf(await readFile(resolve(root, 'tests/transcripts/cubic.on_one_line.in'), 'latin1')));
        assert.equal(await programOutput(page), expected);
      });
    });

    for (const [name, path, text] of [
      ['that is no WebAssembly', '/broken.html', 'Das Programm ließ sich in diesem Browser nicht starten.'],
      ['whose packing is damaged', '/damaged.html', 'Das Programm ließ sich in diesem Browser nicht starten.'],
      ['that traps as it starts', '/trapping.html', 'Das Programm ist mit einem Fehler abgebrochen.'],
    ]) {
      test(`a program ${name} is reported in German in #status, with a new start`, async () => {
        await session(http.url(path), async (page) => {
          await page.waitFor(() => document.getElementById('input').disabled);
          assert.equal(await page.evaluate(() => document.getElementById('status').textContent),
            `${text} Mit „Neu starten“ können Sie es noch einmal versuchen.`);
          assert.equal(await page.evaluate(() => document.getElementById('restart').hidden), false);
          assert.equal(await programOutput(page), '', 'words shown that the program never wrote');
          await page.click('#restart');
          await page.waitFor(() => document.getElementById('restart').hidden === false
            && document.getElementById('status').textContent.includes('versuchen'));
        });
      });
    }

    test('a page whose packed modules are damaged says so in German in #status and reports why', async () => {
      await session(http.url('/damaged-modules.html'), async (page) => {
        await page.waitFor(() => document.readyState === 'complete');
        assert.equal(await page.evaluate(() => document.getElementById('status').textContent),
          'Die Seite ließ sich in diesem Browser nicht starten.');
        assert.equal(await page.evaluate(() => document.getElementById('restart').hidden), true);
        // WebKit's driver listens for errors only once the page is loaded: the others report it.
        if (page.engine !== 'webkit') {
          assert.match((await page.errors()).join('; '), /the packed program is damaged/);
        }
      }, undefined, /the packed program is damaged/);
    });

    test('an error in a packed module is reported with its place and, but in WebKit, its module', async () => {
      await session(http.url('/planted-fault.html'), async (page) => {
        await waitsForInput(page);
        await page.type('1');
        let reported = await page.errors();
        for (let tries = 0; reported.length === 0 && tries < 100; tries++) {
          await new Promise((wait) => setTimeout(wait, 20));
          reported = await page.errors();
        }
        assert.equal(reported.length, 1, reported.join('; '));
        // WebKit names the page for a script the page made, and the place in that script.
        assert.match(reported[0], page.engine === 'webkit'
          ? /planted \(at @http:\S+\/planted-fault\.html:1:\d+\)$/ : /planted.*\(at .*\bpage\.js:1:\d+\)?\)$/);
      }, undefined, /planted/);
    });

    // Firefox logs each SVG its DOMParser cannot parse, the graph's and the squared paper's.
    for (const [channel, sentence, shown, logged, catches] of [
      ['graph', 'Der Graph ließ sich nicht anzeigen.', { graph: false, discussion: true },
        /^XML Parsing Error: not well-formed\n/, 'an SVG that does not parse left unsaid, the graph area empty'],
      ['discussion', 'Die Kurvendiskussion ließ sich nicht anzeigen.', { graph: true, discussion: false },
        null, 'HTML without the discussion left unsaid, the page under the report empty'],
    ]) {
      test(`a ${channel} that cannot be placed is said in #status, and the rest of the run goes on (catches ${catches})`, async () => {
        await session(http.url(`/unplaced-${channel}.html`), async (page) => {
          const seen = () => page.evaluate(() => ({
            status: document.getElementById('status').textContent,
            graph: !document.getElementById('graph-area').hidden && document.querySelector('#graph-box svg#graph') !== null,
            discussion: !document.getElementById('discussion-area').hidden && document.getElementById('discussion') !== null,
          }));
          await typeLines(page, ['0 -3 0 1'], { toTheEnd: false });
          await waitsForInput(page);
          assert.deepEqual(await seen(), { status: `${sentence} Das Programm wartet auf Ihre Eingabe.`, ...shown });
          await typeLines(page, ['']);
          assert.equal(await programOutput(page), consoleProgram('0 -3 0 1\n\n'));
          assert.deepEqual(await seen(), {
            status: `${sentence} Das Programm ist beendet. Mit „Neu starten“ beginnt es von vorn.`, ...shown });
          // A new run's status is its own, until its channels come.
          await page.click('#restart');
          await waitsForInput(page);
          assert.deepEqual(await seen(), { status: 'Das Programm wartet auf Ihre Eingabe.', graph: false, discussion: false });
        }, undefined, logged);
      });
    }

    test('the page speaks German with umlauts; the program keeps its own spelling', async () => {
      // The page's texts are in the page and in its packed modules.
      const texts = pageText + modulesOf(pageText);
      assert.match(texts, /Das Programm läuft\./);
      assert.doesNotMatch(texts, /laeuft/);
      await session(fileUrl, async (page) => {
        await typeLines(page, ['0 -3 0 1', '']);
        assert.match(await programOutput(page), /\nFuer die Wendepunkte gilt::\n/);
      });
    });

    for (const viewport of [{ width: 360, height: 640 }, { width: 1280, height: 800 }]) {
      test(`axe finds no violation at the start, while waiting and after a run, ${viewport.width}x${viewport.height}`, async () => {
        const axe = await readFile(axePath, 'utf8');
        await session(fileUrl, async (page) => {
          const check = async (moment) => {
            const violations = await page.evaluate(async (source) => {
              if (!window.axe) (0, eval)(source);
              const results = await window.axe.run(document, { resultTypes: ['violations'] });
              return results.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target).join(', ')}`);
            }, axe);
            assert.deepEqual(violations, [], `axe ${moment}`);
          };
          await check('at the start');
          await waitsForInput(page);
          await check('while the program waits');
          await typeLines(page, ['0 -3 0 1', '']);
          await check('after a run');
          // The docs' pictures of the page after x³ − 3x: SCREENSHOT on a phone, SCREENSHOT_WIDE
          // on a wide screen.
          const picture = process.env[viewport.width < 400 ? 'SCREENSHOT' : 'SCREENSHOT_WIDE'];
          if (engine === 'chromium' && picture) await page.screenshot(picture);
        }, viewport);
      });
    }

    test('fits a phone-sized screen: no sideways scrolling, an input large enough to tap', async () => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['123456789.123456 -98765.4321 0.000123 1e12', '']);
        await graphShown(page);
        await discussionShown(page);
        const sizes = await page.evaluate(() => ({
          page: document.documentElement.scrollWidth,
          input: document.getElementById('input').getBoundingClientRect().height,
        }));
        assert.ok(sizes.page <= 360, `the page is ${sizes.page} px wide`);
        assert.ok(sizes.input >= 40, `the input is ${sizes.input} px high`);
        // Its long numbers kept together only where they fit a line, in every step: those on
        // the screen and those laid out after the first frame.
        const tooWide = await page.evaluate(() => [...document.querySelectorAll('#discussion .unbroken')]
          .filter((span) => span.getBoundingClientRect().width > span.closest('p, li').clientWidth + 0.5)
          .map((span) => span.textContent));
        assert.deepEqual(tooWide, []);
      }, { width: 360, height: 640 });
    });

    test('rehearses an exercise unseen while the student reads the first question, and runs as before', async () => {
      await session(fileUrl, async (page) => {
        await page.waitFor(() => performance.getEntriesByName('kurve-rehearsed').length === 1);
        const traces = await page.evaluate(() => ({
          shown: document.querySelectorAll('.rehearsal, #discussion, #graph, #graph-paper').length,
          areas: [document.getElementById('graph-area').hidden, document.getElementById('discussion-area').hidden],
          output: document.getElementById('output').textContent,
          status: document.getElementById('status').textContent,
        }));
        const report = consoleProgram('0 -3 0 1\n\n');
        const firstWords = report.slice(0, report.indexOf('Bitte geben Sie a0 ein:\n') + 24);
        assert.deepEqual(traces, { shown: 0, areas: [true, true], output: firstWords,
          status: 'Das Programm wartet auf Ihre Eingabe.' });
        await typeLines(page, ['0 -3 0 1', '']);
        assert.equal(await programOutput(page), report);
      });
    });

    test('says, outside #output, to type a point, and labels the input', async () => {
      await session(fileUrl, async (page) => {
        const hint = await page.evaluate(() => {
          const element = document.getElementById('hint');
          return [element.textContent, element.closest('#output') === null];
        });
        assert.deepEqual(hint, ['Dezimalzahlen mit Punkt eingeben: 1.5, nicht 1,5.', true]);
        const input = await page.evaluate(() => [
          document.getElementById('input').getAttribute('inputmode'),
          document.querySelector('label[for="input"]').textContent,
          document.getElementById('output').getAttribute('aria-live'),
          document.getElementById('status').getAttribute('role'),
        ]);
        assert.deepEqual(input, [null, 'Ihre Eingabe (mit ENTER abschicken)', 'polite', 'status']);
      });
    });

    // A link to a function: the page's address and #a0,a1,a2,a3.
    const echoes = (page) => page.evaluate(() =>
      [...document.querySelectorAll('#output .echo')].map((echo) => echo.textContent));
    const functionLink = (page) => page.evaluate(() => {
      const link = document.getElementById('link');
      return [link.textContent, link.hidden ? null : link.href];
    });

    for (const [from, url] of [['from disk', () => fileUrl], ['from a web server', () => http.url('/kurvendiskussion.html')]]) {
      test(`a link #0,-3,0,1 ${from} types the four lines as a student would, who answers the closing ENTER`, async () => {
        await session(`${url()}#0,-3,0,1`, async (page) => {
          await page.waitFor(() => document.getElementById('output').textContent.endsWith('beenden mit ENTER\n'));
          await waitsForInput(page);
          assert.deepEqual(await echoes(page), ['0\n', '-3\n', '0\n', '1\n']);
          assert.equal(await page.evaluate(() => document.activeElement.id), 'input');
          assert.equal(await page.evaluate(() => document.getElementById('input').disabled), false,
            'the link answered the closing ENTER');
          assert.deepEqual(await functionLink(page), ['Link zu dieser Funktion', `${url()}#0,-3,0,1`]);
          await page.press('Enter');
          await ended(page);
          assert.equal(await programOutput(page), consoleProgram('0\n-3\n0\n1\n\n'));
        });
      });
    }

    test('a link types every form of a number the program reads whole: .5, 3., +0, 1e0', async () => {
      await session(`${fileUrl}#.5,3.,+0,1e0`, async (page) => {
        await page.waitFor(() => document.getElementById('output').textContent.endsWith('beenden mit ENTER\n'));
        assert.deepEqual(await echoes(page), ['.5\n', '3.\n', '+0\n', '1e0\n']);
        await typeLines(page, ['']);
        assert.equal(await programOutput(page), consoleProgram('.5\n3.\n+0\n1e0\n\n'));
      });
    });

    test('the link after a run holds the numbers the program read, and opened on the page it types them', async () => {
      await session(fileUrl, async (page) => {
        assert.deepEqual(await functionLink(page), ['Link zu dieser Funktion', null], 'a link before any report');
        // Spaces and lines as a student types them, and numbers the program reads shorter.
        await typeLines(page, ['', '1.50   -3', '0', '1e0'], { toTheEnd: false });
        await waitsForInput(page);
        const [, href] = await functionLink(page);
        assert.equal(href, `${fileUrl}#1.5,-3,0,1`);
        // Until the page has started again: the lines typed before are four echoes as well.
        await page.click('#link');
        await page.waitFor(() => document.querySelector('#output .echo')?.textContent === '1.5\n'
          && document.querySelectorAll('#output .echo').length === 4
          && document.getElementById('output').textContent.endsWith('beenden mit ENTER\n'));
        assert.deepEqual(await echoes(page), ['1.5\n', '-3\n', '0\n', '1\n']);
        await page.press('Enter');
        await ended(page);
        assert.equal(await programOutput(page), consoleProgram('1.50\n-3\n0\n1e0\n\n'));
        // Opened again, the link to the address already open types it again.
        await page.click('#link');
        await page.waitFor(() => !document.getElementById('input').disabled
          && document.querySelectorAll('#output .echo').length === 4
          && document.getElementById('output').textContent.endsWith('beenden mit ENTER\n'));
        await page.press('Enter');
        await ended(page);
        assert.equal(await programOutput(page), consoleProgram('1.50\n-3\n0\n1e0\n\n'));
        // What is not four numbers links to the function the program read.
        await page.click('#restart');
        await typeLines(page, ['4,5'], { toTheEnd: false });
        await waitsForInput(page);
        assert.equal((await functionLink(page))[1], `${fileUrl}#4,0,0,0`);
      });
    });

    // The discussion placed, as text, and the coefficients it says it is about.
    const discussionRead = (page) => page.evaluate(() => {
      const section = document.querySelector('#discussion-area #discussion');
      return section === null ? null : [section.dataset.coefficients ?? null, section.textContent];
    });

    for (const [line, fragment, catches] of [
      ['1e-7 0 0 1x', '1e-7,0,0,1', 'the six decimals of the graph\'s file name, 0,0,0,1'],
      ['1.23456789 2 3 4x', '1.23456789,2,3,4', 'the six decimals of the graph\'s file name, 1.234568'],
    ]) {
      test(`after "${line}" the link is #${fragment}, and opened it gives the same discussion (catches ${catches})`, async () => {
        await session(fileUrl, async (page) => {
          await typeLines(page, [line], { toTheEnd: false });
          await waitsForInput(page);
          assert.equal((await functionLink(page))[1], `${fileUrl}#${fragment}`);
          const discussion = await discussionRead(page);
          assert.equal(discussion?.[0], fragment);
          await page.click('#link');
          await page.waitFor(() => document.querySelectorAll('#output .echo').length === 4
            && document.getElementById('output').textContent.endsWith('beenden mit ENTER\n'));
          assert.deepEqual(await echoes(page), fragment.split(',').map((number) => `${number}\n`));
          assert.deepEqual(await discussionRead(page), discussion);
          assert.equal((await functionLink(page))[1], `${fileUrl}#${fragment}`);
        });
      });
    }

    test('a run whose coefficients are not all finite shows no link, and none of the run before', async () => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['0 -3 0 1', '']);
        assert.equal((await functionLink(page))[1], `${fileUrl}#0,-3,0,1`);
        await page.click('#restart');
        await typeLines(page, ['1e400 0 0 1'], { toTheEnd: false });
        await waitsForInput(page);
        const discussion = await discussionRead(page);
        assert.ok(discussion !== null && discussion[0] === null && discussion[1].includes('unendlich'), discussion);
        assert.deepEqual(await functionLink(page), ['Link zu dieser Funktion', null]);
      });
    });

    for (const [fragment, why, catches] of [
      ['#1,2', 'Der Link nennt 2 statt vier Zahlen', 'typing the numbers there are'],
      ['#0,-3,0', 'Der Link nennt 3 statt vier Zahlen', 'three numbers typed, the fourth left to the student'],
      ['#0,-3,0,1,', 'Der Link nennt 5 statt vier Zahlen', 'a fifth line left for the closing ENTER'],
      ['#0,abc,0,1', '„abc“ im Link ist keine Zahl', 'typing the numbers before the word'],
      ['#1e,0,0,1', '„1e“ im Link ist keine Zahl', 'a number the program reads only in part'],
      ['#x1,0,0,1', '„x1“ im Link ist keine Zahl', 'a number pattern not anchored at its start'],
      ['#0,%E0%A4,0,1', 'Der Link ist nicht lesbar', 'an exception thrown by a broken escape'],
    ]) {
      test(`a link ${fragment} types nothing and says why; the student types as ever (catches ${catches})`, async () => {
        await session(`${fileUrl}${fragment}`, async (page) => {
          await waitsForInput(page);
          const note = await page.evaluate(() => {
            const element = document.getElementById('link-note');
            return element.hidden ? null : element.textContent;
          });
          assert.ok(note?.startsWith(`${why}: nichts wurde eingegeben.`), note);
          assert.deepEqual(await echoes(page), []);
          await typeLines(page, ['0 -3 0 1', '']);
          assert.equal(await programOutput(page), consoleProgram('0 -3 0 1\n\n'));
        });
      });
    }

    test('a refused link\'s note stays while the student types, and goes with the discussion and with a new run', async () => {
      await session(`${fileUrl}#1,2`, async (page) => {
        const note = () => page.evaluate(() => {
          const element = document.getElementById('link-note');
          return element.hidden ? null : element.textContent.split(':')[0];
        });
        await waitsForInput(page);
        assert.equal(await note(), 'Der Link nennt 2 statt vier Zahlen');
        await typeLines(page, ['0'], { toTheEnd: false });
        await waitsForInput(page);
        assert.equal(await note(), 'Der Link nennt 2 statt vier Zahlen', 'gone before the student has seen a discussion');
        await typeLines(page, ['-3 0 1'], { toTheEnd: false });
        await waitsForInput(page);
        assert.equal(await note(), null, 'beside the discussion of the student\'s own line');
        await typeLines(page, ['']);
        // Refused on the open page after the end: the note stays until "Neu starten".
        await page.evaluate(() => {
          location.hash = '#abc';
        });
        await page.waitFor(() => !document.getElementById('link-note').hidden);
        assert.equal(await note(), 'Der Link nennt 1 statt vier Zahlen');
        await page.click('#restart');
        await waitsForInput(page);
        assert.equal(await note(), null, 'after "Neu starten"');
        // Refused, then a link that types: its run has no note.
        await page.evaluate(() => {
          location.hash = '#1,2,3';
        });
        await page.waitFor(() => !document.getElementById('link-note').hidden);
        await page.evaluate(() => {
          location.hash = '#0,-3,0,1';
        });
        await page.waitFor(() => document.querySelectorAll('#output .echo').length === 4);
        assert.equal(await note(), null, 'in the run of a link that types');
      });
    });

    test('a fragment changed to one that types nothing says why and leaves the run going on', async () => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['0', '-3'], { toTheEnd: false });
        await waitsForInput(page);
        await page.evaluate(() => {
          location.hash = '#1,2';
        });
        await page.waitFor(() => !document.getElementById('link-note').hidden);
        assert.deepEqual(await echoes(page), ['0\n', '-3\n'], 'the run started again');
        await typeLines(page, ['0', '1', '']);
        assert.equal(await programOutput(page), consoleProgram('0\n-3\n0\n1\n\n'));
      });
    });

    test('after a run that cannot be linked no link is shown, nor the link of the run before', async () => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['0 -3 0 1', '']);
        assert.equal((await functionLink(page))[1], `${fileUrl}#0,-3,0,1`);
        await page.click('#restart');
        // a0 = 1e400 is no finite double, and "1x" is no number: nothing a link could type.
        await typeLines(page, ['1e400 0 0 1x'], { toTheEnd: false });
        await page.waitFor(() => document.getElementById('output').textContent.endsWith('beenden mit ENTER\n'));
        await waitsForInput(page);
        assert.deepEqual(await functionLink(page), ['Link zu dieser Funktion', null]);
      });
    });

    // The panel "Darstellung": its five controls, set as a student sets them, a change given.
    const choose = (page, values) => page.evaluate((chosen) => {
      for (const [name, value] of Object.entries(chosen)) {
        const select = document.querySelector(`#notation select[name="${name}"]`);
        select.value = value;
        select.dispatchEvent(new Event('change', { bubbles: true }));
      }
    }, values);
    const panelChoice = (page) => page.evaluate(() =>
      Object.fromEntries([...document.querySelectorAll('#notation select')].map((select) => [select.name, select.value])));
    const discussionHtml = (page) => page.evaluate(() => {
      const copy = document.getElementById('discussion').cloneNode(true);
      for (const span of copy.querySelectorAll('span.unbroken, span.parts')) span.replaceWith(...span.childNodes);
      copy.normalize();
      return copy.outerHTML;
    });
    const asParsed = (page, html) => page.evaluate((text) =>
      new DOMParser().parseFromString(text, 'text/html').getElementById('discussion').outerHTML, html);
    const others = { separator: 'punkt', digits: '6', quadratic: 'abc', division: 'horner', sufficient: 'vzw' };
    const defaults = { separator: 'komma', digits: '2', quadratic: 'pq', division: 'polynomdivision', sufficient: 'f2' };

    test('the panel "Darstellung" opens by keyboard; a change writes the discussion, graph and paper anew as the program does, its data kept', async () => {
      const program = await pageProgram(pagePath);
      await session(http.url('/kurvendiskussion.html'), async (page) => {
        await waitsForInput(page);
        assert.equal(await page.evaluate(() => document.getElementById('notation').open), false, 'closed at first');
        await page.evaluate(() => document.querySelector('#notation summary').focus());
        await page.press('Enter');
        assert.equal(await page.evaluate(() => document.getElementById('notation').open), true, 'opened by ENTER');
        assert.deepEqual(await panelChoice(page), defaults);
        await typeLines(page, ['6 -5 -2 1'], { toTheEnd: false });
        await waitsForInput(page);
        await discussionShown(page);
        const data = () => page.evaluate(() => [...document.querySelectorAll('#discussion [data-x], #graph [data-x]')]
          .map((element) => `${element.dataset.name} ${element.dataset.x} ${element.dataset.y}`).join(';')
          + document.querySelector('#discussion section[data-method]')?.dataset.method);
        const before = await data();
        await choose(page, others);
        await page.waitFor(() => document.getElementById('discussion').textContent.includes('Horner-Schema'));
        const run = await program.run('6 -5 -2 1\n\n', ['--darstellung=punkt,6,abc,horner,vzw']);
        assert.equal(await discussionHtml(page), await asParsed(page, run.discussion), 'the discussion the program writes');
        assert.equal((await savedGraph(page))[1], run.paper, 'the paper saved');
        assert.equal(await page.evaluate(() => new XMLSerializer().serializeToString(document.querySelector('#graph-box svg'))),
          await page.evaluate((text) => new XMLSerializer().serializeToString(new DOMParser().parseFromString(text, 'image/svg+xml').documentElement), run.graph));
        assert.equal(await data(), before, 'data attributes in calculator syntax, data-method polynomdivision');
        assert.equal((await functionLink(page))[1], `${http.url('/kurvendiskussion.html')}#6,-5,-2,1;punkt,6,abc,horner,vzw`);
        // The closing ENTER ends the run the student typed, as ever.
        await typeLines(page, ['']);
        assert.equal(await programOutput(page), consoleProgram('6 -5 -2 1\n\n'));
        // Remembered on the device: opened again, the panel has the choice, and so has the run.
        await page.navigate(http.url('/kurvendiskussion.html'));
        // WebKit's driver collects a page's errors from its opening on: none of a page loaded
        // anew (the others collect them still).
        await page.evaluate(() => {
          window.kurveErrors ??= [];
        });
        await waitsForInput(page);
        assert.deepEqual(await panelChoice(page), others);
        await typeLines(page, ['6 -5 -2 1'], { toTheEnd: false });
        await waitsForInput(page);
        await discussionShown(page);
        assert.equal(await discussionHtml(page), await asParsed(page, run.discussion), 'the remembered choice\'s run');
        await choose(page, defaults);
        await page.waitFor(() => document.getElementById('discussion').textContent.includes('Polynomdivision'));
        assert.equal((await functionLink(page))[1], `${http.url('/kurvendiskussion.html')}#6,-5,-2,1`);
      });
    });

    test('where the device refuses storage, the panel works for the page alone', async () => {
      await session(fileUrl, async (page) => {
        await waitsForInput(page);
        await page.evaluate(() => {
          Object.defineProperty(window, 'localStorage', {
            get() {
              throw new DOMException('refused', 'SecurityError');
            },
          });
        });
        await typeLines(page, ['0 -3 0 1'], { toTheEnd: false });
        await waitsForInput(page);
        await discussionShown(page);
        await choose(page, { separator: 'punkt' });
        await page.waitFor(() => document.getElementById('discussion').textContent.includes('1.73 | 0)'));
      });
    });

    for (const [suffix, choice, note, catches] of [
      [';abc,horner', { ...defaults, quadratic: 'abc', division: 'horner' }, null, 'a valid suffix ignored'],
      [';semikolon', defaults, '„;semikolon“ nach den vier Zahlen nennt keine Darstellung', 'an unknown word taken, or the numbers refused with it'],
      [';abc,pq', defaults, '„;abc,pq“ nach den vier Zahlen nennt keine Darstellung', 'two words of one choice, the later taken'],
      [';punkt,6,abc,horner,vzw,x', defaults, '„;punkt,6,abc,horner,vzw,x“ nach den vier Zahlen nennt keine Darstellung', 'a suffix over 24 characters read'],
      [';', defaults, '„;“ nach den vier Zahlen nennt keine Darstellung', 'an empty suffix taken for the defaults without a note'],
    ]) {
      test(`a link ending on ${suffix} types its four numbers, its choice ${note === null ? 'taken' : 'ignored with a note'} (catches ${catches})`, async () => {
        await session(`${fileUrl}#6,-5,-2,1${encodeURI(suffix)}`, async (page) => {
          await page.waitFor(() => document.querySelectorAll('#output .echo').length === 4
            && document.getElementById('output').textContent.endsWith('beenden mit ENTER\n'));
          assert.deepEqual(await echoes(page), ['6\n', '-5\n', '-2\n', '1\n']);
          assert.deepEqual(await panelChoice(page), choice);
          await discussionShown(page);
          const text = await page.evaluate(() => document.getElementById('discussion').textContent);
          assert.equal(text.includes('Mitternachtsformel'), choice.quadratic === 'abc');
          assert.equal(text.includes('Horner-Schema'), choice.division === 'horner');
        });
        if (note === null) return;
        // Typed into the open page's address: the note stands while the run waits for its
        // closing ENTER.
        await session(fileUrl, async (page) => {
          await waitsForInput(page);
          await page.evaluate((hash) => {
            location.hash = hash;
          }, `#6,-5,-2,1${suffix}`);
          await page.waitFor(() => !document.getElementById('link-note').hidden);
          assert.ok((await page.evaluate(() => document.getElementById('link-note').textContent)).startsWith(note));
          await page.waitFor(() => document.querySelectorAll('#output .echo').length === 4);
        });
      });
    }

    test('a comma or a fraction in the line is warned of beside the input; the line is sent as typed', async () => {
      await session(fileUrl, async (page) => {
        await waitsForInput(page);
        // Each warning shown, with its text, right under the field (the first) or the one
        // before it.
        const warnings = () => page.evaluate(() => {
          let above = document.getElementById('input').getBoundingClientRect().bottom;
          return ['comma', 'fraction'].flatMap((id) => {
            const element = document.getElementById(id);
            const box = element.getBoundingClientRect();
            if (element.hidden || box.height === 0) return [];
            const beside = Math.round(box.top - above) <= 16;
            above = box.bottom;
            return [[id, element.textContent, beside]];
          });
        });
        const comma = ['comma', 'Dezimalzahlen mit Punkt: 4.5 statt 4,5', true];
        const fraction = ['fraction', 'Brüche als Dezimalzahl: 1/3 ≈ 0.333333', true];
        // Any comma or slash, also one that does not stand between two digits; the last line
        // is sent.
        const lines = [
          { line: '4', warned: [], catches: 'a warning for a plain number' },
          { line: '1, 2', warned: [comma], catches: 'a comma warned of only between digits' },
          { line: '1/3', warned: [fraction], catches: 'no warning for a fraction, which reads as its numerator' },
          { line: '/', warned: [fraction], catches: 'a slash warned of only between digits' },
          { line: '4,5/3', warned: [comma, fraction], catches: 'one warning hiding the other' },
          { line: '4,5', warned: [comma], catches: 'the fraction\'s warning staying after the slash is gone' },
        ];
        for (const { line, warned, catches } of lines) {
          await page.fill('#input', '');
          await page.type(line);
          assert.deepEqual(await warnings(), warned, `the line "${line}": ${catches}`);
        }
        await page.press('Enter');
        await page.waitFor(() => document.querySelectorAll('#output .echo').length === 1);
        assert.deepEqual(await warnings(), [], 'the warning stays for the empty field');
        assert.deepEqual(await echoes(page), ['4,5\n']);
        await typeLines(page, ['']);
        assert.equal(await programOutput(page), consoleProgram('4,5\n\n'));
      }, { width: 360, height: 640 });
    });

    // The graph: after the report, under #output, the report's points on the curve; the
    // same bytes as graph_of gives natively (the golden files), saved by the link as well.
    const reportPoints = (text) => [...text.matchAll(/ ([TWH][12]?)\((-?[0-9.]+) \| (-?[0-9.]+)\)\n/g)]
      .map(([, name, x, y]) => ({ name, x, y }));
    const graphPoints = (page) => page.evaluate(() => [...document.querySelectorAll('#graph circle.point')]
      .map((circle) => ({ name: circle.dataset.name, x: circle.dataset.x, y: circle.dataset.y })));
    const savedGraph = (page) => page.evaluate(async () => {
      const link = document.getElementById('download');
      return [link.textContent, (await fetch(link.href)).ok ? await (await fetch(link.href)).text() : null];
    });
    const graphShown = (page) => page.waitFor(() => {
      const area = document.getElementById('graph-area');
      return !area.hidden && area.querySelector('svg#graph') !== null;
    });
    // Shown, and whole: every step laid out, after the first frame laid out those on the screen.
    const discussionShown = (page) => page.waitFor(() => {
      const area = document.getElementById('discussion-area');
      return !area.hidden && area.querySelector('section#discussion') !== null && area.classList.contains('whole');
    });

    // Points and relations broken across two lines, in the report and the discussion, as a
    // phone lays them out: each "Name(x | y)" (or "Name ≈ (x | y)") and each "side = side" (≠, ≈, <, >, →, and
    // "< ≈") of a block, as a range of its text, must lie on one line where it fits one. The
    // block's text is read by wordsOf and rangeOf, the test's own reader of its words (the page
    // reads no prose: the discussion marks its formulas), sent into the page as text.
    const brokenFormulas = (page) => page.evaluate(`(${formulasBrokenInPage})(${wordsOf}, ${rangeOf})`);
    function formulasBrokenInPage(wordsOf, rangeOf) {
      // A point in exact form may break before its digits, "H((2 − √7)/3 | …) ≈ (…)", where
      // the two do not fit one line.
      const patterns = [/[A-Za-z][^\s(|]*(?: [=≈] )?\([^()|]*\|[^()]*\)/g,
        /(?<!\S)(?!\S*\) ≈ \()(?=(\S+ [=≠≈<>→] (?:≈ )?\S+))/g];
      // Whether text fits one line of block, set in its font.
      // Whether a range would fit one line of block, measured as the page measures what it
      // keeps together: its contents, MathML as it is set, in one unbroken span.
      const fits = (block, range) => {
        const probe = document.createElement('span');
        probe.style.whiteSpace = 'nowrap';
        probe.append(range.cloneContents());
        block.append(probe);
        const style = getComputedStyle(block);
        const line = block.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        const width = probe.getBoundingClientRect().width;
        probe.remove();
        return width <= line;
      };
      const broken = [];
      for (const block of [document.getElementById('output')]) {
        // The block's text with each MathML formula one character: one word, as the page
        // reads it (a fraction's digits are no words of their own).
        const { text, pieces } = wordsOf(block);
        // The range of the block's text from start to end, a formula whole or not at all.
        const rangeFrom = (start, end) => rangeOf(pieces, start, end);
        const lines = (range) => [...range.getClientRects()].filter((rect) => rect.width > 0);
        const oneLine = (rects) => rects.every((rect) => rect.top < rects[0].bottom && rect.bottom > rects[0].top);
        const chains = [...text.matchAll(/\S+(?: (?:[=≠≈<>≤≥→] )+\S+)+/g)];
        for (const pattern of patterns) {
          for (const match of text.matchAll(pattern)) {
            const formula = match[1] ?? match[0];
            const end = match.index + formula.length;
            const range = rangeFrom(match.index, end);
            if (oneLine(lines(range)) || !fits(block, range)) continue;
            // A chain of relations too long for a line may go on in the next line before a
            // sign, "… = 3√4318/10" at the start of it, as an exercise book sets it.
            const chain = match[1] === undefined ? undefined
              : chains.find((c) => c.index <= match.index && c.index + c[0].length >= end);
            if (chain !== undefined && !fits(block, rangeFrom(chain.index, chain.index + chain[0].length))) {
              const left = lines(rangeFrom(match.index, match.index + formula.indexOf(' ')));
              const right = lines(rangeFrom(match.index + formula.indexOf(' ') + 1, end));
              // On a later line: below the left side's top, and not after its end.
              const later = right[0].top > Math.min(...left.map((r) => r.top))
                && right[0].left < Math.max(...left.map((r) => r.right));
              if (oneLine(right) && later) continue;
            }
            broken.push(formula);
          }
        }
      }
      return broken;
    }

    // The discussion's formulas (span.m) broken where an exercise book does not break one: a
    // formula that fits its line on more than one, or one that does not broken elsewhere than
    // at a space its marks let break (before a relation, span.r, or a sign, span.s), which
    // would leave "… =" at a line's end, cut a point, an interval or a bracket. Each character
    // is placed by its own box, a MathML formula as one; a formula let break anywhere (class
    // any, a number longer than the line) is left out.
    const brokenDiscussion = (page) => page.evaluate(() => {
      const broken = [];
      for (const formula of document.querySelectorAll('#discussion .m')) {
        if (formula.closest('table') !== null || formula.classList.contains('any')) continue;
        const block = formula.closest('p, li');
        const probe = formula.cloneNode(true);
        probe.className = 'm';
        probe.querySelectorAll('.side').forEach((side) => side.replaceWith(...side.childNodes));
        block.append(probe);
        const fits = probe.getBoundingClientRect().width <= block.clientWidth;
        probe.remove();
        let last = null;
        let space = null;
        const range = document.createRange();
        const visit = (node) => {
          for (const child of node.childNodes) {
            let box = null;
            if (child.localName === 'math') {
              box = child.getBoundingClientRect();
            } else if (child.nodeType === Node.ELEMENT_NODE) {
              visit(child);
              continue;
            }
            for (let i = 0; box !== null ? i < 1 : i < child.data.length; i += 1) {
              if (box === null && child.data[i] === ' ') {
                space ??= child.parentElement.matches('.r, .s') && child.parentElement.parentElement.closest('.m') === formula
                  ? 'mark' : 'plain';
                continue;
              }
              let here = box;
              if (here === null) {
                range.setStart(child, i);
                range.setEnd(child, i + 1);
                here = range.getBoundingClientRect();
              }
              if (here.width > 0 && last !== null && here.top >= last.bottom - 1) {
                if (fits || space !== 'mark') broken.push(`${formula.textContent}: ${fits ? 'fits one line' : 'broken at a plain space'}`);
              }
              if (here.width > 0) last = here;
              space = null;
            }
          }
        };
        visit(formula);
      }
      return [...new Set(broken)];
    });

    test('on a phone a table wider than its box fades out where more of it lies; one that fits does not', async () => {
      // Each table of the discussion: its class, whether it is wider than its box, and the
      // fading edges its mask shows, left and right: the mask's colour at either end.
      const tables = (page) => page.evaluate(() => [...document.querySelectorAll('#discussion table')].map((table) => {
        const style = getComputedStyle(table);
        const mask = style.maskImage || style.webkitMaskImage || '';
        const stops = mask.match(/rgba?\([^)]*\)|transparent/g) ?? [];
        const faded = (stop) => stop === 'transparent' || /rgba\(0, 0, 0, 0\)/.test(stop);
        return [table.className.split(' ')[0], table.scrollWidth > table.clientWidth + 1,
          stops.length > 0 && faded(stops[0]), stops.length > 0 && faded(stops[stops.length - 1])];
      }));
      const cases = [
        { input: '6 -2 -1.5 0.5', shown: [['division', false, false, false], ['sign-chart', true, false, true], ['value-table', false, false, false]],
          catches: 'a sign chart of 412 px in a box of 344 that scrolls without a cue' },
        { input: '0 -3 0 1', shown: [['sign-chart', false, false, false], ['value-table', false, false, false]],
          catches: 'a fading edge on a table that fits' },
        { input: '1 -1 -2 1', shown: [['bisection', false, false, false], ['sign-chart', true, false, true], ['value-table', true, false, true]],
          catches: 'a Wertetabelle of twelve columns that scrolls without a cue' },
      ];
      await session(fileUrl, async (page) => {
        for (const { input, shown, catches } of cases) {
          await page.evaluate(() => performance.clearMarks('kurve-measured'));
          await typeLines(page, [input], { toTheEnd: false });
          await discussionShown(page);
          await page.waitFor(() => performance.getEntriesByName('kurve-measured').length > 0);
          assert.deepEqual(await tables(page), shown, `${input}: ${catches}`);
          await typeLines(page, ['']);
          await page.click('#restart');
        }
        // Scrolled to its end, the wide chart fades out on the left only, and halfway on both.
        await page.evaluate(() => performance.clearMarks('kurve-measured'));
        await typeLines(page, ['6 -2 -1.5 0.5'], { toTheEnd: false });
        await discussionShown(page);
        await page.waitFor(() => performance.getEntriesByName('kurve-measured').length > 0);
        for (const [at, edges] of [[1, [true, false]], [0.5, [true, true]], [0, [false, true]]]) {
          await page.evaluate((share) => {
            const chart = document.querySelector('#discussion table.sign-chart');
            chart.scrollLeft = share * (chart.scrollWidth - chart.clientWidth);
          }, at);
          const wanted = JSON.stringify(['sign-chart', true, ...edges]);
          await page.waitFor((json) => {
            const chart = document.querySelector('#discussion table.sign-chart');
            return JSON.stringify(['sign-chart', true, chart.classList.contains('more-left'), chart.classList.contains('more-right')]) === json;
          }, wanted);
          assert.deepEqual((await tables(page))[1], JSON.parse(wanted), `scrolled to ${at} of its width`);
        }
      }, { width: 360, height: 640 });
    });

    test('on a phone no line breaks inside a point or a formula, in the report and the discussion', async () => {
      // School functions with coefficients of hundredths at most: the wide ones' exact
      // 16-digit numbers beside a relation are left to break where a phone's line cannot hold
      // them, as the engines measure them differently when the page places the text.
      const hundredths = (input) => input.split(' ').every((c) => Math.abs(Number(c) * 100 - Math.round(Number(c) * 100)) < 1e-9);
      const functions = ['0 -3 0 1', '-4 0 3 -1', '0.1 0.2 0.3 0.4', '1.7 -2.3 -0.9 0.4', '0 -12 0 1',
        ...schoolFunctions(16, randomSequence(35)).filter(hundredths)];
      await session(fileUrl, async (page) => {
        const problems = [];
        for (const input of functions) {
          await typeLines(page, [input], { toTheEnd: false });
          await graphShown(page);
          await discussionShown(page);
          await waitsForInput(page);
          for (const formula of await brokenFormulas(page)) problems.push(`${input}: ${formula}`);
          for (const formula of await brokenDiscussion(page)) problems.push(`${input}: ${formula}`);
          await typeLines(page, ['']);
          await page.click('#restart');
        }
        assert.deepEqual(problems, []);
      }, { width: 360, height: 640 });
    });

    test('the graph appears under the report, with the report\'s points on an exact curve', async () => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['0 -3 0 1'], { toTheEnd: false });
        await graphShown(page);
        const report = await programOutput(page);
        // The report's points, marked in the order of x as a textbook lists them.
        const byName = (points) => [...points].sort((a, b) => a.name.localeCompare(b.name));
        assert.deepEqual(byName(await graphPoints(page)), byName(reportPoints(report)));
        assert.deepEqual(await graphPoints(page), [
          { name: 'H2', x: '-1.000000', y: '2.000000' },
          { name: 'T1', x: '1.000000', y: '-2.000000' },
          { name: 'W', x: '0.000000', y: '0.000000' },
        ]);
        const layout = await page.evaluate(() => {
          const svg = document.querySelector('#graph');
          const curve = svg.querySelector('path.curve');
          return {
            outside: svg.closest('#output') === null,
            below: svg.getBoundingClientRect().top >= document.getElementById('output').getBoundingClientRect().bottom,
            role: svg.getAttribute('role'),
            segments: (curve.getAttribute('d').match(/C/g) ?? []).length,
            transforms: svg.querySelectorAll('[transform]').length,
          };
        });
        // Split at T1, H2, W (where N2 and Sy are as well) and N1, N3.
        assert.deepEqual(layout, { outside: true, below: true, role: 'img', segments: 6, transforms: 0 });
        // A new run takes the old graph away.
        await typeLines(page, ['']);
        await page.click('#restart');
        await waitsForInput(page);
        assert.deepEqual(await page.evaluate(() =>
          [document.getElementById('graph-area').hidden, document.querySelector('#graph')]), [true, null]);
      });
    });

    // Whether the engine read the whole curve: null where it did (or where the graph is a
    // note without a curve), else what it read. A path with a number beyond a float an
    // engine refuses and draws up to the error, or not at all, and not every engine logs it.
    const curveUnread = (page) => page.evaluate(() => {
      const curve = document.querySelector('#graph path.curve');
      if (curve === null) return null;
      const written = curve.getAttribute('d').match(/[-+]?[\d.]+(?:e[-+]?\d+)?/g).slice(-2).map(Number);
      let read;
      try {
        const end = curve.getPointAtLength(curve.getTotalLength());
        read = [end.x, end.y];
      } catch (error) {
        return `no end: ${error}`;
      }
      return read.every((value, i) => Math.abs(value - written[i]) < 1) ? null
        : `read to ${read.join(' ')}, written to ${written.join(' ')}`;
    });

    // The hard cases, from the one folder the C++ tests read too.
    const cases = readdirSync(resolve(root, 'tests/cases')).filter((file) => file.endsWith('.in'))
      .map((file) => file.slice(0, -3)).sort();
    test('for every hard case the page shows what graph_of draws and discussion_of writes', async () => {
      assert.ok(cases.length >= 20, `${cases.length} cases`);
      await session(fileUrl, async (page) => {
        // Those of other choices (NAME.settings) are the program's own: web/tests/choices.test.mjs.
        for (const name of cases.filter((name) => !existsSync(resolve(root, `tests/cases/${name}.settings`)))) {
          const input = (await readFile(resolve(root, `tests/cases/${name}.in`), 'latin1')).trimEnd();
          const graph = await readFile(resolve(root, `tests/cases/${name}.svg`), 'utf8');
          const paper = await readFile(resolve(root, `tests/cases/${name}.paper.svg`), 'utf8');
          const discussion = await readFile(resolve(root, `tests/cases/${name}.html`), 'utf8');
          await waitsForInput(page);
          await page.fill('#input', input);
          await page.press('Enter');
          await graphShown(page);
          await discussionShown(page);
          // The link saves the graph on squared paper; the screen shows the other, as parsed.
          const [label, saved] = await savedGraph(page);
          assert.equal(label, 'Graph speichern (SVG)');
          assert.equal(saved, paper, name);
          const [shownGraph, goldenGraph] = await page.evaluate((text) => [
            new XMLSerializer().serializeToString(document.querySelector('#graph-box svg')),
            new XMLSerializer().serializeToString(new DOMParser().parseFromString(text, 'image/svg+xml').documentElement),
          ], graph);
          assert.equal(shownGraph, goldenGraph, name);
          // The discussion as the page holds it, without the spans that keep formulas on one
          // line and the fading edges of a table wider than its box, against the golden file
          // read the same way.
          const [shown, golden] = await page.evaluate((text) => [
            (() => {
              const copy = document.getElementById('discussion').cloneNode(true);
              for (const span of copy.querySelectorAll('span.side')) span.replaceWith(...span.childNodes);
              for (const span of copy.querySelectorAll('.m, .s')) span.classList.remove('parts', 'any', 'on');
              for (const table of copy.querySelectorAll('table')) table.classList.remove('more-left', 'more-right');
              copy.normalize();
              return copy.outerHTML;
            })(),
            new DOMParser().parseFromString(text, 'text/html').getElementById('discussion').outerHTML,
          ], discussion);
          assert.equal(shown, golden, name);
          const words = await page.evaluate(() => document.querySelector('#graph').outerHTML +
            document.getElementById('discussion').textContent);
          assert.doesNotMatch(words, /NaN|Infinity|\binf\b|\bnan\b/, name);
          assert.equal(await curveUnread(page), null, name);
          assert.deepEqual(await page.errors(), [], name);
          await typeLines(page, ['']);
          await page.click('#restart');
        }
      });
    });

    test('every graph, of the hard cases and of 200 school functions, keeps a teacher\'s rules', async () => {
      const program = await pageProgram(pagePath);
      // With −x³ + 3x² − 4, whose T₁ = Sᵧ lies on the y-axis, and x³ − 10⁹x, whose x labels
      // are long; 0.1x³ − 0.6x² + 0.9x, whose T = N₂ is 0 exactly where f in doubles is not;
      // 4x³ − 12x + 1, whose N₂ lies close to W = Sᵧ; 0.5x³ − 1.5x² − 2x + 6 and
      // 2x³ + 3x² − 12x, whose curve runs through numbers of the squared paper.
      const functions = [...cases.map((name) => readFileSync(resolve(root, `tests/cases/${name}.in`), 'latin1').trim()),
        '-4 0 3 -1', '0 -1e9 0 1', '0 0.9 -0.6 0.1', '1 -12 0 4', '6 -2 -1.5 0.5', '0 -12 3 2',
        ...schoolFunctions(200, randomSequence(20261224))];
      await session(fileUrl, async (page) => {
        await waitsForInput(page);
        const problems = [];
        for (const input of functions) {
          const run = await program.run(`${input}\n\n`);
          const zeros = [...run.discussion.matchAll(/class="zero" data-name="(N\d)" data-x="([^"]+)"/g)]
            .map((match) => ({ name: match[1], x: Number(match[2]) }));
          const points = discussionPoints(run.discussion);
          // Placed as the page places it, in the page's own frame and styles, on a phone; the
          // graph on squared paper as it is printed.
          const measured = await page.evaluate(`(() => {
            const box = document.getElementById('graph-box');
            box.innerHTML = ${JSON.stringify(run.graph)};
            document.getElementById('graph-area').hidden = false;
            return (${measureGraph})();
          })()`);
          for (const finding of findings(measured, zeros, points)) problems.push(`${input}: ${finding}`);
          if (!measured.note && measured.fontPixels < 12) {
            problems.push(`${input}: tick text ${measured.fontPixels.toFixed(1)} px`);
          }
          if (!measured.note && measured.subscriptPixels !== null && measured.subscriptPixels < 12) {
            problems.push(`${input}: a name's index ${measured.subscriptPixels.toFixed(1)} px`);
          }
          if (!run.paper.includes('id="graph-paper"')) continue;
          const paper = await page.evaluate(`(() => {
            const box = document.getElementById('paper-box');
            box.style.display = 'block';
            box.innerHTML = ${JSON.stringify(run.paper)};
            const svg = box.querySelector('svg');
            svg.style.width = '100%'; svg.style.height = 'auto';
            return (${measureGraph})('graph-paper');
          })()`);
          for (const finding of findings(paper, zeros, points)) problems.push(`${input} (paper): ${finding}`);
        }
        assert.deepEqual(problems, []);
      }, { width: 360, height: 640 });
    });

    test('on a phone held sideways the input is in view at the first prompt, with the focus', async () => {
      await session(fileUrl, async (page) => {
        await waitsForInput(page);
        const view = await page.evaluate(() => {
          const box = document.getElementById('input').getBoundingClientRect();
          return { focus: document.activeElement.id, top: box.top, bottom: box.bottom, height: window.innerHeight };
        });
        assert.equal(view.focus, 'input');
        assert.ok(view.top >= 0 && view.bottom <= view.height,
          `the input at ${view.top}–${view.bottom} px of ${view.height}`);
      }, { width: 568, height: 320 });
    });

    test('after the last ENTER the graph\'s top comes into view, the focus stays in the input', async () => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['', '', '', '0', '-3', '0', '1'], { toTheEnd: false });
        await graphShown(page);
        await waitsForInput(page);
        const view = await page.evaluate(() => ({
          top: Math.round(document.getElementById('graph-area').getBoundingClientRect().top),
          focus: document.activeElement.id,
        }));
        assert.ok(view.top >= -1 && view.top <= 80, `the graph's top at ${view.top} px`);
        assert.equal(view.focus, 'input');
      }, { width: 360, height: 640 });
    });

    test('the graph says its window in the report\'s digits, and the saved file is named after f', async () => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['0 -3 0 1'], { toTheEnd: false });
        await graphShown(page);
        const graph = await page.evaluate(() => {
          const svg = document.querySelector('#graph');
          return {
            window: ['data-x-min', 'data-x-max', 'data-y-min', 'data-y-max'].map((key) => svg.getAttribute(key)),
            file: document.getElementById('download').getAttribute('download'),
            caption: svg.querySelector('text.caption').textContent,
            title: svg.querySelector('title').textContent,
          };
        });
        assert.deepEqual(graph, {
          window: ['-2.732051', '2.732051', '-4.960000', '4.960000'],
          file: 'kurvendiskussion_0_-3_0_1.svg',
          caption: 'f(x) = x\u00b3 \u2212 3x',
          title: 'Graph von f(x) = x\u00b3 \u2212 3x',
        });
      });
    });

    test('the curve discussion follows the graph: every step in the school\'s order, its data for the page', async () => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['0 -3 0 1'], { toTheEnd: false });
        await discussionShown(page);
        const contract = await page.evaluate(() => {
          const section = document.getElementById('discussion');
          const data = (selector, ...keys) => {
            const element = section.querySelector(selector);
            return element && keys.map((key) => element.getAttribute(key));
          };
          return {
            below: section.getBoundingClientRect().top >= document.getElementById('graph').getBoundingClientRect().bottom,
            heading: section.querySelector('h2').textContent,
            steps: [...section.querySelectorAll('[data-step]')].map((part) => part.dataset.step),
            partHeadings: section.querySelectorAll('[data-step] > h3').length,
            symmetry: data('[data-symmetry]', 'data-symmetry'),
            limits: data('[data-plus-infinity]', 'data-plus-infinity', 'data-minus-infinity'),
            intercept: data('[data-name="Sy"]', 'data-y'),
            zeros: [...section.querySelectorAll('li.zero')].map((zero) =>
              [zero.dataset.name, zero.dataset.x, zero.dataset.multiplicity]),
            points: [...document.querySelectorAll('#graph circle.point')].map((circle) => circle.dataset.name),
          };
        });
        assert.deepEqual(contract, {
          below: true,
          heading: 'Kurvendiskussion',
          steps: discussionSteps(),
          partHeadings: discussionSteps().length,
          symmetry: ['ursprung'],
          limits: ['+inf', '-inf'],
          intercept: ['0.000000'],
          zeros: [['N1', '-1.732051', '1'], ['N2', '0.000000', '1'], ['N3', '1.732051', '1']],
          points: ['H2', 'T1', 'W'],
        });
        // Without a list of zeros, the element that says so.
        await typeLines(page, ['']);
        for (const [input, zeros] of [['0 0 0 0', 'all'], ['1 0 1 0', 'none']]) {
          await page.click('#restart');
          await typeLines(page, [input], { toTheEnd: false });
          await discussionShown(page);
          assert.equal(await page.evaluate(() =>
            document.querySelector('#discussion [data-zeros]').dataset.zeros), zeros, input);
          await typeLines(page, ['']);
        }
      });
    });

    // The solution sheets a teacher prints, each printed as a teacher prints it and read from
    // the PDF (web/tests/print-geometry.mjs): at most two A4 pages, every page after the
    // first beginning a step and the last two, nothing out of its column or the printable
    // area, nothing over something else, the squares of the graph on squared paper 5 mm
    // (±0.05), and no word of the console's transcript. The first from a screen's window too:
    // the layout of the print must not depend on the window it is printed from.
    const sheets = [
      { input: '6 -5 -2 1', catches: 'the p-q line of the zeros measured at the screen\'s width, written over the other column' },
      { input: '0 -12 3 2', catches: 'a line of a step in the right column cut at the paper\'s edge (the Wendetangente, the root of 105)' },
      { input: '-1 3 -3 1', catches: 'the saddle\'s sign chart and square, a step\'s tail alone on page 2' },
      { input: '6 -2 -1.5 0.5', catches: 'a sign chart wider than a column, cut at the column\'s edge' },
      { input: '8.62 -3.6 66.9 0.5', catches: 'a value table wider than the sheet, for which Chromium shrinks the squares (3.9 mm)' },
      { input: '52.9 -1.4 -0.8 3', catches: 'a discussion of trials and halvings too long for two pages at 9 pt' },
      { input: '-2 -2 1 0', catches: 'page 2 begun by the last line of a paragraph, with the Wertetabelle alone after it (Firefox)' },
    ];
    test('printed, the solution sheet is the function, the graph on squared paper and the discussion, two pages at most, nothing cut, crossed or shrunk', async (t) => {
      for (const viewport of [{ width: 360, height: 640 }, { width: 1280, height: 800 }]) {
        await session(fileUrl, async (page) => {
          for (const { input, catches } of viewport.width === 360 ? sheets : sheets.slice(0, 1)) {
            await typeLines(page, [input], { toTheEnd: false });
            await discussionShown(page);
            await markSpanning(page);
            const pdf = await page.pdf();
            if (pdf === null) {
              t.skip(`${engine}'s driver cannot print`);
              return;
            }
            const sheet = readSheet(pdf);
            const where = `${input} from ${viewport.width} px (catches ${catches})`;
            assert.ok(sheet.pages <= 2, `${sheet.pages} pages: ${where}`);
            assert.deepEqual(sheet.faults, [], where);
            assert.ok(sheet.squares.length > 10 && sheet.squares.every((mm) => Math.abs(mm - 5) <= 0.05),
              `squares of ${Math.min(...sheet.squares)}–${Math.max(...sheet.squares)} mm: ${where}`);
            assert.deepEqual(tailsAlone(sheet), [], `a page with a step's tail alone: ${where}`);
            const text = execFileSync('pdftotext', ['-', '-'], { input: pdf }).toString();
            assert.ok(text.includes('Notwendige Bedingung') && !/Bitte geben Sie|Die Parabel: f|gilt::|Bitte Programm beenden/.test(text),
              `the discussion without the console's transcript: ${where}`);
            await page.press('Enter');
            await ended(page);
            await page.click('#restart');
          }
        }, viewport);
      }
    });

    test('"Bericht mitdrucken" adds the report\'s points to the printed sheet as a short box, and only them', async (t) => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['0 -3 0 1'], { toTheEnd: false });
        await discussionShown(page);
        assert.equal(await page.evaluate(() => document.getElementById('report-choice').hidden), false, 'the choice is offered');
        await page.click('#report-print');
        await markSpanning(page);
        const pdf = await page.pdf();
        if (pdf === null) {
          t.skip(`${engine}'s driver cannot print`);
          return;
        }
        const sheet = readSheet(pdf);
        assert.ok(sheet.pages <= 2 && sheet.faults.length === 0, JSON.stringify(sheet.faults));
        const text = execFileSync('pdftotext', ['-', '-'], { input: pdf }).toString().replace(/\s+/g, ' ');
        assert.ok(text.includes('Bericht des Programms (Gleitkommazahlen): Tiefpunkt T1(1.000000 | -2.000000); '
          + 'Hochpunkt H2(-1.000000 | 2.000000); Wendepunkt W(0.000000 | 0.000000)'), text.slice(0, 400));
        assert.ok(!/Bitte geben Sie|Die Parabel: f|gilt::|Bitte Programm beenden/.test(text), 'only the points');
        // While it prints, every id is the document's once, and the printed graph's clip path
        // is its own (the curve clipped to the squares, not by the graph that does not print).
        const ids = await page.evaluate(() => {
          dispatchEvent(new Event('beforeprint'));
          const all = [...document.querySelectorAll('[id]')].map((element) => element.id);
          const figure = document.querySelector('.printed-graph');
          const clipped = [...figure.querySelectorAll('[clip-path]')].map((element) => element.getAttribute('clip-path'))
            .filter((url) => figure.querySelector(url.slice(4, -1)) === null);
          return { twice: all.filter((id, i) => all.indexOf(id) !== i), clipped };
        });
        assert.deepEqual(ids, { twice: [], clipped: [] });
        // Printed and done with, the screen shows no part that only prints.
        await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
        assert.equal(await page.evaluate(() => document.querySelectorAll('.report-points, .printed-graph, .columns, table.part').length), 0);
      });
    });

    const hiddenInPrint = ['#line', '#restart', '#download', '#link', '#help'];
    test('the print style sheet leaves the input, the buttons, the link and the help out', async () => {
      await session(fileUrl, async (page) => {
        const printed = await page.evaluate(() => [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules])
          .filter((rule) => rule.media?.mediaText === 'print').map((rule) => rule.cssText).join(' '));
        assert.deepEqual(hiddenInPrint.filter((id) => !printed.includes(id)), []);
      });
    });

    // The task sheet as written for the discussion shown, after a click on "Aufgabenblatt
    // drucken" (#worksheet) with the print dialog stubbed: whether it was printed alone, its
    // pages' parts in order (a task's label and text, a room's squares and lines of working),
    // the coordinate system against the graph on squared paper.
    const printTaskSheet = (page) => page.evaluate(() => {
      window.print = () => {
        window.printed = { alone: document.body.classList.contains('worksheet'), sheet: document.getElementById('task-sheet').innerHTML };
      };
      document.getElementById('worksheet').click();
      const sheet = document.getElementById('task-sheet');
      const squares = (svg) => parseFloat(svg.getAttribute('height')) / 5;
      const pages = [...sheet.querySelectorAll('.sheet-page')].map((part) => [...part.children].map((child) => {
        if (child.classList.contains('task')) return { label: child.firstChild.textContent, text: child.textContent.slice(child.firstChild.textContent.length) };
        if (child.classList.contains('room')) return { squares: squares(child.firstChild), lines: Number(child.dataset.lines) };
        if (child.classList.contains('paper')) return { table: squares(child) };
        if (child.classList.contains('coordinates')) return { coordinates: true };
        return { [child.localName]: child.textContent };
      }));
      const grid = sheet.querySelector('svg.coordinates');
      const paper = document.querySelector('#paper-box svg#graph-paper');
      const drawn = (svg) => ['width', 'height', 'viewBox', 'data-x-min', 'data-x-max', 'data-y-min', 'data-y-max', 'data-x-square', 'data-y-square']
        .map((name) => svg.getAttribute(name)).concat(['.grid', '.ticks', '.tick-labels', '.axes', '.axis-name', '.caption', '.scale']
          .map((part) => [...svg.querySelectorAll(part)].map((element) => element.outerHTML).join('')));
      const rooms = [...sheet.querySelectorAll('svg.paper')];
      return {
        printed: window.printed.alone && window.printed.sheet === sheet.innerHTML,
        pages,
        sameAsThePaper: grid !== null && JSON.stringify(drawn(grid)) === JSON.stringify(drawn(paper)),
        withoutTheSolution: grid?.querySelectorAll('.curve, circle, .point-name, desc').length === 0
          && !/H2|T1|Hochpunkt|Wendepunkt/.test(grid.textContent) && sheet.querySelectorAll('[id]').length === 0
          // Every number at its own place, none moved or left out where the curve ran.
          && [...grid.querySelectorAll('.tick-labels text')].every((text) =>
            (getComputedStyle(text).display === 'none') === text.classList.contains('moved')),
        // Each room's paper: 180 mm wide in whole squares of 5 mm, its lines 5 mm apart.
        squares: rooms.every((svg) => svg.getAttribute('width') === '180mm' && Number.isInteger(squares(svg))
          && svg.getAttribute('viewBox') === `0 0 180 ${squares(svg) * 5}`
          && svg.querySelector('path').getAttribute('d').split('M').slice(1).length === 37 + squares(svg) + 1),
      };
    });

    // The task sheets a teacher prints: a function whose zeros are found by factoring out x, one
    // by a division after the equation is made whole, one by a division of whole numbers, and a
    // parabola, which has no Wendetangente.
    const tasks = {
      a: 'Geben Sie den Definitionsbereich von f an, untersuchen Sie den Graphen von f auf Symmetrie und beschreiben Sie das Verhalten von f für x → ±∞.',
      b: 'Bestimmen Sie die Schnittpunkte des Graphen mit den Koordinatenachsen.',
      c: 'Bestimmen Sie die ersten drei Ableitungen von f.',
      d: 'Untersuchen Sie den Graphen von f auf Extrempunkte.',
      e: 'Bestimmen Sie die Intervalle, in denen f streng monoton steigt oder fällt.',
      f: 'Untersuchen Sie den Graphen von f auf Wendepunkte.',
      g: 'Bestimmen Sie die Gleichung der Wendetangente.',
      h: 'Geben Sie den Wertebereich von f an.',
    };
    const drawing = (interval) => `Legen Sie eine Wertetabelle an und zeichnen Sie den Graphen von f im Intervall ${interval} in das Koordinatensystem.`;
    const taskSheets = [
      { input: '0 -3 0 1', formula: 'f(x) = x³ − 3x', interval: '[−3; 3]', method: 'ausklammern' },
      { input: '3 -2.5 -1 0.5', formula: 'f(x) = 0,5x³ − x² − 2,5x + 3', interval: '[−3; 4]', method: 'polynomdivision' },
      { input: '6 -5 -2 1', formula: 'f(x) = x³ − 2x² − 5x + 6', interval: '[−3; 4]', method: 'polynomdivision' },
      { input: '4 0 -1 0', formula: 'f(x) = −x² + 4', interval: '[−3; 3]', method: 'pq', parabola: true },
    ];

    test('"Aufgabenblatt drucken" prints the task sheet alone: numbered tasks, room after their working, the coordinate system of the graph', async () => {
      await session(fileUrl, async (page) => {
        const roomsOf = {};
        for (const { input, formula, interval, method, parabola } of taskSheets) {
          await typeLines(page, [input], { toTheEnd: false });
          await discussionShown(page);
          await page.waitFor(() => document.querySelector('#paper-box svg#graph-paper') !== null);
          assert.equal(await page.evaluate(() => document.querySelector('#discussion [data-method]').dataset.method), method);
          const sheet = await printTaskSheet(page);
          const parts = sheet.pages.flat();
          const labelled = parts.filter((part) => part.label !== undefined);
          const asked = Object.entries(tasks).filter(([letter]) => !parabola || letter !== 'g').map(([, text]) => text);
          assert.deepEqual(labelled, [...asked, drawing(interval)].map((text, i) => ({ label: `${'abcdefghi'[i]})`, text })),
            `${input}: the tasks`);
          assert.equal(sheet.pages.length, 2, `${input}: two pages`);
          assert.deepEqual(sheet.pages[0].slice(0, 2), [{ h1: 'Aufgabenblatt: Kurvendiskussion' }, { p: `Gegeben ist die Funktion f mit ${formula}.` }]);
          // Each task but the drawing is followed by its room; the drawing by the value
          // table's paper and the coordinate system, which end the second page.
          parts.slice(2).forEach((part, i, rest) => {
            if (part.label !== undefined && part.label !== labelled.at(-1).label) assert.ok(rest[i + 1].squares >= 2, `${input}: room after ${part.label}`);
          });
          assert.deepEqual(Object.keys(parts.at(-2)), ['table'], `${input}: the value table`);
          assert.ok(parts.at(-2).table >= 3, `${input}: the value table's room`);
          assert.deepEqual(parts.at(-1), { coordinates: true });
          assert.deepEqual([sheet.printed, sheet.sameAsThePaper, sheet.withoutTheSolution, sheet.squares], [true, true, true, true],
            `${input}: printed alone, the coordinate system of the paper's graph without the curve, whole squares`);
          roomsOf[input] = Object.fromEntries(parts.flatMap((part, i) => (part.label !== undefined && parts[i + 1].squares !== undefined
            ? [[part.label, parts[i + 1]]] : [])));
          await typeLines(page, ['']);
          await page.click('#restart');
        }
        // The room follows the working: a division with a p-q line gets far more than the
        // Definitionsbereich, Symmetrie and Verhalten im Unendlichen, more than every other
        // task, and more than the zeros found by factoring out x.
        const rows = [
          { catches: 'rooms of one size', holds: roomsOf['3 -2.5 -1 0.5']['b)'].squares >= 2 * roomsOf['3 -2.5 -1 0.5']['a)'].squares },
          { catches: 'a room after the place of its task, not its working',
            holds: Object.values(roomsOf['6 -5 -2 1']).every((room) => room.squares <= roomsOf['6 -5 -2 1']['b)'].squares) },
          { catches: 'a room that does not grow with its working',
            holds: roomsOf['0 -3 0 1']['b)'].squares < roomsOf['6 -5 -2 1']['b)'].squares },
          { catches: 'a task of one line given more than one of many',
            holds: roomsOf['0 -3 0 1']['h)'].squares <= roomsOf['0 -3 0 1']['d)'].squares },
        ];
        assert.deepEqual(rows.filter((row) => !row.holds).map((row) => row.catches), [], JSON.stringify(roomsOf));
      });
    });

    test('printed, the task sheet is two A4 pages within the margins, filled, with squares of 5 mm, and no solution', async (t) => {
      await session(fileUrl, async (page) => {
        for (const { input } of taskSheets.slice(0, 3)) {
          await typeLines(page, [input], { toTheEnd: false });
          await discussionShown(page);
          await page.waitFor(() => document.querySelector('#paper-box svg#graph-paper') !== null);
          await printTaskSheet(page);
          const pdf = await page.pdf();
          if (pdf === null) {
            t.skip(`${engine}'s driver cannot print`);
            return;
          }
          assert.equal(pdfPages(pdf), 2, `${input}: pages`);
          const margins = printedMargins(pdf, 2);
          assert.deepEqual(margins.filter((side) => side.mm < 13.5), [], `${input}: margins`);
          // No half-empty page: the ink ends within 40 mm of each page's foot.
          assert.deepEqual(margins.filter((side) => side.side === 'bottom' && side.mm > 40), [], `${input}: filled`);
          for (const number of [1, 2]) {
            const { across, down } = squareSizes(pdf, number);
            assert.ok(across.length > 100 && down.length > 100, `${input}, page ${number}: squared paper found`);
            assert.deepEqual([...across, ...down].filter((mm) => Math.abs(mm - 5) > 0.05), [], `${input}, page ${number}: squares of 5 mm`);
          }
          const text = execFileSync('pdftotext', ['-', '-'], { input: pdf }).toString();
          assert.ok(text.includes('Aufgabenblatt: Kurvendiskussion') && !/Bitte Programm beenden|Gerechnet wird exakt|Notwendige Bedingung/.test(text),
            `${input}: the task sheet without the solution`);
          await typeLines(page, ['']);
          await page.click('#restart');
        }
      });
    });

    test('"Lösung drucken" prints the solution as the page prints it, without the task sheet', async (t) => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['0 -3 0 1', '']);
        await discussionShown(page);
        // After a task sheet whose printing did not say it ended (no afterprint).
        await printTaskSheet(page);
        await page.evaluate(() => {
          window.print = () => {
            window.printedAlone = document.body.classList.contains('worksheet');
          };
        });
        await page.click('#solution');
        assert.equal(await page.evaluate(() => window.printedAlone), false, 'the task sheet printed instead');
        const pdf = await page.pdf();
        if (pdf === null) {
          t.skip(`${engine}'s driver cannot print`);
          return;
        }
        assert.ok(pdfPages(pdf) <= 2, 'the function, the graph and the discussion');
        const text = execFileSync('pdftotext', ['-', '-'], { input: pdf }).toString();
        assert.ok(!text.includes('Bitte Programm beenden') && text.includes('Notwendige Bedingung') && !text.includes('Aufgabenblatt'), 'the solution alone');
        // A task sheet printed and done with: printed otherwise, the page is the solution.
        await printTaskSheet(page);
        await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
        assert.ok(pdfPages(await page.pdf()) <= 2, 'the page after a task sheet');
      });
    });

    test('printed and saved, the graph is on squared paper: 5 mm squares, one unit on both axes, numbers along them', async () => {
      await session(fileUrl, async (page) => {
        await typeLines(page, ['0 -3 0 1'], { toTheEnd: false });
        await graphShown(page);
        await page.waitFor(() => document.querySelector('#paper-box svg#graph-paper') !== null);
        const paper = await page.evaluate(() => {
          const svg = document.querySelector('#paper-box svg');
          const [, , width, height] = svg.getAttribute('viewBox').split(' ').map(Number);
          const xs = [...svg.querySelectorAll('g.grid path')].map((path) => path.getAttribute('d'))
            .filter((d) => d.includes('V')).map((d) => Number(d.match(/^M(-?[\d.]+)/)[1]));
          const axisY = Number(svg.querySelector('path.x-axis').getAttribute('d').match(/^M[\d.]+ ([\d.]+)/)[1]);
          const xNumbers = [...svg.querySelectorAll('g.tick-labels text[data-axis="x"]')];
          const shownNumbers = xNumbers.filter((text) => text.getAttribute('display') !== 'none');
          return {
            // mm a unit of the viewBox, and the squares' widths in mm.
            mm: [parseFloat(svg.getAttribute('width')) / width, parseFloat(svg.getAttribute('height')) / height],
            squares: [...new Set(xs.slice(1).map((x, i) => Math.round((x - xs[i]) * 100) / 100))],
            values: [svg.dataset.xSquare, svg.dataset.ySquare],
            // Shown, and at their own places (for the worksheet's coordinate system).
            numbers: shownNumbers.map((text) => text.textContent),
            ownPlaces: xNumbers.filter((text) => !text.classList.contains('moved')).map((text) => text.textContent),
            alongTheAxis: shownNumbers.every((text) => Math.abs(Number(text.getAttribute('y')) - axisY) < 25),
          moved: svg.querySelectorAll('text.moved').length,
            shown: svg.getBoundingClientRect().height,
          };
        });
        assert.deepEqual(paper, {
          mm: [0.25, 0.25],
          squares: [20],
          values: ['0.500000', '0.500000'],
          // −2, which the curve crosses under the axis next to N₁, stands over it.
          numbers: ['\u22122', '\u22121', '1', '2', '0'],
          ownPlaces: ['\u22122', '\u22121', '1', '2', '0'],
          alongTheAxis: true,
          moved: 1,
          shown: 0,
        });
        assert.equal((await savedGraph(page))[1], readFileSync(resolve(root, 'tests/cases/cubic.paper.svg'), 'utf8'));
      });
    });

    // Pastes "0." and n digits 3 as the next line and sends it, and waits until the program
    // has read it (its next prompt shows); returns how many characters the field kept. How
    // long that takes is make bench's figure; how much the program reads at a stretch is
    // counted in reading.test.mjs.
    const paste = (page, n, prompt) => page.evaluate(async (digits, next) => {
      const input = document.getElementById('input');
      const output = document.getElementById('output');
      input.value = `0.${'3'.repeat(digits)}`;
      const kept = input.value.length;  // WebKit's fields hold at most 524,288 characters
      const read = new Promise((done) => {
        const observer = new MutationObserver(() => {
          if (output.textContent.endsWith(next)) {
            observer.disconnect();
            done();
          }
        });
        observer.observe(output, { childList: true, subtree: true, characterData: true });
      });
      input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
      await read;
      return { kept };
    }, n, prompt);

    test('a 10 MB line gives the console program\'s report and a link to the numbers read, and its echo is abbreviated', async () => {
      const digits = 10 * 1000 * 1000;
      await session(fileUrl, async (page) => {
        await waitsForInput(page);
        const { kept } = await paste(page, digits, 'Bitte geben Sie a1 ein:\n');
        await typeLines(page, ['-3', '0', '1', '']);
        // What the field kept of the paste: all of it, but in WebKit, whose text fields hold
        // at most 524,288 characters.
        assert.ok(kept === digits + 2 || (engine === 'webkit' && kept === 524288), `kept ${kept}`);
        const expected = consoleProgram(`0.${'3'.repeat(kept - 2)}\n-3\n0\n1\n\n`);
        assert.equal(await programOutput(page), expected);
        const echo = await page.evaluate(() => document.querySelector('#output .echo').textContent);
        assert.equal(echo, `0.${'3'.repeat(98)} … (eine Zeile von ${kept.toLocaleString('de-DE')} Zeichen)\n`);
        // The link holds the double read, as JavaScript spells it; Firefox refuses an address
        // of more than 1 MiB, so one built from the typed words would hold no function.
        const first = String(Number(`0.${'3'.repeat(kept - 2)}`));
        assert.equal((await functionLink(page))[1], `${fileUrl}#${first},-3,0,1`);
      });
    });

    // The class set: tests/exercises/NAME.in, a request "KIND,COUNT,SEED", and NAME.out, the
    // set's functions as the native program gives them on every machine.
    const goldenSets = readdirSync(resolve(root, 'tests/exercises')).filter((file) => file.endsWith('.in'))
      .map((file) => {
        const read = (ending) => readFileSync(resolve(root, 'tests/exercises', file.replace('.in', ending)), 'utf8').trim();
        return { request: read('.in'), functions: read('.out').split('\n') };
      });
    // Asks the form for the set of a request, and waits for it; its variants' links and the
    // answer key's rows.
    const makeSet = async (page, request) => {
      await page.evaluate((words) => {
        document.getElementById('exercise-panel').open = true;
        const form = document.getElementById('exercises');
        [form.elements.kind.value, form.elements.count.value, form.elements.seed.value] = words.split(',');
        document.getElementById('exercise-set-area').replaceChildren();
        form.querySelector('button').click();
      }, request);
      return shownSet(page);
    };
    const shownSet = (page) => page.waitFor(() => {
      const set = document.querySelector('#exercise-set-area #exercise-set');
      return set !== null && {
        links: [...set.querySelectorAll('ol.variants a.variant')].map((a) => a.href),
        rows: [...set.querySelectorAll('table.answer-key tbody tr')].map((row) =>
          [...row.querySelectorAll('[data-name]')].map((point) => point.dataset.name).join(' ')),
        setLink: document.getElementById('set-link').href,
        note: set.querySelector('.set-note')?.textContent ?? '',
      };
    });

    test('"Aufgaben erzeugen" gives each golden set as the native program does, with its links and answer key', async () => {
      await session(fileUrl, async (page) => {
        await waitsForInput(page);
        for (const { request, functions } of goldenSets) {
          const set = await makeSet(page, request);
          assert.deepEqual(set.links, functions.map((f) => `${fileUrl}#${f}`), request);
          assert.equal(set.setLink, `${fileUrl}#aufgaben=${request}`, `${request}: the set's link`);
          assert.equal(set.rows.length, functions.length, `${request}: a key row a variant`);
          const kind = request.split(',')[0];
          // Every zero, H and T (a parabola's vertex, a saddle point S), and W, named as the discussion names them.
          const named = { sattel: /^N1 S W$/, pq: /^N1 N2 [TH]$/, quadratisch: /^N1 N2 [TH]$/, doppelt: /^N1 N2 (T1 H2|H2 T1) W$/,
            polynomdivision: /^N1 N2 N3 (T1 H2|H2 T1) W$/ }[kind] ?? /^N1 (N2 )?(N3 )?(T1 H2|H2 T1) W$/;
          assert.deepEqual(set.rows.filter((row) => !named.test(row)), [], `${request}: the key's points`);
        }
        assert.equal(await programOutput(page), 'Dieses Programm berechnet die Extrempunkte und die Wendepunkte\nder Parabel: f(x) = a0*x  + a1*x + a2*x*x + a3f*x*x*x\nBitte geben Sie a0 ein:\n',
          'the dialogue touched');
      });
    });

    test("a set's link makes the set, and a variant's link types its function", async () => {
      const { request, functions } = goldenSets.find((set) => set.request.startsWith('sattel'));
      await session(`${fileUrl}#aufgaben=${request}`, async (page) => {
        const set = await shownSet(page);
        assert.deepEqual(set.links, functions.map((f) => `${fileUrl}#${f}`));
        assert.equal(await page.evaluate(() => document.getElementById('link-note').hidden), true, 'the set\'s link refused');
        await page.click('#exercise-set a.variant[data-variant="2"]');
        await page.waitFor((f) => document.querySelector('#discussion')?.dataset.coefficients === f, functions[1]);
        assert.match(await page.evaluate(() => document.querySelector('#discussion [data-step="achsen"]').dataset.method), /^polynomdivision$/);
      });
    });

    test('printed, the set gives a task sheet of two pages a variant, numbered, and the answer key of 30 on one page', async (t) => {
      await session(fileUrl, async (page) => {
        await waitsForInput(page);
        await page.evaluate(() => {
          document.getElementById('exercises').elements.solutions.checked = true;
          window.print = () => {
            window.printed = [...document.body.classList].join(' ');
          };
        });
        await makeSet(page, 'doppelt,3,42');
        await page.click('#print-tasks');
        assert.equal(await page.waitFor(() => window.printed), 'worksheet');
        const titles = await page.evaluate(() => [...document.querySelectorAll('#task-sheet .sheet-page h1')].map((h) => h.textContent));
        assert.deepEqual(titles, [1, 2, 3].map((n) => `Aufgabenblatt ${n}: Kurvendiskussion`));
        const pdf = await page.pdf();
        if (pdf === null) {
          t.skip(`${engine}'s driver cannot print`);
          return;
        }
        assert.equal(pdfPages(pdf), 6, 'two pages a variant');
        assert.deepEqual(printedMargins(pdf, 6).filter((side) => side.mm < 13.5), [], 'the task sheets\' margins');
        const text = execFileSync('pdftotext', ['-', '-'], { input: pdf }).toString();
        assert.ok(!/Notwendige Bedingung|Lösungsschlüssel/.test(text), 'a solution on the task sheets');
        // The solution sheets, one variant a page at least.
        await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
        await page.evaluate(() => { window.printed = undefined; });
        await page.click('#print-solutions');
        assert.equal(await page.waitFor(() => window.printed), 'set-print solutions');
        const solutions = await page.pdf();
        const solved = execFileSync('pdftotext', ['-', '-'], { input: solutions }).toString();
        assert.ok(pdfPages(solutions) >= 3 && [1, 2, 3].every((n) => solved.includes(`Lösung zu Aufgabe ${n}`)) && solved.includes('Notwendige Bedingung'),
          `the solution sheets: ${pdfPages(solutions)} pages`);
        // The answer key of a class of 30 on one page, within the margins.
        await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
        await makeSet(page, 'polynomdivision,30,2024');
        await page.click('#print-key');
        const key = await page.pdf();
        assert.equal(pdfPages(key), 1, 'the answer key of 30');
        assert.deepEqual(printedMargins(key, 1).filter((side) => side.mm < 13.5), [], 'the key\'s margins');
        const keyText = execFileSync('pdftotext', ['-', '-'], { input: key }).toString();
        assert.ok(keyText.includes('Lösungsschlüssel') && keyText.includes('Wendetangente') && !keyText.includes('Bitte geben Sie'), 'the key alone');
        assert.equal(keyText.match(/t\(x\) =/g)?.length, 30, 'a Wendetangente cut off at the page\'s edge');
        // In a point and six decimals the key's points are longer: wrapped, never cut off.
        await page.evaluate(() => {
          window.dispatchEvent(new Event('afterprint'));
          for (const [name, value] of [['separator', 'punkt'], ['digits', '6']]) {
            const select = document.querySelector(`#notation select[name="${name}"]`);
            select.value = value;
            select.dispatchEvent(new Event('change', { bubbles: true }));
          }
        });
        await makeSet(page, 'polynomdivision,30,2024');
        await page.click('#print-key');
        const longer = await page.pdf();
        const longerText = execFileSync('pdftotext', ['-', '-'], { input: longer }).toString();
        assert.ok(pdfPages(longer) <= 2 && longerText.match(/t\(x\) =/g)?.length === 30 && longerText.includes('0.666667'),
          `the key in six decimals: ${pdfPages(longer)} pages, ${longerText.match(/t\(x\) =/g)?.length} tangents`);
      });
    });

    test(`${randomSessions} random sessions print what the console program prints`, async () => {
      const random = randomSequence(20261214);
      await session(fileUrl, async (page) => {
        for (let count = 0; count < randomSessions; count++) {
          const lines = randomSession(random);
          await typeLines(page, lines);
          assert.equal(await programOutput(page), consoleProgram(lines.join('\n') + '\n'), lines.join(' '));
          await page.click('#restart');
        }
      });
    });
  });
}
