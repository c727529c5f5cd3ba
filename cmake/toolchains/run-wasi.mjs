// Runs a WASI program under Node, as qemu-user runs a Linux one: node run-wasi.mjs PROGRAM
// [ARGUMENTS...]. The program sees this machine's files (so a test finds its corpus and its
// temporary folder), standard input and output, and no environment.
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
const wasi = new WASI({ version: 'preview1', args: [program, ...args], env: {}, preopens: { '/': '/' } });
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
