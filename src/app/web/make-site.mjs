// Writes the browser site from emcc's output, the page and the game data: every file but the page and its
// service worker gets a name with its content's hash (so a host may keep it forever), each beside its brotli
// and gzip copies; index.html and sw.js name this build's files. What the first screen does without (the
// Chinese face, the music) is left out of the packed data and comes later as files of its own.
//   node make-site.mjs SETTINGS.json   (the settings CMake writes; see writeSite)
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

// Files kept out of the packed data, fetched after the start; a language that needs one at once names it.
export const LATER = [
  { file: 'fonts/DroidSansFallbackFull.ttf', language: 'zh' },
  { file: 'sounds/music_meadow.ogg' },
  { file: 'sounds/music_lagoon.ogg' },
  { file: 'sounds/music_starlit.ogg' },
];
// Icon sizes browsers and phones ask for (180: the home screen of iOS).
const ICON_SIZES = [180, 192, 512];
// Already compressed: no smaller copies.
const PACKED = new Set(['.png', '.ogg']);

function hashed(name, bytes) {
  const hash = createHash('sha256').update(bytes).digest('hex').slice(0, 12);
  const ext = path.extname(name);
  return `${path.basename(name, ext)}.${hash}${ext}`;
}

// Writes one file and, where it pays, its .br and .gz beside it.
function emit(site, name, bytes) {
  writeFileSync(path.join(site, name), bytes);
  if (PACKED.has(path.extname(name))) return;
  const br = brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  });
  const gz = gzipSync(bytes, { level: 9 });
  if (br.length < bytes.length) writeFileSync(path.join(site, name + '.br'), br);
  if (gz.length < bytes.length) writeFileSync(path.join(site, name + '.gz'), gz);
}

// settings: { emcc, page, art, assets, site, mark? } (mark: any text that makes this build differ from another
// of the same sources, for a test of the update path).
export function writeSite(settings) {
  const { site } = settings;
  rmSync(site, { recursive: true, force: true });
  mkdirSync(site, { recursive: true });
  const names = {};
  const put = (name, bytes) => {
    const target = hashed(name, bytes);
    emit(site, target, bytes);
    names[name] = target;
    return { url: target, size: bytes.length };
  };

  const pageScript = Buffer.concat([readFileSync(path.join(settings.page, 'page.js')),
    Buffer.from(settings.mark ? `\n// ${settings.mark}\n` : '')]);
  const files = {
    script: put('hexfit.js', readFileSync(path.join(settings.emcc, 'hexfit.js'))),
    wasm: put('hexfit.wasm', readFileSync(path.join(settings.emcc, 'hexfit.wasm'))),
    data: put('hexfit.data', readFileSync(path.join(settings.emcc, 'hexfit.data'))),
    later: LATER.map(({ file, language }) => {
      const entry = put(path.basename(file), readFileSync(path.join(settings.assets, file)));
      return { ...entry, path: '/assets/' + file, ...(language ? { language } : {}) };
    }),
    worker: 'sw.js',
  };
  put('page.js', pageScript);
  put('logo.svg', readFileSync(path.join(settings.art, 'logo.svg')));
  const iconSvg = path.join(settings.art, 'app_icon.svg');
  put('icon.svg', readFileSync(iconSvg));
  for (const size of ICON_SIZES) {
    put(`icon-${size}.png`, execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), iconSvg]));
  }
  const manifest = {
    name: 'Hexfit',
    short_name: 'Hexfit',
    description: 'A relaxed hex puzzle: fit the pieces until every cell is covered.',
    start_url: './',
    scope: './',
    display: 'standalone',
    orientation: 'portrait',
    theme_color: '#1d5f9a',
    background_color: '#0b3a53',
    icons: [
      ...ICON_SIZES.filter((size) => size !== 180).map((size) => ({
        src: names[`icon-${size}.png`], sizes: `${size}x${size}`, type: 'image/png', purpose: 'any',
      })),
      { src: names['icon.svg'], sizes: 'any', type: 'image/svg+xml', purpose: 'any' },
    ],
  };
  put('manifest.webmanifest', Buffer.from(JSON.stringify(manifest, null, 1)));

  // The build is named by its files: a new build is a new page and a new worker.
  const kept = Object.values(names).sort();
  const version = createHash('sha256').update(kept.join('\n')).digest('hex').slice(0, 12);
  files.version = version;
  const fill = (text) => text.replace(/@([a-z0-9.-]+)@/g, (whole, key) => {
    if (key === 'site') return JSON.stringify(files);
    if (key === 'manifest') return names['manifest.webmanifest'];
    if (key === 'version') return version;
    if (key === 'files') return JSON.stringify(kept);
    if (names[key]) return names[key];
    throw new Error(`make-site: nothing named ${whole}`);
  });
  emit(site, 'index.html', Buffer.from(fill(readFileSync(path.join(settings.page, 'index.html'), 'utf8'))));
  emit(site, 'sw.js', Buffer.from(fill(readFileSync(path.join(settings.page, 'sw.js'), 'utf8'))));
  return { version, files };
}

// Bytes of the site's files as a fresh visit before the first frame fetches them: the page, its script, the
// first screen's files, each in its best compressed form.
export function firstLoadBytes(site) {
  const index = readFileSync(path.join(site, 'index.html'), 'utf8');
  const table = JSON.parse(/window\.hexfitSite = (.*);<\/script>/.exec(index)[1]);
  const inSite = new Set(readdirSync(site));
  const best = (name) => {
    for (const form of [name + '.br', name + '.gz', name]) {
      if (inSite.has(form)) return readFileSync(path.join(site, form)).length;
    }
    return 0;
  };
  const page = /src="(page\.[0-9a-f]+\.js)"/.exec(index)[1];
  return best('index.html') + best(page) + [table.script, table.wasm, table.data].reduce((n, f) => n + best(f.url), 0);
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const settings = JSON.parse(readFileSync(process.argv[2], 'utf8'));
  const { version } = writeSite(settings);
  console.log(`make-site: ${settings.site} (build ${version}, ${(firstLoadBytes(settings.site) / 1e6).toFixed(2)} MB ` +
    'compressed before the first frame)');
}
