// Serves the built site on loopback as a static host should: the precompressed copy the browser accepts
// (brotli, else gzip) with its Content-Encoding, hashed names kept forever (immutable), the page and the
// service worker asked for again each time (no-cache).
//   node serve.mjs SITE [PORT]
import { existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ttf': 'font/ttf',
  '.ogg': 'audio/ogg',
  '.webmanifest': 'application/manifest+json',
};
const HASHED = /\.[0-9a-f]{12}\.[a-z]+$/;

function isFile(file) {
  return existsSync(file) && statSync(file).isFile();
}

// The response for one request path, or null (404). `accepts` is the request's Accept-Encoding.
export function pick(root, pathname, accepts = '') {
  const relative = pathname.replace(/^\/+/, '') || 'index.html';
  const file = path.resolve(root, relative);
  if (!file.startsWith(path.resolve(root) + path.sep) || !isFile(file)) return null;
  const headers = {
    'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': HASHED.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
    'Vary': 'Accept-Encoding',
    'X-Content-Type-Options': 'nosniff',
  };
  const accepted = new Set(accepts.split(',').map((part) => part.split(';')[0].trim()));
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (accepted.has(encoding) && isFile(file + suffix)) {
      headers['Content-Encoding'] = encoding;
      return { file: file + suffix, headers };
    }
  }
  return { file, headers };
}

// Serves `root` on 127.0.0.1 (port 0: any free one); resolves to { url, close, server }. `options.root` may be
// changed later (a new build on the same host); `options.refuse(pathname)` true answers that request with 503.
export function serveSite(options, port = 0) {
  const server = createServer((request, response) => {
    const pathname = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const answer = options.refuse && options.refuse(pathname) ? null : pick(options.root, pathname,
      String(request.headers['accept-encoding'] || ''));
    if (!answer) {
      response.writeHead(options.refuse && options.refuse(pathname) ? 503 : 404).end();
      return;
    }
    const body = readFileSync(answer.file);
    response.writeHead(200, { ...answer.headers, 'Content-Length': body.length });
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => {
      resolve({
        server,
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
      });
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const root = path.resolve(process.argv[2] || '.');
  const { url } = await serveSite({ root }, Number(process.argv[3] || 8080));
  console.log(`web: open ${url} (Ctrl+C stops)`);
}
