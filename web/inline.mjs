// Makes the one self-contained page: node web/inline.mjs PROGRAM.wasm OUTPUT.html
// The program goes in as base64, the modules as one inline script (their imports of each
// other dropped, in the order below), so the page needs no other file and no network. The
// script is a classic one, run as soon as the parser reaches it, in a function of its own
// so that its names stay its own.
import { readFile, writeFile } from 'node:fs/promises';

const [wasmPath, outputPath] = process.argv.slice(2);
const here = new URL('.', import.meta.url);
const modules = ['asyncify.js', 'console.js', 'page.js'];

const sources = await Promise.all(modules.map((name) => readFile(new URL(name, here), 'utf8')));
const script = ["(() => {\n'use strict';\n", ...sources
  .map((source) => source.replace(/^import .*;\n/gm, '').replace(/^export /gm, '')), '})();']
  .join('\n');
const template = await readFile(new URL('page.html', here), 'utf8');
const program = (await readFile(wasmPath)).toString('base64');
// Functions as replacements, so that "$" in the script is not read as a pattern.
const page = template.replace('@PROGRAM@', () => program).replace('@SCRIPT@', () => script);
await writeFile(outputPath, page);
console.log(`${outputPath}: ${page.length} bytes`);
