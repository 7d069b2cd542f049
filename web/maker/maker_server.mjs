// The maker's web server of Verticora: the connection test, the install
// counter and the remote values, with the installs kept in SQLite (sql.js:
// SQLite compiled to WebAssembly, the database a plain SQLite file).
//   node web/maker/maker_server.mjs [--db FILE] [--values FILE] [--host 127.0.0.1] [--port 8090]
// Port 0 picks a free port; the first line printed is "maker http://HOST:PORT/".
// As a module: openMaker({ db, values }) resolves to { handle(req, res) → bool, stats(), close() };
// web/serve.mjs mounts it beside the game's files, so the page reaches it on its own origin.
//
// Endpoints (anything else is left to the caller, or 404 here):
//   GET  /Games/ConnectionTest.txt                                   200 "OK"
//   GET  /Games/OrvelFramework/DownloadCounter/DownloadCounter.php?id=ID
//   POST the same path, form field "id"                              200 {"counted", "installs"}
//   GET  /Games/Verticora/ValoriRemoti.json                          200 the remote values (JSON object)
// Every request is checked: methods, a body of at most 4 KiB, the install id 8–64 characters of
// [A-Za-z0-9_-]; a bad one gets 400, 405 or 413 and changes nothing. SQL is parameterised only.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);

export const PATHS = {
  connection: '/Games/ConnectionTest.txt',
  counter: '/Games/OrvelFramework/DownloadCounter/DownloadCounter.php',
  values: '/Games/Verticora/ValoriRemoti.json',
};
export const MAX_BODY = 4096;
const DRAIN_LIMIT = 8 << 20;
const ID = /^[A-Za-z0-9_-]{8,64}$/;

// The one schema; the same statements run on PostgreSQL (see README).
const SCHEMA = [
  `CREATE TABLE IF NOT EXISTS installs (
     install_id TEXT PRIMARY KEY,
     first_seen TEXT NOT NULL
   )`,
  `CREATE TABLE IF NOT EXISTS remote_values (
     name TEXT PRIMARY KEY,
     value TEXT NOT NULL
   )`,
];
const INSERT_INSTALL = 'INSERT INTO installs (install_id, first_seen) VALUES (?, ?) ON CONFLICT (install_id) DO NOTHING';
const COUNT_INSTALLS = 'SELECT COUNT(*) FROM installs';
const UPSERT_VALUE = 'INSERT INTO remote_values (name, value) VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value';
const SELECT_VALUES = 'SELECT name, value FROM remote_values ORDER BY name';

export async function openMaker({ db: dbFile = null, values = null } = {}) {
  const initSqlJs = require('sql.js');
  const SQL = await initSqlJs();
  const db = dbFile && fs.existsSync(dbFile) ? new SQL.Database(fs.readFileSync(dbFile)) : new SQL.Database();
  for (const s of SCHEMA) db.run(s);

  const persist = () => {
    if (!dbFile) return;
    // Whole-file replace: a crash mid-write leaves the previous database.
    const tmp = `${dbFile}.tmp-${process.pid}`;
    fs.writeFileSync(tmp, Buffer.from(db.export()));
    fs.renameSync(tmp, dbFile);
  };
  const scalar = (sql, params = []) => {
    const st = db.prepare(sql);
    try {
      st.bind(params);
      return st.step() ? st.get()[0] : null;
    } finally {
      st.free();
    }
  };
  const run = (sql, params) => {
    const st = db.prepare(sql);
    try {
      st.run(params);
    } finally {
      st.free();
    }
    return db.getRowsModified();
  };

  if (values) {
    const parsed = JSON.parse(fs.readFileSync(values, 'utf8'));
    if (!parsed || typeof parsed !== 'object' || Array.isArray(parsed)) throw new Error(`${values}: not a JSON object`);
    for (const [name, value] of Object.entries(parsed)) run(UPSERT_VALUE, [name, JSON.stringify(value)]);
  }
  persist();

  const send = (res, status, type, body) => {
    res.writeHead(status, { 'Content-Type': type, 'Content-Length': Buffer.byteLength(body), 'Cache-Control': 'no-store' });
    res.end(body);
  };
  const fail = (res, status, why) => send(res, status, 'application/json', JSON.stringify({ error: why }));

  const readBody = (req) =>
    new Promise((resolve) => {
      const declared = Number(req.headers['content-length'] || 0);
      if (!(declared <= MAX_BODY)) return resolve(null);
      let size = 0;
      const parts = [];
      req.on('data', (chunk) => {
        size += chunk.length;
        if (size > MAX_BODY) {
          req.pause();
          resolve(null);
        } else parts.push(chunk);
      });
      req.on('end', () => resolve(Buffer.concat(parts).toString('utf8')));
      req.on('error', () => resolve(null));
    });

  const count = async (req, res, url) => {
    let id;
    if (req.method === 'GET' || req.method === 'HEAD') {
      id = url.searchParams.get('id');
    } else if (req.method === 'POST') {
      const body = await readBody(req);
      if (body === null) {
        // Answer, then let the rest of the upload drain (so the client reads the answer) up to
        // DRAIN_LIMIT bytes, past which the connection is dropped.
        let drained = 0;
        req.on('data', (chunk) => {
          drained += chunk.length;
          if (drained > DRAIN_LIMIT) req.destroy();
        });
        req.resume();
        return fail(res, 413, 'body too large');
      }
      id = new URLSearchParams(body).get('id');
    } else {
      return fail(res, 405, 'GET or POST');
    }
    if (id === null) return fail(res, 400, 'missing field "id"');
    if (!ID.test(id)) return fail(res, 400, 'bad field "id"');
    const counted = run(INSERT_INSTALL, [id, new Date().toISOString()]) === 1;
    if (counted) persist();
    send(res, 200, 'application/json', JSON.stringify({ counted, installs: scalar(COUNT_INSTALLS) }));
  };

  const remoteValues = () => {
    const out = {};
    const st = db.prepare(SELECT_VALUES);
    try {
      while (st.step()) {
        const [name, value] = st.get();
        out[name] = JSON.parse(value);
      }
    } finally {
      st.free();
    }
    return out;
  };

  // True when the request was one of the maker's (answered here).
  const handle = (req, res) => {
    let url;
    try {
      url = new URL(req.url, 'http://x');
    } catch {
      return false;
    }
    const route = url.pathname;
    if (route !== PATHS.connection && route !== PATHS.counter && route !== PATHS.values) return false;
    if (route === PATHS.counter) {
      count(req, res, url).catch(() => fail(res, 500, 'server error'));
      return true;
    }
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      fail(res, 405, 'GET only');
      req.resume();
      return true;
    }
    if (route === PATHS.connection) send(res, 200, 'text/plain; charset=utf-8', 'OK\n');
    else send(res, 200, 'application/json', JSON.stringify(remoteValues()));
    return true;
  };

  return {
    handle,
    stats: () => ({ installs: scalar(COUNT_INSTALLS) }),
    close: () => {
      persist();
      db.close();
    },
  };
}

export async function serveMaker({ host = '127.0.0.1', port = 0, db = null, values = null } = {}) {
  const maker = await openMaker({ db, values });
  const server = http.createServer((req, res) => {
    if (!maker.handle(req, res)) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      req.resume();
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const a = server.address();
      resolve({ server, maker, url: `http://${a.address}:${a.port}/` });
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const opt = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const { url, server, maker } = await serveMaker({
    host: opt('--host', '127.0.0.1'),
    port: Number(opt('--port', '8090')),
    db: opt('--db', null),
    values: opt('--values', null),
  });
  console.log(`maker ${url}`);
  const stop = () => {
    server.close();
    maker.close();
    process.exit(0);
  };
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}
