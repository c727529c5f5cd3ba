// The page's tests (page-tests.mjs) in webkit.
import { pageTests } from './page-tests.mjs';

pageTests('webkit');
