// A small static file server for the web build (Node's http module only).
//   node web/serve.mjs DIR [--host 127.0.0.1] [--port 8080]
// Port 0 picks a free port. The first line printed is "serving http://HOST:PORT/".
// As a module, serve(dir, host, port[, maker]) resolves to { server, url }; `maker` (web/maker's
// openMaker) answers the maker's endpoints first. The command line mounts it with --maker-db FILE.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};

export function serve(dir, host = '127.0.0.1', port = 0, maker = null) {
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
    if (maker && maker.handle(req, res)) return;
    let pathname;
    try {
      pathname = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (pathname.endsWith('/')) pathname += 'index.html';
    const file = path.join(root, pathname);
    if (!file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': st.size,
        // The service worker does the caching; the server always answers fresh.
        'Cache-Control': 'no-cache',
      });
      if (req.method === 'HEAD') res.end();
      else fs.createReadStream(file).pipe(res);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const a = server.address();
      resolve({ server, url: `http://${a.address}:${a.port}/` });
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const opt = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const dir = args.find((a, i) => !a.startsWith('--') && (i === 0 || !args[i - 1].startsWith('--')));
  if (!dir || !fs.existsSync(dir)) {
    console.error('usage: node web/serve.mjs DIR [--host 127.0.0.1] [--port 8080]');
    process.exit(2);
  }
  let maker = null;
  if (opt('--maker-db', null)) {
    const { openMaker } = await import('./maker/maker_server.mjs');
    maker = await openMaker({ db: opt('--maker-db', null), values: opt('--maker-values', null) });
  }
  const { url } = await serve(dir, opt('--host', '127.0.0.1'), Number(opt('--port', '8080')), maker);
  console.log(`serving ${url}`);
}
