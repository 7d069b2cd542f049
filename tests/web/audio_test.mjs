// Sound in the web build on an emulated phone, under the rule phones apply
// that audio waits for a gesture:
//   node tests/web/audio_test.mjs SITE_DIR
// 1. opens the play scene: the game starts its level's music (the game's
//    state, Module.vcState().audio, names the track and says it plays) while
//    the page's audio context is still suspended — its clock has not moved
//    and the page's output is silent: nothing is heard before the first touch;
// 2. the first tap resumes the context (the state turns audible, the output
//    carries sound) and climbs, and the hand's move sound is counted in the
//    state ("Suoni/Sali").
// The page's output level is read by an analyser slipped in front of every
// audio context's destination; that wrapper also holds the context to a
// phone's gesture rule, which headless Chromium does not apply. Needs playwright-core (NODE_PATH) and
// /usr/bin/chromium. Exit status 0 = pass.
import { fail, gameState, runOnPhone, waitForGame } from './phone_browser.mjs';


const [siteDir] = process.argv.slice(2);
const TAP = { x: 195, y: 560 };  // the middle of the play area

// Runs in the page before its scripts: every audio context plays through an
// analyser, and follows a phone's rule even where this headless browser does
// not: it starts suspended, and a resume outside a user activation is refused
// and counted — a touch's start is not one (the end of a touch, a click or a
// key is), though headless Chromium lets a resume there through.
function tapAudioOutput() {
  const Real = window.AudioContext || window.webkitAudioContext;
  if (!Real) return;
  window.__vcAudio = [];
  window.__vcRefusedResumes = 0;
  let inTouchStart = false;
  window.addEventListener('touchstart', () => { inTouchStart = true; }, true);  // first listener of all
  window.addEventListener('touchstart', () => { inTouchStart = false; }, false);  // last one
  class Tapped extends Real {
    constructor(...args) {
      super(...args);
      const analyser = super.createAnalyser();
      analyser.fftSize = 2048;
      analyser.connect(super.destination);
      Object.defineProperty(this, 'destination', { value: analyser });
      window.__vcAudio.push({ context: this, analyser });
      super.suspend();
    }
    resume() {
      if (inTouchStart || (navigator.userActivation && !navigator.userActivation.isActive)) {
        window.__vcRefusedResumes++;
        return Promise.resolve();
      }
      return super.resume();
    }
  }
  window.AudioContext = Tapped;
  window.webkitAudioContext = Tapped;
}

// The page's audio contexts: their states, clocks and the loudest output sample over `ms`.
async function output(page, ms) {
  return page.evaluate(async (ms) => {
    const taps = window.__vcAudio || [];
    const buf = new Float32Array(2048);
    let peak = 0;
    for (const end = performance.now() + ms; performance.now() < end;) {
      for (const t of taps) {
        t.analyser.getFloatTimeDomainData(buf);
        for (const v of buf) peak = Math.max(peak, Math.abs(v));
      }
      await new Promise((r) => setTimeout(r, 20));
    }
    return { contexts: taps.length, states: taps.map((t) => t.context.state), clocks: taps.map((t) => t.context.currentTime), peak,
      refused: window.__vcRefusedResumes };
  }, ms);
}

async function audioState(page) {
  return (await gameState(page)).audio || {};
}

async function waitFor(page, lines, ok, what, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  let s = await audioState(page);
  while (!ok(s)) {
    if (Date.now() > end) {
      fail(`timed out waiting for ${what}; audio state: ${JSON.stringify(s)}; console:\n  ${lines.slice(-25).join('\n  ')}`);
    }
    await page.waitForTimeout(50);
    s = await audioState(page);
  }
  return s;
}

// No autoplay exemption (the page script below enforces the phone's rule as well).
runOnPhone(siteDir, { profilePrefix: 'verticora-audio-', autoplay: false, initScript: tapAudioOutput }, async ({ page, url, lines }) => {
  await page.goto(`${url}?scene=Gioco`);
  await waitForGame(page, lines);
  // The level asks for its track and the manager plays it (fading in on the game's clock).
  let s = await waitFor(page, lines, (a) => a.music === 'Musiche/Cielo' && a.musicPlaying && a.musicVolume > 0,
    'the level music to start', 150000);
  await page.waitForTimeout(1200);
  let out = await output(page, 600);
  console.log(`before the touch: ${JSON.stringify(s)} page ${JSON.stringify(out)}`);
  if (out.contexts < 1) fail('the game made no audio context');
  if (s.audible) fail('the game says it is heard before any gesture');
  if (out.states.some((st) => st !== 'suspended')) fail('an audio context runs before the first touch: ' + out.states);
  const clocks = out.clocks;
  await page.waitForTimeout(500);
  const later = (await output(page, 0)).clocks;
  if (later.some((t, i) => t !== clocks[i])) fail(`the audio clock runs before the first touch: ${clocks} then ${later}`);
  if (out.peak > 0) fail(`sound came out before the first touch (peak ${out.peak})`);
  if ((s.played || {})['Suoni/Sali']) fail('a move sound before any move');

  // The first touch: the context resumes at its end, the climber climbs and the move is heard.
  await page.touchscreen.tap(TAP.x, TAP.y);
  s = await waitFor(page, lines, (a) => a.audible && (a.played || {})['Suoni/Sali'] >= 1, 'the first touch to be heard');
  out = await output(page, 1000);
  console.log(`after the touch: ${JSON.stringify(s)} page ${JSON.stringify(out)}`);
  if (out.states.some((st) => st !== 'running')) fail('the audio context did not resume on the first touch: ' + out.states);
  if (!(out.clocks[0] > clocks[0])) fail('the audio clock does not run after the touch');
  if (out.peak < 0.003) fail(`the page is silent after the first touch (peak ${out.peak})`);
  if (s.music !== 'Musiche/Cielo' || !s.musicPlaying) fail('the music stopped: ' + JSON.stringify(s));

  // Another tap, another move sound.
  await page.waitForTimeout(400);
  const moves = s.played['Suoni/Sali'];
  await page.touchscreen.tap(TAP.x, TAP.y);
  s = await waitFor(page, lines, (a) => (a.played || {})['Suoni/Sali'] > moves, 'a second move sound');
});
