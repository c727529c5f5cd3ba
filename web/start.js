// Starts the page's modules, which the page holds packed as the program is (web/inline.mjs):
// LZMA (unpack.js) written in 125 characters (text125.js), in #modules. Unpacked, they are
// parts parted by NUL, each a file's name, a line end and its text: first page.css, the
// style of what only the modules show, added after the page's own; ID.html, what the panel
// #ID holds (page.html's <template data-packed-into>), added to it; then the modules, each
// after those it imports, a module's text the body of a function of `$` (what each module
// before it returned, by file name) that returns what the module exports. Each runs as a
// script of its own, so that the engines report an error in it as one in a script of the
// page (with its line and column there; Chromium and Firefox name the module's file too, by
// `//# sourceURL`; WebKit reports one in a function made by `new Function` as a "Script
// error." without place from disk). Nothing runs that the page does not hold. Where the
// modules cannot be unpacked or one fails as it starts, #status says so and the error goes
// on to the engine: the page does nothing then, and must not look as if it would.

import { decode125 } from './text125.js';
import { unpack } from './unpack.js';

// `given` holds what the modules outside the packing export, by file name.
export function startPage(given) {
  try {
    const text = new TextDecoder('utf-8', { fatal: true })
      .decode(unpack(decode125(document.getElementById('modules').textContent)));
    globalThis.kurveModules = given;
    for (const part of text.split('\0')) {
      const end = part.indexOf('\n');
      const name = part.slice(0, end);
      if (name.endsWith('.css')) {
        const style = document.createElement('style');
        style.textContent = part.slice(end + 1);
        document.head.append(style);
        continue;
      }
      if (name.endsWith('.html')) {
        document.getElementById(name.slice(0, -'.html'.length)).insertAdjacentHTML('beforeend', part.slice(end + 1));
        continue;
      }
      const script = document.createElement('script');
      script.textContent = `kurveModules[${JSON.stringify(name)}]=(($)=>{${part.slice(end + 1)}\n})(kurveModules)\n` +
        `//# sourceURL=${name}`;
      document.head.append(script);
      script.remove();
      // An error as a script starts goes to the engine, not here.
      if (given[name] === undefined) throw new Error(`the page's module ${name} did not start`);
    }
  } catch (error) {
    document.getElementById('status').textContent = 'Die Seite ließ sich in diesem Browser nicht starten.';
    throw error;
  } finally {
    delete globalThis.kurveModules;
  }
}
