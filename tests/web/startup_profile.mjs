// Where a first start's time goes on the emulated phone, from the page's navigation to the
// interactive main menu (a measuring tool, not a test):
//   node tests/web/startup_profile.mjs SITE_DIR [--runs N] [--cpu-profile FILE]
// Each run opens the page in a fresh profile (a first start: nothing cached, no service worker)
// and records, in milliseconds since navigation: the three game files' arrival (the page's
// resource timings), the code compiled (the page's WebAssembly calls, watched), the marks the
// game leaves on the page's timeline (its main function, the GL context, the audio device, the
// stored files, the first scene built), its first frame on screen (Module.vcFirstFrameMs), the
// main menu taking touches (the curtain still fading) and the main menu on screen with touches on
// and the curtain gone (the game's own state, as tests/web/shell_test.mjs reads it), and the frames
// the game had drawn by then.
// Prints each run and the medians, with the machine's load average. --cpu-profile keeps the last
// run's Chromium CPU profile (DevTools' format) and prints the functions that took the most time
// of the main thread (the code's own names need a build linked with --profiling-funcs).
// Needs playwright-core (NODE_PATH) and /usr/bin/chromium.
import fs from 'node:fs';
import os from 'node:os';
import { fail, runOnPhone } from './phone_browser.mjs';

const argv = process.argv.slice(2);
const siteDir = argv[0];
const option = (name, fallback) => {
  const i = argv.indexOf(name);
  return i >= 0 && argv[i + 1] ? argv[i + 1] : fallback;
};
const runs = Math.max(1, Number(option('--runs', 5)));
const cpuProfile = option('--cpu-profile', '');

// In the page before its scripts: when the code was compiled and instantiated.
function watchCompile() {
  window.vcPhases = {};
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    if (!original) continue;
    WebAssembly[name] = function (...args) {
      window.vcPhases.compileStart = window.vcPhases.compileStart || performance.now();
      return original.apply(this, args).then((r) => {
        window.vcPhases.compiled = performance.now();
        return r;
      });
    };
  }
}

const PHASES = ['js', 'wasm', 'data', 'compiled', 'vc:main', 'vc:gl', 'vc:audio', 'vc:storage', 'vc:scene',
  'firstFrame', 'touches', 'menu', 'frames'];

async function oneRun(keepProfile) {
  let result = null;
  await runOnPhone(siteDir, { profilePrefix: 'verticora-startup-', initScript: watchCompile }, async ({ page, url }) => {
    let cdp = null;
    if (keepProfile) {
      cdp = await page.context().newCDPSession(page);
      await cdp.send('Profiler.enable');
      await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
      await cdp.send('Profiler.start');
    }
    await page.goto(url);
    // Touches reach the main menu (the curtain, fading, no longer takes them) ...
    const touches = page.waitForFunction(() => {
      if (!window.Module || !Module.vcState) return false;
      const s = JSON.parse(Module.vcState()).shell;
      return s && s.menu === 'Main' && s.interaction ? performance.now() : false;
    }, null, { polling: 20, timeout: 60000 }).then((h) => h.jsonValue()).catch(() => null);
    // ... and the curtain is gone (what tests/web/shell_test.mjs counts).
    const menu = await page.waitForFunction(() => {
      if (!window.Module || !Module.vcState) return false;
      const s = JSON.parse(Module.vcState()).shell;
      return s && s.initialised && s.menu === 'Main' && s.interaction && !s.loader
        ? { at: performance.now(), frames: Module.vcFrames() } : false;
    }, null, { polling: 20, timeout: 60000 }).then((h) => h.jsonValue()).catch(() => null);
    if (!menu) fail('the main menu never became interactive');
    const phases = await page.evaluate(() => {
      const p = { ...window.vcPhases, firstFrame: Module.vcFirstFrameMs };
      for (const e of performance.getEntriesByType('resource')) {
        const file = e.name.split('/').pop().split('?')[0];
        const key = { 'verticora.js': 'js', 'verticora.wasm': 'wasm', 'verticora.data': 'data' }[file];
        if (key) p[key] = e.responseEnd;
      }
      for (const m of performance.getEntriesByType('mark')) if (m.name.startsWith('vc:')) p[m.name] = m.startTime;
      return p;
    });
    phases.touches = await touches;
    phases.menu = menu.at;
    phases.frames = menu.frames;
    if (cdp) {
      const { profile } = await cdp.send('Profiler.stop');
      fs.writeFileSync(keepProfile, JSON.stringify(profile));
      printProfile(profile);
    }
    result = phases;
  });
  if (!result) fail('a run failed');
  return result;
}

// Self time per function name, from the samples of the profile, largest first.
function printProfile(profile) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const self = new Map();
  for (let i = 0; i < profile.samples.length; ++i) {
    const n = byId.get(profile.samples[i]);
    const name = n.callFrame.functionName || `(${n.callFrame.url.split('/').pop() || 'anonymous'})`;
    self.set(name, (self.get(name) || 0) + (profile.timeDeltas[i] || 0) / 1000);
  }
  const top = [...self.entries()].filter(([name]) => name !== '(idle)').sort((a, b) => b[1] - a[1]).slice(0, 30);
  console.log('main thread, self time (ms):');
  for (const [name, ms] of top) console.log(`  ${ms.toFixed(1).padStart(8)}  ${name.slice(0, 110)}`);
}

const median = (xs) => {
  const s = xs.filter((x) => typeof x === 'number').sort((a, b) => a - b);
  return s.length ? s[Math.floor((s.length - 1) / 2)] : NaN;
};
const fmt = (x) => (typeof x === 'number' && !Number.isNaN(x) ? Math.round(x).toString() : '-');
const W = 11;

if (!siteDir) fail('usage: startup_profile.mjs SITE_DIR [--runs N] [--cpu-profile FILE]');
console.log(`load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')} on ${os.cpus().length} cores`);
console.log('run' + PHASES.map((p) => p.replace('vc:', '').padStart(W)).join(''));
const all = [];
for (let r = 0; r < runs; ++r) {
  const phases = await oneRun(cpuProfile && r === runs - 1 ? cpuProfile : '');
  all.push(phases);
  console.log(String(r + 1).padEnd(3) + PHASES.map((p) => fmt(phases[p]).padStart(W)).join(''));
}
console.log('med' + PHASES.map((p) => fmt(median(all.map((a) => a[p]))).padStart(W)).join(''));
console.log(`load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')} at the end`);
