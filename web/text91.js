// The packed program as text in the page, 13 or 14 bits in every two characters (Joachim
// Henke's basE91): about 23 in a hundred longer than the bytes, where base64 is 33. Its 91
// characters are printable ASCII without "<" (so no "</script" can arise in the page) and
// without "\".

const ALPHABET = [...Array(94)].map((_, i) => String.fromCharCode(33 + i))
  .filter((c) => c !== '<' && c !== '\\').slice(0, 91).join('');
const VALUES = new Int8Array(128).fill(-1);
for (let i = 0; i < ALPHABET.length; i++) VALUES[ALPHABET.charCodeAt(i)] = i;

// The text of bytes (a Uint8Array).
export function encode91(bytes) {
  let text = '';
  let bits = 0;
  let count = 0;
  for (const byte of bytes) {
    bits |= byte << count;
    count += 8;
    if (count > 13) {
      // 13 bits where their value leaves room, else 14: two characters of 91 hold 8281.
      let value = bits & 8191;
      if (value > 88) {
        bits >>= 13;
        count -= 13;
      } else {
        value = bits & 16383;
        bits >>= 14;
        count -= 14;
      }
      text += ALPHABET[value % 91] + ALPHABET[Math.floor(value / 91)];
    }
  }
  if (count > 0) {
    text += ALPHABET[bits % 91];
    if (count > 7 || bits > 90) text += ALPHABET[Math.floor(bits / 91)];
  }
  return text;
}

// The bytes of text; characters outside the alphabet (a line end, say) are passed over.
export function decode91(text) {
  const bytes = new Uint8Array(Math.ceil(text.length * 14 / 16));
  let length = 0;
  let value = -1;
  let bits = 0;
  let count = 0;
  for (let i = 0; i < text.length; i++) {
    const code = text.charCodeAt(i);
    const digit = code < 128 ? VALUES[code] : -1;
    if (digit < 0) continue;
    if (value < 0) {
      value = digit;
      continue;
    }
    value += digit * 91;
    bits |= value << count;
    count += (value & 8191) > 88 ? 13 : 14;
    do {
      bytes[length++] = bits & 255;
      bits >>= 8;
      count -= 8;
    } while (count > 7);
    value = -1;
  }
  if (value >= 0) bytes[length++] = (bits | (value << count)) & 255;
  return bytes.subarray(0, length);
}
