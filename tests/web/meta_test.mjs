// Browser test of the meta-game on an emulated phone, through touches only:
//   node tests/web/meta_test.mjs SITE_DIR ARTIFACTS_DIR
// 1. a first start makes the player's save; the test gives that save one diamond (written in the
//    page's IndexedDB folder, as a save from an earlier day would hold it) and reloads;
// 2. main menu → drag the cards to the shop → buy a spin with the diamond → stop the wheel with a
//    tap → the new hand's card → "not now" in the equip dialog;
// 3. back → the collection → the side of the won hand → drag its carousel to the won skin → tap it:
//    equipped (saved);
// 4. back to the main menu → Story → play level 1: the climbing hand of that side wears the skin.
// Pictures of the wheel, the new hand, the collection and the level go to ARTIFACTS_DIR/web-meta-*.png.
import fs from 'node:fs';
import path from 'node:path';
import { PHONE, fail, gameState, runOnPhone, waitForGame } from './phone_browser.mjs';

const [siteDir, artifactsDir] = process.argv.slice(2);
const SAVE = '/verticora/saveData/saveData.dat';

async function waitState(page, ok, what, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const s = await gameState(page);
    if (ok(s)) return s;
    if (Date.now() > end) fail(`timed out waiting for ${what}; state: ${JSON.stringify({ shell: s.shell, meta: s.meta })}`);
    await page.waitForTimeout(100);
  }
}

// The menu's buttons on show, by name (a rectangle in viewport units, y from the bottom).
const buttons = (s, name) => ((s.shell && s.shell.buttons) || []).filter((b) => b.name === name);
const centre = (b) => ({ x: ((b.rect[0] + b.rect[2]) / 2) * PHONE.width, y: (1 - (b.rect[1] + b.rect[3]) / 2) * PHONE.height });
const isCentred = (b) => Math.abs((b.rect[0] + b.rect[2]) / 2 - 0.5) < 0.06;

async function tapButton(page, name, index = 0) {
  const s = await waitState(page, (x) => buttons(x, name).length > index && x.shell.interaction && !x.shell.changingMenu,
    `the button ${name}`);
  const p = centre(buttons(s, name)[index]);
  await page.touchscreen.tap(p.x, p.y);
}

// A slow finger drag across the screen: real touch events from the browser's input (a move every
// 120 ms, so the game sees the finger travel over several of its frames however slowly it draws).
async function drag(page, dx, y = PHONE.height * 0.5) {
  const cdp = await page.context().newCDPSession(page);
  const x0 = PHONE.width / 2 - dx / 2;
  const steps = 8;
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: x0, y }] });
  for (let i = 1; i <= steps; i++) {
    await page.waitForTimeout(120);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: x0 + (dx * i) / steps, y }] });
  }
  await page.waitForTimeout(120);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// Drags a carousel until card `index` of the cards named `name` sits at the centre.
async function centreCard(page, name, index, y) {
  for (let attempt = 0; attempt < 40; attempt++) {
    const s = await gameState(page);
    const cards = buttons(s, name);
    if (cards.length <= index) fail(`no card ${index} of ${name}: ${JSON.stringify(s.shell)}`);
    const at = cards.findIndex(isCentred);
    if (at === index) return;
    if (attempt % 5 === 0) console.log(`carousel: centred ${at}, want ${index}; card x ` + cards.map((b) => ((b.rect[0] + b.rect[2]) / 2).toFixed(2)).join(' '));
    const step = at < 0 ? 0 : Math.sign(index - at) * Math.min(Math.abs(index - at), 1);
    await drag(page, -step * PHONE.width * 0.45, y);
    await page.waitForTimeout(1200);  // the carousel coasts and snaps
  }
  fail(`the carousel did not bring card ${index} to the centre`);
}

async function picture(page, name) {
  fs.writeFileSync(path.join(artifactsDir, `web-meta-${name}.png`), await page.screenshot());
}

runOnPhone(siteDir, { profilePrefix: 'verticora-meta-' }, async ({ page, url, lines }) => {
  if (!artifactsDir) fail('usage: meta_test.mjs SITE_DIR ARTIFACTS_DIR');
  fs.mkdirSync(artifactsDir, { recursive: true });

  // 1. A first start, then one diamond in the save, as the page keeps it.
  await page.goto(url);
  await waitForGame(page, lines);
  await waitState(page, (s) => s.shell && s.shell.menu === 'Main' && s.shell.interaction, 'the main menu', 60000);
  const seeded = await page.evaluate((file) => new Promise((resolve) => {
    const envelope = JSON.parse(FS.readFile(file, { encoding: 'utf8' }));
    envelope.valore.diamanti = 1;
    envelope.valore.timeStampSalvataggio += 1;  // newer than its cloud copy
    FS.writeFile(file, JSON.stringify(envelope));
    FS.syncfs(false, (err) => resolve(!err));
  }), SAVE);
  if (!seeded) fail('the save could not be written in the page\'s folder');
  await page.reload();
  await waitForGame(page, lines);
  let s = await waitState(page, (x) => x.shell && x.shell.menu === 'Main' && x.shell.interaction && x.meta, 'the main menu', 60000);
  if (s.meta.diamonds !== 1) fail('the seeded diamond is not in the save: ' + JSON.stringify(s.meta));
  const ownedBefore = new Set(s.meta.ownedHands);

  // 2. The shop (the main menu's fourth card), one spin.
  await centreCard(page, 'Contenuto', 3);
  await tapButton(page, 'Gioca');
  await waitState(page, (x) => x.shell.menu === 'Shop' && x.shell.interaction, 'the shop');
  await tapButton(page, 'Gira');
  s = await waitState(page, (x) => x.meta.diamonds === 0, 'the diamond spent');
  await page.waitForTimeout(2500);  // the wheel spins up and can be stopped
  await picture(page, 'ruota');
  await tapButton(page, 'AreaTocco');
  s = await waitState(page, (x) => x.meta.spins === 1 && buttons(x, 'Bella').length > 0, 'the new hand', 20000);
  const won = s.meta.ownedHands.filter((h) => !ownedBefore.has(h));
  if (won.length !== 1) fail('one spin must win exactly one new hand: ' + JSON.stringify(s.meta));
  const [skin, side] = won[0].split(':');
  console.log(`won ${skin} (${side})`);
  await picture(page, 'nuova');
  await tapButton(page, 'Bella');
  await tapButton(page, 'No');  // not now: it is equipped in the collection
  await waitState(page, (x) => buttons(x, 'Gira').length > 0 && x.shell.interaction, 'the buy view');
  await tapButton(page, 'Indietro');
  await waitState(page, (x) => x.shell.menu === 'Main' && x.shell.interaction, 'the main menu again');

  // 3. The collection: the won side, the won skin.
  await centreCard(page, 'Contenuto', 4);
  await tapButton(page, 'Gioca');
  await waitState(page, (x) => x.shell.menu === 'Collection' && x.shell.interaction, 'the collection');
  await tapButton(page, side === 'left' ? 'SceltaSinistra' : 'SceltaDestra');
  s = await waitState(page, (x) => buttons(x, 'Contenuto').length === 18 && x.shell.interaction, 'the skins\' carousel');
  const skinIndex = s.meta.skinNames.indexOf(skin);
  await centreCard(page, 'Contenuto', skinIndex, PHONE.height * 0.45);
  const card = buttons(await gameState(page), 'Contenuto')[skinIndex];
  const c = centre(card);
  await page.touchscreen.tap(c.x, c.y);
  s = await waitState(page, (x) => (side === 'left' ? x.meta.equippedLeft : x.meta.equippedRight) === skin, `${skin} equipped`);
  await picture(page, 'collezione');
  await tapButton(page, 'Torna');
  await tapButton(page, 'Indietro');
  await waitState(page, (x) => x.shell.menu === 'Main' && x.shell.interaction, 'the main menu after the collection');

  // 4. Story → level 1: the climbing hand wears the skin.
  await centreCard(page, 'Contenuto', 0);
  await tapButton(page, 'Gioca');
  await waitState(page, (x) => x.shell.menu === 'Story' && x.shell.interaction, 'the story menu');
  await tapButton(page, 'Gioca');
  s = await waitState(page, (x) => x.climb && x.climb.leftHandSkin !== undefined, 'level 1 to start', 60000);
  const worn = side === 'left' ? s.climb.leftHandSkin : s.climb.rightHandSkin;
  if (worn !== skin) fail(`the climbing ${side} hand wears ${worn}, not ${skin}`);
  await picture(page, 'livello');
  console.log(`level 1: the ${side} hand wears ${worn}`);
});
