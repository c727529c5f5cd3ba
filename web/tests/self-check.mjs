// The mode "Selbst rechnen" in one engine (each *.test.mjs here runs it): opened by the
// address, the sheet of tasks instead of the graph and the solution, answers checked on
// ENTER and by the button with the program's verdict and hint, one step's solution shown
// alone, the whole solution at the end, the row of keys on a phone, and print. The time of
// each check is written to SELF_CHECK_TIMES (a file) when set, never compared.
//
//   PAGE=dist/kurvendiskussion.html xvfb-run -a node --test web/tests/chromium.test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launch } from './browsers.mjs';

const root = resolve(import.meta.dirname, '../..');
const pagePath = resolve(root, process.env.PAGE ?? 'dist/kurvendiskussion.html');

export const FIELDS = ['zeros', 'sy', 'f1', 'f2', 'f3', 'extrema', 'saddle', 'increasing',
  'decreasing', 'w', 'tangent', 'curvature', 'range'];

// A field's answer and what the page must show beside it, for x³ − 3x; `by` how it is sent.
const ANSWERS = [
  { catches: 'ENTER not checking', field: 'f1', answer: '3x^2 - 3', by: 'enter', verdict: 'right', sentence: 'Richtig.', hint: '' },
  { catches: 'the button not checking', field: 'zeros', answer: '−1,73; 0; 1,73', by: 'button', verdict: 'rounded', sentence: 'Richtig gerundet.', hint: '' },
  { catches: 'a hint not shown for a wrong answer', field: 'extrema', answer: 'H(−1 | 0); T(1 | −2)', by: 'enter', verdict: 'wrong',
    sentence: 'Bei „H(−1 | 0)“ stimmt die x-Koordinate, die y-Koordinate nicht.', hint: 'Tipp: Setze x in f ein, nicht in f′.' },
  { catches: 'a missing part not said', field: 'increasing', answer: 'x > 1', by: 'enter', verdict: 'incomplete',
    sentence: 'Ein Intervall fehlt.', hint: 'Tipp: Die Grenzen sind die Stellen, an denen f′ das Vorzeichen wechselt.' },
  { catches: 'an unreadable answer not said where', field: 'sy', answer: '2/', by: 'enter', verdict: 'unreadable',
    sentence: 'Nach „2/“ fehlt der Nenner.', hint: '' },
];

export function selfCheckTests(engine) {
  describe(`${engine}: Selbst rechnen`, () => {
    let browser;
    const url = `${pathToFileURL(pagePath).href}?selbst#0,-3,0,1`;

    before(async () => {
      browser = await launch(engine);
    });
    after(async () => {
      await browser?.close();
    });

    // The page opened in the mode for x³ − 3x (or the function of fragment), the closing
    // ENTER not yet given.
    async function opened(viewport, fragment = '#0,-3,0,1') {
      const page = await browser.open(url.replace('#0,-3,0,1', fragment), viewport);
      await page.waitFor(() => document.querySelectorAll('#self-check-sheet input[data-check]').length > 0);
      return page;
    }

    async function checked(page, { field, answer, by }) {
      await page.fill(`input[data-check="${field}"]`, answer);
      if (by === 'enter') await page.press('Enter');
      else await page.click(`#check-${field} + button.check`);
      await page.waitFor((name) => document.querySelector(`input[data-check="${name}"]`)
        .closest('.field').querySelector('[data-verdict]').dataset.verdict !== '', field);
      return page.evaluate((name) => {
        const box = document.querySelector(`input[data-check="${name}"]`).closest('.field');
        const verdict = box.querySelector('[data-verdict]');
        const hint = box.querySelector('.check-hint');
        return { verdict: verdict.dataset.verdict, sentence: verdict.textContent, hint: hint.hidden ? '' : hint.textContent };
      }, field);
    }

    test('opened from ?selbst: the report and the tasks, every field, no graph and no solution', async () => {
      const page = await opened();
      try {
        const shown = await page.evaluate(() => {
          const seen = (id) => {
            const box = document.getElementById(id).getBoundingClientRect();
            return box.height > 0 && getComputedStyle(document.getElementById(id)).visibility !== 'hidden';
          };
          return {
            on: document.getElementById('self-check').checked,
            graph: seen('graph-area'),
            discussion: seen('discussion-area'),
            report: document.getElementById('output').textContent.includes('Tiefpunkt'),
            fields: [...document.querySelectorAll('#self-check-sheet input[data-check]')].map((input) => input.dataset.check),
            typedAsIs: [...document.querySelectorAll('#self-check-sheet input[data-check]')].every((input) =>
              input.getAttribute('autocorrect') === 'off' && input.getAttribute('autocapitalize') === 'off' && !input.spellcheck),
            verdicts: document.querySelectorAll('#self-check-sheet [data-verdict]').length,
            function: document.querySelector('#self-check-sheet .function')?.textContent,
            link: document.getElementById('link').href,
          };
        });
        assert.equal(shown.on, true);
        assert.equal(shown.graph, false, 'the graph shows');
        assert.equal(shown.discussion, false, 'the solution shows');
        assert.equal(shown.report, true);
        assert.deepEqual(shown.fields, FIELDS);
        assert.equal(shown.typedAsIs, true, 'a phone\'s keyboard corrects or capitalizes what the student types');
        assert.equal(shown.verdicts, FIELDS.length);
        assert.equal(shown.function, 'f(x) = x³ − 3x');
        assert.match(shown.link, /\?selbst#0,-3,0,1$/, 'the link to the function leaves the mode out');
        assert.deepEqual(await page.errors(), []);
      } finally {
        await page.close();
      }
    });

    test('each answer checked with its verdict, sentence and hint', async () => {
      const page = await opened();
      try {
        for (const row of ANSWERS) {
          const shown = await checked(page, row);
          assert.deepEqual(shown, { verdict: row.verdict, sentence: row.sentence, hint: row.hint }, row.catches);
        }
        const times = await page.evaluate(() => performance.getEntriesByName('kurve-check').map((entry) => entry.duration));
        assert.equal(times.length, ANSWERS.length);
        if (process.env.SELF_CHECK_TIMES) {
          appendFileSync(process.env.SELF_CHECK_TIMES, `${engine} ${times.map((t) => t.toFixed(1)).join(' ')}\n`);
        }
        assert.deepEqual(await page.errors(), []);
      } finally {
        await page.close();
      }
    });

    test('one step\'s solution shown alone, then the whole solution ends the mode', async () => {
      const page = await opened();
      try {
        await page.click('section.task[data-step="ableitungen"] button.reveal');
        const revealed = await page.evaluate(() => [...document.querySelectorAll('#self-check-sheet .model')]
          .map((model) => [model.closest('.task').dataset.step, model.hidden ? '' : model.textContent.trim()]));
        for (const [step, text] of revealed) {
          if (step === 'ableitungen') assert.match(text, /f′\(x\) = 3x² − 3/);
          else assert.equal(text, '', `the step ${step} shown too`);
        }
        await page.click('#whole-solution');
        const after = await page.evaluate(() => ({
          on: document.getElementById('self-check').checked,
          mode: document.body.classList.contains('self-check'),
          sheet: document.getElementById('self-check-sheet').hidden,
          discussion: document.getElementById('discussion-area').getBoundingClientRect().height > 0,
          link: document.getElementById('link').href,
        }));
        assert.deepEqual({ ...after, link: after.link.includes('?selbst') },
          { on: false, mode: false, sheet: true, discussion: true, link: false });
        assert.deepEqual(await page.errors(), []);
      } finally {
        await page.close();
      }
    });

    test('another choice in Darstellung keeps the answers and the step shown, its hint in the choice', async () => {
      const page = await opened(undefined, '#6,-2,-1.5,0.5');
      const separator = (value) => page.evaluate((chosen) => {
        const select = document.querySelector('#notation select[name="separator"]');
        select.value = chosen;
        select.dispatchEvent(new Event('change', { bubbles: true }));
      }, value);
      try {
        const row = { field: 'f1', answer: '1,5x^2 - 1,5x - 2', by: 'enter' };
        const wrong = { verdict: 'wrong', sentence: 'Der Summand mit x stimmt nicht.' };
        assert.deepEqual(await checked(page, row), { ...wrong, hint: 'Tipp: Prüfe die Ableitung von −1,5x².' },
          'the hint with the point beside a solution with the comma');
        await page.click('section.task[data-step="ableitungen"] button.reveal');
        await separator('punkt');
        await page.waitFor(() => document.getElementById('check-f1')?.closest('.field').querySelector('.check-hint').textContent.includes('1.5'));
        const after = await page.evaluate(() => ({
          value: document.getElementById('check-f1').value,
          verdict: document.getElementById('check-f1').closest('.field').querySelector('[data-verdict]').dataset.verdict,
          hint: document.getElementById('check-f1').closest('.field').querySelector('.check-hint').textContent,
          model: document.querySelector('section.task[data-step="ableitungen"] .model').textContent.trim(),
        }));
        assert.deepEqual(after, { value: row.answer, verdict: 'wrong', hint: 'Tipp: Prüfe die Ableitung von −1.5x².',
          model: after.model.includes('f′(x) = 1.5x² − 3x − 2') ? after.model : 'the step not shown in the new choice' });
        await page.click('#check-f1');
        await page.click('#self-check-sheet .keys button:nth-child(2)');
        assert.equal(await page.evaluate(() => document.getElementById('check-f1').value), `${row.answer}²`,
          'the keys type into a field of the sheet before');
        await separator('komma');
        assert.deepEqual(await page.errors(), []);
      } finally {
        await page.close();
      }
    });

    test('on a 360 px phone: nothing wider than the screen, the keys type into the field', async () => {
      const page = await opened({ width: 360, height: 640 });
      try {
        await page.fill('input[data-check="zeros"]', '0; ');
        for (const key of ['±', '√']) await page.click(`#self-check-sheet .keys button:nth-child(${['√', '²', '·', '±'].indexOf(key) + 1})`);
        await page.type('3');
        const state = await page.evaluate(() => ({
          value: document.querySelector('input[data-check="zeros"]').value,
          focused: document.activeElement?.dataset?.check,
          width: document.documentElement.scrollWidth,
          rows: new Set([...document.querySelectorAll('#self-check-sheet .keys button')].map((key) => key.offsetTop)).size,
        }));
        assert.deepEqual({ ...state, width: state.width <= 360 }, { value: '0; ±√3', focused: 'zeros', width: true, rows: 1 },
          'the keys in two rows take a third of what a phone shows above its keyboard');
        assert.equal((await checked(page, { field: 'zeros', answer: '0; ±√3', by: 'button' })).verdict, 'right');
      } finally {
        await page.close();
      }
    });

    if (engine !== 'webkit') {
      test('printed: the answers with their verdicts, not the solution', async () => {
        const page = await opened();
        try {
          await checked(page, ANSWERS[2]);
          const folder = mkdtempSync(join(tmpdir(), 'self-check-'));
          writeFileSync(join(folder, 'page.pdf'), Buffer.from(await page.pdf()));
          const text = execFileSync('pdftotext', ['-layout', join(folder, 'page.pdf'), '-'], { encoding: 'utf8' });
          assert.match(text, /Selbst rechnen/);
          assert.match(text, /H\(−1 \| 0\); T\(1 \| −2\)/, 'the answer printed');
          assert.match(text, /stimmt die x-Koordinate, die y-Koordinate nicht/, 'the verdict printed');
          assert.doesNotMatch(text, /Notwendige Bedingung/, 'the solution printed');
        } finally {
          await page.close();
        }
      });
    }
  });
}
