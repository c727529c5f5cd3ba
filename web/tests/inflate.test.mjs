// The page's unpacker against zlib, which packs the program: every kind of block, matches
// reaching back the whole window, and damaged data refused rather than read wrongly.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { constants, deflateRawSync } from 'node:zlib';
import { inflate } from '../inflate.js';
import { randomSequence } from './sessions.mjs';

const bytesOf = (text) => new Uint8Array(Buffer.from(text, 'latin1'));

// Bytes from a small alphabet, so that they pack; seeded, the same in every run.
function randomBytes(length, alphabet, seed) {
  const random = randomSequence(seed);
  return Uint8Array.from({ length }, () => Math.floor(random() * alphabet));
}

const samples = [
  ['nothing', new Uint8Array(0)],
  ['one byte', bytesOf('x')],
  ['a line of text', bytesOf('Bitte geben Sie a0 ein:\n')],
  ['a run of one byte, matched onto itself', new Uint8Array(100000).fill(7)],
  ['every byte value', Uint8Array.from({ length: 256 }, (_, i) => i)],
  ['random bytes, stored as they are', randomBytes(70000, 256, 1)],
  ['bytes of a few values', randomBytes(50000, 5, 2)],
  ['a block repeated 32 KiB apart', (() => {
    const block = randomBytes(1000, 256, 3);
    const bytes = new Uint8Array(32768 + 1000);
    bytes.set(block);
    bytes.set(block, 32768);
    return bytes;
  })()],
];

const strategies = [
  ['stored', { level: 0 }],
  ['fixed codes', { strategy: constants.Z_FIXED }],
  ['dynamic codes', { level: 9 }],
  ['in small blocks', { level: 9, memLevel: 1 }],
];

test('unpacks what zlib packs, in every kind of block', () => {
  for (const [name, bytes] of samples) {
    for (const [kind, options] of strategies) {
      assert.deepEqual(inflate(deflateRawSync(bytes, options)), bytes, `${name}, ${kind}`);
    }
  }
});

test('unpacks the program itself', async (t) => {
  const path = resolve(import.meta.dirname, '../../build/web/kurvendiskussion.wasm');
  const program = await readFile(path).catch(() => null);
  if (program === null) {
    t.skip(`${path} is not built (make web builds it)`);
    return;
  }
  assert.deepEqual(inflate(deflateRawSync(program, { level: 9 })), new Uint8Array(program));
});

test('refuses damaged data', () => {
  const packed = deflateRawSync(bytesOf('Bitte geben Sie a0 ein:\n'.repeat(20)), { level: 9 });
  const stored = deflateRawSync(bytesOf('abc'), { level: 0 });
  const damaged = [
    ['nothing at all', new Uint8Array(0), 'it ends early'],
    ['cut short', packed.subarray(0, packed.length - 2), 'it ends early'],
    ['a block of the unknown type 3', Uint8Array.of(0b111), 'a block of unknown type'],
    ['a stored length whose complement disagrees',
      Uint8Array.of(...stored.subarray(0, 3), 0, ...stored.subarray(4)), 'complement disagree'],
    // A fixed block whose first code is a match: distance 1 with nothing written yet.
    ['a match before the start', Uint8Array.of(0b00000011, 0b00000010, 0, 0), 'a distance before the start'],
    ['no DEFLATE at all', bytesOf('no WebAssembly here'), 'a block of unknown type'],
  ];
  for (const [name, bytes, reason] of damaged) {
    assert.throws(() => inflate(bytes), new RegExp(`the packed program is damaged: .*${reason}`), name);
  }
});
