// The page's own program, taken out of the built page and run under Node with the page's
// console: what it prints, and what it sends on the page's channels, for any input. Fast
// enough to run for hundreds of functions; the same bytes the page shows (its goldens prove).
//
//   const program = await pageProgram('dist/kurvendiskussion.html');
//   const { output, graph, discussion, paper, work } = await program.run('0 -3 0 1\n\n');
//
// work counts the console's reading (console.js).
import { readFile } from 'node:fs/promises';
import { Console } from '../console.js';
import { decode125 } from '../text125.js';
import { unpack } from '../unpack.js';

export async function pageProgram(pagePath) {
  const page = await readFile(pagePath, 'utf8');
  const text = page.match(/<script id="program"[^>]*>([^<]*)<\/script>/)?.[1];
  if (text === undefined) throw new Error(`${pagePath} holds no program`);
  const module = await WebAssembly.compile(unpack(decode125(text)));
  return {
    // Runs the program on input, its lines sent as the page sends them, with the arguments
    // args (["--darstellung=komma,2"]).
    async run(input, args = []) {
      const lines = input.replace(/\n$/, '').split('\n');
      // Sent at once, as lines typed ahead: the program reads them as it asks.
      const sent = { output: '', graph: '', discussion: '', paper: '' };
      const terminal = new Console({
        write: (written) => {
          sent.output += written;
        },
        channels: {
          graph: (written) => {
            sent.graph += written;
          },
          discussion: (written) => {
            sent.discussion += written;
          },
          paper: (written) => {
            sent.paper += written;
          },
        },
        // After the read that waits has begun: as a student answers.
        waiting: () => setTimeout(() => terminal.send('')),
        args,
      });
      for (const line of lines) terminal.send(line);
      await terminal.run(module);
      return { ...sent, work: terminal.work };
    },
  };
}
