// eslint's recommended rules for the page's modules (browser), the build and docs scripts
// (Node), the tests (Node, with functions that run in the page), the page's bench tools and
// the scripts that wrote a test's table (Node).
// Run from the project's root with --config web/eslint.config.mjs, so all are reached.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  { files: ['web/*.js'], languageOptions: { globals: globals.browser } },
  {
    files: ['web/*.mjs', 'cmake/**/*.mjs', 'tools/*.mjs', 'tests/**/*.mjs'],
    languageOptions: { globals: globals.node },
  },
  {
    files: ['web/tests/**/*.mjs', 'bench/**/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
