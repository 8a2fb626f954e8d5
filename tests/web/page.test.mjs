// The page as a phone has it: a touch screen at pixel ratio 3, the canvas sharp at that ratio and following a
// rotation, a finger's tap pressing buttons, and the browser's back gesture and Escape as the back key.
// And a page played with the keyboard alone.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { LOOK_SEED } from './look.mjs';
import { HOME, WORLDS, gameTimePassed, nextFrames, openPage, query, settledIn, siteAndBrowser, stablePoint,
  waitFor } from './harness.mjs';

const web = siteAndBrowser();

// The canvas's drawing buffer against its size on the page.
function canvasSizes(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight,
      ratio: window.devicePixelRatio };
  });
}

async function fingerTap(page, [x, y]) {
  await page.touchscreen.tap(x, y);
  await nextFrames(page, 2);
}

test('a phone: sharp at its pixel ratio, follows a rotation, taps with a finger, goes back with the gesture', async () => {
  const { context, page } = await openPage(web.browser,
    { width: 390, height: 844, scale: 3, hasTouch: true, isMobile: true });
  await page.goto(web.server.url + '?seed=' + LOOK_SEED);

  // First start: the consent notice, answered with a finger.
  await waitFor(page, 'the consent notice', (s) => s.scene === HOME && s.dialog === 'GDPR', 60000);
  let sizes = await canvasSizes(page);
  assert.equal(sizes.ratio, 3);
  assert.equal(sizes.width, Math.round(sizes.cssWidth * 3), JSON.stringify(sizes));
  assert.equal(sizes.height, Math.round(sizes.cssHeight * 3), JSON.stringify(sizes));
  await fingerTap(page, await stablePoint(page, 'the consent button', (s) => s.dismiss));
  await waitFor(page, 'home without a dialog', (s) => settledIn(HOME)(s) && !s.dialog);

  // Turned to landscape: the canvas follows, and the portrait layout sits letterboxed in the middle.
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForFunction(() => document.getElementById('canvas').width === Math.round(844 * 3));
  sizes = await canvasSizes(page);
  assert.equal(sizes.height, Math.round(390 * 3), JSON.stringify(sizes));
  const play = await stablePoint(page, 'Play in landscape', (s) => s.play);
  const portraitWidth = (390 * 9) / 16;
  assert.ok(Math.abs(play[0] - 844 / 2) < portraitWidth / 2, `Play at ${play} sits in the middle column`);

  // A finger on Play opens the world selection; the back gesture closes a dialog there first (the day's gift on
  // the first visit), then goes home. Escape does the same.
  for (const [how, back] of [['the back gesture', () => page.goBack()], ['Escape', () => page.keyboard.press('Escape')]]) {
    await fingerTap(page, await stablePoint(page, 'Play', (s) => s.play));
    await waitFor(page, 'the world selection', settledIn(WORLDS));
    // The gift comes a moment after the screen.
    if ((await gameTimePassed(page, 1.5)).dialog) {
      await back();
      await waitFor(page, `the dialog closed by ${how}`, (s) => settledIn(WORLDS)(s) && !s.dialog);
    }
    await back();
    await waitFor(page, `home after ${how}`, settledIn(HOME));
  }
  await context.close();
});

test('the keyboard alone: Tab to a button, Enter presses it, Escape goes back', async () => {
  const { context, page } = await openPage(web.browser);
  await page.goto(web.server.url + '?seed=' + LOOK_SEED);
  await waitFor(page, 'the consent notice', (s) => s.scene === HOME && s.dialog === 'GDPR', 60000);
  // The focus stays in the dialog in front: Tab to its button and press it.
  const tabTo = async (what, accept) => {
    for (let i = 0; i < 20 && !accept(await query(page)); ++i) {
      await page.keyboard.press('Tab');
      await nextFrames(page, 2);
    }
    assert.ok(accept(await query(page)), `Tab reaches ${what}: ${JSON.stringify(await query(page))}`);
  };
  await tabTo('the consent button', (s) => s?.focus === 'AcceptButton');
  await page.keyboard.press('Enter');
  await waitFor(page, 'home without a dialog', (s) => settledIn(HOME)(s) && !s.dialog);
  await tabTo('Play', (s) => s?.focus === 'PlayButton');
  await page.keyboard.press('Space');
  await waitFor(page, 'the world selection', settledIn(WORLDS));
  await gameTimePassed(page, 1.5); // the gift comes a moment after the screen
  if ((await query(page)).dialog) {
    await page.keyboard.press('Escape');
    await waitFor(page, 'the dialog closed', (s) => settledIn(WORLDS)(s) && !s.dialog);
  }
  await page.keyboard.press('Escape');
  await waitFor(page, 'home again', settledIn(HOME));
  await context.close();
});
