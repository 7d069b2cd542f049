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
