// Writes typed_decimal_strings.hpp, the doubles of TypedDecimal.AgreesWithNodesString with
// what Node's String() writes for each: the shortest decimal that reads back, of two as near
// the even one (ECMAScript's Number::toString). Made once, from the repository's top, by
//   node tests/exact/typed_decimal_strings.mjs > tests/exact/typed_decimal_strings.hpp
// and committed: the test needs no Node, and the rows stay what this Node wrote.

// splitmix64 from a fixed seed: the same rows on every run.
const kMask = (1n << 64n) - 1n;
let state = 20260315n;
function next() {
  state = (state + 0x9e3779b97f4a7c15n) & kMask;
  let z = state;
  z = ((z ^ (z >> 30n)) * 0xbf58476d1ce4e5b9n) & kMask;
  z = ((z ^ (z >> 27n)) * 0x94d049bb133111ebn) & kMask;
  return z ^ (z >> 31n);
}

const view = new DataView(new ArrayBuffer(8));
function double_of(bits) {
  view.setBigUint64(0, bits);
  return view.getFloat64(0);
}
function bits_of(x) {
  view.setFloat64(0, x);
  return view.getBigUint64(0);
}

const values = [];
// Any 64 bits that make a finite double: every exponent, subnormals among them. Such a double
// is almost never a tie.
while (values.length < 1000) {
  const x = double_of(next());
  if (Number.isFinite(x)) values.push(x);
}
// m * 2^-k with m odd of 45 to 53 bits and k from 1 to 8: the exact decimal is short, and
// about one in eight lies halfway between the two nearest decimals of the shortest length.
while (values.length < 2000) {
  const shape = next();
  const width = 45n + (shape % 9n);
  const k = 1 + Number((shape >> 8n) % 8n);
  const m = (next() & ((1n << width) - 1n)) | (1n << (width - 1n)) | 1n;
  const x = Number(m) / 2 ** k;  // exact: m < 2^53, and a power of two divides it
  values.push(shape >> 63n ? -x : x);
}

const lines = [
  '// Written by tests/exact/typed_decimal_strings.mjs (node ' + process.version + '): each',
  "// double's bits and Node's String() of it. Do not edit; run the script again.",
  '#pragma once',
  '',
  '#include <cstdint>',
  '',
  'namespace kurve {',
  '',
  'struct NodeString {',
  '  std::uint64_t bits;',
  '  const char* text;',
  '};',
  '',
  'inline constexpr NodeString kNodeStrings[] = {',
];
for (const x of values) {
  lines.push(`    {0x${bits_of(x).toString(16).padStart(16, '0')}, "${String(x)}"},`);
}
lines.push('};', '', '}  // namespace kurve');
process.stdout.write(lines.join('\n') + '\n');
