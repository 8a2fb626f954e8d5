// Benchmarks of the browser build in Debian's chromium (headless, WebGL through SwiftShader):
//   download   the served folder, each file gzip-compressed (what a server with compression sends)
//   start-up   page open (navigation start) to the first frame of the home screen presented
//   drag       frame time in the level scene while a piece is dragged, against the same quads drawn by a
//              bare SDL loop in the same page (hexfit_bench_bare)
// Usage: node bench.mjs [SITE]   (scripts/web-bench builds the site and runs this)
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { launch, nextFrames, openPage, query, serve, sleep, stablePoint, waitFor, waitForLog } from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || path.join(here, '../../build/web/site');
const LEVEL = '4:53'; // the largest board, as the desktop's board benchmark
const DRAG_FRAMES = 240;

function downloadSize() {
  let raw = 0, gz = 0;
  const files = {};
  for (const name of readdirSync(site)) {
    const file = path.join(site, name);
    if (!statSync(file).isFile()) continue;
    const data = readFileSync(file);
    const packed = gzipSync(data, { level: 9 }).length;
    raw += data.length;
    gz += packed;
    files[name] = packed;
  }
  return { raw, gz, files };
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
  await sleep(4000); // the game's frame counter stands still meanwhile
  const bare = await stats(page);
  await page.evaluate(() => Module._hexfit_bench_bare(0));
  await page.mouse.up();
  await context.close();
  return { engine, bare, move };
}

const server = await serve(site);
const browser = await launch();
try {
  const size = downloadSize();
  console.log(`download: ${(size.gz / 1e6).toFixed(2)} MB gzip-compressed (${(size.raw / 1e6).toFixed(2)} MB as served)`);
  for (const [name, bytes] of Object.entries(size.files)) console.log(`  ${name}: ${(bytes / 1e6).toFixed(2)} MB`);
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
