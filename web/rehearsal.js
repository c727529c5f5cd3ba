// A rehearsal while the student reads the first question: the program works through an
// exercise once on a console of its own, and its discussion is laid out once where nobody
// sees it. The browser has then compiled what the analysis runs and set up what the
// discussion's fractions and roots need, which it would otherwise do after the student's
// last ENTER (WebKit runs each function in its interpreter until it has run often enough to
// be compiled). The exercise is solved by a division, and its extrema are roots. The program
// works through it three times, each run a task of its own: once is not often enough for
// WebKit to compile it (the student's run took 15 ms there after one rehearsal, 9 ms after
// three; Chromium and Firefox compile it at once).

import { Console } from './console.js';
import { measureFormulas } from './line-breaking.js';
import { programArguments } from './notation.js';
import { fillDiscussion } from './placing.js';

const REHEARSED = '3 -2.5 -1 0.5';
const discussionArea = document.getElementById('discussion-area');
let rehearsed = false;

const RUNS = 3;

// Rehearses with the compiled program (none where null); the mark kurve-rehearsed says it is
// done.
export function rehearse(program) {
  if (rehearsed || program === null) return;
  rehearsed = true;
  rehearseRun(program, RUNS);
}

// One run of the rehearsal, the discussion of the first laid out, then the next run.
function rehearseRun(program, left) {
  let discussion = '';
  const rehearsal = new Console({
    write: () => {},
    channels: { graph: () => {}, paper: () => {}, discussion: (text) => {
      discussion += text;
    } },
    // The closing ENTER, once the program waits for it.
    waiting: () => setTimeout(() => rehearsal.send('')),
    // In the panel's choice: its code is what the student's run will take.
    args: programArguments(),
  });
  rehearsal.send(REHEARSED);
  rehearsal.run(program).then(() => {
    if (left === RUNS) {
      const stage = document.createElement('div');
      stage.className = 'rehearsal';
      stage.setAttribute('aria-hidden', 'true');
      discussionArea.after(stage);
      if (fillDiscussion(stage, discussion) !== null) measureFormulas(stage);
      stage.remove();
    }
    if (left > 1) setTimeout(() => rehearseRun(program, left - 1));
    else performance.mark('kurve-rehearsed');
  }, () => {});  // the student's own run says what fails
}
