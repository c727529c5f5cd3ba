// The page's unpacker against xz, which packs the program: literals, matches near and far,
// repeated distances, other properties, the size written in or an end marker, and damaged
// data refused rather than read wrongly.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { unpack } from '../unpack.js';
import { randomSequence } from './sessions.mjs';

const bytesOf = (text) => new Uint8Array(Buffer.from(text, 'latin1'));
const xz = (bytes, ...options) =>
  new Uint8Array(execFileSync('xz', ['--format=lzma', '-c', ...options], { input: bytes, maxBuffer: 1 << 26 }));
// As make web writes it: the size in the header instead of "unknown".
const sized = (packed, size) => {
  const copy = Uint8Array.from(packed);
  new DataView(copy.buffer).setUint32(5, size, true);
  new DataView(copy.buffer).setUint32(9, 0, true);
  return copy;
};

// Bytes from a small alphabet, so that they pack; seeded, the same in every run.
function randomBytes(length, alphabet, seed) {
  const random = randomSequence(seed);
  return Uint8Array.from({ length }, () => Math.floor(random() * alphabet));
}

// A block and its copy far apart: distances of the slots with direct bits and alignment.
function repeatedApart(distance) {
  const block = randomBytes(1000, 256, 3);
  const bytes = randomBytes(distance + 1000, 256, 5);
  bytes.set(block);
  bytes.set(block, distance);
  return bytes;
}

const samples = [
  ['nothing', new Uint8Array(0)],
  ['one byte', bytesOf('x')],
  ['a line of text', bytesOf('Bitte geben Sie a0 ein:\n')],
  ['a run of one byte, matched onto itself', new Uint8Array(100000).fill(7)],
  ['every byte value', Uint8Array.from({ length: 256 }, (_, i) => i)],
  ['random bytes', randomBytes(70000, 256, 1)],
  ['bytes of a few values', randomBytes(50000, 5, 2)],
  ['text whose words repeat at a few distances', bytesOf('f(x) = x³ − 3x; f′(x) = 3x² − 3; '.repeat(300)
    .replace(/3/g, (_, at) => String(at % 7)))],
  ['a block repeated 32 KiB apart', repeatedApart(32768)],
  ['a block repeated 300 KiB apart', repeatedApart(300 * 1024)],
];

const presets = [
  ['the fastest preset', ['-0']],
  ['the default preset', []],
  ['the best preset, as make web packs', ['-9e']],
  ['other literal and position properties', ['--lzma1=preset=6,lc=0,lp=2,pb=0']],
  ['the most literal context', ['--lzma1=preset=6,lc=4,lp=0,pb=4']],
];

test('unpacks what xz packs, with its end marker and with the size written in', () => {
  for (const [name, bytes] of samples) {
    for (const [preset, options] of presets) {
      const packed = xz(bytes, ...options);
      assert.deepEqual(unpack(packed), bytes, `${name}, ${preset}, end marker`);
      assert.deepEqual(unpack(sized(packed, bytes.length)), bytes, `${name}, ${preset}, sized`);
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
  const bytes = new Uint8Array(program);
  assert.deepEqual(unpack(sized(xz(bytes, '-9e'), bytes.length)), bytes);
});

test('refuses damaged data', () => {
  const line = bytesOf('Bitte geben Sie a0 ein:\n'.repeat(20));
  const packed = sized(xz(line), line.length);
  const header = packed.subarray(0, 13);
  const damaged = [
    ['nothing at all', new Uint8Array(0), 'it ends early'],
    ['cut short', packed.subarray(0, packed.length - 8), 'it ends early'],
    ['properties out of range', Uint8Array.of(225, ...packed.subarray(1)), 'properties are out of range'],
    ['a size over 4 GiB', Uint8Array.of(...packed.subarray(0, 9), 1, 0, 0, 0, ...packed.subarray(13)),
      'over 4 GiB'],
    ['a stream that does not start with 0', Uint8Array.of(...header, 1, ...packed.subarray(14)), 'does not start'],
    // Its first bits say "a match", with nothing written yet.
    ['a match before the start', Uint8Array.of(...header, 0, 0xff, 0xff, 0xff, 0xfe, 0xff, 0xff), 'before the start'],
    ['more than it says', sized(packed, line.length + 100), 'it ends early'],
    ['less than a match', sized(packed, line.length - 1), 'beyond its size'],
  ];
  for (const [name, bytes, reason] of damaged) {
    assert.throws(() => unpack(bytes), new RegExp(`the packed program is damaged: .*${reason}`), name);
  }
});
