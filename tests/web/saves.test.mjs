// What the browser keeps: a preference reaches IndexedDB in the frame it changes (the consent answer survives
// a reload right after it), and a browser whose store is missing, refused or full still plays the game and
// tells the player, in their language, that the progress is not kept.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { HOME, WORLDS, acceptConsent, openPage, settledIn, siteAndBrowser, stablePoint, tap,
  waitFor } from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

const web = siteAndBrowser();

// A term's text in a language, as the game's own table has it.
function term(language, key) {
  const table = readFileSync(path.join(here, '../../assets/localization', language + '.txt'), 'utf8');
  const line = table.split('\n').find((l) => l.startsWith(key + '\t'));
  assert.ok(line, `${key} in ${language}`);
  return line.slice(key.length + 1).replace(/\\n/g, '\n');
}

test('the consent answer is kept across a reload right after it', async () => {
  const { context, page } = await openPage(web.browser);
  await page.goto(web.server.url);
  await acceptConsent(page);
  await page.reload();
  const state = await waitFor(page, 'home after the reload', settledIn(HOME), 60000);
  assert.equal(state.dialog, null, 'no consent notice the second time');
  await context.close();
});

// Each way a browser's store can let the game down, made in the page before the game's script runs.
const BROKEN_STORES = [
  { name: 'no IndexedDB at all', language: 'en', locale: 'en-US',
    script: () => Object.defineProperty(window, 'indexedDB', { get: () => undefined, configurable: true }) },
  { name: 'IndexedDB refused', language: 'ru', locale: 'ru-RU',
    script: () => { IDBFactory.prototype.open = () => { throw new DOMException('refused', 'SecurityError'); }; } },
  { name: 'IndexedDB full', language: 'de', locale: 'de-DE',
    script: () => { IDBObjectStore.prototype.put = () => { throw new DOMException('full', 'QuotaExceededError'); }; } },
];

for (const store of BROKEN_STORES) {
  test(`${store.name}: the game plays and says the progress is not kept`, async () => {
    const { context, page } = await openPage(web.browser, { locale: store.locale });
    await page.addInitScript(store.script);
    await page.goto(web.server.url);
    const notice = term(store.language, 'Standard/ProgressNotKept');
    await waitFor(page, 'the notice', (s) => s.toast === notice, 60000);
    await acceptConsent(page);

    // Nothing claims the progress is saved: the quit dialog says it is not.
    await page.keyboard.press('Escape');
    const quit = await waitFor(page, 'the quit dialog', (s) => s.dialog === 'QuitGame' && !s.dialogClosing);
    assert.equal(quit.message, term(store.language, 'Quit/TextNotSaved'));
    await tap(page, await stablePoint(page, 'Keep playing', (s) => s.dismiss));
    await waitFor(page, 'home again', (s) => settledIn(HOME)(s) && !s.dialog);

    // It plays on: Play opens the world selection.
    await tap(page, await stablePoint(page, 'Play', (s) => s.play));
    await waitFor(page, 'the world selection', settledIn(WORLDS));

    await page.reload();
    const again = await waitFor(page, 'home after a reload', (s) => s.scene === HOME && !!s.dialog, 60000);
    assert.equal(again.dialog, 'GDPR', 'nothing was kept, so the notice asks again');
    await context.close();
  });
}
