// The printed solution sheet as a teacher checks it, read from the PDF a browser printed:
// how many pages, how far the ink keeps from the paper's edges, whether a line, a table or a
// formula runs out of its column (into the gap between the two columns or beyond the
// printable area), whether words lie over each other, and how large the squares of the
// graph on squared paper came out. Used by the page's tests and by bench/print-survey.mjs.
//
//   await markSpanning(page);           // before printing
//   const sheet = readSheet(await page.pdf());
//   sheet.pages, sheet.faults, sheet.squares
import { execFileSync } from 'node:child_process';

// A4 within the page's margins of 15 mm, in mm; the discussion's two columns 86 mm wide with
// a gap of 8 mm between them (web/page.html, @page and @media print).
export const paper = { width: 210, height: 297, margin: 15, column: 86, gap: 8 };
const gapFrom = paper.margin + paper.column;
const gapTo = gapFrom + paper.gap;

// What lies across both columns when printed — everything outside the discussion's columns
// (div.columns) and what the print style sheet lets span them (column-span: all) — gets a background of a
// pale colour that counts as no ink (grey 246), so that its rows can be told from the
// columns' on the printed page: the rows of the graph in one colour, all others in another.
// The selectors are read from the page's own print style sheet, so the check follows it.
const SPANNING = [255, 240, 255];
const GRAPH = [240, 255, 240];
export function markSpanning(page) {
  return page.evaluate(() => {
    const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules]);
    const print = rules.filter((rule) => rule.media?.mediaText === 'print').flatMap((rule) => [...rule.cssRules]);
    const spanning = print.filter((rule) => rule.style?.columnSpan === 'all').map((rule) => rule.selectorText);
    const style = document.createElement('style');
    style.id = 'spanning-marks';
    style.textContent = `@media print {
      main > :not(#discussion-area):not(#graph-area), #discussion > :not(.columns), ${spanning.join(', ')} { background: rgb(255, 240, 255) !important; }
      #graph-area, #discussion > .printed-graph { background: rgb(240, 255, 240) !important; } }`;
    document.getElementById('spanning-marks')?.remove();
    document.head.append(style);
    return spanning;
  });
}

// Each page of the PDF drawn in colour at `dpi` by poppler's pdftoppm.
function pageImages(pdf, dpi) {
  const ppm = execFileSync('pdftoppm', ['-r', `${dpi}`, '-'], { input: pdf, maxBuffer: 256 * 1024 * 1024 });
  const images = [];
  for (let at = 0; at < ppm.length;) {
    const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.toString('latin1', at, at + 32));
    const [width, height] = [Number(header[1]), Number(header[2])];
    const start = at + header[0].length;
    images.push({ width, height, rgb: ppm.subarray(start, start + width * height * 3) });
    at = start + width * height * 3;
  }
  return images;
}

// The words of each page with their boxes in mm, as pdftotext places them.
function pageWords(pdf) {
  const html = execFileSync('pdftotext', ['-bbox', '-', '-'], { input: pdf, maxBuffer: 64 * 1024 * 1024 }).toString();
  const mm = 25.4 / 72;
  return html.split('<page ').slice(1).map((page) => [...page.matchAll(
    /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)]
    .map((m) => ({ left: m[1] * mm, top: m[2] * mm, right: m[3] * mm, bottom: m[4] * mm,
      text: m[5].replace(/&amp;/g, '&').replace(/&lt;/g, '<').replace(/&gt;/g, '>') })));
}

const near = (rgb, at, colour) => colour.every((c, i) => Math.abs(rgb[at + i] - c) <= 3);

// What a teacher would find on the printed sheet `pdf`: its pages; on each page the margins
// the ink keeps (mm), the rows (mm from the top) that are spanning or graph, and the faults:
// ink or a word outside the printable area, ink in the gap between the columns in a row of
// columns, a word that runs from its column into the gap or beyond, words over each other.
// Every fault with its page, where, and by how many mm.
export function readSheet(pdf, { dpi = 100, squares = true } = {}) {
  const mmPerDot = 25.4 / dpi;
  const images = pageImages(pdf, dpi);
  const words = pageWords(pdf);
  const faults = [];
  const pages = images.map(({ width, height, rgb }, index) => {
    const number = index + 1;
    const kind = new Array(height).fill('columns');
    const ink = { left: width, right: -1, top: height, bottom: -1 };
    const gapInk = [];
    const [gapLeft, gapRight] = [Math.ceil(gapFrom / mmPerDot) + 1, Math.floor(gapTo / mmPerDot) - 1];
    for (let y = 0; y < height; y += 1) {
      let gap = -1;
      for (let x = 0; x < width; x += 1) {
        const at = (y * width + x) * 3;
        if (near(rgb, at, SPANNING)) kind[y] = kind[y] === 'graph' ? 'graph' : 'spanning';
        else if (near(rgb, at, GRAPH)) kind[y] = 'graph';
        const grey = 0.299 * rgb[at] + 0.587 * rgb[at + 1] + 0.114 * rgb[at + 2];
        if (grey >= 200) continue;
        Object.assign(ink, { left: Math.min(ink.left, x), right: Math.max(ink.right, x),
          top: Math.min(ink.top, y), bottom: Math.max(ink.bottom, y) });
        if (x >= gapLeft && x <= gapRight) gap = Math.max(gap, x);
      }
      if (gap !== -1) gapInk.push({ y, x: gap });
    }
    // A run of rows of columns shorter than 2.5 mm between two rows that span is no column's:
    // it is the margin between two spanning parts, or a line across the sheet's whole width
    // (a wide table's border, where no pale background shows beside it).
    for (let y = 0, start = -1; y < height; y += 1) {
      if (kind[y] !== 'columns') {
        if (start > 0 && (y - start) * mmPerDot < 2.5) kind.fill(kind[y] === 'graph' ? kind[start - 1] : kind[y], start, y);
        start = -1;
      } else if (start === -1) {
        start = y;
      }
    }
    // The row on either edge of a spanning part is its own too: a border drawn at its edge.
    const kinds = [...kind];
    for (let y = 0; y < height; y += 1) {
      if (kinds[y] === 'columns') kind[y] = [kinds[y - 1], kinds[y + 1]].find((k) => k !== undefined && k !== 'columns') ?? 'columns';
    }
    const margins = ink.right === -1 ? null : {
      left: ink.left * mmPerDot, top: ink.top * mmPerDot,
      right: (width - 1 - ink.right) * mmPerDot, bottom: (height - 1 - ink.bottom) * mmPerDot,
    };
    if (margins !== null) {
      for (const [side, mm] of Object.entries(margins)) {
        if (mm < paper.margin - 1) faults.push({ page: number, fault: `ink ${side} of the printable area`, mm: paper.margin - mm });
      }
    }
    // Ink in the gap, in a row of columns: a column's content running out of it.
    const rowsOut = gapInk.filter(({ y }) => kind[y] === 'columns');
    if (rowsOut.length > 0) {
      const worst = Math.max(...rowsOut.map(({ x }) => x * mmPerDot - gapFrom));
      faults.push({ page: number, fault: `ink in the gap between the columns (${rowsOut.length} rows from ${(rowsOut[0].y * mmPerDot).toFixed(1)} mm)`, mm: worst });
    }
    const rowOf = (word) => kind[Math.min(height - 1, Math.max(0, Math.round((word.top + word.bottom) / 2 / mmPerDot)))];
    const pageWordsHere = words[index] ?? [];
    for (const word of pageWordsHere) {
      const row = rowOf(word);
      const outside = Math.max(paper.margin - word.left, word.right - (paper.width - paper.margin),
        paper.margin - word.top, word.bottom - (paper.height - paper.margin));
      if (outside > 1) faults.push({ page: number, fault: `"${word.text}" outside the printable area`, mm: outside });
      if (row !== 'columns') continue;
      if (word.left < gapFrom && word.right > gapFrom + 0.3) {
        faults.push({ page: number, fault: `"${word.text}" runs out of the left column`, mm: word.right - gapFrom });
      } else if (word.left >= gapFrom && word.left < gapTo - 0.3) {
        faults.push({ page: number, fault: `"${word.text}" begins in the gap`, mm: gapTo - word.left });
      }
    }
    // Words over each other, outside the graph (its names are the graph's own concern): the
    // boxes of two words that overlap by more than a third of the smaller one's width and 60 %
    // of its height, which neighbours on a line, lines above each other and a fraction's
    // numerator over its denominator never do.
    const text = pageWordsHere.filter((word) => rowOf(word) !== 'graph').sort((a, b) => a.top - b.top);
    for (let i = 0; i < text.length; i += 1) {
      for (let j = i + 1; j < text.length && text[j].top < text[i].bottom; j += 1) {
        const [a, b] = [text[i], text[j]];
        const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        if (across > Math.min(a.right - a.left, b.right - b.left) / 3 && down > Math.min(a.bottom - a.top, b.bottom - b.top) * 0.6) {
          faults.push({ page: number, fault: `"${a.text}" and "${b.text}" over each other`, mm: Math.min(across, down) });
        }
      }
    }
    // The steps that begin on the page, by their headings (set larger than the text), and how
    // far down it its ink reaches below the top margin.
    // far down it its ink reaches below the top margin; whether its first line, the highest
    // word's, goes on with a step begun before (a tail).
    const heading = (word) => word.bottom - word.top > 4.4 && rowOf(word) !== 'graph' && word.text !== 'Kurvendiskussion';
    const headings = pageWordsHere.filter(heading).map((word) => word.text);
    const steps = new Set(pageWordsHere.filter(heading).map((word) => Math.round(word.top))).size;
    const first = pageWordsHere.reduce((highest, word) => (highest === null || word.top < highest.top ? word : highest), null);
    const tail = first !== null && !heading(first);
    const used = margins === null ? 0 : paper.height - paper.margin - margins.bottom;
    return { number, margins, kinds: kind, words: pageWordsHere, headings, steps, tail, used };
  });
  // The squares of the graph on squared paper, on the page that holds the graph's rows.
  let squareSizesMm = null;
  if (squares) {
    const graphPage = pages.findIndex((page) => page.kinds.includes('graph'));
    if (graphPage !== -1) {
      const rows = pages[graphPage].kinds;
      const band = { top: rows.indexOf('graph') * mmPerDot, bottom: (rows.lastIndexOf('graph') + 1) * mmPerDot };
      const { across, down } = squareSizes(pdf, graphPage + 1, 10, band);
      // Without the runs of every second or third line, where the halos of a column of long
      // tick numbers hide the lines between.
      const all = [...across, ...down].sort((a, b) => a - b);
      const median = all[Math.floor(all.length / 2)];
      squareSizesMm = all.filter((mm) => ![2, 3, 4].some((k) => Math.abs(mm - k * median) < 0.02 * k * median));
    }
  }
  return { pages: pages.length, sheet: pages, faults, squares: squareSizesMm };
}

// The pages of a sheet read by readSheet that hold a step's tail alone: a page after the
// first that begins no step, or a last page that holds the end of one step and, besides it,
// only the last.
export function tailsAlone(sheet) {
  return sheet.sheet.slice(1).filter((page) => page.steps === 0 || (page.number === sheet.pages && page.tail && page.steps < 2))
    .map((page) => page.number);
}

// School cubics as exercise books set them: a3 ≠ 0, the other coefficients small whole
// numbers or decimals of one or two places, and as many with whole zeros (a product of
// linear factors) or halves.
export function schoolCubics(count, random) {
  const pick = (values) => values[Math.floor(random() * values.length)];
  const whole = () => Math.floor(random() * 25) - 12;
  const decimal = () => Math.round((random() * 20 - 10) * (random() < 0.5 ? 10 : 100)) / (random() < 0.5 ? 10 : 100);
  const cubics = [];
  while (cubics.length < count) {
    const kind = random();
    const a = pick([1, -1, 2, -2, 0.5, -0.5, 0.25, 3, -0.1, 0.2]);
    let f;
    if (kind < 0.4) {
      const zero = () => pick([-4, -3, -2, -1.5, -1, -0.5, 0, 0.5, 1, 1.5, 2, 3, 4, 5]);
      const [r, s, t] = [zero(), zero(), zero()];
      f = [-a * r * s * t, a * (r * s + r * t + s * t), -a * (r + s + t), a];
    } else if (kind < 0.75) {
      f = [whole(), whole(), pick([0, whole()]), a];
    } else {
      f = [decimal(), decimal(), pick([0, decimal()]), a];
    }
    f = f.map((c) => Math.round(c * 10000) / 10000 + 0);
    cubics.push(f.map(String).join(' '));
  }
  return cubics;
}

// The spacing of the squared paper on a PDF's page, in mm: the page drawn in grey at 300 dpi
// by pdftoppm, each row and each column read for lines darker than a light grey; every run of
// at least `least` lines at equal distances (within a dot) is one measure, the distance from
// its first line to its last over the squares between. A line is one that runs on 5 mm to
// either side, but where a number's white halo covers it on one, so that a row of digits
// beside the paper (a tick number of 14 zeros) makes no measure. Returns the measures across the rows
// (the squares' widths) and down the columns (their heights); only within the rows from
// `band.top` to `band.bottom` (mm from the page's top) where a band is given.
export function squareSizes(pdf, number, least = 10, band = null) {
  const dpi = 300;
  const pgm = execFileSync('pdftoppm', ['-gray', '-r', `${dpi}`, '-f', `${number}`, '-l', `${number}`, '-'],
    { input: pdf, maxBuffer: 64 * 1024 * 1024 });
  const [, width, height] = /^P5\s+(\d+)\s+(\d+)\s+\d+\s/.exec(pgm.toString('latin1', 0, 32)).map(Number);
  const dots = pgm.subarray(pgm.length - width * height);
  const [top, bottom] = band === null ? [0, height] : [band.top, band.bottom].map((mm) => Math.round(mm / 25.4 * dpi));
  const measures = (count, length, at, first = 0, from = 0) => {
    const found = [];
    for (let line = first; line < count; line += 3) {
      // The middles of the runs of dark dots along this row or column.
      const middles = [];
      const long = (i) => [-60, -30, 30, 60].filter((k) => line + k >= 0 && line + k < count
        && dots[at(line + k, i)] < 235).length >= 3;
      for (let i = from, start = -1; i <= length; i += 1) {
        const dark = i < length && dots[at(line, i)] < 235;
        if (dark && start === -1) start = i;
        if (!dark && start !== -1) {
          if (long(Math.floor((start + i - 1) / 2))) middles.push((start + i - 1) / 2);
          start = -1;
        }
      }
      for (let first = 0; first < middles.length - 1;) {
        const gap = middles[first + 1] - middles[first];
        let last = first + 1;
        while (last + 1 < middles.length && Math.abs(middles[last + 1] - middles[last] - gap) <= 1) last += 1;
        // Without a line at either end whose distance is not the run's own (a letter's stroke
        // beside the paper).
        const gaps = middles.slice(first + 1, last + 1).map((middle, i) => middle - middles[first + i]).sort((a, b) => a - b);
        const own = gaps[Math.floor(gaps.length / 2)];
        let [from, to] = [first, last];
        while (from < to && Math.abs(middles[from + 1] - middles[from] - own) > 0.75) from += 1;
        while (to > from && Math.abs(middles[to] - middles[to - 1] - own) > 0.75) to -= 1;
        if (to - from + 1 >= least && own > 20) {
          found.push(Math.round((middles[to] - middles[from]) / (to - from) * 25.4 / dpi * 1000) / 1000);
        }
        first = last;
      }
    }
    return found;
  };
  return {
    across: measures(bottom, width, (row, i) => row * width + i, top),
    down: measures(width, bottom, (column, i) => i * width + column, 0, top),
  };
}
