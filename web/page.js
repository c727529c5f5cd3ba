// The page around the program, wired from its modules: the terminal (terminal.js), the
// placing of the graph and the discussion (placing.js) and where their lines break
// (line-breaking.js), the link to a function (link.js), the panel "Darstellung"
// (notation.js), the worksheet (worksheet.js), the solution as it prints (print.js), the
// class set (exercises.js), the rehearsal (rehearsal.js), the mode "Selbst rechnen"
// (self-check.js) and the run itself (run.js), which starts the program and ties the others
// together.

import { listenForExercises } from './exercises.js';
import { listenForLinks } from './link.js';
import { listenForChoices } from './notation.js';
import { listenForPrint } from './print.js';
import { canRun, compiled, listenForRestart, rewrite, run, send, start } from './run.js';
import { listenForSelfCheck } from './self-check.js';
import { listenForLines } from './terminal.js';
import { listenForPrinting } from './worksheet.js';

listenForChoices(rewrite);
listenForLines(send);
listenForPrinting();
listenForPrint();
listenForRestart();
listenForLinks(run, canRun);
listenForExercises(compiled);
listenForSelfCheck(compiled);

// The first words are in the page already: the browser draws them before the program is
// unpacked, compiled and started, a frame later (at once in a tab not shown, which draws
// no frames).
if (document.hidden) setTimeout(start);
else requestAnimationFrame(() => setTimeout(start));
