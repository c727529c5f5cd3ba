// The page's channels: the descriptors beside standard output on which the page's program
// sends what only the page shows, by name. The same list as src/dialogue/page_channels.hpp
// (web/tests/channels.test.mjs keeps the two alike): a new channel is a new entry here,
// and the page gets what arrives on it under that name.
export const CHANNELS = Object.freeze({
  3: 'graph',       // the graph of f, SVG
  4: 'discussion',  // the curve discussion, HTML
  5: 'paper',       // the graph on squared paper, SVG: printed and saved
  6: 'verdicts',    // the self-check's verdicts, a line a field (src/dialogue/page_check.hpp)
  7: 'exercises',   // a class set, HTML: its list, its answer key, its variants' sheets
});
