// End-to-end test of the web build on an emulated phone in Debian's Chromium:
//   node tests/web/phone_test.mjs SITE_DIR ARTIFACTS_DIR
// 1. serves SITE_DIR on 127.0.0.1 (a free port) and opens it as a 390×844 touch phone;
// 2. waits for the game to start (with its WebAudio and fetch backends, and
//    checks a GET of a file and of a missing one), taps the screen and reads from the console that
//    the tap reached the engine's input state, at the right canvas pixel;
// 3. saves a screenshot to ARTIFACTS_DIR/web-phone.png and checks it shows a scene
//    (many colours, real contrast), not a blank canvas or the loading screen;
// 4. stops the server and reloads: the service worker starts the game offline and
//    the launch counter kept in IndexedDB has grown (saved files survive a reload).
// Needs playwright-core (NODE_PATH) and /usr/bin/chromium. Exit status 0 = pass.
import fs from 'node:fs';
import path from 'node:path';
import { PHONE, fail, runOnPhone } from './phone_browser.mjs';

const [siteDir, artifactsDir] = process.argv.slice(2);

// Resolves with the first console line matching `re` (already seen or future).
function waitForLine(lines, re, what, timeoutMs = 60000) {
  return new Promise((resolve, reject) => {
    const seen = lines.find((l) => re.test(l));
    if (seen) return resolve(seen);
    const timer = setTimeout(() => {
      lines.listeners.delete(check);
      reject(new Error(`timed out waiting for ${what}; console:\n  ${lines.slice(-30).join('\n  ')}`));
    }, timeoutMs);
    function check(l) {
      if (!re.test(l)) return;
      clearTimeout(timer);
      lines.listeners.delete(check);
      resolve(l);
    }
    lines.listeners.add(check);
  });
}

// Colour statistics of a PNG, computed by the browser's own decoder.
async function pictureStats(context, png) {
  const page = await context.newPage();
  try {
    return await page.evaluate(async (b64) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const d = g.getImageData(0, 0, c.width, c.height).data;
      const colours = new Set();
      let sum = 0, sum2 = 0, n = 0;
      for (let i = 0; i < d.length; i += 4 * 7) {  // every 7th pixel is plenty
        colours.add((d[i] >> 3) << 10 | (d[i + 1] >> 3) << 5 | (d[i + 2] >> 3));
        const y = 0.2126 * d[i] + 0.7152 * d[i + 1] + 0.0722 * d[i + 2];
        sum += y; sum2 += y * y; n++;
      }
      const mean = sum / n;
      return { width: c.width, height: c.height, colours: colours.size, mean, stddev: Math.sqrt(sum2 / n - mean * mean) };
    }, png.toString('base64'));
  } finally {
    await page.close();
  }
}

runOnPhone(siteDir, { profilePrefix: 'verticora-chromium-' }, async ({ page, context, url, server, lines }) => {
  if (!artifactsDir) fail('usage: phone_test.mjs SITE_DIR ARTIFACTS_DIR');
  fs.mkdirSync(artifactsDir, { recursive: true });
  await page.goto(url + '?trace');
  const started = await waitForLine(lines, /^VERTICORA: started/, 'the game to start');
  console.log('page: ' + started);
  const canvas = started.match(/canvas=(\d+)x(\d+)/);
  if (!canvas || +canvas[1] !== PHONE.width * PHONE.scale || +canvas[2] !== PHONE.height * PHONE.scale) {
    fail(`canvas is not the phone's full screen at its pixel ratio: ${started}`);
  }
  if (!/audio=openal/.test(started) || !/net=fetch/.test(started)) {
    fail(`the page runs without its OpenAL (WebAudio) or fetch backend: ${started}`);
  }
  // Web requests through emscripten_fetch: a file of the site, and one that is not there.
  const got = await waitForLine(lines, /^NET: GET manifest\.webmanifest/, 'the manifest request');
  const missing = await waitForLine(lines, /^NET: GET no-such-file\.txt/, 'the missing-file request');
  const manifestBytes = fs.statSync(path.join(siteDir, 'manifest.webmanifest')).size;
  if (!got.includes('result=1 code=200') || !got.includes(`bytes=${manifestBytes} `)) fail('GET failed: ' + got);
  if (!missing.includes('result=3 code=404') || !missing.includes('error=HTTP/1.1 404 Not Found')) {
    fail('a missing file did not read as a protocol error: ' + missing);
  }
  const launch1 = await waitForLine(lines, /^STORAGE: launch \d+/, 'the launch counter');
  const first = Number(launch1.match(/launch (\d+)/)[1]);
  if (!/persistent=1/.test(launch1)) fail('IndexedDB storage did not mount: ' + launch1);

  // A tap at a known point: the input state sees it began and ended, at canvas
  // pixels (bottom-left origin) = CSS pixels × pixel ratio, y flipped.
  const tap = { x: 120, y: 610 };
  await page.touchscreen.tap(tap.x, tap.y);
  const began = await waitForLine(lines, /^INPUT: touch began/, 'the tap to reach the input state', 10000);
  await waitForLine(lines, /^INPUT: touch ended/, 'the tap to end', 10000);
  const m = began.match(/x=([\d.]+) y=([\d.]+)/);
  const want = { x: tap.x * PHONE.scale, y: (PHONE.height - tap.y) * PHONE.scale };
  if (!m || Math.abs(+m[1] - want.x) > 2 || Math.abs(+m[2] - want.y) > 2) {
    fail(`tap landed at ${began}, expected x=${want.x} y=${want.y}`);
  }
  console.log('page: ' + began);
  const begins = lines.filter((l) => /^INPUT: touch began/.test(l)).length;
  if (begins !== 1) fail(`one tap gave ${begins} touches (double counting)`);

  await page.waitForTimeout(800);
  const shot = await page.screenshot({ path: path.join(artifactsDir, 'web-phone.png') });
  const stats = await pictureStats(context, shot);
  console.log(`screenshot: ${stats.width}x${stats.height}, ${stats.colours} colours, luminance ${stats.mean.toFixed(1)} ± ${stats.stddev.toFixed(1)}`);
  if (stats.colours < 24 || stats.stddev < 8) fail('the screenshot is blank (no scene drawn)');
  // Every text on screen needs the packed fonts: a page that cannot read them draws no words at all.
  const fontError = lines.find((l) => /Font: cannot read/.test(l));
  if (fontError) fail('the page has no font, so no text shows: ' + fontError);

  // Offline start: the service worker controls the page once it is active.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    }
  });
  await new Promise((r) => server.close(r));
  server.closeAllConnections?.();
  lines.length = 0;
  await page.reload();
  await waitForLine(lines, /^VERTICORA: started/, 'the game to start offline');
  const launch2 = await waitForLine(lines, /^STORAGE: launch \d+/, 'the launch counter after the reload');
  const second = Number(launch2.match(/launch (\d+)/)[1]);
  if (second !== first + 1) fail(`the saved counter did not survive the reload: ${first} then ${second}`);
  console.log(`offline reload: started, launch ${first} → ${second}`);
});
