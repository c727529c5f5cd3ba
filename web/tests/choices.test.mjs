// The hard cases of other choices (tests/cases/NAME.settings, the program's argument): the
// page's program, given that argument as the page gives it (console.js's args), writes the
// graph, the paper and the discussion that graph_of and discussion_of wrote, byte for byte.
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { pageProgram } from './page-program.mjs';

const root = resolve(import.meta.dirname, '../..');
const pagePath = resolve(root, process.env.PAGE ?? 'dist/kurvendiskussion.html');
const folder = resolve(root, 'tests/cases');

test('the page\'s program writes the goldens of every other choice, given its argument', async () => {
  const names = readdirSync(folder).filter((file) => file.endsWith('.settings')).map((file) => file.slice(0, -9));
  assert.ok(names.length >= 12, `${names.length} cases of other choices`);
  const program = await pageProgram(pagePath);
  for (const name of names) {
    assert.ok(existsSync(resolve(folder, `${name}.in`)), `${name}.in`);
    const argument = readFileSync(resolve(folder, `${name}.settings`), 'utf8').split('\n')[0];
    const input = readFileSync(resolve(folder, `${name}.in`), 'latin1').trimEnd();
    const run = await program.run(`${input}\n\n`, [argument]);
    assert.equal(run.discussion, readFileSync(resolve(folder, `${name}.html`), 'utf8'), name);
    assert.equal(run.graph, readFileSync(resolve(folder, `${name}.svg`), 'utf8'), name);
    assert.equal(run.paper, readFileSync(resolve(folder, `${name}.paper.svg`), 'utf8'), name);
  }
});
