// The page's tests (page-tests.mjs) and the mode Selbst rechnen (self-check.mjs) in webkit.
import { pageTests } from './page-tests.mjs';
import { selfCheckTests } from './self-check.mjs';

pageTests('webkit');
selfCheckTests('webkit');
