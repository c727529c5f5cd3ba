// What a teacher checks in a graph before putting it on a worksheet, measured with the
// browser's own bounding boxes: every feature inside the window, the axes only where they
// are, no name or label running into anything, 4 to 8 short labels per axis, text large
// enough on a phone. measureGraph runs in the page; findings judges what it measured.

// In the page: the measurements of the svg#graph in the document. Self-contained, as the
// drivers send its text to the browser.
// The graph on squared paper is measured as svg#graph-paper: its frame is its clip path's.
export function measureGraph(id = 'graph') {
  const svg = document.querySelector(`svg#${id}`) ?? document.querySelector('svg#graph');
  const viewBox = svg.viewBox.baseVal;
  const boxOf = (element) => {
    const b = element.getBBox();
    return { left: b.x, top: b.y, right: b.x + b.width, bottom: b.y + b.height };
  };
  const clip = svg.querySelector('clipPath rect');
  const frame = svg.querySelector('rect.frame') ? boxOf(svg.querySelector('rect.frame')) : (() => {
    const [x, y, width, height] = ['x', 'y', 'width', 'height'].map((name) => Number(clip.getAttribute(name)));
    return { left: x, top: y, right: x + width, bottom: y + height };
  })();
  const curve = svg.querySelector('path.curve');
  const samples = [];
  // The curve is clipped to the frame: what lies outside is not drawn.
  const keep = ([x, y]) => {
    if (x >= frame.left && x <= frame.right && y >= frame.top && y <= frame.bottom) samples.push([x, y]);
  };
  // Its pieces, absolute M, L and C, evaluated here: Firefox's getPointAtLength strays from a
  // long path by units.
  const pieces = curve?.getAttribute('d').match(/[A-Za-z][^A-Za-z]*/g) ?? [];
  if (pieces.every((piece) => /^[MLC]/.test(piece))) {
    let at = [0, 0];
    for (const piece of pieces) {
      const v = piece.slice(1).trim().split(/[\s,]+/).map(Number);
      for (let i = 0; i < v.length;) {
        if (piece[0] === 'C') {
          const [x1, y1, x2, y2, x3, y3] = v.slice(i, i += 6);
          for (let k = 1; k <= 40; k++) {
            const t = k / 40;
            const u = 1 - t;
            keep([u * u * u * at[0] + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3,
              u * u * u * at[1] + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3]);
          }
          at = [x3, y3];
        } else {
          const to = v.slice(i, i += 2);
          if (piece[0] === 'L') {
            for (let k = 1; k <= 40; k++) keep([at[0] + (to[0] - at[0]) * k / 40, at[1] + (to[1] - at[1]) * k / 40]);
          } else {
            keep(to);
          }
          at = to;
        }
      }
    }
  } else if (curve) {
    const length = curve.getTotalLength();
    for (let i = 0; i <= 1500; i++) {
      const p = curve.getPointAtLength((length * i) / 1500);
      keep([p.x, p.y]);
    }
  }
  // The window: from the svg's data, or, in a graph older than them, from its description.
  const described = svg.querySelector('desc').textContent.match(/x von (-?[\d.]+) bis (-?[\d.]+)/);
  const number = (name) => (svg.hasAttribute(name) ? Number(svg.getAttribute(name))
    : name === 'data-x-min' && described ? Number(described[1])
      : name === 'data-x-max' && described ? Number(described[2]) : NaN);
  // What is not displayed (a paper's number kept for the worksheet alone) is not measured.
  const texts = (selector) => [...svg.querySelectorAll(selector)]
    .filter((element) => getComputedStyle(element).display !== 'none').map((element) => ({
    text: element.textContent,
    // An older graph says no axis: its y labels end at their x, the x labels share one line.
    axis: element.getAttribute('data-axis')
      ?? (element.getAttribute('text-anchor') === 'end' && element.textContent !== '0' ? 'y' : 'x'),
    for: element.getAttribute('data-for'),
    box: boxOf(element),
  }));
  // An older graph drew its axes always, at the frame's edge where 0 is outside.
  const axes = [...svg.querySelectorAll('g.axes path:not(.arrow)')];
  const legacy = svg.querySelector('path.x-axis') === null && axes.length >= 2;
  const legacyAxis = (index, coordinate) => {
    if (!legacy) return null;
    const [x, y] = axes[index].getAttribute('d').match(/^M(-?[\d.]+) (-?[\d.]+)/).slice(1).map(Number);
    return { x, y }[coordinate];
  };
  const xs = (selector) => [...svg.querySelectorAll(selector)].map((path) =>
    Number(path.getAttribute('d').match(/^M(-?[\d.]+)/)[1]));
  return {
    width: viewBox.width,
    height: viewBox.height,
    window: ['data-x-min', 'data-x-max', 'data-y-min', 'data-y-max'].map(number),
    frame,
    samples,
    names: texts('text.point-name'),
    labels: texts('g.tick-labels text'),
    paper: svg.id === 'graph-paper',
    marks: [...svg.querySelectorAll('circle')].map((circle) => ({
      kind: circle.getAttribute('class'),
      name: circle.getAttribute('data-name'),
      x: circle.getAttribute('data-x'),
      y: circle.getAttribute('data-y'),
      box: boxOf(circle),
    })),
    xAxis: svg.querySelector('path.x-axis') !== null
      || (legacy && ![frame.top, frame.bottom].includes(legacyAxis(0, 'y'))),
    yAxis: svg.querySelector('path.y-axis') !== null
      || (legacy && ![frame.left, frame.right].includes(legacyAxis(1, 'x'))),
    axisAtEdge: legacy && ([frame.top, frame.bottom].includes(legacyAxis(0, 'y'))
      || [frame.left, frame.right].includes(legacyAxis(1, 'x'))),
    axes: [...svg.querySelectorAll('path.x-axis, path.y-axis')].map((axis) => ({
      name: axis.getAttribute('class'),
      box: boxOf(axis),
    })),
    grid: xs('g.grid path').filter((x) => x > frame.left - 0.01 && x < frame.right + 0.01),
    description: svg.querySelector('desc').textContent,
    allTexts: texts('text'),
    fontPixels: (() => {
      const label = svg.querySelector('g.tick-labels text');
      if (!label) return 0;
      return parseFloat(getComputedStyle(label).fontSize) * svg.getBoundingClientRect().width / viewBox.width;
    })(),
    // The smallest text of a point's name, its index, in CSS pixels (null without names).
    subscriptPixels: Math.min(...[...svg.querySelectorAll('text.point-name, text.point-name tspan')].map((text) =>
      parseFloat(getComputedStyle(text).fontSize) * svg.getBoundingClientRect().width / viewBox.width)),
    note: svg.querySelector('text.note') !== null,
  };
}

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
const inside = (a, b) => a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom;
const shrunk = (b, by) => ({ left: b.left + by, top: b.top + by, right: b.right - by, bottom: b.bottom - by });
const characters = (text) => [...text].length;

// The points the discussion names, each once, by its data name: as its text writes the name
// (digits for the index: "N1", "T", "Sy") and its exact coordinates where it has them (null
// where the text rounds): [{ name: 'T1', text: 'T', x: '3', y: '0' }, …].
export function discussionPoints(html) {
  const points = new Map();
  const pattern = /<(span|li|p) class="(point|zero|intercept)" data-name="([^"]+)"([^>]*)>([^(]*)\(/g;
  for (const [, , kind, name, attributes, before] of html.matchAll(pattern)) {
    if (points.has(name)) continue;
    const exact = (axis) => attributes.match(new RegExp(`data-exact-${axis}="([^"]*)"`))?.[1] ?? null;
    const text = kind === 'intercept' ? 'Sy'
      : before.replace(/<[^>]*>/g, '').replace(/[₀-₉]/g, (digit) => String(digit.charCodeAt(0) - 0x2080)).replace(/≈/, '').trim();
    points.set(name, { name, text, x: exact('x'), y: exact('y') });
  }
  return [...points.values()];
}

// A point's name as the graph writes it, split into the names it lists and what joins them:
// "W = N2= Sy" (its lines' tspans lose the spaces) -> names W, N2, Sy joined by =, =.
const listedNames = (text) => {
  const parts = text.split(/\s*([=,])\s*/);
  return { names: parts.filter((_, i) => i % 2 === 0), joins: parts.filter((_, i) => i % 2 === 1) };
};

// What is wrong with a measured graph, one sentence each; zeros are f's real zeros, as the
// discussion lists them ({ name: 'N1', x: -1.732051 }), points every point the discussion
// names (discussionPoints). On squared paper (m.paper) the rules of the screen's frame and
// labels are not asked. With `nearer`, also each name nearer to a point it does not name than
// to its own: where marks crowd, the names' places, tried in turn, find no better, so
// bench/graph-survey.mjs counts these rather than the page's tests failing on them.
export function findings(m, zeros, points = [], { nearer = false } = {}) {
  const found = [];
  if (m.note) return found;
  const [xMin, xMax, yMin, yMax] = m.window;
  if (m.axisAtEdge) found.push('an axis drawn at the frame\'s edge, where 0 is not');
  if (!Number.isNaN(yMin) && (yMin <= 0 && yMax >= 0) !== m.xAxis) {
    found.push('x-axis drawn where y = 0 is not, or missing');
  }
  if ((xMin <= 0 && xMax >= 0) !== m.yAxis) found.push('y-axis drawn where x = 0 is not, or missing');
  if (xMax - xMin < 0.01) found.push('a window narrower than 0.01');
  // Every zero and Sy in the window, or said to lie outside; one tick step inside the frame.
  const away = m.description.split('Nicht im Bild')[1] ?? '';
  const step = Math.min(...m.grid.slice(1).map((x, i) => x - m.grid[i]));
  for (const { name, x } of [...zeros, { name: 'Sy', x: 0 }]) {
    const mark = m.marks.find((candidate) => candidate.name === name);
    const said = name === 'Sy' ? away.includes('y-Achse') : away.includes(` ${name} `);
    if (said) continue;
    if (x < xMin || x > xMax) {
      found.push(`${name} outside the window, not said`);
      continue;
    }
    if (Math.min(x - xMin, xMax - x) < 0.03 * (xMax - xMin)) found.push(`${name} within 3% of the frame's edge`);
    if (!mark) {
      found.push(`${name} not marked`);
      continue;
    }
    const at = (mark.box.left + mark.box.right) / 2;
    if (at - m.frame.left < step * 0.999 || m.frame.right - at < step * 0.999) {
      found.push(`${name} less than a tick step inside the frame`);
    }
  }
  for (const mark of m.marks) {
    const x = (mark.box.left + mark.box.right) / 2;
    const y = (mark.box.top + mark.box.bottom) / 2;
    if (x < m.frame.left || x > m.frame.right || y < m.frame.top || y > m.frame.bottom) {
      found.push(`${mark.name} outside the frame`);
    }
  }
  // Every mark named; points that coincide share a name that lists them all ("W N2 Sy").
  const named = new Set(m.names.flatMap((name) => (name.for ?? '').split(' ')));
  for (const mark of m.marks) {
    if (!named.has(mark.name)) found.push(`${mark.name} has no name`);
  }
  // The marked points keep at least a quarter of the frame's width, where they are two units
  // apart or more: labels that do not fit must not widen the window around them.
  const xOf = (mark) => (mark.box.left + mark.box.right) / 2;
  const spread = Math.max(...m.marks.map(xOf)) - Math.min(...m.marks.map(xOf));
  const units = spread * (xMax - xMin) / (m.frame.right - m.frame.left);
  if (m.marks.length > 1 && units >= 2 && spread < 0.25 * (m.frame.right - m.frame.left) * 0.999) {
    found.push(`the marked points crowded into ${Math.round(100 * spread / (m.frame.right - m.frame.left))}% of the width`);
  }
  for (const [i, name] of m.names.entries()) {
    const box = shrunk(name.box, 0.5);
    for (const axis of m.axes ?? []) {
      if (overlap(box, axis.box)) found.push(`the ${axis.name} crosses name ${name.for}`);
    }
    if (!inside(name.box, m.frame)) found.push(`name ${name.for} crosses the frame`);
    if (m.samples.some(([x, y]) => x > box.left && x < box.right && y > box.top && y < box.bottom)) {
      found.push(`the curve crosses name ${name.for}`);
    }
    for (const other of m.names.slice(i + 1)) {
      if (overlap(box, other.box)) found.push(`names ${name.for} and ${other.for} overlap`);
    }
    for (const label of m.labels) {
      if (overlap(box, label.box)) found.push(`name ${name.for} on tick label ${label.text}`);
    }
    for (const mark of m.marks) {
      if (overlap(box, mark.box)) found.push(`name ${name.for} on point ${mark.name}`);
    }
    // A name read as another point's: nearer to a mark it does not name than to its own, by
    // more than the gap a name keeps from its mark (the program boxes a name as its font's
    // ascent and descent, the browser as its glyphs), where that mark lies apart from them
    // (marks that overlap leave no side of their own).
    const own = m.marks.filter((mark) => (name.for ?? '').split(' ').includes(mark.name));
    const centre = (b) => [(b.left + b.right) / 2, (b.top + b.bottom) / 2];
    const distance = ([x, y]) => Math.hypot(Math.max(box.left - x, 0, x - box.right), Math.max(box.top - y, 0, y - box.bottom));
    const ownDistance = Math.min(...own.map((mark) => distance(centre(mark.box))));
    for (const mark of nearer ? m.marks : []) {
      if (own.includes(mark)) continue;
      const [x, y] = centre(mark.box);
      const apart = own.every((o) => Math.hypot(centre(o.box)[0] - x, centre(o.box)[1] - y) > o.box.right - o.box.left);
      if (apart && distance([x, y]) < ownDistance - 3) found.push(`name ${name.for} nearer to point ${mark.name} than to its own`);
    }
  }
  for (const text of m.allTexts) {
    if (!inside(text.box, { left: 0, top: 0, right: m.width, bottom: m.height })) {
      found.push(`text ${text.text} leaves the image`);
    }
  }
  // Squared paper numbers every unit or every second square, as a drawing needs them, and
  // draws no frame.
  for (const axis of m.paper ? [] : ['x', 'y']) {
    const labels = m.labels.filter((label) => label.axis === axis);
    if (labels.length < 4 || labels.length > 8) found.push(`${labels.length} labels on the ${axis}-axis`);
  }
  for (const [i, label] of m.labels.entries()) {
    // Squared paper writes its lines' values in full, with no offset as the screen's labels
    // count from: a window a hair wide at 10³⁰⁰ has long ones there, a matter of its scale
    // (src/graph/paper_scale.cpp), not asked here.
    if (!m.paper && characters(label.text) > 8) found.push(`tick label ${label.text} longer than 8 characters`);
    if (!inside(label.box, { left: 0, top: 0, right: m.width, bottom: m.height })) {
      found.push(`tick label ${label.text} leaves the image`);
    }
    if (!m.paper && overlap(shrunk(label.box, 0.5), m.frame) && !inside(label.box, m.frame)) {
      found.push(`the frame runs through tick label ${label.text}`);
    }
    for (const other of m.labels.slice(i + 1)) {
      if (overlap(shrunk(label.box, 0.5), other.box)) found.push(`tick labels ${label.text} and ${other.text} overlap`);
    }
    for (const mark of m.marks) {
      if (overlap(label.box, mark.box)) found.push(`tick label ${label.text} on point ${mark.name}`);
    }
    const box = shrunk(label.box, 0.5);
    if (m.samples.some(([x, y]) => x > box.left && x < box.right && y > box.top && y < box.bottom)) {
      found.push(`the curve crosses tick label ${label.text}`);
    }
  }
  found.push(...namingFindings(m, points));
  return found;
}

// The names against the discussion's: each point it names on the graph (or said to lie
// outside), under the name its text writes; points that are one exactly named once, in one
// name, joined by "="; "=" only between points that are one exactly; a name for one point
// or one group of equal points, never a list of points only close.
function namingFindings(m, points) {
  const found = [];
  const away = m.description.split('Nicht im Bild')[1] ?? '';
  const byName = new Map(points.map((point) => [point.name, point]));
  const marks = new Map(m.marks.map((mark) => [mark.name, mark]));
  for (const point of points) {
    if (!marks.has(point.name) && !away.includes(point.name === 'Sy' ? 'y-Achse' : ` ${point.name} `)) {
      found.push(`the discussion's ${point.name} not marked`);
    }
  }
  // Which name lists a point, and the chain of "=" it stands in there.
  const chainOf = new Map();
  for (const name of m.names) {
    const listed = (name.for ?? '').split(' ');
    const { names, joins } = listedNames(name.text);
    if (joins.includes(',')) found.push(`name ${name.for} lists points that are not one`);
    let chain = 0;
    for (const [k, dataName] of listed.entries()) {
      if (k > 0 && joins[k - 1] !== '=') chain += 1;
      chainOf.set(dataName, `${name.for}/${chain}`);
      const point = byName.get(dataName);
      if (point && names[k] !== point.text) found.push(`${dataName} named ${names[k]} where the discussion writes ${point.text}`);
      if (k === 0 || joins[k - 1] !== '=') continue;
      // Joined by "=": apart where the discussion's exact values differ (or one is exact and
      // the other not) or the graph's data differ; unknown where both are rounded alike.
      const [a, b] = [byName.get(listed[k - 1]), point];
      const [p, q] = [marks.get(listed[k - 1]), marks.get(dataName)];
      const apart = (a && b && (a.x !== b.x || a.y !== b.y)) || (p && q && (p.x !== q.x || p.y !== q.y));
      if (apart) found.push(`${listed[k - 1]} = ${dataName} joined though not one point`);
    }
  }
  const exact = points.filter((point) => point.x !== null && point.y !== null && marks.has(point.name));
  for (const [i, a] of exact.entries()) {
    for (const b of exact.slice(i + 1)) {
      if (a.x !== b.x || a.y !== b.y) continue;
      if (!chainOf.has(a.name) || chainOf.get(a.name) !== chainOf.get(b.name)) {
        found.push(`${a.name} and ${b.name} are one point, named twice`);
      }
    }
  }
  return found;
}

// School functions, the same in every run: products of factors with whole and half zeros,
// parabolas by vertex, cubics with coefficients of two decimals, and a few of every size.
export function schoolFunctions(count, random) {
  const pick = (values) => values[Math.floor(random() * values.length)];
  const halves = [-3, -2.5, -2, -1.5, -1, -0.5, 0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5];
  const functions = [];
  while (functions.length < count) {
    const kind = random();
    const k = pick([1, -1, 0.5, -0.5, 2, -2, 0.25]);
    if (kind < 0.35) {
      const [r, s, t] = [pick(halves), pick(halves), pick(halves)];
      functions.push([-k * r * s * t, k * (r * s + r * t + s * t), -k * (r + s + t), k]);
    } else if (kind < 0.6) {
      const [p, q] = [pick(halves), pick([-8, -4, -2, -1, 0, 1, 2, 6, 9])];
      functions.push([k * p * p + q, -2 * k * p, k, 0]);
    } else if (kind < 0.9) {
      const two = () => Math.round((random() * 20 - 10) * 100) / 100;
      functions.push([two(), two(), pick([0, two()]), two()]);
    } else {
      const wide = () => (random() * 2 - 1) * 10 ** Math.floor(random() * 13 - 6);
      functions.push([wide(), wide(), wide(), wide()]);
    }
  }
  return functions.map((f) => f.map((a) => String(a)).join(' '));
}
