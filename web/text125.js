// The packed program as text in the page: every 13 bytes as 15 digits of base 125, about 15
// in a hundred longer than the bytes, where basE91 is 23 and base64 33. The 125 digits are
// the ASCII characters 1 to 127 but for the two an HTML parser would change or read as
// markup in a script's text: carriage return (a line end becomes a line feed) and "<" (the
// start of "</script"). NUL is left out too: a parser reads it as U+FFFD. All are one byte
// in UTF-8.

const DIGITS = [...Array(127)].map((_, i) => String.fromCharCode(i + 1))
  .filter((c) => c !== '\r' && c !== '<').join('');
const VALUES = new Int8Array(128).fill(-1);
for (let i = 0; i < DIGITS.length; i++) VALUES[DIGITS.charCodeAt(i)] = i;

const BLOCK = 13;
// The digits of a block of n bytes: the fewest whose 125ⁿ reaches 256ⁿ; 15 for 13 bytes.
const DIGITS_OF = [0, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15];

// The text of bytes (a Uint8Array).
export function encode125(bytes) {
  let text = '';
  for (let start = 0; start < bytes.length; start += BLOCK) {
    const block = bytes.subarray(start, start + BLOCK);
    let value = 0n;
    for (const byte of block) value = value * 256n + BigInt(byte);
    const digits = [];
    for (let i = 0; i < DIGITS_OF[block.length]; i++) {
      digits.push(DIGITS[Number(value % 125n)]);
      value /= 125n;
    }
    text += digits.reverse().join('');
  }
  return text;
}

// The bytes of text. Each block's value is worked in seven 16-bit parts, lowest first, so
// that every step stays exact in a double.
export function decode125(text) {
  const whole = Math.floor(text.length / 15);
  const rest = text.length % 15;
  const last = DIGITS_OF.indexOf(rest);
  if (last < 0) throw new Error('the packed program is damaged: its text is cut short');
  const bytes = new Uint8Array(whole * BLOCK + last);
  const parts = [0, 0, 0, 0, 0, 0, 0];
  let length = 0;
  for (let start = 0; start < text.length; start += 15) {
    const end = Math.min(start + 15, text.length);
    parts.fill(0);
    for (let i = start; i < end; i++) {
      const code = text.charCodeAt(i);
      let carry = code < 128 ? VALUES[code] : -1;
      if (carry < 0) throw new Error('the packed program is damaged: a character outside its digits');
      for (let p = 0; p < 7; p++) {
        const part = parts[p] * 125 + carry;
        parts[p] = part & 0xffff;
        carry = Math.floor(part / 65536);
      }
    }
    const count = end - start === 15 ? BLOCK : last;
    // A value of more bytes than the block has means the text is not the program's.
    for (let b = count; b < 14; b++) {
      if (((parts[b >> 1] >> ((b & 1) * 8)) & 255) !== 0) {
        throw new Error('the packed program is damaged: a block out of range');
      }
    }
    for (let b = count - 1; b >= 0; b--) bytes[length++] = (parts[b >> 1] >> ((b & 1) * 8)) & 255;
  }
  return bytes;
}
