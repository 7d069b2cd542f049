// The play screen on an emulated phone as it meets the phone's own conditions:
//   node tests/web/phone_screen_test.mjs SITE_DIR ARTIFACTS_DIR
// 1. a notched phone: the test sets the page's safe-area insets (the page reads
//    env(safe-area-inset-*) from a probe element, which a style rule here pads); the HUD's
//    rectangles (the game's "ui" state) lie inside the safe area; ARTIFACTS_DIR/web-notch.png;
// 2. the page hidden during a climb (document.hidden and a visibilitychange event, as a tab
//    switch gives them): the pause card is up, time stands still, the music pauses; after three
//    seconds away the hands have not moved and nobody died; back on the page a touch on the play
//    area does nothing; web-pause.png; a tap on the card's resume button closes it, time and
//    music run again and a tap climbs;
// 3. the back gesture in play (the page turns it into the Escape key) opens the same card, and
//    again closes it;
// 4. the phone turned on its side (844×390): the HUD, laid out by the shorter side, inside the
//    screen and the combo group no taller than a third of it, above the lower 40% where the hands
//    hang; over it the "turn your phone" card covers the whole screen and holds the climb paused:
//    time stands still, nobody dies, neither a touch nor the back gesture resumes it;
//    web-landscape.png; upright again the card goes and the pause card waits for resume, after
//    which a tap climbs;
// 5. the main menu on its side gets the same card, and upright again the menu is there.
// Needs playwright-core (NODE_PATH) and /usr/bin/chromium. Exit status 0 = pass.
import fs from 'node:fs';
import path from 'node:path';
import { PHONE, fail, gameState, runOnPhone, waitForGame } from './phone_browser.mjs';

const [siteDir, artifactsDir] = process.argv.slice(2);
const INSETS = { top: 47, right: 0, bottom: 34, left: 0 };  // CSS px: a notch and a home bar

function notch() {
  const add = () => {
    const style = document.createElement('style');
    style.textContent = '#vc-safe-area { padding: 47px 0px 34px 0px !important; }';
    document.head.appendChild(style);
  };
  if (document.head) add();
  else document.addEventListener('DOMContentLoaded', add);
}

async function waitFor(page, ok, what, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const s = await gameState(page);
    if (ok(s)) return s;
    if (Date.now() > end) fail(`timed out waiting for ${what}; state: ${JSON.stringify({ climb: s.climb, pause: s.pause, audio: s.audio && { music: s.audio.music, playing: s.audio.musicPlaying } })}`);
    await page.waitForTimeout(50);
  }
}

const inside = (r, box, slack = 1) => r[0] >= box[0] - slack && r[1] >= box[1] - slack && r[2] <= box[2] + slack && r[3] <= box[3] + slack;

function checkHud(ui, box, what) {
  for (const name of ['hudInfo', 'hudCombo']) {
    const r = ui.rects[name];
    if (!r) fail(`the game reports no ${name} rectangle`);
    if (!inside(r.rect, box)) fail(`${name} ${JSON.stringify(r.rect)} is outside ${what} ${JSON.stringify(box)}`);
  }
}

async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// A CSS point of the screen for a rectangle of the game's ui state (pixels, bottom-left origin).
function centreOf(rect, cssHeight, scale) {
  return { x: (rect[0] + rect[2]) / 2 / scale, y: cssHeight - (rect[1] + rect[3]) / 2 / scale };
}

const hands = (s) => ({ l: s.climb.leftHandHeight, r: s.climb.rightHandHeight });

runOnPhone(siteDir, { profilePrefix: 'verticora-screen-', initScript: notch }, async ({ page, url, lines }) => {
  if (!artifactsDir) fail('usage: phone_screen_test.mjs SITE_DIR ARTIFACTS_DIR');
  fs.mkdirSync(artifactsDir, { recursive: true });
  await page.goto(`${url}?scene=Gioco&mode=story&level=3`);
  await waitForGame(page, lines);
  let s = await waitFor(page, (x) => x.ui && x.climb && x.climb.state === 'Idle' && x.pause, 'the play scene', 60000);

  // 1. The notch and the home bar: the safe area is the screen less the insets, the HUD inside it.
  const { screen, safeArea } = s.ui;
  const want = [INSETS.left * PHONE.scale, INSETS.bottom * PHONE.scale, screen[0] - INSETS.right * PHONE.scale,
    screen[1] - INSETS.top * PHONE.scale];
  if (safeArea.some((v, i) => Math.abs(v - want[i]) > 1)) {
    const probe = await page.evaluate(() => { const p = document.getElementById('vc-safe-area'); return p ? getComputedStyle(p).padding : 'none'; });
    fail(`safe area ${JSON.stringify(safeArea)}, expected ${JSON.stringify(want)} (probe padding ${probe})`);
  }
  checkHud(s.ui, safeArea, 'the safe area');
  console.log(`notch: safe area ${JSON.stringify(safeArea)} of ${screen.join('x')}, HUD info ${JSON.stringify(s.ui.rects.hudInfo.rect)}`);
  await page.screenshot({ path: path.join(artifactsDir, 'web-notch.png') });

  // 2. The page hidden mid-climb, with the level's music on.
  s = await waitFor(page, (x) => x.audio && x.audio.musicPlaying, 'the level music', 120000);
  await page.touchscreen.tap(195, 560);
  s = await waitFor(page, (x) => x.climb.state !== 'Idle' || x.climb.started, 'the climb to start');
  await setHidden(page, true);
  s = await waitFor(page, (x) => x.pause.open, 'the pause card to open');
  if (s.pause.timeScale !== 0) fail('time runs under the pause card: ' + JSON.stringify(s.pause));
  const away = hands(s);
  await page.waitForTimeout(3000);
  await setHidden(page, false);
  await page.waitForTimeout(500);
  await page.touchscreen.tap(195, 700);  // on the veil, not a button
  await page.waitForTimeout(1000);
  s = await gameState(page);
  if (!s.pause.open) fail('a touch on return closed the card');
  if (s.audio.musicPlaying) fail('the music plays under the pause card');
  if (s.climb.deaths > 0 || s.climb.outcome !== 'playing') fail('the climber died while away: ' + JSON.stringify(s.climb));
  if (hands(s).l !== away.l || hands(s).r !== away.r) fail(`the hands moved under the card: ${JSON.stringify(away)} → ${JSON.stringify(hands(s))}`);
  console.log(`paused: ${JSON.stringify(s.pause)}, hands ${JSON.stringify(away)} kept, music paused`);
  await page.screenshot({ path: path.join(artifactsDir, 'web-pause.png') });
  const resume = s.ui.rects.pauseResume;
  if (!resume || !resume.shown || !inside(resume.rect, s.ui.safeArea)) fail('no resume button in the safe area: ' + JSON.stringify(resume));
  const at = centreOf(resume.rect, PHONE.height, PHONE.scale);
  await page.touchscreen.tap(at.x, at.y);
  s = await waitFor(page, (x) => !x.pause.open && x.pause.timeScale === 1, 'the resume button to close the card');
  s = await waitFor(page, (x) => x.audio.musicPlaying, 'the music to resume');
  s = await waitFor(page, (x) => x.climb.state === 'Idle', 'the hands to settle');
  await page.touchscreen.tap(195, 560);  // the game takes touches again
  s = await waitFor(page, (x) => x.climb.state === 'Idle' && Math.max(x.climb.leftHandHeight, x.climb.rightHandHeight) > Math.max(away.l, away.r),
    'a tap after the card to climb');
  console.log(`resumed: hands ${JSON.stringify(hands(s))}`);

  // 3. The back gesture: the page sends it to the game as Escape.
  await page.keyboard.press('Escape');
  s = await waitFor(page, (x) => x.pause.open, 'the back gesture to open the card');
  await page.keyboard.press('Escape');
  s = await waitFor(page, (x) => !x.pause.open && x.pause.timeScale === 1, 'the back gesture to close the card again');
  console.log(`back gesture: the card opened and closed (${s.pause.opened} openings)`);

  // 4. On its side.
  const upright = hands(s);
  await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
  s = await waitFor(page, (x) => x.ui.screen[0] === PHONE.height * PHONE.scale, 'the landscape screen');
  await page.waitForTimeout(500);
  s = await gameState(page);
  checkHud(s.ui, [0, 0, s.ui.screen[0], s.ui.screen[1]], 'the screen');
  checkHud(s.ui, s.ui.safeArea, 'the safe area');
  const combo = s.ui.rects.hudCombo.rect;
  const height = s.ui.screen[1];
  if (combo[3] - combo[1] > height / 3) fail(`the combo group fills the landscape screen: ${JSON.stringify(combo)} of ${height}`);
  if (combo[1] < height * 0.4) fail(`the combo group reaches down to the hands: ${JSON.stringify(combo)}`);
  if (!s.orientation || !s.orientation.touch) fail('the emulated phone is not taken for a touch device: ' + JSON.stringify(s.orientation));
  s = await waitFor(page, (x) => x.orientation.turnCard && x.pause.open && x.pause.held, 'the turn card over a held pause');
  const card = s.ui.rects.turnCard;
  if (!card || !card.shown || !inside([0, 0, s.ui.screen[0], s.ui.screen[1]], card.rect)) {
    fail('the turn card does not cover the screen: ' + JSON.stringify(card));
  }
  if (s.pause.timeScale !== 0) fail('time runs under the turn card: ' + JSON.stringify(s.pause));
  await page.screenshot({ path: path.join(artifactsDir, 'web-landscape.png') });
  await page.waitForTimeout(2000);
  await page.touchscreen.tap(PHONE.height / 2, PHONE.width / 2);
  await page.keyboard.press('Escape');
  await page.waitForTimeout(800);
  s = await gameState(page);
  if (!s.pause.open || s.pause.timeScale !== 0) fail('a touch or the back gesture resumed the climb on its side: ' + JSON.stringify(s.pause));
  if (s.climb.deaths > 0 || s.climb.outcome !== 'playing') fail('the climber died on its side: ' + JSON.stringify(s.climb));
  if (hands(s).l !== upright.l || hands(s).r !== upright.r) fail(`the hands moved on its side: ${JSON.stringify(upright)} → ${JSON.stringify(hands(s))}`);
  console.log(`landscape: ${s.ui.screen.join('x')}, combo ${JSON.stringify(combo)}, turn card up, climb held (${JSON.stringify(s.pause)})`);

  await page.setViewportSize({ width: PHONE.width, height: PHONE.height });
  s = await waitFor(page, (x) => !x.orientation.turnCard && x.ui.screen[0] === PHONE.width * PHONE.scale, 'the turn card to go upright');
  if (!s.pause.open || s.pause.held) fail('upright again, the climb should wait on the pause card: ' + JSON.stringify(s.pause));
  const again = s.ui.rects.pauseResume;
  const at2 = centreOf(again.rect, PHONE.height, PHONE.scale);
  await page.touchscreen.tap(at2.x, at2.y);
  s = await waitFor(page, (x) => !x.pause.open && x.pause.timeScale === 1 && x.climb.state === 'Idle', 'resume after the turn card');
  await page.touchscreen.tap(195, 560);
  s = await waitFor(page, (x) => x.climb.state === 'Idle' && Math.max(x.climb.leftHandHeight, x.climb.rightHandHeight) > Math.max(upright.l, upright.r),
    'a tap after the turn card to climb');
  console.log(`upright: resumed, hands ${JSON.stringify(hands(s))}`);

  // 5. The main menu on its side.
  await page.goto(url);
  await waitForGame(page, lines);
  s = await waitFor(page, (x) => x.shell && x.shell.initialised && x.shell.menu === 'Main' && x.shell.interaction && !x.shell.loader, 'the main menu', 60000);
  await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
  s = await waitFor(page, (x) => x.orientation && x.orientation.turnCard, 'the turn card over the menu');
  await page.screenshot({ path: path.join(artifactsDir, 'web-landscape-menu.png') });
  await page.setViewportSize({ width: PHONE.width, height: PHONE.height });
  s = await waitFor(page, (x) => !x.orientation.turnCard && x.shell.menu === 'Main', 'the menu upright again');
  console.log(`menu: the turn card came (${s.orientation.shown}) and went, menu ${s.shell.menu}`);
});
