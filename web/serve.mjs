// A small static file server for the web build (Node's http module only).
//   node web/serve.mjs DIR [--host 127.0.0.1] [--port 8080]
// Port 0 picks a free port. The first line printed is "serving http://HOST:PORT/".
// As a module, serve(dir, host, port[, maker]) resolves to { server, url }; server.bytesSent counts
// the body bytes it has sent (what the network carried). `maker` (web/maker's openMaker) answers
// the maker's endpoints first; the command line mounts it with --maker-db FILE.
// A file with a precompressed FILE.br or FILE.gz beside it (the build writes them) is answered
// with that form when the request accepts it (Content-Encoding, Vary: Accept-Encoding).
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

// The encodings the request accepts, by the client's own weights (q=0 refuses).
function acceptedEncodings(header) {
  const accepted = new Set();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) accepted.add(name);
  }
  return accepted;
}

// The file itself or its precompressed form. Every answer carries a validator (ETag of the
// form sent) and "no-cache": the browser keeps the bytes and asks once per load whether they
// changed (a 304 carries none), and a new build is never hidden behind a stale copy.
function sendFile(server, req, res, file, st) {
  const headers = {
    'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': 'no-cache',
  };
  let body = file, size = st.size, mtime = st.mtimeMs;
  const accepted = acceptedEncodings(req.headers['accept-encoding']);
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    let packed;
    try {
      packed = fs.statSync(file + suffix);
    } catch {
      continue;
    }
    headers.Vary = 'Accept-Encoding';  // the answer depends on it, whichever form goes
    if (!accepted.has(encoding) || !packed.isFile() || packed.mtimeMs < st.mtimeMs) continue;
    headers['Content-Encoding'] = encoding;
    body = file + suffix;
    size = packed.size;
    mtime = packed.mtimeMs;
    break;
  }
  headers.ETag = `"${size.toString(16)}-${Math.floor(mtime).toString(16)}${headers['Content-Encoding'] ? '-' + headers['Content-Encoding'] : ''}"`;
  if (req.headers['if-none-match'] === headers.ETag) {
    res.writeHead(304, headers).end();
    return;
  }
  headers['Content-Length'] = size;
  res.writeHead(200, headers);
  if (req.method === 'HEAD') {
    res.end();
    return;
  }
  const stream = fs.createReadStream(body);
  stream.on('data', (chunk) => { server.bytesSent += chunk.length; });
  stream.pipe(res);
}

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
      sendFile(server, req, res, file, st);
    });
  });
  server.bytesSent = 0;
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
