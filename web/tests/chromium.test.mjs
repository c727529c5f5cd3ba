// The page's tests (page-tests.mjs) in chromium.
import { pageTests } from './page-tests.mjs';

pageTests('chromium');
