// The packed program's text: every length and byte value back as it was, only characters an
// HTML parser keeps as they are, and a text that is not the program's refused.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { decode125, encode125 } from '../text125.js';
import { randomSequence } from './sessions.mjs';

test('gives back bytes of every length, every value, as they were', () => {
  const random = randomSequence(7);
  for (let length = 0; length <= 40; length++) {
    for (const bytes of [
      Uint8Array.from({ length }, () => Math.floor(random() * 256)),
      new Uint8Array(length).fill(255),
      new Uint8Array(length),
    ]) {
      const text = encode125(bytes);
      const codes = [...text].map((c) => c.charCodeAt(0));
      assert.ok(codes.every((code) => code > 0 && code < 128 && code !== 13 && code !== 60),
        `${length} bytes: one-byte characters, no NUL, CR or "<"`);
      assert.deepEqual(decode125(text), bytes, `${length} bytes`);
    }
  }
});

test('refuses a text that is not the program', () => {
  const text = encode125(Uint8Array.from({ length: 26 }, (_, i) => i * 9));
  const cases = [
    ['one character more', `${text}A`, 'cut short'],
    ['a line end made CR', `\r${text.slice(1)}`, 'outside its digits'],
    ['a letter outside ASCII', `é${text.slice(1)}`, 'outside its digits'],
    ['fifteen digits above 256¹³', '\x7f'.repeat(15), 'out of range'],
  ];
  for (const [name, damaged, reason] of cases) {
    assert.throws(() => decode125(damaged), new RegExp(`damaged: .*${reason}`), name);
  }
});
