// How quick the web build is on an emulated phone, as a new player meets it:
//   node tests/web/phone_speed_test.mjs SITE_DIR
// 1. first start in a fresh profile: the bytes the server sent (compressed as the browser
//    asked) until the game's first frame is on screen and the service worker has its copy,
//    and the time from navigation to that first frame (the page's Module.vcFirstFrameMs);
// 2. the play scene of a story level: the frames from a tap's release (the page's touch events)
//    to the first frame whose lower hand has left its rung (read frame by frame from the game's
//    state).
// Prints the three figures and fails past 1 MB, 2 frames (the game starts a climb on the frame
// after the release; one spare frame for the browser's own delivery of the event) and 1.5 s
// (the first frame's goal is 1 s on an idle machine). The time limit alone is stretched by the
// machine's load average per core when that is above 1: the software renderer and the page's
// compile share the cores with whatever else runs, and the test says which limit it applied.
// Needs playwright-core (NODE_PATH) and /usr/bin/chromium. Exit status 0 = pass.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fail, gameState, runOnPhone, waitForGame } from './phone_browser.mjs';

const [siteDir] = process.argv.slice(2);
const LOAD = Math.max(1, os.loadavg()[0] / os.cpus().length);
const LIMITS = { bytes: 1024 * 1024, firstFrameMs: 1500 * LOAD, tapFrames: 2 };

// The page's frame-by-frame record: each animation frame, the engine's frame count and the
// hands' heights; and the engine frame count when the canvas last saw a touch start and end.
function recordFrames() {
  window.vcRecord = [];
  const canvas = document.getElementById('canvas');
  canvas.addEventListener('touchstart', () => { window.vcTouchStartFrame = Module.vcFrames(); }, { capture: true });
  canvas.addEventListener('touchend', () => { window.vcTouchEndFrame = Module.vcFrames(); }, { capture: true });
  // The hands are read only after the release (the whole state is not cheap to make every frame).
  const sample = () => {
    const climb = window.vcTouchEndFrame === undefined ? {} : JSON.parse(Module.vcState()).climb || {};
    window.vcRecord.push({ frame: Module.vcFrames(), l: climb.leftHandHeight, r: climb.rightHandHeight });
    requestAnimationFrame(sample);
  };
  requestAnimationFrame(sample);
}

// A tap as the page's own touch events, sent from its animation frames: down in one, up in the
// next one once the game has run a frame with the finger down. A test driving the browser from
// outside cannot lift a finger that promptly on a loaded machine (a touch longer than 0.26 s of
// real time is no tap), and the game reads these events exactly as a phone's.
async function tapLatency(page) {
  const before = (await gameState(page)).climb;
  await page.evaluate(recordFrames);
  await page.evaluate(({ x, y }) => new Promise((resolve) => {
    const canvas = document.getElementById('canvas');
    const send = (type, down) => {
      const t = new Touch({ identifier: 3, target: canvas, clientX: x, clientY: y, pageX: x, pageY: y,
        radiusX: 4, radiusY: 4, force: 1 });
      canvas.dispatchEvent(new TouchEvent(type, { touches: down ? [t] : [], targetTouches: down ? [t] : [],
        changedTouches: [t], bubbles: true, cancelable: true }));
    };
    requestAnimationFrame(() => {
      send('touchstart', true);
      const down = Module.vcFrames();
      const lift = () => {
        if (Module.vcFrames() <= down) return requestAnimationFrame(lift);
        send('touchend', false);
        resolve();
      };
      requestAnimationFrame(lift);
    });
  }), { x: 195, y: 560 });
  const lower = Math.min(before.leftHandHeight, before.rightHandHeight);
  const moved = await page.waitForFunction((low) => {
    const rec = window.vcRecord.find((s) => window.vcTouchEndFrame !== undefined && s.frame > window.vcTouchEndFrame &&
      s.l !== undefined && Math.min(s.l, s.r) !== low);
    return rec ? { moved: rec.frame, released: window.vcTouchEndFrame } : null;
  }, lower, { timeout: 10000 }).then((h) => h.jsonValue()).catch(() => null);
  if (!moved) fail(`the tap did not move a hand; state: ${JSON.stringify((await gameState(page)).climb)}; ${JSON.stringify(await page.evaluate(() => [window.vcTouchStartFrame, window.vcTouchEndFrame, window.vcRecord.slice(-5)]))}`);
  return moved.moved - moved.released;
}

runOnPhone(siteDir, { profilePrefix: 'verticora-speed-' }, async ({ page, url, server, lines }) => {
  const sizes = JSON.parse(fs.readFileSync(path.join(siteDir, 'size.json'), 'utf8'));
  // 1. A first start, and the service worker's own copies.
  server.bytesSent = 0;
  await page.goto(url);
  await waitForGame(page, lines);
  const firstFrameMs = await page.waitForFunction(() => Module.vcFirstFrameMs, null, { timeout: 60000 })
    .then((h) => h.jsonValue());
  await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    }
    return reg.active.state;
  });
  const bytes = server.bytesSent;
  const raw = ['verticora.wasm', 'verticora.js', 'verticora.data'].reduce((n, f) => n + sizes[f].bytes, 0);
  console.log(`first interactive frame: ${Math.round(firstFrameMs)} ms after navigation ` +
    `(load average ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores: limit ${Math.round(LIMITS.firstFrameMs)} ms)`);
  console.log(`bytes transferred: ${(bytes / 1024).toFixed(0)} KiB (the game's files unpacked: ${(raw / 1024).toFixed(0)} KiB)`);

  // 2. A tap in play.
  await page.goto(`${url}?scene=Gioco&mode=story&level=3`);
  await waitForGame(page, lines);
  await page.waitForFunction(() => {
    const c = JSON.parse(Module.vcState()).climb || {};
    return Module.vcFirstFrameMs && c.state === 'Idle' && c.leftHandHeight !== undefined;  // the loading screen gone
  }, null, { timeout: 20000 });
  const settled = await page.evaluate(() => Module.vcFrames() + 10);  // past the first frames' shader compiles
  await page.waitForFunction((n) => Module.vcFrames() >= n, settled, { timeout: 30000 });
  const frames = await tapLatency(page);
  console.log(`tap to move: ${frames} frame(s) from the release to the hand's first step`);

  if (bytes > LIMITS.bytes) fail(`the first start downloaded ${bytes} bytes, over ${LIMITS.bytes}`);
  if (firstFrameMs > LIMITS.firstFrameMs) fail(`the first frame came ${Math.round(firstFrameMs)} ms after navigation, over ${Math.round(LIMITS.firstFrameMs)}`);
  if (frames > LIMITS.tapFrames) fail(`a tap took ${frames} frames to move the hand, over ${LIMITS.tapFrames}`);
  if (frames < 1) fail(`the hand moved ${frames} frames after the release: the record is wrong`);
});
