// A story level played to its top in the web build, by touch, on an emulated phone:
//   node tests/web/play_test.mjs SITE_DIR ARTIFACTS_DIR [LEVEL]
// 1. serves SITE_DIR on 127.0.0.1 and opens the play scene with story level LEVEL (default 3)
//    as a 390×844 touch phone in Debian's Chromium;
// 2. one tap climbs (the lower hand goes two rungs up), read from the game's state (Module.vcState());
// 3. climbs on with taps to the top; a horizontal swipe answers the level's swap card and goes
//    before each half rung that lacks the lower hand's side (the level's map is read from the
//    source tree), and every swipe must swap the hands (they trade heights); the card of the
//    first half rung (a new player's) must come up before that rung is in reach, and a tap closes
//    it; the state must end "won" with no death;
// 4. saves ARTIFACTS_DIR/web-play.png of the victory;
// 5. the win's clip (the page's ?share) reaches the Web Share API as a GIF file with several frames;
// 6. the win is in the player's save: after a reload of the page (the save lives in IndexedDB)
//    the level still has its stars and the save counts a second start-up;
// 7. a challenge link, ?mode=arcade&seed=N, starts the Arcade run on seed N.
// Needs playwright-core (NODE_PATH) and /usr/bin/chromium. Exit status 0 = pass.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { fail, gameState, runOnPhone, waitForGame } from './phone_browser.mjs';


const [siteDir, artifactsDir, levelArg] = process.argv.slice(2);
const level = levelArg || '3';  // the first level that teaches the swap, with half rungs that need it
const SLOT = 10;      // scene units between rungs
const MEZZO = 2;      // half rung: only side `lato` exists (0 left, 1 right)
const KINDS = ['Nessuno', 'Normale', 'Mezzo', 'Elettrico', 'Spezzato', 'Incandescente', 'Mobile', 'Ghiacciato',
  'Salterino', 'Razzo', 'Ghost', 'Magnetico', 'Teletrasporto', 'Invertito', 'Spinato'];  // the game's rung kinds
const here = path.dirname(fileURLToPath(import.meta.url));

async function state(page) {
  return (await gameState(page)).climb || {};
}

// The save section of the game's state once `ok(save)` holds, or a failure after `timeoutMs`.
async function waitForSave(page, ok, what, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const save = (await gameState(page)).save;
    if (save && ok(save)) return save;
    if (Date.now() > end) fail(`timed out waiting for ${what}; save: ${JSON.stringify(save)}`);
    await page.waitForTimeout(100);
  }
}

// Polls the state until `ok(state)` holds: that state, or null after `timeoutMs`.
async function poll(page, ok, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const s = await state(page);
    if (ok(s)) return s;
    if (Date.now() > end) return null;
    await page.waitForTimeout(40);
  }
}

async function waitFor(page, ok, what, timeoutMs = 15000) {
  const s = await poll(page, ok, timeoutMs);
  if (!s) fail(`timed out waiting for ${what}; state: ${JSON.stringify(await state(page))}`);
  return s;
}

const idle = (s) => s.state === 'Idle';
const slot = (h) => Math.round(h / SLOT);

// The play area is the whole screen below the HUD: taps and swipes go to its middle.
const TAP = { x: 195, y: 560 };

async function tap(page) {
  await page.touchscreen.tap(TAP.x, TAP.y);
}

// A quick horizontal finger stroke, as the page's touch events: down, one frame later well to the
// right, one frame later up. The events are sent from the page's own animation frames, so the game
// sees the finger travel in three frames however slowly the software renderer draws (a swipe is a
// touch that is short in time and long in distance, and the game counts time in frames).
async function swipe(page) {
  await page.evaluate(({ x0, x1, y }) => new Promise((resolve) => {
    const canvas = document.getElementById('canvas');
    const send = (type, x, down) => {
      const t = new Touch({ identifier: 7, target: canvas, clientX: x, clientY: y, pageX: x, pageY: y,
        radiusX: 4, radiusY: 4, force: 1 });
      canvas.dispatchEvent(new TouchEvent(type, { touches: down ? [t] : [], targetTouches: down ? [t] : [],
        changedTouches: [t], bubbles: true, cancelable: true }));
    };
    requestAnimationFrame(() => {
      send('touchstart', x0, true);
      requestAnimationFrame(() => {
        send('touchmove', x1, true);
        requestAnimationFrame(() => {
          send('touchend', x1, false);
          resolve();
        });
      });
    });
  }), { x0: 110, x1: 280, y: TAP.y });
}

// The page's share sheet, stood in for: it offers to share files and keeps what it was given.
function shareSheet() {
  navigator.canShare = (data) => !!(data && data.files && data.files.length);
  navigator.share = async (data) => {
    const file = data.files[0];
    const bytes = new Uint8Array(await file.arrayBuffer());
    window.vcShared = { name: file.name, type: file.type, text: data.text, bytes: Array.from(bytes) };
  };
}

// The number of images in a GIF, walking its blocks.
function gifFrames(b) {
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

runOnPhone(siteDir, { profilePrefix: 'verticora-play-', initScript: shareSheet }, async ({ page, url, lines }) => {
  if (!artifactsDir) fail('usage: play_test.mjs SITE_DIR ARTIFACTS_DIR [LEVEL]');
  fs.mkdirSync(artifactsDir, { recursive: true });
  const levelFile = path.join(here, '../../content/Resources/Livelli', `Livello_${level}.json`);
  const mappa = JSON.parse(fs.readFileSync(levelFile, 'utf8')).mappa;  // entry i is slot i + 1
  // The first rung of each kind a new player has not met (every kind but the empty slot and the plain rung).
  const newKinds = [];
  mappa.forEach((r, i) => {
    if (r.tipo > 1 && !newKinds.some((k) => k.tipo === r.tipo)) newKinds.push({ tipo: r.tipo, kind: KINDS[r.tipo], slot: i + 1 });
  });

  await page.goto(`${url}?scene=Gioco&mode=story&level=${level}&share`);
  await waitForGame(page, lines);
  let s = await waitFor(page, (x) => idle(x) && x.leftHandHeight !== undefined, 'the climber to grip', 20000);
  if (s.mode !== 'Story' || s.outcome !== 'playing') fail('not a story level in play: ' + JSON.stringify(s));

  // A tap climbs: the lower hand goes two rungs up, over the other one.
  const before = { l: s.leftHandHeight, r: s.rightHandHeight };
  await tap(page);
  s = await waitFor(page, (x) => idle(x) && Math.max(x.leftHandHeight, x.rightHandHeight) > Math.max(before.l, before.r),
    'a tap to climb');
  const moved = before.l < before.r ? s.leftHandHeight : s.rightHandHeight;
  if (Math.abs(moved - (Math.min(before.l, before.r) + 2 * SLOT)) > 0.5) {
    fail(`the tap did not lift the lower hand two rungs: ${JSON.stringify(before)} → ${JSON.stringify(s)}`);
  }
  console.log(`tap: hands ${before.l}/${before.r} → ${s.leftHandHeight}/${s.rightHandHeight}`);

  // A horizontal swipe swaps the hands: the higher one comes down a rung, the lower one goes up,
  // so they trade heights.
  let swaps = 0;
  async function swap(why) {
    const pre = { l: s.leftHandHeight, r: s.rightHandHeight };
    const swapped = (x) => !x.tutorial && idle(x) && Math.abs(x.leftHandHeight - pre.r) < 0.5 &&
      Math.abs(x.rightHandHeight - pre.l) < 0.5;
    // A stroke the game did not take as a swipe is tried again, as a player would, twice at most.
    for (let attempt = 1; ; ++attempt) {
      await page.waitForTimeout(300);  // a fresh touch, well apart from the last one
      await swipe(page);
      if (attempt === 3) {
        s = await waitFor(page, swapped, `a swipe to swap the hands (${why})`);
        break;
      }
      const after = await poll(page, swapped, 4000);
      if (after) {
        s = after;
        break;
      }
      console.log(`swipe (${why}) not taken, attempt ${attempt}`);
    }
    if (swaps++ === 0) console.log(`swipe (${why}): hands ${pre.l}/${pre.r} → ${s.leftHandHeight}/${s.rightHandHeight}`);
  }

  // On to the top.
  const started = Date.now();
  let rungCards = 0;
  for (let moves = 0; s.outcome === 'playing'; ++moves) {
    if (moves > 4 * mappa.length) fail('too many moves without winning: ' + JSON.stringify(s));
    if (s.deaths > 0) fail('the climber died: ' + JSON.stringify(s));
    if (s.tutorial && s.rungCard) {
      // The card of a rung kind met for the first time: any gesture closes it, here a tap.
      const top = slot(Math.max(s.leftHandHeight, s.rightHandHeight));
      const want = newKinds[rungCards++];
      if (!want || s.rungCard !== want.kind || want.slot <= top + 1) {
        fail(`rung card ${s.rungCard} with the hands at slot ${top}; expected ${JSON.stringify(want)}, before its rung is in reach`);
      }
      console.log(`rung card ${s.rungCard} at slot ${top}, its rung at ${want.slot}`);
      s = await waitFor(page, (x) => x.tutorialSkippable, 'the rung card to take its gesture', 20000);
      await tap(page);
      s = await waitFor(page, (x) => !x.tutorial && idle(x), 'the rung card to close');
      continue;
    }
    if (s.tutorial) {
      // The level's card asks for a swipe; it takes one only after a second on screen.
      console.log(`tutorial card at hands ${s.leftHandHeight}/${s.rightHandHeight}`);
      s = await waitFor(page, (x) => x.tutorialSkippable, 'the card to take its gesture', 20000);
      await swap('the tutorial card');
      continue;
    }
    const leftLower = s.leftHandHeight < s.rightHandHeight;
    const target = slot(Math.min(s.leftHandHeight, s.rightHandHeight)) + 2;
    const rung = mappa[target - 1];
    if (rung && rung.tipo === MEZZO && rung.lato !== (leftLower ? 0 : 1)) {
      await swap(`half rung at ${target}`);
      continue;
    }
    const hands = Math.max(s.leftHandHeight, s.rightHandHeight);
    await tap(page);
    s = await waitFor(page, (x) => x.outcome !== 'playing' || x.tutorial ||
      (idle(x) && Math.max(x.leftHandHeight, x.rightHandHeight) > hands), `the climb to slot ${target}`);
  }
  if (swaps === 0) fail('the level was climbed without a single swap: no swipe was checked');
  if (rungCards !== newKinds.length) fail(`${rungCards} rung cards on a new player's level ${level}, expected ${JSON.stringify(newKinds)}`);
  if (s.outcome !== 'won' || s.deaths > 0) fail('the level was not won cleanly: ' + JSON.stringify(s));
  console.log(`won level ${level} (${s.topSlot} rungs) in ${((Date.now() - started) / 1000).toFixed(1)} s, combo ${s.combo}`);
  await page.waitForTimeout(1500);
  await page.screenshot({ path: path.join(artifactsDir, 'web-play.png') });

  // The clip of the win is encoded in slices over frames and handed to the share sheet.
  const shareEnd = Date.now() + 90000;
  let shared = null;
  while (!(shared = await page.evaluate(() => window.vcShared || null))) {
    if (Date.now() > shareEnd) fail('the win\'s clip never reached the share sheet; ' + lines.slice(-5).join(' | '));
    await page.waitForTimeout(250);
  }
  const frames = gifFrames(shared.bytes);
  if (shared.type !== 'image/gif' || shared.name !== 'Verticora.gif' || shared.text !== 'Verticora' || frames < 2) {
    fail(`the share sheet got ${shared.name} (${shared.type}, "${shared.text}"), ${shared.bytes.length} bytes, ${frames} frames`);
  }
  console.log(`shared: ${shared.name}, ${shared.type}, ${shared.bytes.length} bytes, ${frames} frames`);

  // The stars are saved, and a reload of the page reads them back from IndexedDB.
  const index = Number(level) - 1;
  const saved = await waitForSave(page, (x) => x.chosen && x.stars[index] >= 1, `level ${level}'s stars in the save`);
  console.log(`saved: level ${level} has ${saved.stars[index]} stars, start-ups ${saved.startups}, from ${saved.origin}`);
  await page.waitForTimeout(2000);  // IndexedDB's write-back runs after the save
  await page.reload();
  await waitForGame(page, lines);
  const reloaded = await waitForSave(page, (x) => x.chosen, 'the save to load after the reload');
  if (reloaded.stars[index] !== saved.stars[index] || reloaded.startups !== saved.startups + 1) {
    fail(`the reload lost the save: before ${JSON.stringify(saved)}, after ${JSON.stringify(reloaded)}`);
  }
  console.log(`reloaded: level ${level} still has ${reloaded.stars[index]} stars, start-ups ${reloaded.startups}`);

  // A friend's challenge link starts the Arcade run on the link's seed.
  await page.goto(`${url}?mode=arcade&seed=4242`);
  await waitForGame(page, lines);
  const sfida = await waitFor(page, (x) => x.mode === 'Arcade' && x.arcadeSeed !== undefined,
    'the challenge link\'s Arcade run', 20000);
  if (sfida.arcadeSeed !== 4242) fail('the challenge link played seed ' + sfida.arcadeSeed);
  console.log(`challenge link: Arcade on seed ${sfida.arcadeSeed}, ${sfida.arcadeBlocks} blocks standing`);
});
