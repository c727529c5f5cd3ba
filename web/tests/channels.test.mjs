// The page's channels are one list in two places: the descriptors the program writes on
// (src/dialogue/page_channels.hpp) and the names the page takes them by (web/channels.js).
// Under Node, without a browser:  node --test web/tests/channels.test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { CHANNELS } from '../channels.js';

const header = readFileSync(resolve(import.meta.dirname, '../../src/dialogue/page_channels.hpp'), 'utf8');

test('the page names every channel the program writes on, by the same descriptor', () => {
  const body = header.slice(header.indexOf('enum class PageChannel'), header.indexOf('};'));
  const program = Object.fromEntries([...body.matchAll(/^\s*(\w+) = (\d+),/gm)]
    .map(([, name, descriptor]) => [descriptor, name.toLowerCase()]));
  assert.ok(Object.keys(program).length >= 4, 'no channels found in page_channels.hpp');
  assert.deepEqual({ ...CHANNELS }, program);
});
