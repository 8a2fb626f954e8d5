// Shared by the browser tests and the benchmark: a static server for the built site on loopback, Debian's
// chromium driven by playwright-core, and the game's own answers about its screen (hexfit_query).
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { serveSite } from '../../src/app/web/serve.mjs';

// The site scripts/web builds, or another one named by HEXFIT_WEB_SITE.
export const SITE = process.env.HEXFIT_WEB_SITE ||
  path.join(path.dirname(fileURLToPath(import.meta.url)), '../../build/web/site');
// The game's scenes, as the page query numbers them.
export const HOME = 0, WORLDS = 1, LEVELS = 2, LEVEL = 3;

// Serves `root` on 127.0.0.1 at a free port as the site's own static host does (its headers, its precompressed
// copies); resolves to { url, close, options } (options.root and options.refuse may be changed later).
export async function serve(root, refuse) {
  const options = { root, refuse };
  return { ...(await serveSite(options)), options };
}

// The chromium on PATH (or HEXFIT_CHROMIUM): users' browsers live in many places.
export function chromiumPath() {
  if (process.env.HEXFIT_CHROMIUM) return process.env.HEXFIT_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (scripts/web installs Debian\'s)');
}

// One host of the built site and one browser for a test file, up before its first test and closed after its last;
// fields of the answer are filled in then. A test that needs a host of its own (refusing files, another build)
// starts it with serve() and closes it itself.
export function siteAndBrowser() {
  const shared = { server: null, browser: null };
  before(async () => {
    shared.server = await serve(SITE);
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}

export async function launch() {
  const args = [
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    // Frames keep coming in a page nobody looks at.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--autoplay-policy=user-gesture-required',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

// A page of a new context (its own IndexedDB), portrait 540 x 960 at pixel ratio 1, collecting the console; other
// context options (touch, a phone) pass through.
export async function openPage(browser, { width = 540, height = 960, scale = 1, locale = 'en-US', ...more } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale, locale, ...more });
  const page = await context.newPage();
  page.log = [];
  page.on('console', (message) => page.log.push(message.text()));
  page.on('pageerror', (error) => page.log.push('pageerror: ' + error.message));
  return { context, page };
}

export async function query(page) {
  return page.evaluate(() => {
    if (!window.Module || !Module._hexfit_query || !Module.UTF8ToString) return null;
    try {
      return JSON.parse(Module.UTF8ToString(Module._hexfit_query()));
    } catch {
      return null; // between the end of the game and the page's end
    }
  });
}

// A scene that stands still: in front, not fading, no dialog on its way out.
export const settledIn = (scene) => (s) => s.scene === scene && s.settled && !s.dialogClosing;

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Polls the game until `accept(state)` holds; fails with the last state and the end of the log.
export async function waitFor(page, what, accept, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  let state = null;
  while (Date.now() < deadline) {
    state = await query(page);
    if (state && accept(state)) return state;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(state)}\n` +
    page.log.slice(-15).join('\n'));
}

// Waits until the game's own clock has gone `seconds` further: what the game schedules (a dialog a moment after a
// screen) comes in its time, however fast the machine draws.
export async function gameTimePassed(page, seconds) {
  const start = await waitFor(page, 'the game clock', (s) => typeof s.time === 'number');
  return waitFor(page, `${seconds} s of game time`, (s) => s.time >= start.time + seconds, 60000);
}

export async function waitForLog(page, pattern, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    const line = page.log.find((text) => pattern.test(text));
    if (line) return line;
    await sleep(100);
  }
  throw new Error(`timed out waiting for a log line ${pattern}\n` + page.log.slice(-15).join('\n'));
}

async function frame(page) {
  return page.evaluate(() => (window.Module && Module._hexfit_frame ? Module._hexfit_frame() : -1));
}

// Waits until the game has drawn `count` more frames, so that each pointer event lands in a frame of its own
// however slowly the machine draws.
export async function nextFrames(page, count = 1) {
  const start = await frame(page);
  const deadline = Date.now() + 10000;
  while ((await frame(page)) < start + count && Date.now() < deadline) await sleep(5);
}

// A point the game reports (pick(state)) once it has stopped moving over a few frames: dialogs and screens
// slide and grow into place.
export async function stablePoint(page, what, pick, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  let last = null;
  let still = 0;
  while (Date.now() < deadline) {
    const state = await query(page);
    const point = state ? pick(state) : null;
    if (point && last && Math.abs(point[0] - last[0]) < 0.5 && Math.abs(point[1] - last[1]) < 0.5) {
      if (++still >= 3) return point;
    } else {
      still = 0;
    }
    last = point;
    await nextFrames(page, 2);
  }
  throw new Error(`timed out waiting for ${what} to stand still (last ${JSON.stringify(last)})`);
}

// A tap of a finger (mouse) at a page point, held for two frames.
export async function tap(page, [x, y]) {
  await page.mouse.move(x, y);
  await nextFrames(page);
  await page.mouse.down();
  await nextFrames(page, 2);
  await page.mouse.up();
  await nextFrames(page);
}

// One finger drags from a point to another in small steps, a frame each, as a player would, and rests a
// moment before it lets go. `to` may be a function of the held state, asked once the finger is down.
export async function drag(page, from, to, steps = 8) {
  await page.mouse.move(from[0], from[1]);
  await page.mouse.down();
  await nextFrames(page, 2);
  if (typeof to === 'function') to = await to();
  for (let i = 1; i <= steps; ++i) {
    await page.mouse.move(from[0] + ((to[0] - from[0]) * i) / steps, from[1] + ((to[1] - from[1]) * i) / steps);
    await nextFrames(page);
  }
  await nextFrames(page, 2);
  await page.mouse.up();
  await nextFrames(page);
}

// A first start: the consent notice over the home screen, answered through its button.
export async function acceptConsent(page) {
  await waitFor(page, 'the consent notice', (s) => s.scene === HOME && s.dialog === 'GDPR', 60000);
  await tap(page, await stablePoint(page, 'the consent button', (s) => s.dismiss));
  await waitFor(page, 'home without a dialog', (s) => settledIn(HOME)(s) && !s.dialog);
}
