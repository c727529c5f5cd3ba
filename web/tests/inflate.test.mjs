// The page's unpacker against zlib, which packs the program: every kind of block, matches
// reaching back the whole window, and damaged data refused rather than read wrongly.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { constants, deflateRawSync, inflateRawSync } from 'node:zlib';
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

// A fixed-code block (RFC 1951, 3.2.6) written by hand: zlib's packer never writes a match
// that reaches back to the stream's first byte, but any other packer may.
function fixedBlock(items) {
  const bytes = [];
  let bit = 0;
  const put = (value, count) => {  // least significant bit first
    for (let i = 0; i < count; i++, bit++) {
      if (bit % 8 === 0) bytes.push(0);
      bytes[bytes.length - 1] |= ((value >> i) & 1) << (bit % 8);
    }
  };
  const code = (value, length) => {  // Huffman codes go most significant bit first
    for (let i = length - 1; i >= 0; i--) put((value >> i) & 1, 1);
  };
  const symbol = (s) => {
    if (s < 144) code(0x30 + s, 8);
    else if (s < 256) code(0x190 + s - 144, 9);
    else if (s < 280) code(s - 256, 7);
    else code(0xc0 + s - 280, 8);
  };
  // [symbol, extra bits], from a table of bases and their extra bits
  const coded = (value, bases, extras) => {
    const i = bases.findLastIndex((base) => base <= value);
    return [i, value - bases[i], extras[i]];
  };
  const lengthBases = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59,
    67, 83, 99, 115, 131, 163, 195, 227, 258];
  const lengthExtras = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
  const distanceBases = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385,
    513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
  const distanceExtras = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10,
    11, 11, 12, 12, 13, 13];
  put(1, 1);  // the last block
  put(1, 2);  // of fixed codes
  for (const item of items) {
    if (typeof item === 'number') {
      symbol(item);
      continue;
    }
    const [l, lExtra, lBits] = coded(item.length, lengthBases, lengthExtras);
    symbol(257 + l);
    put(lExtra, lBits);
    const [d, dExtra, dBits] = coded(item.distance, distanceBases, distanceExtras);
    code(d, 5);
    put(dExtra, dBits);
  }
  symbol(256);
  return Uint8Array.from(bytes);
}

test('unpacks matches that reach back to the first byte, up to the largest distance', () => {
  const abc = bytesOf('abc');
  const window = randomBytes(32768, 256, 4);
  const cases = [
    ['three bytes, then all three again', [...abc, { length: 3, distance: 3 }],
      bytesOf('abcabc')],
    ['32 KiB, then 258 bytes from its start', [...window, { length: 258, distance: 32768 }],
      Uint8Array.of(...window, ...window.subarray(0, 258))],
  ];
  for (const [name, items, bytes] of cases) {
    const packed = fixedBlock(items);
    assert.deepEqual(new Uint8Array(inflateRawSync(packed)), bytes, `${name}: zlib`);
    assert.deepEqual(inflate(packed), bytes, name);
  }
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
