// What the program reads through the console: the UTF-8 of the lines the page sent, however
// small its reads. No page and no program needed: the reads go straight to the console.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Console } from '../console.js';

// Reads everything sent in reads of `size` bytes at most, as the program's fd_read would.
function readAll(lines, size) {
  const console = new Console({ write() {}, channels: { graph() {}, discussion() {} }, waiting() {} });
  console.memory = { buffer: new ArrayBuffer(size + 4) };
  for (const line of lines) console.send(line);
  const bytes = [];
  while (console.lines.length > 0) {
    console.readQueued([{ at: 4, length: size }], 0);
    const taken = new DataView(console.memory.buffer).getUint32(0, true);
    assert.ok(taken > 0, `a read of ${size} bytes took nothing`);
    bytes.push(...new Uint8Array(console.memory.buffer, 4, taken));
  }
  return new TextDecoder('utf-8', { fatal: true }).decode(new Uint8Array(bytes));
}

test('the program reads what was typed, a character outside the BMP split by no read', () => {
  // 😀 is a pair of UTF-16 units and four bytes; ä two bytes, € three.
  const lines = ['1😀2😀😀', 'ä€😀x', '', '-0.5'];
  for (const size of [4, 5, 6, 7, 8, 9, 64]) {
    assert.equal(readAll(lines, size), lines.map((line) => `${line}\n`).join(''), `reads of ${size} bytes`);
  }
});
