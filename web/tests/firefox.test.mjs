// The page's tests (page-tests.mjs) in firefox.
import { pageTests } from './page-tests.mjs';

pageTests('firefox');
