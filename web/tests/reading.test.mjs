// How the page's program reads a pasted line of megabytes, counted in work rather than
// timed: the reads it takes, the characters encoded, and how much it reads before it lets
// the page draw and take input. Counts are the same on a busy machine and a quiet one.
import assert from 'node:assert/strict';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { SLICE_BYTES } from '../console.js';
import { pageProgram } from './page-program.mjs';

const root = resolve(import.meta.dirname, '../..');
const program = await pageProgram(resolve(root, process.env.PAGE ?? 'dist/kurvendiskussion.html'));
const READ_BYTES = 64 * 1024;  // the page program's input buffer

// A session whose first answer is "0." and `digits` digits 3.
const pasted = (digits) => program.run(`0.${'3'.repeat(digits)}\n-3\n0\n1\n\n`);

test('a pasted line of 1 MB is read in reads of the whole input buffer', async () => {
  const digits = 1000 * 1000;
  const { output, work } = await pasted(digits);
  assert.match(output, /Die Parabel: f\(x\) = 0\.333333 \+/);
  // Its 16 buffers, and one read for each of the other lines and the closing ENTER.
  const most = Math.ceil((digits + 3) / READ_BYTES) + 5;
  assert.ok(work.reads <= most, `${work.reads} reads, at most ${most} expected`);
});

test('each character of a long line is encoded once', async () => {
  for (const digits of [1000, 1000 * 1000]) {
    const { work } = await pasted(digits);
    const characters = digits + 2 + '-3'.length + '0'.length + '1'.length;
    // A read that ends with a byte or two of room left offers the encoder two characters.
    const most = characters + 2 * work.reads;
    assert.ok(work.encoded <= most, `${digits} digits: ${work.encoded} characters encoded, at most ${most}`);
  }
});

test('a pasted line of 10 MB lets the page in after every MiB it reads', async () => {
  const digits = 10 * 1000 * 1000;
  const { output, work } = await pasted(digits);
  assert.match(output, /Bitte Programm beenden mit ENTER/);
  assert.ok(work.mostBetweenYields <= SLICE_BYTES + READ_BYTES,
    `${work.mostBetweenYields} bytes read at a stretch`);
  assert.ok(work.yields >= Math.floor(digits / (SLICE_BYTES + READ_BYTES)), `${work.yields} times let in`);
});
