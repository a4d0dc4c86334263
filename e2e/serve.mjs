// A small static server for the built site, used by ./play, the browser tests and the benchmark. It
// listens on the loopback address unless told otherwise, picks a free port when given 0, and with gzip
// on sends what compresses gzip-encoded: the build's precompressed copy (name.gz) when there is one,
// compressed on the fly otherwise, so the benchmark measures what a real server would transfer.
// Every answer carries the headers a host of the game should send (the README lists them): a
// Content-Security-Policy that lets the page run only its own files (and compile its WebAssembly),
// with no inline script or style, no plug-ins, no framing and no form posts.
import { createReadStream, promises as fs } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { Transform } from 'node:stream';
import zlib from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};
export const SECURITY_HEADERS = {
  'Content-Security-Policy': [
    "default-src 'self'",
    "script-src 'self' 'wasm-unsafe-eval'",
    "style-src 'self'",
    // data: is the tab's empty icon until the real one is set; blob: the tree drawn into a PNG.
    "img-src 'self' data: blob:",
    "connect-src 'self'",
    "worker-src 'self'",
    "manifest-src 'self'",
    "object-src 'none'",
    "base-uri 'none'",
    "frame-ancestors 'none'",
    "form-action 'none'",
  ].join('; '),
  'X-Content-Type-Options': 'nosniff',
  'Referrer-Policy': 'no-referrer',
};
const COMPRESSIBLE = new Set(['.html', '.js', '.css', '.wasm', '.json', '.webmanifest', '.svg', '.txt']);

export function startServer({ root, port = 0, host = '127.0.0.1', gzip = false }) {
  let base = path.resolve(root);
  // What went over the wire: body bytes as sent (compressed when gzip is on), by path.
  const sent = new Map();
  const counter = (key) =>
    new Transform({
      transform(chunk, _encoding, done) {
        sent.set(key, (sent.get(key) || 0) + chunk.length);
        done(null, chunk);
      },
    });
  const server = http.createServer(async (req, res) => {
    for (const [name, value] of Object.entries(SECURITY_HEADERS)) res.setHeader(name, value);
    try {
      const url = new URL(req.url, 'http://localhost');
      const folder = base; // one answer comes from one folder, even when it is switched meanwhile
      let file = path.resolve(folder, '.' + decodeURIComponent(url.pathname));
      if (file !== folder && !file.startsWith(folder + path.sep)) {
        res.writeHead(403).end();
        return;
      }
      let stat = await fs.stat(file).catch(() => null);
      if (stat && stat.isDirectory()) {
        file = path.join(file, 'index.html');
        stat = await fs.stat(file).catch(() => null);
      }
      if (!stat) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const ext = path.extname(file);
      const modified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
      const since = Date.parse(req.headers['if-modified-since'] || '');
      if (since >= modified.getTime()) {
        res.writeHead(304).end();
        return;
      }
      const headers = {
        'Content-Type': TYPES[ext] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'Last-Modified': modified.toUTCString(),
      };
      const compressible = gzip && COMPRESSIBLE.has(ext);
      if (compressible) headers['Vary'] = 'Accept-Encoding';
      const zip = compressible && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
      // A copy older than its file is stale (the file was changed after the build) and is not used.
      let packed = zip ? await fs.stat(file + '.gz').catch(() => null) : null;
      if (packed && packed.mtimeMs < stat.mtimeMs) packed = null;
      if (zip) headers['Content-Encoding'] = 'gzip';
      if (packed) headers['Content-Length'] = packed.size;
      else if (!zip) headers['Content-Length'] = stat.size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') return res.end();
      const stream = createReadStream(packed ? file + '.gz' : file);
      (zip && !packed ? stream.pipe(zlib.createGzip({ level: 9 })) : stream).pipe(counter(url.pathname)).pipe(res);
    } catch {
      res.writeHead(400).end();
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const { port: actual } = server.address();
      resolve({
        url: `http://${host}:${actual}/`,
        sent,
        close: () => new Promise((r) => server.close(r)),
        // Serves another folder from now on: a test's way of putting a new build of the site in
        // place of the one a page was opened from.
        serveFrom: (dir) => {
          base = path.resolve(dir);
        },
      });
    });
  });
}

// Run directly: node serve.mjs ROOT [PORT] — prints the address and serves until stopped. HOST picks
// the address to listen on (127.0.0.1 by default); GZIP=1 sends compressed files.
if (import.meta.url === `file://${process.argv[1]}`) {
  const [root = '../build/web/site', port = '0'] = process.argv.slice(2);
  const host = process.env.HOST || '127.0.0.1';
  const { url } = await startServer({ root, port: Number(port), host, gzip: process.env.GZIP === '1' });
  console.log(url);
}
