// The emulated touch phone the browser tests play on: Debian's Chromium through
// playwright-core (NODE_PATH), headless, in a fresh profile of its own.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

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
