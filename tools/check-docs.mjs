// make check-docs: README.md and docs/*.md cannot rot silently. Fails when
//  - a path in the repository they name (in `code` or as a link) no longer exists;
//  - a `make` target they name is not in the Makefile;
//  - a figure they quote as measured has no command beside it that measures it: a table
//    with a column "measured" needs a column "by" naming, in each row, a command; a
//    paragraph or list item that says "measured" and holds a number names one too;
//  - a line is longer than a Debian source line may be (512 bytes, lintian's limit), except
//    where debian/source/lintian-overrides allows it (the table of measured figures).
// A command is `make TARGET` or a program of the repository (bench/page, node
// bench/graph-survey.mjs …). Paths under build/ and dist/ are made, not kept: not checked.
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';

const root = resolve(import.meta.dirname, '..');
const files = process.argv.length > 2
  ? process.argv.slice(2).map((file) => resolve(file))
  : [join(root, 'README.md'), ...readdirSync(join(root, 'docs')).filter((f) => f.endsWith('.md'))
    .map((f) => join(root, 'docs', f))];
const targets = new Set([...readFileSync(join(root, 'Makefile'), 'utf8').matchAll(/^([\w-]+):/gm)]
  .map((match) => match[1]));
const kept = new Set(readdirSync(root));
const made = ['build', 'dist'];
// Words that stand for a name the reader fills in: tests/transcripts/NAME.in.
const placeholder = /\b(NAME|ROOM|REPORT|VARIANT|COMMIT|TARGET|PROGRAM|OUTPUT)\b|…|\*/;

const problems = [];

// The files whose long lines the Debian package's lintian overrides allow.
const longLinesAllowed = [...readFileSync(join(root, 'debian/source/lintian-overrides'), 'utf8')
  .matchAll(/very-long-line-length-in-source-file \* \[([^*\]]+)(?::\*)?\]/g)].map((match) => match[1]);

// Whether a path of the repository named as `token` exists; a path with a placeholder
// counts when the folder before it does.
function pathExists(token) {
  let path = token.replace(/\/$/, '');
  if (placeholder.test(path)) path = path.slice(0, path.search(placeholder)).replace(/\/[^/]*$/, '');
  return path === '' || existsSync(join(root, path));
}

// Whether a token is meant as a path of the repository: a kept top-level name, or below one.
function isRepositoryPath(token) {
  if (!/^[\w.\-/…*]+$/.test(token) || token.startsWith('/')) return false;
  const first = token.split('/')[0];
  if (made.includes(first)) return false;
  return token.includes('/') ? kept.has(first) : kept.has(token) && first.includes('.');
}

// Whether `code` is a command that measures: make TARGET, or a program of the repository,
// maybe run by node.
function isCommand(code) {
  const words = code.trim().split(/\s+/).filter((word) => !/^\w+=/.test(word));
  if (words[0] === 'make') return targets.has(words[1]);
  const program = words[0] === 'node' ? words[1] : words[0];
  if (!program || !isRepositoryPath(program) || !pathExists(program)) return false;
  return statSync(join(root, program)).isFile();
}

const codeSpans = (text) => [...text.matchAll(/`([^`]+)`/g)].map((match) => match[1]);

for (const file of files) {
  const name = relative(root, file);
  const lines = readFileSync(file, 'utf8').split('\n');
  const say = (line, what) => problems.push(`${name}:${line + 1}: ${what}`);
  const checkCode = (code, line) => {
    for (const match of code.matchAll(/\bmake ([a-z][\w-]*)/g)) {
      if (!targets.has(match[1])) say(line, `make ${match[1]}: no such target in the Makefile`);
    }
    for (const token of code.split(/[\s()=,;]+/)) {
      if (isRepositoryPath(token) && !pathExists(token)) say(line, `${token}: no such path`);
    }
  };

  let fence = null;
  let block = { start: 0, text: '' };
  let table = null;  // { measured, by }: the columns of the table being read
  const endBlock = () => {
    if (/\bmeasured\b/i.test(block.text) && /\d/.test(block.text.replace(/`[^`]*`/g, '')) &&
        !codeSpans(block.text).some(isCommand)) {
      say(block.start, 'a figure quoted as measured, with no command beside it that measures it');
    }
    block = { start: 0, text: '' };
  };
  for (const [i, line] of lines.entries()) {
    if (Buffer.byteLength(line) > 512 && !longLinesAllowed.includes(name)) {
      say(i, `${Buffer.byteLength(line)} bytes: lintian refuses a source line over 512`);
    }
    if (/^\s*```/.test(line)) {
      fence = fence === null ? line.trim().slice(3) : null;
      endBlock();
      continue;
    }
    if (fence !== null) {
      if (fence === 'sh') checkCode(line.replace(/#.*$/, ''), i);
      continue;
    }
    for (const code of codeSpans(line)) checkCode(code, i);
    for (const match of line.matchAll(/\]\(([^)\s]+)\)/g)) {
      const target = match[1].replace(/#.*$/, '');
      if (/^[a-z]+:/.test(target) || target === '') continue;
      if (!existsSync(resolve(dirname(file), target))) say(i, `link ${match[1]}: no such file`);
    }
    if (line.startsWith('|')) {
      endBlock();
      const cells = line.split('|').slice(1, -1).map((cell) => cell.trim());
      if (table === null) {
        const heads = cells.map((cell) => cell.toLowerCase());
        table = { measured: heads.indexOf('measured'), by: heads.indexOf('by') };
        if (table.measured >= 0 && table.by < 0) say(i, 'a table of measured figures without a column "by"');
      } else if (table.measured >= 0 && table.by >= 0 && !/^-+$/.test(cells[0])) {
        if (!codeSpans(cells[table.by] ?? '').some(isCommand)) say(i, `no command that measures "${cells[0]}"`);
      }
      continue;
    }
    table = null;
    if (line.trim() === '' || /^#/.test(line) || /^\s*([-*]|\d+\.)\s/.test(line)) endBlock();
    if (line.trim() === '' || /^#/.test(line)) continue;
    if (block.text === '') block.start = i;
    block.text += `${line}\n`;
  }
  endBlock();
}

for (const problem of problems) console.error(`check-docs: ${problem}`);
if (problems.length > 0) process.exit(1);
console.log(`check-docs: ${files.length} files, every path, link, make target and measured figure holds`);
