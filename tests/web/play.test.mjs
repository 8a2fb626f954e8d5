// The browser build played as a player would: real pointer events on the canvas, at the places the game
// reports for its buttons and pieces (hexfit_query), saves that survive a reload, and self-play by address.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { LOOK_SEED, comparePictures, desktopPicture } from './look.mjs';
import { HOME, LEVEL, LEVELS, WORLDS, acceptConsent, drag, gameTimePassed, nextFrames, openPage, query, settledIn,
  siteAndBrowser, stablePoint, tap, waitFor, waitForLog } from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const out = process.env.HEXFIT_WEB_OUT || path.join(here, '../../build/web/look');

const web = siteAndBrowser();

// Closes what the game shows on its own (consent notice, gifts, offers) through its own buttons.
async function dismissDialogs(page) {
  for (let i = 0; i < 8; ++i) {
    const state = await gameTimePassed(page, 0.5); // a dialog may open a moment after the screen
    if (!state.dialog) return;
    assert.ok(state.dismiss, `dialog ${state.dialog} has a way out`);
    await tap(page, await stablePoint(page, `the way out of ${state.dialog}`, (s) => s.dismiss));
    await waitFor(page, `${state.dialog} closed`, (s) => !s.dialogClosing && s.dialog !== state.dialog);
  }
}

async function playLevel(page) {
  await waitFor(page, 'the level', settledIn(LEVEL));
  // The tray slides in.
  await stablePoint(page, 'the tray', (s) => (s.moves.length ? s.moves[s.moves.length - 1].from : null));
  for (let guard = 0; guard < 40; ++guard) {
    const state = await query(page);
    if (state.scene !== LEVEL || state.moves.length === 0) return;
    const before = state.moves.length;
    const move = state.moves.find((m) => !m.held);
    if (!move) { await nextFrames(page, 2); continue; }
    // The piece rides above the finger once lifted: where to let go is asked then.
    await drag(page, move.from, async () => (await query(page)).moves.find((m) => m.piece === move.piece).to);
    await waitFor(page, 'the piece on the board', (s) => s.scene !== LEVEL || s.moves.length < before, 10000);
  }
  assert.fail('the level did not end');
}

async function openLevelFromHome(page, level) {
  await waitFor(page, 'home', settledIn(HOME));
  await tap(page, await stablePoint(page, 'Play', (s) => s.play));
  await waitFor(page, 'world selection', settledIn(WORLDS));
  await dismissDialogs(page);
  await tap(page, await stablePoint(page, 'world 1', (s) => s.worlds['1']));
  await waitFor(page, `level ${level} in the level selection`, (s) => settledIn(LEVELS)(s) && s.levels[level]);
  await dismissDialogs(page);
  await tap(page, await stablePoint(page, `level ${level}`, (s) => s.levels[level]));
}

test('plays 1:1 and 1:2 with the pointer, keeps the progress over a reload, self-plays by address, opens the room', async () => {
  // The desktop's picture of the same popup, taken by its self-play meanwhile.
  const reference = desktopPicture('complete_1:1');
  reference.catch(() => {});
  const { context, page } = await openPage(web.browser);
  await page.goto(web.server.url + '?seed=' + LOOK_SEED);

  await acceptConsent(page);

  await openLevelFromHome(page, 1);
  await playLevel(page);
  let state = await waitFor(page, 'the level-complete popup', (s) => s.scene === LEVELS && s.dialog === 'LevelComplete');
  await gameTimePassed(page, 1.5); // its show animation and counters
  const popup = await page.screenshot();
  const desktop = await reference;
  mkdirSync(out, { recursive: true });
  writeFileSync(path.join(out, 'complete-browser.png'), popup);
  writeFileSync(path.join(out, 'complete-desktop.png'), desktop);
  const difference = await comparePictures(context, popup, desktop);
  console.log(`level-complete popup: ${(difference.share * 100).toFixed(2)} % of pixels differ`);
  assert.ok(difference.share <= 0.06, `the popup differs from the desktop's: ${JSON.stringify(difference)}`);
  // The finished level's score goes to the leaderboard service, which logs it.
  await waitForLog(page, /SetLeaderboardScore 'hexfit_score' to [1-9]/);

  await tap(page, await stablePoint(page, 'Continue', (s) => s.dismiss));
  state = await waitFor(page, 'back on the level selection or the next level',
    (s) => (settledIn(LEVELS)(s) || settledIn(LEVEL)(s)) && !s.dialog);
  if (state.scene === LEVELS) {
    await dismissDialogs(page);
    await tap(page, await stablePoint(page, 'level 2', (s) => s.levels['2']));
  }
  await playLevel(page);
  await waitFor(page, 'the second level-complete popup', (s) => s.scene === LEVELS && s.dialog === 'LevelComplete');

  // The last save reached IndexedDB: a reload continues from there, without the consent notice.
  await gameTimePassed(page, 0.5);
  await page.waitForFunction(() => Module.hexfitPersisted > 0 && !Module.hexfitPersisting());
  page.log.length = 0;
  await page.reload();
  state = await waitFor(page, 'home after the reload', settledIn(HOME));
  assert.equal(state.dialog, null, 'consent is remembered');
  await openLevelFromHome(page, 3);
  await waitFor(page, 'level 1:3, unlocked by the saved progress', settledIn(LEVEL));

  // Self-play by address continues with the next level.
  page.log.length = 0;
  await page.goto(web.server.url + '?autoplay=1:3-1:3');
  await waitForLog(page, /Game ended with exit code \d/, 90000);
  assert.ok(page.log.some((l) => /Game ended with exit code 0/.test(l)), page.log.slice(-10).join('\n'));
  assert.ok(page.log.some((l) => /\[AutoPlay\]\. Level 1:3 finished/.test(l)), 'self-play finished 1:3');

  // Three levels won: the room of world 1 opens from the level selection, with its first-visit welcome.
  await page.waitForFunction(() => !Module.hexfitPersisting());
  await page.goto(web.server.url + '?' + new URLSearchParams({ scene: '2', level: '1:1', tap: 'ToRoomButton' }));
  await waitFor(page, 'the room with its first-visit welcome', (s) => s.scene === LEVELS && s.dialog === 'FirstOpenRoom');
  await context.close();
});
