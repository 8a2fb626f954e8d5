// Pictures of the desktop build to compare the browser's with: the desktop game draws headless on its
// virtual clock (1/60 s a frame) through the same development aids the page takes from its address.
import { execFile } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const here = path.dirname(fileURLToPath(import.meta.url));
const run = promisify(execFile);
export const LOOK_SEED = '7';
export const LOOK_FRAMES = 300; // 5 s of game time

export function desktopGame() {
  const candidates = [process.env.HEXFIT_DESKTOP_GAME, path.join(here, '../../build/sanitize/src/hexfit'),
    path.join(here, '../../build/release/src/hexfit')];
  const found = candidates.find((file) => file && existsSync(file));
  if (!found) throw new Error('no desktop build of the game to compare with (HEXFIT_DESKTOP_GAME)');
  return found;
}

async function runDesktop(args, work) {
  await run(desktopGame(), ['--headless', '--seed', LOOK_SEED, '--data-dir', path.join(work, 'data'), ...args], {
    env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy', ASAN_OPTIONS: 'detect_leaks=0' },
    maxBuffer: 64 * 1024 * 1024,
    timeout: 240000,
  });
}

// The last frame of a desktop run with these aids (e.g. ['--scene', '1']).
export async function desktopFrame(args) {
  const work = mkdtempSync(path.join(os.tmpdir(), 'hexfit-look-'));
  try {
    const file = path.join(work, 'frame.png');
    await runDesktop([...args, '--frames', String(LOOK_FRAMES), '--screenshot', file], work);
    return readFileSync(file);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// The picture self-play takes of a screen (e.g. 'complete_1:1' for the level-complete popup of 1:1).
export async function desktopPicture(name, range = '1:1-1:1') {
  const work = mkdtempSync(path.join(os.tmpdir(), 'hexfit-look-'));
  try {
    const dir = path.join(work, 'shots');
    await runDesktop(['--autoplay', range, '--screenshot-every', dir], work);
    const file = readdirSync(dir).find((f) => f.endsWith(`_${name}.png`));
    if (!file) throw new Error(`self-play took no picture named ${name}`);
    return readFileSync(path.join(dir, file));
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// Compares two PNG pictures of the same size in a blank page of the browser: the share of pixels where a
// colour channel differs by more than `threshold` (of 255), and the mean difference of all channels.
export async function comparePictures(browserContext, a, b, threshold = 48) {
  const page = await browserContext.newPage();
  try {
    return await page.evaluate(async ([one, two, limit]) => {
      const load = (data) => new Promise((resolve, reject) => {
        const image = new Image();
        image.onload = () => resolve(image);
        image.onerror = reject;
        image.src = 'data:image/png;base64,' + data;
      });
      const [x, y] = await Promise.all([load(one), load(two)]);
      if (x.width !== y.width || x.height !== y.height)
        return { share: 1, mean: 255, size: [x.width, x.height, y.width, y.height] };
      const pixels = (image) => {
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height).data;
      };
      const p = pixels(x), q = pixels(y);
      let differing = 0, sum = 0;
      for (let i = 0; i < p.length; i += 4) {
        let worst = 0;
        for (let c = 0; c < 3; ++c) {
          const d = Math.abs(p[i + c] - q[i + c]);
          sum += d;
          worst = Math.max(worst, d);
        }
        if (worst > limit) ++differing;
      }
      const count = p.length / 4;
      return { share: differing / count, mean: sum / (count * 3), size: [x.width, x.height] };
    }, [a.toString('base64'), b.toString('base64'), threshold]);
  } finally {
    await page.close();
  }
}
