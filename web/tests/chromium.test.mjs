// The page's tests (page-tests.mjs) and the mode Selbst rechnen (self-check.mjs) in chromium.
import { pageTests } from './page-tests.mjs';
import { selfCheckTests } from './self-check.mjs';

pageTests('chromium');
selfCheckTests('chromium');
