// Makes the one self-contained page: node web/inline.mjs PROGRAM.wasm OUTPUT.html
// The program goes in packed (raw DEFLATE, which web/inflate.js unpacks) and as base64,
// checked to unpack to itself; the modules as one inline script (their imports of each
// other dropped, in the order below), so the page needs no other file and no network. The
// script is a classic one, run as soon as the parser reaches it, in a function of its own
// so that its names stay its own.
//
// The program's first words, all it writes before it first reads, go into #output as they
// are: a student reads them while the browser still compiles the program. They are the
// program's own, written here by the very program and console the page runs; the page
// checks them again when the program writes them.
import { readFile, writeFile } from 'node:fs/promises';
import { deflateRawSync } from 'node:zlib';
import { Suspender } from './asyncify.js';
import { Console } from './console.js';
import { inflate } from './inflate.js';

const [wasmPath, outputPath] = process.argv.slice(2);
const here = new URL('.', import.meta.url);
const modules = ['asyncify.js', 'console.js', 'inflate.js', 'page.js'];

// What the program writes to standard output until it first waits for a line (or ends).
async function firstWords(bytes) {
  const module = await WebAssembly.compile(bytes);
  return new Promise((resolve, reject) => {
    let text = '';
    const terminal = new Console({
      write: (written) => {
        text += written;
      },
      graph: () => {},
      waiting: () => resolve(text),
    });
    const suspender = new Suspender();
    const instance = new WebAssembly.Instance(module, {
      wasi_snapshot_preview1: terminal.imports(suspender),
    });
    terminal.memory = instance.exports.memory;
    suspender.start(instance, '_start').then(() => resolve(text), reject);
  });
}

// Text as the content of a <pre>, whose parser drops a line end right after the start tag.
const preText = (text) =>
  (text.startsWith('\n') ? '\n' : '') +
  text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

const wasm = await readFile(wasmPath);
const sources = await Promise.all(modules.map((name) => readFile(new URL(name, here), 'utf8')));
const script = ["(() => {\n'use strict';\n", ...sources
  .map((source) => source.replace(/^import .*;\n/gm, '').replace(/^export /gm, '')), '})();']
  .join('\n');
const template = await readFile(new URL('page.html', here), 'utf8');
const words = preText(await firstWords(wasm));
const packed = deflateRawSync(wasm, { level: 9 });
if (Buffer.compare(inflate(packed), wasm) !== 0) throw new Error('the packed program does not unpack to itself');
// Functions as replacements, so that "$" in the texts is not read as a pattern.
const page = template
  .replace('@FIRST_WORDS@', () => words)
  .replace('@PROGRAM@', () => packed.toString('base64'))
  .replace('@SCRIPT@', () => script);
await writeFile(outputPath, page);
console.log(`${outputPath}: ${page.length} bytes`);
