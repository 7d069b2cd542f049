// The maker's server (web/maker/maker_server.mjs) as the game meets it: started as its own process
// on a free port with a database in a temporary folder, asked over real HTTP.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const script = path.resolve(here, '../../web/maker/maker_server.mjs');
const counter = '/Games/OrvelFramework/DownloadCounter/DownloadCounter.php';

async function start(dir, extra = []) {
  const child = spawn(process.execPath, [script, '--port', '0', '--db', path.join(dir, 'maker.db'), ...extra], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const url = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/^maker (http:\/\/\S+)\//m);
      if (m) resolve(m[1]);
    });
    child.once('exit', (code) => reject(new Error(`server exited with ${code}`)));
  });
  const stop = () =>
    new Promise((resolve) => {
      child.once('exit', resolve);
      child.kill('SIGTERM');
    });
  return { url, stop };
}

// One request; `body` is a string or a Buffer (sent without a declared length when `chunked`).
function ask(url, { method = 'GET', body = null, chunked = false, type = 'application/x-www-form-urlencoded' } = {}) {
  return new Promise((resolve, reject) => {
    const u = new URL(url);
    const headers = {};
    if (body !== null) {
      headers['Content-Type'] = type;
      if (!chunked) headers['Content-Length'] = Buffer.byteLength(body);
    }
    let answer = null;  // a server may answer a refused upload before it has all been sent
    const req = http.request({ host: u.hostname, port: u.port, path: u.pathname + u.search, method, headers, agent: false }, (res) => {
      answer = { status: res.statusCode, text: '' };
      res.setEncoding('utf8');
      res.on('data', (d) => (answer.text += d));
      res.on('end', () => resolve(answer));
      res.on('error', () => resolve(answer));
    });
    req.on('error', (e) => (answer ? resolve(answer) : reject(e)));
    if (body !== null && chunked) {
      // A stream of pieces without a declared length: the limit must be counted as it arrives.
      const piece = Buffer.alloc(1024, 'a');
      let sent = 0;
      const more = () => {
        while (sent < body.length) {
          sent += piece.length;
          if (!req.write(piece)) return req.once('drain', more);
        }
        req.end();
      };
      more();
    } else {
      req.end(body ?? undefined);
    }
  });
}

test('the maker server', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vc-maker-'));
  const values = path.join(dir, 'values.json');
  fs.writeFileSync(values, JSON.stringify({ qualitaEsportazioneGIF: 50, fpsDesiderati: 45 }));
  let server = await start(dir, ['--values', values]);
  t.after(async () => {
    await server.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  });

  await t.test('the connection test file answers', async () => {
    const r = await ask(server.url + '/Games/ConnectionTest.txt');
    assert.equal(r.status, 200);
  });

  await t.test('an install is counted once per install id, by GET or POST', async () => {
    const first = await ask(`${server.url}${counter}?id=install-aaaa-1`);
    assert.deepEqual([first.status, JSON.parse(first.text)], [200, { counted: true, installs: 1 }]);
    const again = await ask(`${server.url}${counter}?id=install-aaaa-1`);
    assert.deepEqual(JSON.parse(again.text), { counted: false, installs: 1 });
    const posted = await ask(server.url + counter, { method: 'POST', body: 'id=install-bbbb-2' });
    assert.deepEqual(JSON.parse(posted.text), { counted: true, installs: 2 });
    const postedAgain = await ask(server.url + counter, { method: 'POST', body: 'id=install-bbbb-2' });
    assert.deepEqual(JSON.parse(postedAgain.text), { counted: false, installs: 2 });
  });

  await t.test('bad requests are refused and count nothing', async () => {
    const cases = [
      ['no id', `${counter}`, {}, 400],
      ['empty id', `${counter}?id=`, {}, 400],
      ['short id', `${counter}?id=abc`, {}, 400],
      ['id with quotes and SQL', `${counter}?id=${encodeURIComponent("x'); DROP TABLE installs;--")}`, {}, 400],
      ['id too long', `${counter}?id=${'a'.repeat(65)}`, {}, 400],
      ['form without id', counter, { method: 'POST', body: 'name=install-cccc-3' }, 400],
      ['declared huge body', counter, { method: 'POST', body: `id=install-dddd-4&pad=${'x'.repeat(10000)}` }, 413],
      ['streamed huge body', counter, { method: 'POST', body: Buffer.alloc(12 * 1024, 'a'), chunked: true }, 413],
      ['wrong method on the counter', counter, { method: 'DELETE' }, 405],
      ['wrong method on the values', '/Games/Verticora/ValoriRemoti.json', { method: 'POST', body: 'a=1' }, 405],
      ['unknown path', '/Games/elsewhere.php', {}, 404],
    ];
    for (const [name, route, options, status] of cases) {
      const r = await ask(server.url + route, options).catch((e) => ({ status: `${e.code} (${name})` }));
      assert.equal(r.status, status, name);
    }
    const check = await ask(`${server.url}${counter}?id=install-aaaa-1`);
    assert.equal(JSON.parse(check.text).installs, 2, 'the refused requests counted nothing');
  });

  await t.test('the remote values are served', async () => {
    const r = await ask(server.url + '/Games/Verticora/ValoriRemoti.json');
    assert.deepEqual([r.status, JSON.parse(r.text)], [200, { fpsDesiderati: 45, qualitaEsportazioneGIF: 50 }]);
  });

  await t.test('installs survive a restart (the SQLite file)', async () => {
    await server.stop();
    server = await start(dir);
    const r = await ask(`${server.url}${counter}?id=install-aaaa-1`);
    assert.deepEqual(JSON.parse(r.text), { counted: false, installs: 2 });
  });
});
