// The browser draws the menus and a level as the desktop does: the same screen, reached through the same
// development aids, compared picture against picture within a small tolerance (GPU versus software
// rasterising, and animations a frame apart).
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { openPage, siteAndBrowser, waitFor, waitForLog } from './harness.mjs';
import { LOOK_FRAMES, LOOK_SEED, comparePictures, desktopFrame } from './look.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const out = process.env.HEXFIT_WEB_OUT || path.join(here, '../../build/web/look');
// Share of pixels allowed to differ clearly (a channel by more than 48 of 255).
const TOLERANCE = 0.04;

const SCREENS = [
  { name: 'home', aids: { tap: 'AcceptButton' } },
  { name: 'worlds', aids: { scene: '1', tap: 'AcceptButton,-,CollectButton' } },
  { name: 'levels', aids: { scene: '2', level: '1:1', tap: 'AcceptButton' } },
  { name: 'level', aids: { level: '1:1', tap: 'AcceptButton' } },
  // The shop says the store is not available here, as on the desktop; the settings with their languages.
  { name: 'shop', aids: { tap: 'AcceptButton,-,ShopButton' } },
  { name: 'settings', aids: { tap: 'AcceptButton,-,SettingsButton' } },
];

const web = siteAndBrowser();
before(() => mkdirSync(out, { recursive: true }));

for (const screen of SCREENS) {
  test(`${screen.name} looks as on the desktop`, async () => {
    const args = Object.entries(screen.aids).flatMap(([k, v]) => [`--${k}`, v]);
    const reference = desktopFrame(args);
    const { context, page } = await openPage(web.browser);
    await page.goto(web.server.url + '?' + new URLSearchParams({ seed: LOOK_SEED, ...screen.aids }));
    // The desktop's picture is its frame at 5 s of game time: take the browser's at the same moment.
    await waitFor(page, `${screen.name} at ${LOOK_FRAMES / 60} s`, (s) => s.time >= LOOK_FRAMES / 60 - 0.05, 60000);
    const picture = await page.screenshot();
    const desktop = await reference;
    writeFileSync(path.join(out, `${screen.name}-browser.png`), picture);
    writeFileSync(path.join(out, `${screen.name}-desktop.png`), desktop);
    const difference = await comparePictures(context, picture, desktop);
    console.log(`${screen.name}: ${(difference.share * 100).toFixed(2)} % of pixels differ, mean ${difference.mean.toFixed(2)}`);
    assert.ok(difference.share <= TOLERANCE, `${screen.name}: ${JSON.stringify(difference)}`);
    await context.close();
  });
}

test('a first start speaks the browser\'s preferred language', async () => {
  const { context, page } = await openPage(web.browser, { locale: 'de-DE' });
  await page.goto(web.server.url + '?' + new URLSearchParams({ seed: LOOK_SEED }));
  assert.match(await waitForLog(page, /Start-up language: /, 60000), /Start-up language: de$/);
  await context.close();
});
