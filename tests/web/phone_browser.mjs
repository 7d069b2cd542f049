// The emulated touch phone the browser tests play on, and their one runner
// (runOnPhone: serve the site, open the phone, clean up): Debian's Chromium through
// playwright-core (NODE_PATH), headless, in a fresh profile of its own.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { serve } from '../../web/serve.mjs';

const { chromium } = createRequire(import.meta.url)('playwright-core');

export const PHONE = { width: 390, height: 844, scale: 2 };

// `autoplay`: whether the page may start sound before the first gesture.
export async function openPhone(profilePrefix, { autoplay = true } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), profilePrefix));
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic', '--enable-unsafe-swiftshader',
    autoplay ? '--autoplay-policy=no-user-gesture-required' : '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    viewport: { width: PHONE.width, height: PHONE.height },
    deviceScaleFactor: PHONE.scale,
    isMobile: true,
    hasTouch: true,
  });
  return { context, profile };
}

// Ends the test: the message on stderr, exit status 1, and a throw that unwinds to the runner.
export function fail(message) {
  console.error('FAIL: ' + message);
  process.exitCode = 1;
  throw new Error(message);
}

// The game's run report as the page shows it (Module.vcState()), parsed; {} before the game starts.
export async function gameState(page) {
  const text = await page.evaluate(() => (window.Module && Module.vcState ? Module.vcState() : '{}'));
  return JSON.parse(text);
}

// Waits until the game has started and shows its state.
export async function waitForGame(page, lines) {
  try {
    await page.waitForFunction(() => window.Module && Module.vcState, null, { timeout: 60000 });
  } catch {
    fail('the game did not start; console:\n  ' + lines.slice(-30).join('\n  '));
  }
}

// One browser test: serves `siteDir` on 127.0.0.1, opens the phone, collects the page's console
// lines (`lines`; a function added to `lines.listeners` hears each new one) and runs
// `body({ page, context, url, server, lines })`; then closes the browser and the server, removes the
// profile and sets the exit status (0 = pass). `initScript` runs in the page before its scripts.
export async function runOnPhone(siteDir, { profilePrefix, autoplay = true, initScript } = {}, body) {
  try {
    if (!siteDir || !fs.existsSync(path.join(siteDir, 'index.html'))) fail(`no web build in ${siteDir}`);
    const { server, url } = await serve(siteDir);
    const { context, profile } = await openPhone(profilePrefix, { autoplay });
    if (initScript) await context.addInitScript(initScript);
    const lines = [];
    lines.listeners = new Set();
    const page = context.pages()[0] || (await context.newPage());
    page.on('console', (m) => {
      const t = m.text();
      lines.push(t);
      for (const l of [...lines.listeners]) l(t);
    });
    page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
    try {
      await body({ page, context, url, server, lines });
      console.log('PASS');
    } finally {
      await context.close();
      server.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  } catch (e) {
    if (!process.exitCode) console.error('FAIL: ' + e.message);
    process.exitCode = 1;
  }
}

// The page's share sheet, stood in for (an `initScript`): it offers to share files and keeps what it
// was given in window.vcShared.
export function shareSheet() {
  navigator.canShare = (data) => !!(data && data.files && data.files.length);
  navigator.share = async (data) => {
    const file = data.files[0];
    const bytes = new Uint8Array(await file.arrayBuffer());
    window.vcShared = { name: file.name, type: file.type, text: data.text, bytes: Array.from(bytes) };
  };
}

// The number of images in a GIF, walking its blocks.
export function gifFrames(b) {
  if (String.fromCharCode(...b.slice(0, 6)) !== 'GIF89a') return -1;
  let p = 13 + (b[10] & 0x80 ? 3 * (2 << (b[10] & 7)) : 0), frames = 0;
  const skipBlocks = () => { while (b[p]) p += b[p] + 1; p += 1; };
  while (p < b.length && b[p] !== 0x3b) {
    if (b[p] === 0x21) { p += 2; skipBlocks(); continue; }
    if (b[p] !== 0x2c) return -1;
    const flags = b[p + 9];
    p += 10 + (flags & 0x80 ? 3 * (2 << (flags & 7)) : 0) + 1;  // descriptor, local table, LZW size
    skipBlocks();
    ++frames;
  }
  return b[p] === 0x3b ? frames : -1;
}
