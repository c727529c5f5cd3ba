// What the tests type and what the console program answers, without a browser: the Node
// tests use these as well as the page's tests, and none of them needs a browser driver.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';

const root = resolve(import.meta.dirname, '../..');
const programPath = resolve(root, process.env.PROGRAM ?? 'build/release/kurvendiskussion');

// The discussion's steps in their order, as data-step names them: read from the program's
// one list (kSteps and step_id in src/discussion/steps.hpp), so no test keeps a copy.
export function discussionSteps() {
  const source = readFileSync(resolve(root, 'src/discussion/steps.hpp'), 'utf8');
  const order = /kSteps\[\] = \{([^}]*)\}/.exec(source)[1].match(/Step::\w+/g);
  // step_id returns the lower-case names; step_title's headings begin with a capital.
  const ids = new Map([...source.matchAll(/case (Step::\w+):\s*return "([a-z]+)";/g)]
    .map((match) => [match[1], match[2]]));
  assert.equal(order.length, 10, 'the ten steps of the exercise book');
  return order.map((step) => ids.get(step));
}

// The lines of a transcript's input, without the line end after the last.
export const linesOf = (input) => input.replace(/\n$/, '').split('\n');

// What the console program prints for input, byte for byte.
export function consoleProgram(input) {
  const run = spawnSync(programPath, { input, encoding: 'latin1' });
  assert.equal(run.status, 0);
  return run.stdout;
}

// A pseudo-random sequence that is the same in every run and every engine: the C library's
// old rand(), its product taken modulo 2^32 as C does (Math.imul), not in doubles.
export function randomSequence(seed) {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    return (state >>> 1) / 2147483648;  // 31 bits, in [0, 1)
  };
}

// Numbers of the school kind, as a student types them.
export function randomSession(random) {
  const number = () => {
    const kind = random();
    if (kind < 0.5) return (Math.round((random() * 20 - 10) * 100) / 100).toString();
    if (kind < 0.8) return ['0', '1', '-1', '3', '-3', '0.5', '0.27', '0.9', '0.12', '0.6'][Math.floor(random() * 10)];
    return (random() * 2000 - 1000).toPrecision(17);
  };
  return [number(), number(), number(), number(), ''];
}
