// The three browser engines students have, behind one small interface, so every page test
// runs in each: Chromium (Debian's chromium) and Firefox (Debian's firefox-esr), driven by
// puppeteer-core over CDP and WebDriver BiDi; WebKit, the engine of Safari and of every
// iPad (Debian's WebKitWebDriver with MiniBrowser, under Xvfb), over WebDriver with
// selenium-webdriver. Only the browsers installed from Debian run: nothing is downloaded.
//
//   const browser = await launch('firefox');
//   const page = await browser.open(url, { width: 360, height: 640 });
//   await page.waitFor(() => document.title !== '');
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { readFile, writeFile } from 'node:fs/promises';
import { createServer as createHttpServer } from 'node:http';
import { createServer } from 'node:net';
import puppeteer from 'puppeteer-core';
import { Builder, By, Key } from 'selenium-webdriver';

export const engines = ['chromium', 'firefox', 'webkit'];

// Long enough for a loaded machine and an emulated engine; a wait is there to turn a hang
// into a failure, not to measure.
export const deadlineMs = 60000;

const defaultViewport = { width: 1280, height: 800 };

// An error as a test reports it: its message, then where it was thrown, the first place
// its stack names: a packed module by its file name (web/start.js names each), as in
// "x is not a function (at HTMLInputElement.<anonymous> (terminal.js:7:21))".
export function reportedError(message, stack) {
  const frame = String(stack ?? '').split('\n').find((line) => /:\d+:\d+\)?$/.test(line));
  return frame === undefined ? String(message) : `${message} (at ${frame.trim().replace(/^at /, '')})`;
}

// A browser of the engine, started; close() it at the end.
export async function launch(engine) {
  if (engine === 'chromium' || engine === 'firefox') return launchPuppeteer(engine);
  if (engine === 'webkit') return launchWebKit();
  throw new Error(`unknown engine ${engine}`);
}

async function launchPuppeteer(engine) {
  const browser = await puppeteer.launch(engine === 'chromium'
    ? {
      browser: 'chrome',
      executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
      headless: true,
      // No sandbox as root; no background connections on a machine without network.
      args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run'],
    }
    : {
      browser: 'firefox',
      executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
      headless: true,
    });
  return {
    engine,
    async open(url, viewport = defaultViewport) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(viewport);
      const errors = [];
      page.on('pageerror', (error) => errors.push(reportedError(error.message ?? error, error.stack)));
      // What the engine itself logs as an error comes here too: Chromium's "attribute d:
      // Expected number" for a path it refuses, a resource it could not load.
      page.on('console', (message) => {
        if (message.type() === 'error') errors.push(`console: ${message.text()}`);
      });
      await page.goto(url);
      return {
        engine,
        errors: async () => errors,
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        // Polls fn until it returns something true, and returns that.
        async waitFor(fn, ...args) {
          const handle = await page.waitForFunction(fn, { timeout: deadlineMs, polling: 10 }, ...args);
          return handle.jsonValue();
        },
        async fill(selector, text) {
          await page.$eval(selector, (element, value) => {
            element.focus();
            element.value = value;
          }, text);
        },
        press: (key) => page.keyboard.press(key),
        type: (text) => page.keyboard.type(text),
        async holdEnter() {
          await page.keyboard.down('Enter');
          await page.keyboard.down('Enter');  // again while down: a repeat
          await page.keyboard.up('Enter');
        },
        click: (selector) => page.click(selector),
        screenshot: (path) => page.screenshot({ path, fullPage: true }),
        pdf: () => page.pdf({ format: 'A4', printBackground: true }),
        // Chromium only: its CPU slowed `rate` times (1: as it is).
        throttle: engine === 'chromium' ? (rate) => page.emulateCPUThrottling(rate) : undefined,
        navigate: (url) => page.goto(url),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

function miniBrowser() {
  const candidates = ['x86_64-linux-gnu', 'aarch64-linux-gnu', 'i386-linux-gnu', 'arm-linux-gnueabihf']
    .flatMap((triple) => ['4.1', '4.0'].map((api) => `/usr/lib/${triple}/webkit2gtk-${api}/MiniBrowser`));
  const found = candidates.find((path) => existsSync(path));
  if (!found) throw new Error('MiniBrowser not found: tools/setup check installs webkit2gtk-driver');
  return found;
}

// Serves, on loopback, a page that holds a frame of a given size, and the page to show in
// it (read from disk, or fetched, once per frame), from one origin.
async function startFrameServer() {
  const pages = new Map();
  // The fragment of each page's address (a link to a function), given to its frame.
  const fragments = new Map();
  const server = createHttpServer(async (request, response) => {
    const query = new URL(request.url, 'http://frames/');
    if (query.pathname === '/frame.html') {
      const id = query.searchParams.get('page');
      const [width, height] = ['width', 'height'].map((side) => Number(query.searchParams.get(side)));
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(
        `<!doctype html><title>frame</title><body style="margin:0"><iframe src="/page/${id}${fragments.get(id)}" ` +
        `style="border:0;display:block" width="${width}" height="${height}"></iframe>`);
      return;
    }
    const body = pages.get(query.pathname.replace('/page/', ''));
    if (body === undefined) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(await body);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    server,
    frame(url, { width, height }) {
      const id = String(pages.size);
      // The page's query too ("?selbst"), then its fragment (a link to a function).
      fragments.set(id, (new URL(url).search + new URL(url).hash).replaceAll('"', '%22'));
      pages.set(id, url.startsWith('file:')
        ? readFile(new URL(url))
        : fetch(url).then((answer) => answer.arrayBuffer()).then((bytes) => Buffer.from(bytes)));
      return `http://127.0.0.1:${server.address().port}/frame.html?page=${id}&width=${width}&height=${height}`;
    },
  };
}

// WebKitWebDriver holds one session at a time: the browser has one page, opened anew.
async function launchWebKit() {
  if (!process.env.DISPLAY) throw new Error('WebKit needs a display: run the tests under xvfb-run');
  const port = await freePort();
  const driverProcess = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
  const exited = new Promise((resolve) => driverProcess.on('exit', resolve));
  let driver;
  for (const started = Date.now(); ; await new Promise((wait) => setTimeout(wait, 100))) {
    try {
      driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
      }).build();
      break;
    } catch (error) {
      if (Date.now() - started > deadlineMs) throw error;
    }
  }
  // Runs fn in the page with args and returns its (awaited) result, or throws its error; fn
  // may also be an expression's text, as Playwright takes it.
  const evaluate = async (given, ...args) => {
    const fn = typeof given === 'string' ? `() => (${given})` : given;
    const outcome = await driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const args = Array.prototype.slice.call(arguments, 0, -1);
      Promise.resolve().then(() => (${fn}).apply(null, args)).then(
        (value) => done({ value: value === undefined ? null : value }),
        (error) => done({ error: String((error && error.stack) || error) }));`, ...args);
    if (outcome.error !== undefined) throw new Error(outcome.error);
    return outcome.value;
  };
  await driver.manage().setTimeouts({ script: deadlineMs });
  const actions = () => driver.actions({ async: true });
  const keys = { Enter: Key.ENTER, Tab: Key.TAB, ArrowUp: Key.ARROW_UP };
  // MiniBrowser's window is never narrower than its toolbar (about 450 px). A phone's screen
  // is then a frame of its size in a page of its own; the page in it sees exactly that
  // viewport, and the commands below act inside the frame.
  const frames = await startFrameServer();
  return {
    engine: 'webkit',
    async open(url, viewport = defaultViewport) {
      await driver.switchTo().defaultContent();
      await driver.get('about:blank');
      await driver.manage().window().setRect(viewport);
      // The window's rectangle holds more than the page; grow it until the page has the size.
      const inner = await evaluate(() => [window.innerWidth, window.innerHeight]);
      const framed = inner[0] > viewport.width;
      await driver.manage().window().setRect({
        width: 2 * viewport.width - inner[0] + (framed ? 64 : 0),
        height: 2 * viewport.height - inner[1] + (framed ? 64 : 0),
      });
      if (framed) {
        await driver.get(frames.frame(url, viewport));
        await driver.switchTo().frame(0);
      } else {
        await driver.get(url);
      }
      // The page's errors from here on (WebDriver reports none of its own, nor what the
      // engine logs: console.error is all a page's script can see of the console).
      await evaluate(() => {
        window.kurveErrors = [];
        // Where it was thrown as reportedError says (this runs in the page).
        window.addEventListener('error', (event) => {
          const stack = event.error?.stack ?? `${event.filename}:${event.lineno}:${event.colno}`;
          const frame = String(stack).split('\n').find((line) => /:\d+:\d+\)?$/.test(line));
          window.kurveErrors.push(frame === undefined ? String(event.message) : `${event.message} (at ${frame.trim()})`);
        });
        window.addEventListener('unhandledrejection', (event) => window.kurveErrors.push(String(event.reason)));
        const logged = console.error.bind(console);
        console.error = (...args) => {
          window.kurveErrors.push(`console: ${args.map(String).join(' ')}`);
          logged(...args);
        };
      });
      return {
        engine: 'webkit',
        errors: () => evaluate(() => window.kurveErrors),
        evaluate,
        async waitFor(fn, ...args) {
          const started = Date.now();
          for (;;) {
            const value = await evaluate(fn, ...args);
            if (value) return value;
            if (Date.now() - started > deadlineMs) throw new Error(`waited ${deadlineMs} ms for ${fn}`);
            await new Promise((wait) => setTimeout(wait, 10));
          }
        },
        async fill(selector, text) {
          await evaluate((selected, value) => {
            const element = document.querySelector(selected);
            element.focus();
            element.value = value;
          }, selector, text);
        },
        press: (key) => actions().sendKeys(keys[key] ?? key).perform(),
        type: (text) => actions().sendKeys(text).perform(),
        holdEnter: () => actions().keyDown(Key.ENTER).keyDown(Key.ENTER).keyUp(Key.ENTER).perform(),
        click: async (selector) => (await driver.findElement(By.css(selector))).click(),
        screenshot: async (path) => writeFile(path, Buffer.from(await driver.takeScreenshot(), 'base64')),
        async pdf() {
          try {
            return Buffer.from(await driver.printPage({ pageSize: { width: 21, height: 29.7 } }), 'base64');
          } catch {
            return null;  // WebKitWebDriver does not print
          }
        },
        navigate: (url) => driver.get(url),
        close: () => driver.get('about:blank'),
      };
    },
    async close() {
      frames.server.close();
      await driver.quit();
      driverProcess.kill();
      await exited;
    },
  };
}
