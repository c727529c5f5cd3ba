// Unpacks the program as make web packs it into the page: raw DEFLATE (RFC 1951), the
// format of zlib's deflateRaw. Packed, the program takes less than half the room, so the
// browser reads the page sooner and the first words show sooner. Synchronous, and in the
// page itself: the browsers' own DecompressionStream answers only later (it streams), and
// older iPads have none.

// The base lengths and distances of the codes 257–285 and 0–29, and their extra bits.
const LENGTH_BASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59,
  67, 83, 99, 115, 131, 163, 195, 227, 258];
const LENGTH_EXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,
  5, 5, 5, 5, 0];
const DISTANCE_BASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385,
  513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
const DISTANCE_EXTRA = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10,
  10, 11, 11, 12, 12, 13, 13];
// The order in which a dynamic block gives the lengths of its code-length code.
const CODE_LENGTH_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

const LONGEST_CODE = 15;
// Codes up to this long are looked up at once in a table of their reversed bits; longer
// ones, rare, are read bit by bit.
const LOOKUP_BITS = 10;
const LOOKUP_MASK = (1 << LOOKUP_BITS) - 1;
// A lookup table's entry packs the symbol and the length of its code into one integer: the
// length in the low ENTRY_LENGTH_BITS bits (at most LONGEST_CODE, 15), the symbol above
// them. 0 stands for a code longer than LOOKUP_BITS, read bit by bit.
const ENTRY_LENGTH_BITS = 4;
const ENTRY_LENGTH_MASK = (1 << ENTRY_LENGTH_BITS) - 1;
const tableEntry = (symbol, length) => (symbol << ENTRY_LENGTH_BITS) | length;

class DamagedError extends Error {
  constructor(what) {
    super(`the packed program is damaged: ${what}`);
  }
}

// The first `length` bits of code, last first: a code's first bit is the lowest in the input.
function reversed(code, length) {
  let result = 0;
  for (let i = 0; i < length; i++) result = (result << 1) | ((code >>> i) & 1);
  return result;
}

// A canonical Huffman code from the length of each symbol's code (0: the symbol is not
// used): the table that maps the next LOOKUP_BITS bits to a symbol and its length (0 for
// a longer code), and, for those, how many codes each length has and the symbols in the
// order of their codes.
function huffmanCode(lengths) {
  const counts = new Uint16Array(LONGEST_CODE + 1);
  for (const length of lengths) counts[length] += 1;
  counts[0] = 0;
  let left = 1;
  const next = new Uint16Array(LONGEST_CODE + 1);
  const offsets = new Uint16Array(LONGEST_CODE + 2);
  for (let length = 1; length <= LONGEST_CODE; length++) {
    left = 2 * left - counts[length];
    if (left < 0) throw new DamagedError('a code has more symbols than it can tell apart');
    next[length] = (next[length - 1] + counts[length - 1]) << 1;
    offsets[length + 1] = offsets[length] + counts[length];
  }
  const table = new Int32Array(1 << LOOKUP_BITS);
  const symbols = new Uint16Array(lengths.length);
  lengths.forEach((length, symbol) => {
    if (length === 0) return;
    symbols[offsets[length]++] = symbol;
    const code = next[length]++;
    if (length > LOOKUP_BITS) return;
    for (let i = reversed(code, length); i < table.length; i += 1 << length) {
      table[i] = tableEntry(symbol, length);
    }
  });
  return { table, counts, symbols };
}

const FIXED_LITERALS = huffmanCode(Array.from({ length: 288 }, (_, symbol) => {
  if (symbol < 144) return 8;
  if (symbol < 256) return 9;
  if (symbol < 280) return 7;
  return 8;
}));
const FIXED_DISTANCES = huffmanCode(new Array(30).fill(5));

// The bytes that `packed` holds; throws on data that is not raw DEFLATE. One function with
// its state in local variables: it runs once, before the browser has compiled it, where
// every call and property read counts.
export function inflate(packed) {
  // The input's bits not yet used: `count` of them in `buffer`, the next in the lowest bit.
  // Past the end the input reads as zeros, so that a table lookup may look ahead; taking
  // such a bit is an error.
  let at = 0;
  let buffer = 0;
  let count = 0;
  const fill = (n) => {
    while (count < n) {
      buffer |= (at < packed.length ? packed[at] : 0) << count;
      at += 1;
      count += 8;
    }
  };
  const drop = (n) => {
    buffer >>>= n;
    count -= n;
    if (8 * at - count > 8 * packed.length) throw new DamagedError('it ends early');
  };
  const bits = (n) => {
    fill(n);
    const value = buffer & ((1 << n) - 1);
    drop(n);
    return value;
  };
  const decode = (code) => {
    fill(LOOKUP_BITS);
    const entry = code.table[buffer & LOOKUP_MASK];
    if (entry !== 0) {
      drop(entry & ENTRY_LENGTH_MASK);
      return entry >> ENTRY_LENGTH_BITS;
    }
    // A longer code: its codes of one length are consecutive numbers, the shortest first.
    let value = 0;
    let first = 0;
    let index = 0;
    for (let length = 1; length <= LONGEST_CODE; length++) {
      value |= bits(1);
      const codes = code.counts[length];
      if (value - first < codes) return code.symbols[index + value - first];
      index += codes;
      first = (first + codes) << 1;
      value <<= 1;
    }
    throw new DamagedError('a code that stands for no symbol');
  };

  let output = new Uint8Array(Math.max(4 * packed.length, 1024));
  let length = 0;
  const room = (n) => {
    if (length + n <= output.length) return;
    const grown = new Uint8Array(Math.max(2 * output.length, length + n));
    grown.set(output.subarray(0, length));
    output = grown;
  };

  const stored = () => {
    // A stored block starts on a whole byte: the rest of this one goes.
    drop(count & 7);
    const size = bits(16);
    if (bits(16) !== (~size & 0xffff)) {
      throw new DamagedError('a stored block\'s length and its complement disagree');
    }
    // What is left in the buffer is whole bytes not yet used; the block starts there.
    at -= count >> 3;
    buffer = 0;
    count = 0;
    if (at + size > packed.length) throw new DamagedError('it ends early');
    room(size);
    output.set(packed.subarray(at, at + size), length);
    length += size;
    at += size;
  };

  // The two codes of a dynamic block, themselves given in a code.
  const dynamicCodes = () => {
    const literalCount = bits(5) + 257;
    const distanceCount = bits(5) + 1;
    const lengthCount = bits(4) + 4;
    if (literalCount > 286 || distanceCount > 30) throw new DamagedError('too many codes');
    const codeLengths = new Array(19).fill(0);
    for (let i = 0; i < lengthCount; i++) codeLengths[CODE_LENGTH_ORDER[i]] = bits(3);
    const lengthCode = huffmanCode(codeLengths);
    const lengths = [];
    while (lengths.length < literalCount + distanceCount) {
      const symbol = decode(lengthCode);
      if (symbol < 16) {
        lengths.push(symbol);
        continue;
      }
      let repeated = 0;
      let times;
      if (symbol === 16) {
        if (lengths.length === 0) throw new DamagedError('a repeat with nothing before it');
        repeated = lengths[lengths.length - 1];
        times = 3 + bits(2);
      } else {
        times = symbol === 17 ? 3 + bits(3) : 11 + bits(7);
      }
      if (lengths.length + times > literalCount + distanceCount) {
        throw new DamagedError('more code lengths than codes');
      }
      for (let i = 0; i < times; i++) lengths.push(repeated);
    }
    if (lengths[256] === 0) throw new DamagedError('no code for the end of the block');
    return [huffmanCode(lengths.slice(0, literalCount)), huffmanCode(lengths.slice(literalCount))];
  };

  const coded = (literals, distances) => {
    for (;;) {
      const symbol = decode(literals);
      if (symbol < 256) {
        room(1);
        output[length++] = symbol;
        continue;
      }
      if (symbol === 256) return;
      const lengthSymbol = symbol - 257;
      if (lengthSymbol >= LENGTH_BASE.length) throw new DamagedError('a length code out of range');
      const matched = LENGTH_BASE[lengthSymbol] + bits(LENGTH_EXTRA[lengthSymbol]);
      const distanceSymbol = decode(distances);
      if (distanceSymbol >= DISTANCE_BASE.length) throw new DamagedError('a distance code out of range');
      const distance = DISTANCE_BASE[distanceSymbol] + bits(DISTANCE_EXTRA[distanceSymbol]);
      if (distance > length) throw new DamagedError('a distance before the start');
      room(matched);
      if (distance >= matched) {
        output.copyWithin(length, length - distance, length - distance + matched);
        length += matched;
      } else {
        // Byte by byte: the bytes copied are among those the match itself writes.
        for (let i = 0; i < matched; i++, length++) output[length] = output[length - distance];
      }
    }
  };

  let last = 0;
  while (!last) {
    last = bits(1);
    const type = bits(2);
    if (type === 0) stored();
    else if (type === 1) coded(FIXED_LITERALS, FIXED_DISTANCES);
    else if (type === 2) coded(...dynamicCodes());
    else throw new DamagedError('a block of unknown type');
  }
  return output.slice(0, length);
}
