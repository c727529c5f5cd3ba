// The built page as a file, before any browser opens it: the program's first words are in
// it, ahead of the program, exactly as the console program writes them.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { consoleProgram } from './sessions.mjs';

const root = resolve(import.meta.dirname, '../..');
const pagePath = resolve(root, process.env.PAGE ?? 'dist/kurvendiskussion.html');

const unescaped = (html) => html.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');

test('the page holds the program\'s words up to its first question, before the program', async () => {
  const page = await readFile(pagePath, 'utf8');
  const [shown, words] = page.match(/<pre id="output"[^>]*>([^<]*)<\/pre>/) ?? [];
  assert.ok(shown, 'no #output in the page');
  const written = consoleProgram('');
  const question = 'Bitte geben Sie a0 ein:\n';
  assert.equal(unescaped(words), written.slice(0, written.indexOf(question) + question.length));
  assert.ok(page.indexOf(shown) < page.indexOf('<script id="program"'), 'the program comes first');
});

// WebKit tells the page's observers what it has parsed only at the end of a script's text:
// what comes between the first words and there delays the first question.
test('little comes between the first words and the end of the first script after them', async () => {
  const page = await readFile(pagePath, 'utf8');
  const wordsEnd = page.indexOf('</pre>');
  const between = page.indexOf('</script>', wordsEnd) - wordsEnd;
  assert.ok(between > 0 && between <= 16 * 1024, `${between} bytes`);
});
