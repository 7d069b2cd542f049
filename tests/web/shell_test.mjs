// The game as a phone player meets it, through touches only:
//   node tests/web/shell_test.mjs SITE_DIR ARTIFACTS_DIR
// 1. opens the page and measures the start-up: from the page's navigation to the main menu on
//    screen with touches on (the game's own state, Module.vcState());
// 2. the phone's back gesture (browser history back) on the story menu returns to the main menu;
// 3. main menu → Story → level 1, climbed by taps to its top → the story result screen, whose
//    share card's button hands the run's clip to the Web Share API as a multi-frame GIF (a toast
//    tells it went) → next → level 2 starts;
// 4. a reload opens the main menu again and level 1 keeps its stars (the save lives in IndexedDB).
// Buttons are touched at the rectangles the game reports for them (shell.buttons).
// Needs playwright-core (NODE_PATH) and /usr/bin/chromium. Exit status 0 = pass.
import fs from 'node:fs';
import path from 'node:path';
import { PHONE, fail, gameState, gifFrames, runOnPhone, shareSheet, waitForGame } from './phone_browser.mjs';

const [siteDir, artifactsDir] = process.argv.slice(2);

// The screens' buttons by their objects' names: play on the main menu (its carousel opens on the
// Story card), play on the story menu (it opens on the next level to play: level 1 for a new
// player), next level and the share card's button on the story result screen.
const BUTTON = { story: 'Gioca', firstLevel: 'Gioca', next: 'Avanti', share: 'Condividi' };

async function shell(page) {
  return (await gameState(page)).shell || {};
}

let consoleLines = [];

// Waits for `ok(shell, state)`; the software renderer of a busy machine may draw only a few frames
// a second, so the waits are long.
async function waitFor(page, ok, what, timeoutMs = 60000) {
  const start = Date.now();
  for (;;) {
    const st = await gameState(page);
    if (ok(st.shell || {}, st)) return st;
    if (Date.now() > start + timeoutMs) {
      fail(`timed out waiting for ${what}; shell: ${JSON.stringify(st.shell)}; climb: ${JSON.stringify(st.climb)}` +
        '\nconsole:\n  ' + consoleLines.slice(-25).join('\n  '));
    }
    await page.waitForTimeout(50);
  }
}

// A finger on the named button, at the centre of the rectangle the game reports for it.
// (A button still sliding in from off screen is waited for.)
async function tapButton(page, name) {
  const onScreen = (b) => b.name === name && b.interactable && b.rect[0] >= 0 && b.rect[1] >= 0 && b.rect[2] <= 1 && b.rect[3] <= 1;
  const st = await waitFor(page, (s) => s.interaction && (s.buttons || []).some(onScreen),
    `the button "${name}" to be on screen and touchable`);
  const [x0, y0, x1, y1] = st.shell.buttons.find(onScreen).rect;
  await page.touchscreen.tap(((x0 + x1) / 2) * PHONE.width, (1 - (y0 + y1) / 2) * PHONE.height);
}

// Climbs the story level in play to its top by taps in the play area (its card wants a tap too).
async function climbByTaps(page, what) {
  const end = Date.now() + 240000;
  for (;;) {
    const c = (await gameState(page)).climb || {};
    if (c.outcome === 'won') return c;
    if (c.deaths > 0 || c.outcome === 'dead') fail(`the climber died in ${what}: ${JSON.stringify(c)}`);
    if (Date.now() > end) fail(`${what} was not won in time: ${JSON.stringify(c)}`);
    if (c.tutorial && !c.tutorialSkippable) {
      await page.waitForTimeout(100);
      continue;
    }
    if (c.state === 'Idle' || c.tutorial) await page.touchscreen.tap(PHONE.width / 2, PHONE.height * 0.66);
    await page.waitForTimeout(120);
  }
}

runOnPhone(siteDir, { profilePrefix: 'verticora-shell-', initScript: shareSheet }, async ({ page, url, lines }) => {
  if (!artifactsDir) fail('usage: shell_test.mjs SITE_DIR ARTIFACTS_DIR');
  consoleLines = lines;
  // A crash of the game's code shows where it happened.
  page.on('pageerror', (e) => { lines.push('pageerror stack: ' + e.stack); console.error('pageerror: ' + e.stack); });
  fs.mkdirSync(artifactsDir, { recursive: true });

  // 1. Start-up to the interactive main menu, as the page's own clock counts it.
  await page.goto(url + '?trace');
  const ready = await page.waitForFunction(() => {
    if (!window.Module || !Module.vcState) return false;
    const s = JSON.parse(Module.vcState()).shell;
    return s && s.initialised && s.menu === 'Main' && s.interaction && !s.loader ? performance.now() : false;
  }, null, { polling: 20, timeout: 60000 }).catch(() => null);
  if (!ready) fail('the main menu never became interactive; shell: ' + JSON.stringify(await shell(page)) +
    '\nconsole:\n  ' + lines.slice(-20).join('\n  '));
  const startupMs = await ready.jsonValue();
  console.log(`start-up to the interactive main menu: ${(startupMs / 1000).toFixed(2)} s`);
  await page.screenshot({ path: path.join(artifactsDir, 'web-shell-main.png') });

  // 2. Story, then the back gesture brings the main menu back.
  await tapButton(page, BUTTON.story);
  await waitFor(page, (s) => s.menu === 'Story' && s.interaction, 'the story menu');
  await page.goBack();
  await waitFor(page, (s) => s.menu === 'Main' && s.interaction, 'the back gesture to return to the main menu');
  console.log('back gesture: story menu → main menu');

  // 3. Main menu → Story → level 1 → won → result → next → level 2.
  await tapButton(page, BUTTON.story);
  await waitFor(page, (s) => s.menu === 'Story' && s.interaction, 'the story menu');
  await page.screenshot({ path: path.join(artifactsDir, 'web-shell-story.png') });
  await tapButton(page, BUTTON.firstLevel);
  await waitFor(page, (s) => s.scene === 'Gioco' && s.level === 'Livelli/Livello_1' && !s.changingScene,
    'story level 1 to start', 120000);
  const won = await climbByTaps(page, 'level 1');
  console.log(`level 1 won by taps: ${won.topSlot} rungs`);
  await waitFor(page, (s) => s.menu === 'PostStory' && s.interaction, 'the story result screen', 120000);
  await page.screenshot({ path: path.join(artifactsDir, 'web-shell-result.png') });
  // The share card comes once the clip is in and pops in from small: its button is touched once the
  // card has settled. The button encodes the clip in slices over frames.
  await waitFor(page, (s) => (s.buttons || []).some((b) => b.name === BUTTON.share && b.interactable), 'the share card');
  await page.waitForTimeout(1500);
  await tapButton(page, BUTTON.share);
  // The toast that follows lives three seconds: wait for it first, and only then pull the GIF's
  // bytes out of the page (on a slow machine that alone outlasts the toast).
  const shareEnd = Date.now() + 90000;
  while (!(await page.evaluate(() => !!window.vcShared))) {
    if (Date.now() > shareEnd) fail('the share button\'s clip never reached the share sheet; ' + lines.slice(-5).join(' | '));
    await page.waitForTimeout(50);
  }
  const told = await waitFor(page, (s) => s.interaction && (s.toasts || []).length > 0, 'the toast that the clip is shared');
  const shared = await page.evaluate(() => window.vcShared);
  const frames = gifFrames(shared.bytes);
  if (shared.type !== 'image/gif' || shared.name !== 'Verticora.gif' || shared.text !== 'Verticora' || frames <= 30) {
    fail(`the share button gave the sheet ${shared.name} (${shared.type}, "${shared.text}"), ${shared.bytes.length} bytes, ${frames} frames`);
  }
  console.log(`share button: ${shared.name}, ${shared.bytes.length} bytes, ${frames} frames; toast "${told.shell.toasts[0].text}"`);
  await page.screenshot({ path: path.join(artifactsDir, 'web-shell-shared.png') });
  await tapButton(page, BUTTON.next);
  const next = await waitFor(page, (s, st) => s.scene === 'Gioco' && s.level === 'Livelli/Livello_2' && !s.changingScene &&
    st.climb && st.climb.outcome === 'playing', 'level 2 to start', 120000);
  console.log('next: level 2 started; route ' + JSON.stringify(next.shell.route));
  const saved = await waitFor(page, (s, st) => st.save && st.save.stars[0] >= 1, "level 1's stars in the save");
  await page.waitForTimeout(2000);  // IndexedDB's write-back runs after the save

  // 4. A reload starts at the main menu again, with level 1's stars kept.
  await page.reload();
  await waitForGame(page, lines);
  const back = await waitFor(page, (s, st) => s.menu === 'Main' && s.interaction && st.save && st.save.chosen,
    'the main menu after the reload', 30000);
  if (back.save.stars[0] !== saved.save.stars[0]) {
    fail(`the reload lost level 1's stars: ${saved.save.stars[0]} → ${back.save.stars[0]}`);
  }
  console.log(`reloaded: main menu, level 1 still has ${back.save.stars[0]} stars`);
  fs.writeFileSync(path.join(artifactsDir, 'web-startup.json'), JSON.stringify({ startupMs }) + '\n');
});
