// Makes the one self-contained page: node web/inline.mjs PROGRAM.wasm OUTPUT.html
// so that it needs no other file and no network. In the order the browser reads it:
//
//  - the program's first words, all it writes before it first reads, in #output as they
//    are: they are the program's own, written here by the very program and console the
//    page runs, and the page checks them again when the program writes them;
//  - right after them a script of one line that starts the page's modules once the whole
//    page is read: WebKit tells the page's observers what it has parsed only when it
//    reaches a script, after reading all of the script's text, so nothing long may come
//    between the first words and the end of the first script;
//  - what must run before the modules can (the outside modules: text125.js, unpack.js and
//    start.js, which starts the others), as one script run as it is read;
//  - the page's modules from page.js on, the runtime's (console.js and what it imports)
//    among them, the style of what only they show (page.html's <style data-packed>) and
//    the panels' contents (its <template data-packed-into>), packed (LZMA by xz, which
//    unpack.js unpacks), checked to unpack to themselves, and as text in 125 characters
//    (text125.js), in #modules; start.js runs them (its head says how);
//  - the program itself, packed and written the same way, in #program.
//
// The outside modules (their imports of each other dropped) share a function, so that
// their names stay their own. The packed modules are found from page.js through what each
// imports, each after those it imports; each is the body of a function of its own, which
// returns what it exports, and its imports become names taken from what another returned.
// A module imports in one form only, on one line: `import { a, b } from './name.js';`.
import { execFileSync } from 'node:child_process';
import { readFile, writeFile } from 'node:fs/promises';
import { minify } from 'terser';
import { Console } from './console.js';
import { encode125 } from './text125.js';
import { unpack } from './unpack.js';

const [wasmPath, outputPath] = process.argv.slice(2);
const here = new URL('.', import.meta.url);
// What runs before the packed modules can: the unpacker, its text and what starts them.
const outsideModules = ['text125.js', 'unpack.js', 'start.js'];
const pageModule = 'page.js';

// What the program writes to standard output until it first waits for a line (or ends).
async function firstWords(bytes) {
  const module = await WebAssembly.compile(bytes);
  return new Promise((resolve, reject) => {
    let text = '';
    const terminal = new Console({
      write: (written) => {
        text += written;
      },
      channels: { graph: () => {}, discussion: () => {} },
      waiting: () => resolve(text),
    });
    terminal.run(module).then(() => resolve(text), reject);
  });
}

// Text as the content of a <pre>, whose parser drops a line end right after the start tag.
const preText = (text) =>
  (text.startsWith('\n') ? '\n' : '') +
  text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

const wasm = await readFile(wasmPath);
const source = (name) => readFile(new URL(name, here), 'utf8');
// A module's text without its imports and the word export: what it imports and exports
// becomes names of the scripts below.
const withoutModuleLines = (text) => text.replace(/^import .*;\n/gm, '').replace(/^export /gm, '');
// The names a module exports, and what it imports: [{ names, from }].
const exportsOf = (text) =>
  [...text.matchAll(/^export (?:async function|function|class|const|let) (\w+)/gm)].map((match) => match[1]);
function importsOf(name, text) {
  return [...text.matchAll(/^import .*$/gm)].map(([line]) => {
    const match = /^import \{ ([\w, ]+) \} from '\.\/([\w.-]+\.js)';$/.exec(line);
    const names = match?.[1].split(', ');
    if (!names?.every((imported) => /^\w+$/.test(imported))) throw new Error(`${name}: cannot pack ${line}`);
    return { names, from: match[2] };
  });
}
// Every module from page.js through what each imports, each after what it imports.
const modules = [];
const opened = new Set();
async function addModule(name) {
  if (modules.some((module) => module.name === name)) return;
  if (opened.has(name)) throw new Error(`the page's modules import each other in a circle, ${name} too`);
  opened.add(name);
  const text = await source(name);
  const imports = importsOf(name, text);
  for (const { from } of imports) await addModule(from);
  modules.push({ name, text, imports, exports: exportsOf(text) });
}
for (const name of [...outsideModules, pageModule]) await addModule(name);
const moduleNamed = (name) => modules.find((module) => module.name === name);
const outside = outsideModules.map(moduleNamed);
const packedModules = modules.filter(({ name }) => !outsideModules.includes(name));
for (const { name, imports } of outside) {
  const inside = imports.find(({ from }) => !outsideModules.includes(from));
  if (inside) throw new Error(`${name} runs before the packed modules and cannot import ${inside.from}`);
}
// What a module imports, checked against what the other exports.
function checkImports({ name, imports }) {
  for (const { names, from } of imports) {
    const missing = names.filter((imported) => !moduleNamed(from).exports.includes(imported));
    if (missing.length > 0) throw new Error(`${name} imports what ${from} does not export: ${missing}`);
  }
}
modules.forEach(checkImports);
// A packed module's text, the body of a function of `$` (start.js): its imports taken from
// what the modules before it returned, and what it exports returned.
const packedModule = ({ text, imports, exports }) => ["'use strict';\n",
  ...imports.map(({ names, from }) => `const { ${names.join(', ')} } = $[${JSON.stringify(from)}];\n`),
  withoutModuleLines(text), `return { ${exports.join(', ')} };\n`].join('');
// What the packed modules import of the outside ones, by file name.
const givenNames = outside.map(({ name }) => [name,
  [...new Set(packedModules.flatMap(({ imports }) => imports.filter(({ from }) => from === name).flatMap(({ names }) => names)))]]);
const given = `{ ${givenNames.map(([name, names]) => `${JSON.stringify(name)}: { ${names.join(', ')} }`).join(', ')} }`;
// The outside modules share one function, run as it is read; the page's first script starts
// the packed ones once the whole page is read.
const runtimeScript = ["const kurveStart = (() => {\n'use strict';\n", ...outside.map(({ text }) => withoutModuleLines(text)),
  `return () => startPage(${given});\n})();`].join('\n');
const pageScript = "document.addEventListener('DOMContentLoaded', () => kurveStart());";
// The modules' comments, long names and layout are for whoever reads the sources; the page
// has each script minified by terser (web/package.json pins it; the same bytes from every
// run). Only local names are mangled: the name the scripts share, kurveStart, stays (top
// level), and so do every property, and with them the names a module exports and the
// file names the packed modules are given by, and every string (ids, classes, data
// attributes, marks). A packed module is a function's body: its own names are local
// (toplevel), `$` is what it is given. Its compressor folds and drops only what cannot
// change what the script does (none of its unsafe transforms); it escapes "</script" in a
// string. ES2020 is what the modules are written in. A packed module keeps its statements a
// line each (semicolons: false), so that a line in an error report points into it.
const minified = async (script, packed = false) => (await minify(script, {
  ecma: 2020, toplevel: packed, parse: { bare_returns: packed }, compress: {}, mangle: { properties: false },
  format: { comments: false, semicolons: !packed },
})).code;
const [pageScriptMinified, runtimeScriptMinified, ...packedMinified] = await Promise.all([
  minified(pageScript), minified(runtimeScript), ...packedModules.map((module) => minified(packedModule(module), true))]);
// The template's comments and its style sheet's comments and layout are for whoever reads
// page.html; the page leaves them out. In the style sheet every run of blanks becomes one
// blank, none stays around braces, semicolons and commas or after a colon (a selector's
// colon never follows a blank there), and a rule's last semicolon goes. Its strings (font
// names) must come out as they are, or the build stops.
const compactStyle = (css) => {
  const uncommented = css.replace(/\/\*[\s\S]*?\*\//g, '');
  const compact = uncommented.replace(/\s+/g, ' ').replace(/ ?([{};,]) ?/g, '$1').replace(/: /g, ':')
    .replace(/;}/g, '}').trim();
  const strings = (text) => JSON.stringify(text.match(/"[^"]*"|'[^']*'/g));
  if (strings(compact) !== strings(uncommented)) throw new Error('compacting the style sheet would change a string in it');
  return compact;
};
// The rules of <style data-packed>, which only what the modules show needs, go with them.
let packedStyle = '';
const template = (await readFile(new URL('page.html', here), 'utf8'))
  .replace(/^[ \t]*<!--[\s\S]*?-->\n/gm, '')
  .replace(/<style>([\s\S]*?)<\/style>/, (_, style) => `<style>${compactStyle(style)}</style>`)
  .replace(/<style data-packed>([\s\S]*?)<\/style>\n/, (_, style) => {
    packedStyle = compactStyle(style);
    return '';
  });
if (packedStyle === '') throw new Error('page.html has no <style data-packed> for the packed modules');
// What a <template data-packed-into="ID"> holds (the panels' contents) goes with them too,
// into #ID, and only what the first question shows stays in the page.
const packedContents = [];
const pageTemplate = template.replace(/<template data-packed-into="([\w-]+)">\n([\s\S]*?)<\/template>\n/g, (_, id, html) => {
  packedContents.push([`${id}.html`, html]);
  return '';
});
// The packed style sheet first, so that the modules lay out with it.
const packedText = [['page.css', packedStyle], ...packedContents, ...packedModules.map(({ name }, i) => [name, packedMinified[i]])]
  .map(([name, text]) => {
    if (text.includes('\0')) throw new Error(`${name} holds a NUL, which parts the packed modules`);
    return `${name}\n${text}`;
  }).join('\0');
const words = preText(await firstWords(wasm));
// xz's LZMA at its best, the same bytes from every run (tools/setup web installs it), with
// no literal context from the byte's position (lp=0, pb=0): WebAssembly's and the scripts'
// bytes do not repeat at a stride, and so each packs some 300 bytes smaller. xz writes
// "size unknown, ends with a marker"; the size written in instead lets the page make room
// for the bytes once. Checked to unpack to themselves.
function packed(bytes, damaged) {
  const lzma = execFileSync('xz', ['--format=lzma', '--lzma1=preset=9e,lc=3,lp=0,pb=0', '-c'], { input: bytes, maxBuffer: 1 << 26 });
  lzma.writeUInt32LE(bytes.length, 5);
  lzma.writeUInt32LE(0, 9);
  if (Buffer.compare(unpack(lzma), bytes) !== 0) throw new Error(damaged);
  return encode125(lzma);
}
// Functions as replacements, so that "$" in the texts is not read as a pattern.
const page = pageTemplate
  .replace('@FIRST_WORDS@', () => words)
  .replace('@MODULES@', () => packed(Buffer.from(packedText), 'the packed modules do not unpack to themselves'))
  .replace('@PROGRAM@', () => packed(wasm, 'the packed program does not unpack to itself'))
  .replace('@PAGE_SCRIPT@', () => pageScriptMinified)
  .replace('@RUNTIME_SCRIPT@', () => runtimeScriptMinified);
await writeFile(outputPath, page);
// In bytes as written (UTF-8), not in the string's UTF-16 units.
console.log(`${outputPath}: ${Buffer.byteLength(page)} bytes`);
