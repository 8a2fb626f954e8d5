// The site as a phone meets it on a real static host: what a fresh visit downloads before the first frame, a
// failed download and its Retry, an offline second start from the service worker's copy, a new build picked
// up whole on the next start, and the back gesture or Quit leaving the page from the home screen.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { writeSite } from '../../src/app/web/make-site.mjs';
import { HOME, SITE as site, acceptConsent, nextFrames, openPage, serve, settledIn, siteAndBrowser, stablePoint,
  waitFor } from './harness.mjs';

const settingsFile = path.join(site, '../site-settings.json');
// What a fresh visit may download before the first home frame, compressed.
const FIRST_LOAD_LIMIT = 2.5e6;

const web = siteAndBrowser();
const siteTable = (root) => JSON.parse(/window\.hexfitSite = (.*);<\/script>/.exec(
  readFileSync(path.join(root, 'index.html'), 'utf8'))[1]);

async function firstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => window.hexfitFirstFrameAt !== undefined, null, { timeout });
}

// The service worker controls the page and holds every file of the build it came with.
async function offlineCopyReady(page) {
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.ready;
    if (!registration.active || !navigator.serviceWorker.controller) return false;
    const names = await caches.keys();
    const cache = names.find((name) => name === 'hexfit-' + window.hexfitSite.version);
    return !!cache && (await (await caches.open(cache)).keys()).length > 5;
  }, null, { timeout: 60000, polling: 200 });
}

test('a fresh visit downloads at most 2.5 MB, compressed, before the first home frame, from a host with real headers', async () => {
  const { context, page } = await openPage(web.browser);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  const urls = new Map();
  const finished = [];
  cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  cdp.on('Network.loadingFinished', (e) => finished.push({ url: urls.get(e.requestId), bytes: e.encodedDataLength }));
  const responses = [];
  page.on('response', (response) => responses.push(response));
  await page.goto(web.server.url);
  await firstFrame(page);
  const atFirstFrame = finished.slice();
  const table = siteTable(site);
  const later = new Set(table.later.map((file) => web.server.url + file.url));
  const bytes = atFirstFrame.filter((f) => !later.has(f.url)).reduce((sum, f) => sum + f.bytes, 0);
  assert.ok(bytes <= FIRST_LOAD_LIMIT, `${bytes} bytes before the first frame: ${JSON.stringify(atFirstFrame)}`);

  // The host's answers: the page asked again each time, hashed files compressed and kept for good.
  const answer = (name) => responses.find((r) => r.url() === web.server.url + name);
  assert.equal(answer('').headers()['cache-control'], 'no-cache');
  for (const file of [table.wasm, table.data, table.script]) {
    const headers = answer(file.url).headers();
    assert.match(headers['cache-control'], /immutable/, file.url);
    assert.equal(headers['content-encoding'], 'br', file.url);
  }
  // What came later is in the game's files once it arrived, and the game plays the music it waited for quietly.
  await page.waitForFunction((count) => (window.hexfitArrived || 0) === count, table.later.length, { timeout: 60000 });
  const tracks = table.later.filter((file) => file.path.includes('/sounds/')).length;
  await waitFor(page, 'every music track found', (s) => s.musicTracks === tracks);
  assert.deepEqual(page.log.filter((line) => /No sound resource/.test(line)), [], 'nothing reported missing');
  await context.close();
});

test('a failed download says so with a Retry that brings the game', async () => {
  let refusing = true;
  const flaky = await serve(site, (pathname) => refusing && /^\/hexfit\.[0-9a-f]+\.data$/.test(pathname));
  const { context, page } = await openPage(web.browser, { locale: 'de-DE' });
  try {
    await page.goto(flaky.url);
    const retry = page.locator('#retry');
    await retry.waitFor({ state: 'visible', timeout: 60000 });
    assert.equal(await retry.textContent(), 'Erneut versuchen');
    assert.match(await page.locator('#message').textContent(), /konnte nicht geladen werden/);
    refusing = false;
    await retry.click();
    await firstFrame(page);
    await waitFor(page, 'the game at home', (s) => s.scene === HOME, 60000);
    assert.equal(await page.locator('#loading').isHidden(), true);
  } finally {
    await context.close();
    await flaky.close();
  }
});

test('a second visit starts offline; a new build is picked up whole on the next start', async () => {
  const root = mkdtempSync(path.join(os.tmpdir(), 'hexfit-site-'));
  const host = await serve(path.join(root, 'first'));
  const { context, page } = await openPage(web.browser);
  try {
    const settings = JSON.parse(readFileSync(settingsFile, 'utf8'));
    const first = writeSite({ ...settings, site: path.join(root, 'first') });
    await page.goto(host.url);
    await acceptConsent(page);
    await offlineCopyReady(page);

    await context.setOffline(true);
    await page.reload();
    await firstFrame(page);
    const offline = await waitFor(page, 'home, offline', settledIn(HOME), 60000);
    assert.equal(offline.dialog, null, 'the consent answer is kept offline too');
    assert.equal(await page.evaluate(() => window.hexfitSite.version), first.version);
    await context.setOffline(false);

    // The host now serves another build: the next start runs its files, none of the first one's.
    const second = writeSite({ ...settings, site: path.join(root, 'second'), mark: 'second build' });
    host.options.root = path.join(root, 'second');
    // Files of the same content keep their names from build to build; the first build's own are never asked for.
    const namesOf = (build) => readFileSync(path.join(root, build, 'sw.js'), 'utf8').match(/[a-z0-9-]+\.[0-9a-f]{12}\.[a-z]+/g);
    const secondNames = new Set(namesOf('second'));
    const firstNames = new Set(namesOf('first').filter((name) => !secondNames.has(name)));
    assert.ok(firstNames.size > 0, 'the builds differ');
    const asked = [];
    page.on('request', (request) => asked.push(new URL(request.url()).pathname.slice(1)));
    await page.reload();
    await firstFrame(page);
    await waitFor(page, 'home, second build', settledIn(HOME), 60000);
    assert.equal(await page.evaluate(() => window.hexfitSite.version), second.version);
    const scripts = await page.evaluate(() => [...document.scripts].map((s) => s.src).filter(Boolean));
    for (const src of scripts) assert.ok(!firstNames.has(new URL(src).pathname.slice(1)), `old script ${src}`);
    const old = asked.filter((name) => firstNames.has(name));
    assert.deepEqual(old, [], 'no file of the first build was asked for');
  } finally {
    await context.close();
    await host.close();
    rmSync(root, { recursive: true, force: true });
  }
});

test('at home the back gesture, or Quit in the quit dialog, leaves the page', async () => {
  for (const [how, leave] of [
    ['the back gesture', (page) => page.evaluate(() => history.back())],
    ['Quit', async (page) => {
      await page.keyboard.press('Escape');
      await waitFor(page, 'the quit dialog', (s) => s.dialog === 'QuitGame' && !s.dialogClosing);
      // The page goes as the finger lifts: no frame to wait for after that.
      const [x, y] = await stablePoint(page, 'Quit', (s) => s.quit);
      await page.mouse.move(x, y);
      await nextFrames(page);
      await page.mouse.down();
      await nextFrames(page, 2);
      await page.mouse.up();
    }],
  ]) {
    const { context, page } = await openPage(web.browser);
    await page.goto('about:blank');
    await page.goto(web.server.url);
    await acceptConsent(page);
    await leave(page);
    await page.waitForURL('about:blank', { timeout: 30000 });
    assert.equal(page.url(), 'about:blank', how);
    await context.close();
  }
});
