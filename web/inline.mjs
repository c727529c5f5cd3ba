// Makes the one self-contained page: node web/inline.mjs PROGRAM.wasm OUTPUT.html
// so that it needs no other file and no network. In the order the browser reads it:
//
//  - the program's first words, all it writes before it first reads, in #output as they
//    are: they are the program's own, written here by the very program and console the
//    page runs, and the page checks them again when the program writes them;
//  - page.js, right after them: WebKit tells the page's observers what it has parsed only
//    when it reaches a script, after reading all of the script's text, so nothing long may
//    come between the first words and the end of the first script. It wires the page's
//    modules once the whole page is read;
//  - the page's other modules, and what runs the program (the runtime modules), as one
//    script that gives page.js the names it imports, and the program itself, packed (LZMA
//    by xz, which unpack.js unpacks), checked to unpack to itself, and as text in 125
//    characters (text125.js).
//
// Each script is a classic one, its modules (their imports of each other dropped) in a
// function of their own, so that their names stay their own. The runtime modules share one,
// run as it is read. The page's modules are found from page.js through what each imports,
// and run once the page is read, each after those it imports: each has a function of its
// own, which returns what it exports, and its imports become names taken from what another
// returned or from the runtime's. A module imports in one form only, on one line:
// `import { a, b } from './name.js';`.
import { execFileSync } from 'node:child_process';
import { readFile, writeFile } from 'node:fs/promises';
import { minify } from 'terser';
import { Console } from './console.js';
import { encode125 } from './text125.js';
import { unpack } from './unpack.js';

const [wasmPath, outputPath] = process.argv.slice(2);
const here = new URL('.', import.meta.url);
const runtimeModules = ['asyncify.js', 'channels.js', 'console.js', 'text125.js', 'unpack.js'];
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
const runtimeSources = await Promise.all(runtimeModules.map(source));
const runtimeExports = new Map(runtimeModules.map((name, i) => [name, exportsOf(runtimeSources[i])]));
const exported = [...runtimeExports.values()].flat();
// The page's modules, from page.js through what each imports, each after what it imports.
const pageModules = [];
const opened = new Set();
async function addPageModule(name) {
  if (pageModules.some((module) => module.name === name)) return;
  if (opened.has(name)) throw new Error(`the page's modules import each other in a circle, ${name} too`);
  opened.add(name);
  const text = await source(name);
  const imports = importsOf(name, text);
  for (const { from } of imports) if (!runtimeExports.has(from)) await addPageModule(from);
  pageModules.push({ name, text, imports, exports: exportsOf(text) });
}
await addPageModule(pageModule);
// The name that holds what a page module exports: $lineBreaking for line-breaking.js.
const holder = (name) => `$${name.replace(/\.js$/, '').replace(/-(\w)/g, (_, letter) => letter.toUpperCase())}`;
// A page module's text, its imports taken from the runtime's names and the holders.
const packedModule = ({ name, text, imports }) => [...imports.map(({ names, from }) => {
  const given = runtimeExports.get(from) ?? pageModules.find((module) => module.name === from).exports;
  const missing = names.filter((imported) => !given.includes(imported));
  if (missing.length > 0) throw new Error(`${name} imports what ${from} does not export: ${missing}`);
  return `const { ${names.join(', ')} } = ${runtimeExports.has(from) ? 'kurveRuntime' : holder(from)};\n`;
}), withoutModuleLines(text)].join('');
const wiring = pageModules.pop();
const imported = [...new Set(wiring.imports.filter(({ from }) => !runtimeExports.has(from)).map(({ from }) => holder(from)))];
const runtimeScript = ["const kurveRuntime = (() => {\n'use strict';\n",
  ...runtimeSources.map(withoutModuleLines), `return { ${exported.join(', ')} };\n})();`,
  "const kurvePage = () => {\n'use strict';\n",
  ...pageModules.map((module) => `const ${holder(module.name)} = (() => {\n${packedModule(module)}` +
    `return { ${module.exports.join(', ')} };\n})();\n`), `return { ${imported.join(', ')} };\n};`].join('\n');
const pageScript = ["document.addEventListener('DOMContentLoaded', () => {\n'use strict';\n",
  `const { ${imported.join(', ')} } = kurvePage();\n`, packedModule(wiring), '});'].join('\n');
// The modules' comments, long names and layout are for whoever reads the sources; the page
// has each script minified by terser (web/package.json pins it; the same bytes from every
// run). Only local names are mangled: the two names the scripts share, kurveRuntime and
// kurvePage, stay (top level), and so do every property, and with them the names a module
// exports, and every string (ids, classes, data attributes, marks). Its compressor folds
// and drops only what cannot change what the script does (none of its unsafe transforms);
// it escapes "</script" in a string. ES2020 is what the modules are written in.
const minified = async (script) => (await minify(script, {
  ecma: 2020, toplevel: false, compress: {}, mangle: { properties: false }, format: { comments: false },
})).code;
const [pageScriptMinified, runtimeScriptMinified] = await Promise.all([minified(pageScript), minified(runtimeScript)]);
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
const template = (await readFile(new URL('page.html', here), 'utf8'))
  .replace(/^[ \t]*<!--[\s\S]*?-->\n/gm, '')
  .replace(/<style>([\s\S]*?)<\/style>/, (_, style) => `<style>${compactStyle(style)}</style>`);
const words = preText(await firstWords(wasm));
// xz's LZMA at its best, the same bytes from every run (tools/setup web installs it). xz
// writes "size unknown, ends with a marker"; the size written in instead lets the page make
// room for the program once.
const packed = execFileSync('xz', ['--format=lzma', '-9e', '-c', wasmPath], { maxBuffer: 1 << 26 });
packed.writeUInt32LE(wasm.length, 5);
packed.writeUInt32LE(0, 9);
if (Buffer.compare(unpack(packed), wasm) !== 0) throw new Error('the packed program does not unpack to itself');
// Functions as replacements, so that "$" in the texts is not read as a pattern.
const page = template
  .replace('@FIRST_WORDS@', () => words)
  .replace('@PROGRAM@', () => encode125(packed))
  .replace('@PAGE_SCRIPT@', () => pageScriptMinified)
  .replace('@RUNTIME_SCRIPT@', () => runtimeScriptMinified);
await writeFile(outputPath, page);
// In bytes as written (UTF-8), not in the string's UTF-16 units.
console.log(`${outputPath}: ${Buffer.byteLength(page)} bytes`);
