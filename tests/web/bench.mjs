// Benchmarks of the browser build in Debian's chromium (headless, WebGL through SwiftShader):
//   download   what a fresh visit fetches before the first frame, as the site's host sends it (brotli)
//   scenes     the longest frame of home -> worlds -> levels -> a level, at normal speed and with the CPU
//              slowed 4x (DevTools' throttling, a mid-range phone)
//   start-up   page open (navigation start) to the first frame of the home screen presented
//   lighthouse the mobile audit's four scores (npm lighthouse@12.2.3, in tests/web/lighthouse, on Debian's chromium)
//   drag       frame time in the level scene while a piece is dragged, against the same quads drawn by a
//              bare SDL loop in the same page (hexfit_bench_bare)
// Usage: node bench.mjs [SITE]   (scripts/web-bench builds the site and runs this)
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { firstLoadBytes } from '../../src/app/web/make-site.mjs';
import { SITE, acceptConsent, chromiumPath, gameTimePassed, launch, nextFrames, openPage, query, serve, settledIn as inFront,
  stablePoint, tap, waitFor, waitForLog } from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || SITE;
const LEVEL = '4:53'; // the largest board, as the desktop's board benchmark
const DRAG_FRAMES = 240;

const settledIn = (scene) => (s) => inFront(scene)(s) && !s.dialog;

// Closes what the game shows on its own a moment after a screen (the day's gift) through its own way out.
async function dismissDialog(page, scene) {
  await waitFor(page, `scene ${scene}`, (s) => s.scene === scene && s.settled && !s.dialogClosing, 60000);
  const state = await gameTimePassed(page, 1.5);
  if (!state.dialog) return;
  await tap(page, await stablePoint(page, `the way out of ${state.dialog}`, (s) => s.dismiss));
  await waitFor(page, `${state.dialog} closed`, settledIn(scene));
}

// The longest frame callback from the home screen through the world and level selections into level 1:1.
async function sceneChanges(browser, server, rate) {
  const { context, page } = await openPage(browser);
  const cdp = await context.newCDPSession(page);
  // The consent answered by a tap of our own: a scripted tap may come after the first tap on Play.
  await page.goto(server.url);
  await acceptConsent(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await page.evaluate(() => Module._hexfit_bench_reset());
  await tap(page, await stablePoint(page, 'Play', (s) => s.play));
  await dismissDialog(page, 1);
  await tap(page, await stablePoint(page, 'world 1', (s) => s.worlds['1']));
  await dismissDialog(page, 2);
  await tap(page, await stablePoint(page, 'level 1', (s) => s.levels['1']));
  await waitFor(page, 'the level', (s) => s.scene === 3 && s.settled, 60000);
  const result = await stats(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  await context.close();
  return result;
}

// Lighthouse's mobile audit (its default form factor and simulated throttling) of a fresh visit. It runs beside
// this process, which serves the site meanwhile: a blocking call would leave every request of the audit unanswered.
async function lighthouse(url) {
  const work = mkdtempSync(path.join(os.tmpdir(), 'hexfit-lighthouse-'));
  try {
    const report = path.join(work, 'report.json');
    const flags = ['--headless=new', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
    await promisify(execFile)(path.join(here, 'lighthouse/node_modules/.bin/lighthouse'), [url, '--quiet',
      '--output=json', `--output-path=${report}`, '--only-categories=performance,accessibility,best-practices,seo',
      '--max-wait-for-load=60000', `--chrome-flags=${flags.join(' ')}`],
    { env: { ...process.env, CHROME_PATH: chromiumPath() }, timeout: 600000, maxBuffer: 64 * 1024 * 1024 });
    const result = JSON.parse(readFileSync(path.join(report), 'utf8'));
    const scores = Object.fromEntries(Object.entries(result.categories).map(([k, c]) => [k, Math.round(c.score * 100)]));
    const failing = Object.values(result.audits).filter((a) => a.score !== null && a.score < 0.9 &&
      a.scoreDisplayMode !== 'informative' && a.scoreDisplayMode !== 'manual').map((a) => a.id);
    const metric = (id) => result.audits[id]?.displayValue;
    return { scores, failing, fcp: metric('first-contentful-paint'), tbt: metric('total-blocking-time'),
      tti: metric('interactive'), speedIndex: metric('speed-index'), weight: metric('total-byte-weight') };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

async function startUp(browser, server) {
  const times = [];
  for (let run = 0; run < 5; ++run) {
    const { context, page } = await openPage(browser);
    await page.goto(server.url + '?tap=AcceptButton');
    await waitForLog(page, /First frame presented/, 60000);
    // performance.now() counts from the navigation's start.
    times.push(await page.evaluate(() => window.hexfitFirstFrameAt));
    await context.close();
  }
  times.sort((a, b) => a - b);
  return { median: times[Math.floor(times.length / 2)], all: times };
}

async function stats(page) {
  return page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._hexfit_bench_stats())));
}

// Drags the first tray piece back and forth over the board, one pointer move a frame, for DRAG_FRAMES frames.
async function dragFrames(page, piece) {
  const state = await query(page);
  const move = state.moves.find((m) => m.piece === piece) || state.moves[0];
  await page.mouse.move(move.from[0], move.from[1]);
  await page.mouse.down();
  await nextFrames(page, 3);
  await page.evaluate(() => Module._hexfit_bench_reset());
  for (let i = 0; i < DRAG_FRAMES; ++i) {
    const t = (i % 60) / 60;
    const s = t < 0.5 ? t * 2 : 2 - t * 2;
    await page.mouse.move(move.from[0] + (move.to[0] - move.from[0]) * s * 0.2, move.to[1] + 60 * s + (move.from[1] - move.to[1]) * (1 - s) * 0.3);
    await nextFrames(page);
  }
  const result = await stats(page);
  return { result, move };
}

async function drag(browser, server) {
  const { context, page } = await openPage(browser);
  await page.goto(server.url + `?level=${LEVEL}&tap=AcceptButton`);
  await waitFor(page, 'the level', (s) => s.scene === 3 && s.settled && !s.dialog && s.time > 3, 60000);
  await stablePoint(page, 'the tray', (s) => (s.moves.length ? s.moves[s.moves.length - 1].from : null));
  const { result: engine, move } = await dragFrames(page, (await query(page)).moves[0].piece);
  // The same frame as quads of a bare SDL loop, for as many frames, with the piece still held.
  await page.evaluate(() => Module._hexfit_bench_bare(1));
  // The game's frame counter stands still meanwhile: the bench counts the bare frames.
  await page.waitForFunction((count) => JSON.parse(Module.UTF8ToString(Module._hexfit_bench_stats())).frames >= count,
    DRAG_FRAMES, { timeout: 120000, polling: 100 });
  const bare = await stats(page);
  await page.evaluate(() => Module._hexfit_bench_bare(0));
  await page.mouse.up();
  await context.close();
  return { engine, bare, move };
}

const server = await serve(site);
const browser = await launch();
try {
  console.log(`download: ${(firstLoadBytes(site) / 1e6).toFixed(2)} MB before the first frame of a fresh visit, brotli-compressed`);
  for (const rate of [1, 4]) {
    const r = await sceneChanges(browser, server, rate);
    console.log(`scenes home -> worlds -> levels -> 1:1 at ${rate}x CPU slowdown: longest frame ${r.workMax.toFixed(1)} ms ` +
      `(frame work median ${r.workMedian.toFixed(1)} ms, longest frame interval ${r.intervalMax.toFixed(1)} ms, ${r.frames} frames; goal at 4x: <= 33 ms)`);
  }
  try {
    const audit = await lighthouse(server.url);
    console.log(`lighthouse (mobile): performance ${audit.scores.performance}, accessibility ${audit.scores.accessibility}, ` +
      `best practices ${audit.scores['best-practices']}, SEO ${audit.scores.seo}; FCP ${audit.fcp}, TBT ${audit.tbt}, ` +
      `time to interactive ${audit.tti}, ` +
      `speed index ${audit.speedIndex}, ${audit.weight}; below 90: ${audit.failing.join(', ') || 'none'}`);
  } catch (error) {
    // The other figures still count.
    console.log(`lighthouse (mobile): no scores (${error.message.split('\n')[0]})`);
  }
  const start = await startUp(browser, server);
  console.log(`start-up: page open to the first home frame ${start.median.toFixed(0)} ms (median of ${start.all.length}: ${start.all.map((t) => t.toFixed(0)).join(', ')})`);
  const d = await drag(browser, server);
  const ratio = d.engine.workMedian / Math.max(d.bare.workMedian, 1e-6);
  console.log(`drag ${LEVEL}: frame work median ${d.engine.workMedian.toFixed(2)} ms (mean ${d.engine.workMean.toFixed(2)}), ` +
    `frame interval median ${d.engine.intervalMedian.toFixed(1)} ms, ${d.engine.drawCalls} draw calls`);
  console.log(`bare SDL loop, same ${d.bare.bareQuads} quads: frame work median ${d.bare.workMedian.toFixed(2)} ms ` +
    `(mean ${d.bare.workMean.toFixed(2)}), frame interval median ${d.bare.intervalMedian.toFixed(1)} ms`);
  console.log(`ratio: frame interval ${(d.engine.intervalMedian / d.bare.intervalMedian).toFixed(2)} (goal <= 1.5); ` +
    `CPU work in the frame callback ${ratio.toFixed(2)} (median), ${(d.engine.workMean / d.bare.workMean).toFixed(2)} (mean)`);
} finally {
  await browser.close();
  await server.close();
}
