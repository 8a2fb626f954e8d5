// The browser makes the same daily puzzle for a date as the desktop: the page's record (made by the game's
// generator compiled to WebAssembly) against the level tool's, for a week of weekdays and a leap day.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { openPage, siteAndBrowser, waitFor } from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
// The desktop's level tool, which finds the shipped levels beside itself.
const tool = process.env.HEXFIT_LEVELS_TOOL || path.join(here, '../../build/release/tools/levels/hexfit-levels');

// Monday to Sunday (small boards to late world-4 boards with two decoys), and a leap day.
const DATES = ['2027-03-01', '2027-03-02', '2027-03-03', '2027-03-04', '2027-03-05', '2027-03-06', '2027-03-07',
  '2028-02-29'];

// The tool prints the record as JSON, then one line about it.
function desktopRecord(date) {
  const out = execFileSync(tool, ['daily', date], { encoding: 'utf8' });
  return JSON.parse(out.slice(0, out.lastIndexOf('}') + 1));
}

const web = siteAndBrowser();

test('the page makes the desktop\'s daily record for each date', async () => {
  const { context, page } = await openPage(web.browser);
  await page.goto(web.server.url);
  await waitFor(page, 'the game running', (s) => s.frame > 0);
  const times = [];
  for (const date of DATES) {
    const answer = await page.evaluate((d) => JSON.parse(Module.UTF8ToString(
      Module.ccall('hexfit_daily_record', 'number', ['string'], [d]))), date);
    assert.ok(answer && answer.record, `no record in the page for ${date}\n${page.log.slice(-10).join('\n')}`);
    assert.deepEqual(answer.record, desktopRecord(date), date);
    times.push(`${date} ${answer.milliseconds.toFixed(1)} ms`);
  }
  const nothing = await page.evaluate(() => Module.UTF8ToString(
    Module.ccall('hexfit_daily_record', 'number', ['string'], ['2027-02-30'])));
  assert.equal(nothing, 'null');
  console.log('daily records made in the page: ' + times.join(', '));
  await context.close();
});
