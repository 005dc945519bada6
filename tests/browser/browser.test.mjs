// The browser build played in headless Chromium as on a phone: 390×844 at 3×, touch only.
//   node --test tests/browser/       (scripts/test runs it after building with scripts/web)
// One browser profile is carried through the whole file, as one player's phone would be: the menu, a
// game played with real swipes, a reload, a browser restart, the save read out of IndexedDB, a second
// tab, and a start without a network.
import { test, before, after, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createDecipheriv } from 'node:crypto';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  root, buildDir, launch, phonePage, startServer, newProfile, removeProfile, waitForEvent, waitForState,
  events, touch, canvasColours, idbFile, builtFiles, unsyncedFiles, whiteShare, PHONE,
} from './harness.mjs';

const nativeBuild = process.env.PELLARK_BUILD_DIR || path.join(root, 'build');
const doctool = path.join(nativeBuild, 'tools/doctool/pellark-doctool');
const nativeGame = path.join(nativeBuild, 'pellark');
const shots = path.join(buildDir, 'shots');

let server, profile, browser, page, docs;
// Every console error and page error of every tab, with whether the network was cut at the time.
const problems = [];
let offline = false;
// Expected while the test has cut the network: the online documents cannot be fetched.
const OFFLINE_NOISE = /ERR_INTERNET_DISCONNECTED|net::ERR_FAILED|Failed to fetch/;

// The problems of one test: each test checks those that came up while it ran.
beforeEach(() => { problems.length = 0; });
function problemsSoFar() {
  return problems.filter((p) => !(p.offline && OFFLINE_NOISE.test(p.text))).map((p) => p.text);
}

async function openGame(query = '', onProblem = (text) => problems.push({ text, offline })) {
  const p = await phonePage(browser, onProblem);
  await p.goto(server.url + query, { waitUntil: 'load' });
  return p;
}

// The save key from the build settings; it is compared, never printed.
function saveKey() {
  const ini = readFileSync(path.join(root, 'config/build-settings.ini'), 'utf8');
  const m = /^SAVE_DATA_KEY=(.*)$/m.exec(ini);
  assert.ok(m, 'config/build-settings.ini has no SAVE_DATA_KEY');
  return Buffer.from(m[1].trim(), 'latin1');
}

// data.txt: a byte-order mark, then Base64 of the AES-256-ECB save under the key.
function decryptSave(bytes) {
  let text = Buffer.from(bytes).toString('utf8').replace(/^\uFEFF/, '').trim();
  const d = createDecipheriv('aes-256-ecb', saveKey(), null);
  const xml = Buffer.concat([d.update(Buffer.from(text, 'base64')), d.final()]).toString('utf8');
  const stat = (name) => {
    const m = new RegExp(`<${name}>(-?\\d+)</${name}>`).exec(xml);
    assert.ok(m, `the decrypted save has no ${name}`);
    return Number(m[1]);
  };
  return { xml, gamesPlayed: stat('GamesPlayed'), highScore: stat('HighScore'), tickets: stat('Tickets') };
}

async function shoot(p, name) {
  mkdirSync(shots, { recursive: true });
  await p.screenshot({ path: path.join(shots, name) });
}

async function canvasBox(p) {
  return p.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
}

// Taps Play on the main menu; it stands in the middle of the screen, 51% of the way down.
async function tapPlay(p) {
  const box = await canvasBox(p);
  const t = await touch(p);
  await t.tap(box.x + box.width * 0.5, box.y + box.height * 0.513);
  await t.detach();
}

// Swipes balls up the lane until the game is over; returns the last score seen.
async function playToTheEnd(p, { firstScoreShot } = {}) {
  const box = await canvasBox(p);
  const t = await touch(p);
  // How far up the screen each swipe goes, in a quick flick: firm enough to reach the holes.
  const reaches = [0.55, 0.65, 0.5, 0.6, 0.58, 0.62, 0.52];
  let throws = 0;
  const deadline = Date.now() + 240_000;
  try {
    for (;;) {
      // The game-over screen, or the one that also hands out a reward.
      const over = await events(p, 'pellark-state');
      if (over.some((e) => /^GAME_OVER/.test(e.detail?.state))) break;
      assert.ok(Date.now() < deadline && throws < 40, `the game did not end after ${throws} throws`);
      const scores = (await events(p, 'pellark-score')).length;
      const reach = reaches[throws % reaches.length];
      await t.swipe({ x: box.x + box.width * 0.5, y: box.y + box.height * 0.9 },
        { x: box.x + box.width * 0.5, y: box.y + box.height * (0.9 - reach) }, 130);
      throws++;
      // A ball takes a few seconds to roll up and drop; the next swipe waits for its score or a pause.
      try {
        const e = await waitForEvent(p, 'pellark-score', { after: scores, timeout: 6000 });
        if (firstScoreShot && e.detail?.score > 0) {
          await shoot(p, firstScoreShot);
          firstScoreShot = null;
        }
      } catch { /* no hole this time, or the ball is still rolling */ }
    }
  } finally {
    await t.detach();
  }
  const scores = await events(p, 'pellark-score');
  return scores.length ? scores[scores.length - 1].detail.score : 0;
}

// Plays one game from the main menu; returns its score and the save that followed it. A save made
// before (at start-up, say) tells how many games the game counted until now.
async function playAGame(p, opts) {
  const earlier = await events(p, 'pellark-saved');
  const counted = earlier.length ? earlier.at(-1).detail.gamesPlayed : 0;
  await tapPlay(p);
  await waitForState(p, 'GAME');
  const score = await playToTheEnd(p, opts);
  const saved = await waitForEvent(p, 'pellark-saved', { after: earlier.length, test: `(d) => d.gamesPlayed > ${counted}` });
  return { score, saved: saved.detail };
}

before(async () => {
  const missing = builtFiles();
  assert.deepEqual(missing, [], `build-web/ lacks ${missing.join(', ')}: run scripts/web first`);
  // The settings and mediation documents, made as the maker's server holds them, so the online flow is
  // the real one and no request ends in a 404.
  docs = mkdtempSync(path.join(tmpdir(), 'pellark-docs-'));
  assert.ok(existsSync(doctool), `${doctool} is missing: the desktop build (scripts/build) makes it`);
  writeFileSync(path.join(docs, 'settings.json'), '{"RateGameNumGames": 7, "ShowMainMenuRateGame": 1}');
  writeFileSync(path.join(docs, 'mediation.json'), '{"FreeTicketsVideoReward": 50}');
  for (const doc of ['settings', 'mediation']) {
    execFileSync(doctool, ['make', path.join(docs, `${doc}.json`), path.join(docs, `${doc}.txt`)], { stdio: 'pipe' });
  }
  server = await startServer(buildDir, { docs });
  profile = newProfile();
  browser = await launch(profile);
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (profile) removeProfile(profile);
  if (docs) rmSync(docs, { recursive: true, force: true });
});

test('the page draws the main menu at the phone size, with no WebGL or console trouble', async () => {
  page = await phonePage(browser, (text) => problems.push({ text, offline }));
  // What the page shows when the game draws its first frame, and when its menu first takes taps: the
  // game's first frames are empty, so until the menu the page's own loading picture stays up.
  await page.evaluateOnNewDocument(() => {
    const look = () => ({
      canvas: getComputedStyle(document.getElementById('canvas')).visibility,
      loading: !document.getElementById('pellark-loading').hidden,
    });
    window.addEventListener('pellark-frame', () => { window.__atFirstFrame = look(); }, { once: true });
    window.addEventListener('pellark-interactive', () => {
      window.__atMenu = look();
      window.__zoomBeforeMenu = performance.getEntriesByType('resource').some((e) => /pellark-zoom\./.test(e.name));
    }, { once: true });
  });
  await page.goto(server.url, { waitUntil: 'load' });
  const frame = await waitForEvent(page, 'pellark-frame');
  const ready = await waitForEvent(page, 'pellark-interactive');
  assert.ok(frame.detail.ms > 0 && ready.detail.ms >= frame.detail.ms, `first frame ${frame.detail.ms} ms, interactive ${ready.detail.ms} ms`);
  const seen = await page.evaluate(() => [window.__atFirstFrame, window.__atMenu]);
  assert.deepEqual(seen[0], { canvas: 'hidden', loading: true }, 'at the first frame');
  if (ready.detail.ms - frame.detail.ms < 900) assert.deepEqual(seen[1], { canvas: 'hidden', loading: true }, 'as the menu comes');
  await waitForState(page, 'FE');
  // Let the menu's entrance finish before it is judged.
  await new Promise((r) => setTimeout(r, 1500));
  await shoot(page, 'menu.png');
  const c = await canvasColours(page);
  // The drawing buffer follows the device pixels, capped, in the page's own shape.
  assert.ok(c.width > PHONE.width && c.width <= PHONE.width * PHONE.deviceScaleFactor, `canvas ${c.width}×${c.height}`);
  assert.ok(Math.abs(c.width / c.height - PHONE.width / PHONE.height) < 0.01, `canvas ${c.width}×${c.height}`);
  // The menu's navy fills most of it, its orange Play button is there, and it is not a black screen.
  assert.ok(c.navy > 0.5, `navy ${c.navy.toFixed(2)} of the canvas`);
  assert.ok(c.orange > 0.01, `orange ${c.orange.toFixed(3)} of the canvas`);
  assert.ok(c.dark < 0.3, `near-black ${c.dark.toFixed(2)} of the canvas`);
  const page2d = await page.evaluate(() => ({
    scrollable: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth,
    touchAction: getComputedStyle(document.getElementById('canvas')).touchAction,
    select: getComputedStyle(document.body).userSelect,
    loading: !document.getElementById('pellark-loading').hidden,
    canvas: getComputedStyle(document.getElementById('canvas')).visibility,
    message: document.getElementById('pellark-message').textContent,
  }));
  assert.deepEqual(page2d, { scrollable: false, touchAction: 'none', select: 'none', loading: false, canvas: 'visible', message: '' });
  // The zoomed prize pictures are not part of the first download; they arrive once the menu is up.
  assert.equal(await page.evaluate(() => window.__zoomBeforeMenu), false, 'the zoomed pictures were fetched before the menu');
  await page.waitForFunction(() => Module.FS.analyzePath('/generated/Classic/Icons/Tables/thumbnail_theme_classic_zoom.png').exists,
    { timeout: 30000 });
  assert.deepEqual(problemsSoFar(), []);
});

let firstGame;
test('a tap on Play and swipes up the lane throw balls that score, and the finished game is saved', async () => {
  const { score, saved } = await playAGame(page, { firstScoreShot: 'throw.png' });
  assert.ok(score > 0, 'no ball thrown by a swipe scored');
  firstGame = saved;
  assert.ok(firstGame.gamesPlayed >= 1, `saved ${JSON.stringify(firstGame)}`);
  assert.ok(firstGame.highScore >= score, `high score ${firstGame.highScore} below the game's ${score}`);
  await shoot(page, 'game-over.png');
  assert.deepEqual(problemsSoFar(), []);
});

test('the progress survives a reload: the next game counts on from the saved one', async () => {
  await page.reload({ waitUntil: 'load' });
  await waitForEvent(page, 'pellark-interactive');
  await waitForState(page, 'FE');
  const { saved } = await playAGame(page);
  assert.equal(saved.gamesPlayed, firstGame.gamesPlayed + 1);
  assert.ok(saved.highScore >= firstGame.highScore);
  firstGame = saved;
  assert.deepEqual(problemsSoFar(), []);
});

let saveBytes;
test('the progress survives a browser restart on the same profile, and the save decrypts with the save key', async () => {
  await browser.close();
  browser = await launch(profile);
  page = await openGame();
  await waitForEvent(page, 'pellark-interactive');
  const file = await idbFile(page, 'data.txt');
  assert.ok(file, 'no data.txt in the browser\'s IndexedDB');
  saveBytes = file.bytes;
  const save = decryptSave(saveBytes);
  assert.equal(save.gamesPlayed, firstGame.gamesPlayed);
  assert.equal(save.highScore, firstGame.highScore);
  assert.equal(save.tickets, firstGame.tickets);
  assert.deepEqual(problemsSoFar(), []);
});

test('the desktop game takes the browser\'s save as its own and plays on from it', { skip: !existsSync(nativeGame) && `no ${nativeGame}` }, () => {
  const dir = mkdtempSync(path.join(tmpdir(), 'pellark-desktop-'));
  try {
    writeFileSync(path.join(dir, 'data.txt'), Buffer.from(saveBytes), { mode: 0o600 });
    execFileSync(nativeGame, ['--headless', '--data-dir', dir, '--autoplay', '1', '--seed', '1'], { stdio: 'pipe' });
    assert.deepEqual(readdirSync(dir).filter((f) => f.startsWith('data-damaged')), [], 'the desktop refused the save');
    const before = decryptSave(saveBytes);
    const afterGame = decryptSave(readFileSync(path.join(dir, 'data.txt')));
    assert.equal(afterGame.gamesPlayed, before.gamesPlayed + 1);
    assert.ok(afterGame.highScore >= before.highScore);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test('a second tab of the game is refused and says so, and the first plays on', async () => {
  // The second tab's log says why it stops, at error level, as a second game on a desktop's data
  // folder does; anything else it logs is a problem.
  const secondProblems = [];
  const second = await openGame('', (text) => secondProblems.push(text));
  try {
    const refused = (await waitForEvent(second, "pellark-refused")).detail;
    assert.match(refused.message ?? '', /^Pellark is already running\n\nAnother tab or window on this device/,
      `refusal ${JSON.stringify(refused)}`);
    const shown = await second.$eval('#pellark-message', (m) => ({
      text: m.textContent, visible: getComputedStyle(m).display !== 'none' && !m.hidden,
    }));
    assert.equal(shown.text.trim(), refused.message.trim());
    assert.ok(shown.visible, 'the refusal is not shown');
    assert.equal((await events(second, 'pellark-interactive')).length, 0, 'the second tab started a game');
    await shoot(second, 'second-tab.png');
    assert.deepEqual(secondProblems.filter((p) => !/is in use by another tab of Pellark/.test(p)), []);
  } finally {
    await second.close();
  }
  const frames = await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r(true))));
  assert.ok(frames);
  assert.deepEqual(problemsSoFar(), []);
});

test('the game starts without a network once it has been loaded', async () => {
  // The service worker took its files on the first visit; wait until it controls the page.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  offline = true;
  try {
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await waitForEvent(page, 'pellark-interactive', { timeout: 30_000 });
    await waitForState(page, 'FE');
    const c = await canvasColours(page);
    assert.ok(c.navy > 0.5, `offline, navy ${c.navy.toFixed(2)} of the canvas`);
    await shoot(page, 'offline.png');
  } finally {
    await page.setOfflineMode(false);
    offline = false;
  }
  assert.deepEqual(problemsSoFar(), []);
});

// The quit dialog dims the whole menu: most of the menu's navy goes under it.
async function waitForDialog(p, shown) {
  const deadline = Date.now() + 10_000;
  for (;;) {
    const { navy } = await canvasColours(p);
    if (shown ? navy < 0.4 : navy > 0.5) return;
    assert.ok(Date.now() < deadline, `the quit dialog is ${shown ? 'not shown' : 'still shown'} (navy ${navy.toFixed(2)})`);
    await new Promise((r) => setTimeout(r, 150));
  }
}

// The game's frames, counted by what every frame asks of the page: the canvas's pixel ratio.
async function framesIn(p, ms) {
  await p.evaluate(() => {
    const page = window.Module.pellarkPage;
    if (!page.countedRatio) {
      const ratio = page.pixelRatio;
      page.countedRatio = true;
      page.pixelRatio = function () { window.__pellarkFrames++; return ratio.apply(this, arguments); };
    }
    window.__pellarkFrames = 0;
  });
  await new Promise((r) => setTimeout(r, ms));
  return p.evaluate(() => window.__pellarkFrames);
}

test('the back key on the main menu asks before quitting; OK ends the game, keeps everything and says so', async () => {
  if (!page) page = await openGame();
  await waitForEvent(page, 'pellark-interactive');
  await waitForState(page, 'FE');
  await new Promise((r) => setTimeout(r, 1500));
  const box = await canvasBox(page);
  const at = (x, y) => ({ x: box.x + box.width * x, y: box.y + box.height * y });
  // The menu's Sound switch, bottom left: its speaker is white while the sound is on. Switching it off
  // is a preference and no save, so only the way out can keep it.
  const speaker = { x: box.x + box.width * 0.04, y: box.y + box.height * 0.93, width: box.width * 0.09, height: box.height * 0.05 };
  const soundOn = await whiteShare(page, speaker);
  const t = await touch(page);
  try {
    const sound = at(0.166, 0.957);
    await t.tap(sound.x, sound.y);
    await new Promise((r) => setTimeout(r, 800));
    const soundOff = await whiteShare(page, speaker);
    assert.ok(soundOn > 0.05 && soundOff < soundOn / 2, `speaker white ${soundOn.toFixed(3)}, then ${soundOff.toFixed(3)}`);

    assert.ok(await framesIn(page, 300) > 0, 'the game draws no frames on the menu');
    // Escape asks, and Cancel plays on.
    await page.keyboard.press('Escape');
    await waitForDialog(page, true);
    const cancel = at(0.5, 0.598);
    await t.tap(cancel.x, cancel.y);
    await waitForDialog(page, false);
    assert.equal(await page.$eval('#pellark-message', (m) => m.textContent), '');

    // The browser's back asks too, and OK ends the game.
    await page.goBack();
    await waitForDialog(page, true);
    const ok = at(0.5, 0.52);
    await t.tap(ok.x, ok.y);
    await page.waitForFunction(() => document.getElementById('pellark-message').textContent !== '', { timeout: 10_000 });
  } finally {
    await t.detach();
  }
  const shown = await page.$eval('#pellark-message', (m) => ({
    text: m.textContent,
    visible: !m.hidden && getComputedStyle(m).display !== 'none',
    // The last picture stays behind it, dimmed, and takes no taps.
    dimmed: Number(getComputedStyle(document.getElementById('canvas')).opacity) < 0.5,
  }));
  assert.deepEqual(shown, { text: 'Pellark has ended. You can close this tab, or reload it to play again.', visible: true, dimmed: true });
  await shoot(page, 'ended.png');
  // Everything in the data folder reaches the browser's storage before the tab can go.
  const deadline = Date.now() + 10_000;
  let unsynced;
  while ((unsynced = await unsyncedFiles(page)).length && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
  assert.deepEqual(unsynced, [], 'files of the data folder not in IndexedDB after the quit');
  assert.equal(await framesIn(page, 500), 0, 'the game still draws frames after it ended');

  // A reload plays again from what was kept: the same save, and the sound still off.
  const before = decryptSave((await idbFile(page, 'data.txt')).bytes);
  await page.reload({ waitUntil: 'load' });
  await waitForEvent(page, 'pellark-interactive');
  await waitForState(page, 'FE');
  await new Promise((r) => setTimeout(r, 1500));
  assert.equal(await page.$eval('#pellark-message', (m) => m.textContent), '');
  const after = decryptSave((await idbFile(page, 'data.txt')).bytes);
  assert.deepEqual([after.gamesPlayed, after.highScore, after.tickets], [before.gamesPlayed, before.highScore, before.tickets]);
  if (firstGame) assert.equal(after.gamesPlayed, firstGame.gamesPlayed);
  const speakerNow = await whiteShare(page, speaker);
  assert.ok(speakerNow < soundOn / 2, `after the reload the speaker is white again (${speakerNow.toFixed(3)}): the sound came back on`);
  assert.deepEqual(problemsSoFar(), []);
});

// iOS lets a page have the device's orientation only when asked inside a tap. Chromium asks nobody, so
// the test gives it iOS's question: it answers from a list and notes what the page was doing when
// asked (window.event is the event being dispatched, if any).
function askLikeIos(answers) {
  window.__tiltAsked = [];
  DeviceOrientationEvent.requestPermission = () => {
    window.__tiltAsked.push({ during: window.event ? window.event.type : null, active: navigator.userActivation.isActive });
    return Promise.resolve(answers[window.__tiltAsked.length - 1] ?? 'granted');
  };
}

test('switching tilt on in the pause screen asks for the device\'s orientation inside that tap', async () => {
  if (!page) page = await phonePage(browser, (text) => problems.push({ text, offline }));
  const p = page;
  await p.evaluateOnNewDocument(askLikeIos, ['denied', 'granted']);
  await p.goto(server.url + '?table', { waitUntil: 'load' });
  await waitForState(p, 'GAME', { timeout: 60_000 });
  await new Promise((r) => setTimeout(r, 1000));
  await p.keyboard.press('Escape');
  await waitForState(p, 'PAUSE');
  await new Promise((r) => setTimeout(r, 1000));
  const tiltWanted = () => p.evaluate(() => window.Module.pellarkPage.tiltWanted);
  const asked = () => p.evaluate(() => window.__tiltAsked);
  assert.equal(await tiltWanted(), false, 'tilt is on already; this profile should start with it off');
  const box = await canvasBox(p);
  const toggle = { x: box.x + box.width * 0.763, y: box.y + box.height * 0.404 };
  const t = await touch(p);
  // Each tap on the switch and what the page must have asked by then: once inside the tap that
  // switches tilt on, not when it goes off, again on switching it on after a refusal, and no more
  // once allowed, not even on the next touch.
  const steps = [
    { tap: toggle, tilt: true, asked: 1 },
    { tap: toggle, tilt: false, asked: 1 },
    { tap: toggle, tilt: true, asked: 2 },
    { tap: { x: box.x + box.width * 0.5, y: box.y + box.height * 0.46 }, tilt: true, asked: 2 },
  ];
  try {
    for (const [i, step] of steps.entries()) {
      await t.tap(step.tap.x, step.tap.y);
      await p.waitForFunction((on) => window.Module.pellarkPage.tiltWanted === on, { timeout: 5000 }, step.tilt)
        .catch(() => assert.fail(`tap ${i + 1}: tilt did not turn ${step.tilt ? 'on' : 'off'}`));
      await new Promise((r) => setTimeout(r, 300));
      assert.equal((await asked()).length, step.asked, `tap ${i + 1}: asked ${JSON.stringify(await asked())}`);
    }
  } finally {
    await t.detach();
  }
  assert.deepEqual(await asked(), [{ during: 'touchend', active: true }, { during: 'touchend', active: true }]);
  // Allowed the second time: the device's orientation reaches the game.
  const tilt = await p.evaluate(() => {
    window.dispatchEvent(new DeviceOrientationEvent('deviceorientation', { alpha: 0, beta: 30, gamma: 0 }));
    return window.Module.pellarkPage.tilt;
  });
  assert.ok(tilt && Math.abs(tilt[1] + 0.5) < 1e-6, `tilt ${JSON.stringify(tilt)}`);
  // The refusal is a warning of the page's, not an error.
  assert.deepEqual(problemsSoFar(), []);
});

test('a browser without WebGL 2 is told what to do, and the game is not loaded', async () => {
  const bare = newProfile();
  const noGl = await launch(bare, ['--disable-webgl2']);
  // What the game says when it finds no context, as the desktop's does without a display.
  const NO_CONTEXT = /no OpenGL ES 3\.0 context/;
  const visitProblems = [];
  try {
    const p = await phonePage(noGl, (text) => visitProblems.push(text));
    const asked = [];
    p.on('request', (r) => asked.push(new URL(r.url()).pathname));
    const visit = async (how) => {
      asked.length = 0;
      visitProblems.length = 0;
      await how();
      // The page asks a worker, then itself, so the answer comes a little after the load.
      await p.waitForFunction(() => document.getElementById('pellark-message').textContent !== '', { timeout: 20_000 });
      const text = await p.$eval('#pellark-message', (m) => m.textContent);
      assert.match(text, /needs WebGL 2/);
      assert.match(text, /Update the browser/);
      assert.match(text, /hardware acceleration/);
      return asked.some((a) => a.endsWith('/pellark.js'));
    };
    assert.equal(await visit(() => p.goto(server.url, { waitUntil: 'load' })), false, `the page asked for ${asked.join(', ')}`);
    assert.deepEqual(visitProblems, []);
    await shoot(p, 'no-webgl2.png');
    // A browser that drew the game before starts it without asking; when its WebGL 2 has gone since,
    // the game's own context fails, the page says the same, and the next visit asks first again.
    await p.evaluate(() => localStorage.setItem('pellark-webgl2', '1'));
    assert.equal(await visit(() => p.reload({ waitUntil: 'load' })), true);
    assert.deepEqual(visitProblems.filter((text) => !NO_CONTEXT.test(text)), []);
    assert.equal(await visit(() => p.reload({ waitUntil: 'load' })), false, `the page asked for ${asked.join(', ')}`);
    assert.deepEqual(visitProblems, []);
  } finally {
    await noGl.close();
    removeProfile(bare);
  }
});

test('a platform chosen in the address plays as that platform does: the phone\'s stand-ins answer between frames', async () => {
  const own = newProfile();
  const other = await launch(own);
  const seen = [];
  const printed = [];
  try {
    const p = await phonePage(other, (text) => seen.push(text));
    p.on('console', (m) => printed.push(m.text()));
    // A windowed autoplay on the Android paths: its rewarded video stand-in answers from a thread of
    // its own on a desktop, and its state lives with the frames after main has been left.
    await p.goto(`${server.url}?platform=android&autoplay=1&seed=2`, { waitUntil: 'load' });
    const start = Date.now();
    while (!printed.some((l) => /^game 1: score \d+/.test(l)) && !seen.some((t) => /page error/.test(t)) &&
           Date.now() - start < 150_000) {
      await new Promise((r) => setTimeout(r, 500));
    }
    assert.ok(printed.some((l) => /^game 1: score \d+/.test(l)), `no game was played: ${seen.join('; ')}`);
    // The served documents are the desktop's; the Android ones are not there.
    assert.deepEqual(seen.filter((t) => !/status of 404/.test(t)), []);
  } finally {
    await other.close();
    removeProfile(own);
  }
});
