// Unpacks the program as make web packs it into the page: LZMA as `xz --format=lzma` writes
// it (a 13-byte header: the properties lc, lp and pb in one byte, the dictionary's size, the
// unpacked size or all ones for "ends with a marker"; then the range-coded stream). LZMA
// packs the program an eighth smaller than DEFLATE at its best, and its unpacker is smaller
// than DEFLATE's. Synchronous, and in the page itself: older iPads have no unpacker of their
// own, and the browsers' only answers later (it streams).

class DamagedError extends Error {
  constructor(what) {
    super(`the packed program is damaged: ${what}`);
  }
}

// Every probability starts at one half, in units of 2⁻¹¹.
const probabilities = (count) => new Uint16Array(count).fill(1024);

// The bytes of packed (a Uint8Array).
export function unpack(packed) {
  if (packed.length < 18) throw new DamagedError('it ends early');
  let properties = packed[0];
  if (properties >= 9 * 5 * 5) throw new DamagedError('its properties are out of range');
  const lc = properties % 9;
  properties = Math.floor(properties / 9);
  const lp = properties % 5;
  const pb = Math.floor(properties / 5);
  const word = (at) => packed[at] + packed[at + 1] * 256 + packed[at + 2] * 65536 + packed[at + 3] * 16777216;
  const sizeLow = word(5);
  const sizeHigh = word(9);
  const marked = sizeLow === 0xffffffff && sizeHigh === 0xffffffff;
  if (!marked && sizeHigh !== 0) throw new DamagedError('it claims over 4 GiB');
  let out = new Uint8Array(marked ? 1 << 16 : sizeLow);
  let pos = 0;

  // The range decoder: range and code stay below 2³², as plain numbers.
  let at = 13;
  const next = () => {
    if (at >= packed.length) throw new DamagedError('it ends early');
    return packed[at++];
  };
  if (next() !== 0) throw new DamagedError('its stream does not start with 0');
  let range = 0xffffffff;
  let code = 0;
  for (let i = 0; i < 4; i++) code = code * 256 + next();
  if (code === range) throw new DamagedError('its stream starts out of range');
  const bit = (probs, i) => {
    const p = probs[i];
    const bound = (range >>> 11) * p;
    let b = 0;
    if (code < bound) {
      range = bound;
      probs[i] = p + ((2048 - p) >>> 5);
    } else {
      range -= bound;
      code -= bound;
      probs[i] = p - (p >>> 5);
      b = 1;
    }
    if (range < 16777216) {
      range *= 256;
      code = code * 256 + next();
    }
    return b;
  };
  // Bits of equal probability, the highest first.
  const directBits = (count) => {
    let result = 0;
    for (; count > 0; count--) {
      range = range >>> 1;
      let b = 0;
      if (code >= range) {
        code -= range;
        b = 1;
      }
      result = result * 2 + b;
      if (range < 16777216) {
        range *= 256;
        code = code * 256 + next();
      }
    }
    return result;
  };
  // A number of `count` bits by a binary tree of probabilities from probs[base + 1] on, the
  // highest bit first, or with reverse the lowest first.
  const tree = (probs, base, count) => {
    let m = 1;
    for (let i = 0; i < count; i++) m = (m << 1) | bit(probs, base + m);
    return m - (1 << count);
  };
  const reverse = (probs, base, count) => {
    let m = 1;
    let result = 0;
    for (let i = 0; i < count; i++) {
      const b = bit(probs, base + m);
      m = (m << 1) | b;
      result |= b << i;
    }
    return result;
  };

  // A match's length less 2: a choice, then 8 short lengths for each position state, 8
  // middle ones, or 256 long ones.
  const lengthProbs = () => probabilities(2 + 16 * 8 * 2 + 256);
  const length = (probs, posState) => {
    if (bit(probs, 0) === 0) return tree(probs, 2 + posState * 8, 3);
    if (bit(probs, 1) === 0) return 8 + tree(probs, 130 + posState * 8, 3);
    return 16 + tree(probs, 258, 8);
  };
  const matchLength = lengthProbs();
  const repLength = lengthProbs();
  const isMatch = probabilities(12 * 16);
  const isRep = probabilities(12);
  const isRepG0 = probabilities(12);
  const isRepG1 = probabilities(12);
  const isRepG2 = probabilities(12);
  const isRep0Long = probabilities(12 * 16);
  const literals = probabilities(0x300 << (lc + lp));
  const slots = probabilities(4 * 64);
  const distances = probabilities(115);
  const align = probabilities(16);

  // A match's distance less 1: a slot of six bits by the length, then its lower bits.
  const distance = (len) => {
    const slot = tree(slots, Math.min(len, 3) * 64, 6);
    if (slot < 4) return slot;
    const count = (slot >> 1) - 1;
    const base = (2 + (slot & 1)) * 2 ** count;
    if (slot < 14) return base + reverse(distances, base - slot, count);
    return base + directBits(count - 4) * 16 + reverse(align, 0, 4);
  };
  const put = (byte) => {
    if (pos === out.length) {
      const grown = new Uint8Array(out.length * 2);
      grown.set(out);
      out = grown;
    }
    out[pos++] = byte;
  };

  const pbMask = (1 << pb) - 1;
  const lpMask = (1 << lp) - 1;
  let state = 0;
  let rep0 = 0;
  let rep1 = 0;
  let rep2 = 0;
  let rep3 = 0;
  while (marked || pos < sizeLow) {
    const posState = pos & pbMask;
    if (bit(isMatch, (state << 4) | posState) === 0) {
      const previous = pos > 0 ? out[pos - 1] : 0;
      const base = 0x300 * (((pos & lpMask) << lc) + (previous >> (8 - lc)));
      let symbol = 1;
      if (state >= 7) {
        // After a match the byte at the last distance predicts this one, bit by bit, until
        // they differ.
        let matched = out[pos - rep0 - 1];
        do {
          const matchedBit = (matched >> 7) & 1;
          matched <<= 1;
          const b = bit(literals, base + ((1 + matchedBit) << 8) + symbol);
          symbol = (symbol << 1) | b;
          if (b !== matchedBit) break;
        } while (symbol < 0x100);
      }
      while (symbol < 0x100) symbol = (symbol << 1) | bit(literals, base + symbol);
      put(symbol & 0xff);
      state = state < 4 ? 0 : state < 10 ? state - 3 : state - 6;
      continue;
    }
    let len;
    if (bit(isRep, state) === 1) {
      if (pos === 0) throw new DamagedError('a distance before the start');
      if (bit(isRepG0, state) === 0) {
        if (bit(isRep0Long, (state << 4) | posState) === 0) {
          state = state < 7 ? 9 : 11;
          put(out[pos - rep0 - 1]);
          continue;
        }
      } else {
        let dist;
        if (bit(isRepG1, state) === 0) {
          dist = rep1;
        } else {
          if (bit(isRepG2, state) === 0) {
            dist = rep2;
          } else {
            dist = rep3;
            rep3 = rep2;
          }
          rep2 = rep1;
        }
        rep1 = rep0;
        rep0 = dist;
      }
      len = length(repLength, posState);
      state = state < 7 ? 8 : 11;
    } else {
      rep3 = rep2;
      rep2 = rep1;
      rep1 = rep0;
      len = length(matchLength, posState);
      state = state < 7 ? 7 : 10;
      rep0 = distance(len);
      if (rep0 === 0xffffffff) {
        if (marked) break;
        throw new DamagedError('it ends early');
      }
      if (rep0 >= pos) throw new DamagedError('a distance before the start');
    }
    len += 2;
    if (!marked && pos + len > sizeLow) throw new DamagedError('a match beyond its size');
    for (; len > 0; len--) put(out[pos - rep0 - 1]);
  }
  return out.subarray(0, pos);
}
