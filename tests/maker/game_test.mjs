// The game against the maker's server: headless runs with real web requests (--online) against the
// server of web/maker (in this process, on a free port), a server that is down, one that never
// answers and ones that answer garbage. The install counter's key is stored only after the counter
// has counted the install; a failure never stores it, never stops the run, and the next start retries.
//   node --test tests/maker/game_test.mjs   (VERTICORA_BIN: the verticora executable)
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { serveMaker } from '../../web/maker/maker_server.mjs';

const bin = process.env.VERTICORA_BIN;
const COUNTER = '/Games/OrvelFramework/DownloadCounter/DownloadCounter.php';

// 30 s of play at 1/60 s: the counter starts after 4 s, a request times out after 20 s.
function play(server, dataDir) {
  return new Promise((resolve, reject) => {
    const report = path.join(dataDir, 'report.json');
    const child = spawn(bin, ['--headless', '--online', '--frames', '1800', '--report', report], {
      env: { ...process.env, VERTICORA_SERVER: server, VERTICORA_DATA_DIR: dataDir },
      stdio: ['ignore', 'ignore', 'pipe'],
    });
    let err = '';
    child.stderr.on('data', (d) => (err += d));
    child.on('exit', (code) => {
      if (code !== 0) return reject(new Error(`verticora exited with ${code}: ${err}`));
      const settingsFile = path.join(dataDir, 'settings.json');
      resolve({
        report: JSON.parse(fs.readFileSync(report, 'utf8')),
        settings: fs.existsSync(settingsFile) ? JSON.parse(fs.readFileSync(settingsFile, 'utf8')) : {},
      });
    });
  });
}

// A server of our own on a free port: `answer(req, res)` or, for raw sockets, `raw(socket)`.
async function listen({ answer = null, raw = null }) {
  const server = answer ? http.createServer(answer) : net.createServer(raw);
  const sockets = new Set();
  server.on('connection', (s) => {
    sockets.add(s);
    s.on('close', () => sockets.delete(s));
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    close: () => {
      for (const s of sockets) s.destroy();
      return new Promise((r) => server.close(r));
    },
  };
}

test('the install counter and the remote values against the maker server', { skip: !bin && 'VERTICORA_BIN not set' }, async (t) => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'vc-game-maker-'));
  const values = path.join(root, 'values.json');
  fs.writeFileSync(values, JSON.stringify({ qualitaEsportazioneGIF: 40, fpsDesiderati: 45 }));
  const maker = await serveMaker({ db: path.join(root, 'maker.db'), values });
  const hits = [];
  const handle = maker.server.listeners('request')[0];
  maker.server.removeAllListeners('request');
  maker.server.on('request', (req, res) => {
    hits.push(new URL(req.url, 'http://x').pathname);
    handle(req, res);
  });
  const makerUrl = maker.url.replace(/\/$/, '');
  t.after(() => {
    maker.server.close();
    maker.maker.close();
    fs.rmSync(root, { recursive: true, force: true });
  });

  await t.test('a reachable counter counts the install once, and the remote values are applied', async () => {
    const dir = fs.mkdtempSync(path.join(root, 'ok-'));
    const first = await play(makerUrl, dir);
    assert.equal(first.report.downloadCounter.state, 'counted');
    assert.equal(first.settings.DownloadCounter_Registrato, 1);
    assert.deepEqual(first.report.remoteValues, { state: 'arrived', applied: { qualitaEsportazioneGIF: 40, fpsDesiderati: 45 } });
    assert.equal(maker.maker.stats().installs, 1);
    const counterHits = hits.filter((h) => h === COUNTER).length;
    const again = await play(makerUrl, dir);
    assert.equal(again.report.downloadCounter.state, 'alreadyCounted');
    assert.equal(hits.filter((h) => h === COUNTER).length, counterHits, 'a counted install does not ask again');
    assert.equal(maker.maker.stats().installs, 1);
  });

  const broken = [
    ['down', async () => {
      const s = await listen({ raw: (socket) => socket.destroy() });
      await s.close();  // nothing listens on its port any more
      return s;
    }, 'noConnection'],
    ['never answering', () => listen({ raw: () => {} }), 'noConnection'],
    ['answering garbage bytes', () => listen({ raw: (socket) => socket.end('\x00\x01 not HTTP at all\r\n\r\n') }), 'noConnection'],
    ['answering an error status to the counter', () => listen({
      answer: (req, res) => res.writeHead(req.url.startsWith(COUNTER) ? 500 : 200).end('OK'),
    }), 'failed'],
    ['answering a page that is not the counter\'s', () => listen({
      answer: (req, res) => res.writeHead(200, { 'Content-Type': 'text/html' }).end('<html>hello</html>'),
    }), 'failed'],
    ['answering the counter slowly (past the time-out)', () => listen({
      answer: (req, res) => {
        if (req.url.startsWith(COUNTER)) return;  // holds the request open until the test ends
        res.writeHead(200).end('OK');
      },
    }), 'failed'],
  ];
  for (const [name, make, state] of broken) {
    await t.test(`a server ${name} stores nothing, and the next start with the real one counts the install`, async () => {
      const dir = fs.mkdtempSync(path.join(root, 'broken-'));
      const server = await make();
      let run;
      try {
        run = await play(server.url, dir);  // ends after its frames: a request never holds a frame
      } finally {
        await server.close();
      }
      assert.equal(run.report.downloadCounter.state, state, name);
      assert.equal(run.settings.DownloadCounter_Registrato, undefined, name);
      const before = maker.maker.stats().installs;
      const retry = await play(makerUrl, dir);
      assert.equal(retry.report.downloadCounter.state, 'counted', name);
      assert.equal(retry.settings.DownloadCounter_Registrato, 1, name);
      assert.equal(maker.maker.stats().installs, before + 1, name);
    });
  }
});
