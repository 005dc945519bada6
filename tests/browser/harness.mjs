// What the browser test and the browser benchmark share: the system Chromium with a phone's screen and
// touch, the build served the way `scripts/web serve` serves it, the game's own events, and swipes.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, accessSync, constants } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const buildDir = process.env.PELLARK_WEB_BUILD_DIR || path.join(root, 'build-web');

// A phone in portrait: 390×844 CSS pixels at three device pixels each, with touch.
export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The events the game dispatches on window, recorded from the start of every document.
export const EVENTS = ['pellark-frame', 'pellark-interactive', 'pellark-state', 'pellark-saved',
  'pellark-score', 'pellark-refused', 'pellark-done'];

export function findChromium() {
  if (process.env.PELLARK_CHROMIUM) return process.env.PELLARK_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome', 'chrome']) {
      const file = path.join(dir, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch { /* not here */ }
    }
  }
  throw new Error('no Chromium on PATH; install Debian\'s chromium or set PELLARK_CHROMIUM');
}

// Serves a folder with the project's own server on a free loopback port.
export async function startServer(folder = buildDir, { docs } = {}) {
  const args = [path.join(root, 'scripts/weblibs/serve.py'), '--root', folder, '--host', '127.0.0.1', '0'];
  if (docs) args.push('--docs', docs);
  const child = spawn('python3', args, { stdio: ['ignore', 'pipe', 'pipe'] });
  const log = [];
  child.stderr.on('data', (d) => log.push(String(d)));
  const port = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /on port (\d+)/.exec(out);
      if (m) resolve(Number(m[1]));
    });
    child.on('exit', (code) => reject(new Error(`the server ended (${code}): ${log.join('')}`)));
  });
  return {
    url: `http://127.0.0.1:${port}/`,
    log,
    close: () => new Promise((resolve) => {
      if (child.exitCode !== null) return resolve();
      child.once('exit', resolve);
      child.kill();
    }),
  };
}

export function newProfile() {
  return mkdtempSync(path.join(tmpdir(), 'pellark-chromium-'));
}

export function removeProfile(dir) {
  rmSync(dir, { recursive: true, force: true });
}

// Headless Chromium with WebGL 2 on SwiftShader and no traffic of its own.
export async function launch(userDataDir, extraArgs = []) {
  const args = [
    ...extraArgs,
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--ignore-gpu-blocklist',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--no-first-run',
    '--no-default-browser-check',
    '--autoplay-policy=no-user-gesture-required',
  ];
  // Chromium refuses to start as root with its sandbox; a player's browser never runs as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    userDataDir,
    args,
    defaultViewport: PHONE,
    protocolTimeout: 120_000,
  });
}

// A tab with the phone's screen; every console error and page error is handed to `onProblem`.
export async function phonePage(browser, onProblem) {
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  await page.setUserAgent('Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/126.0 Mobile Safari/537.36');
  page.on('console', (m) => {
    if (m.type() === 'error') onProblem(`console error: ${m.text()} (${m.location()?.url ?? ''})`);
  });
  page.on('pageerror', (e) => onProblem(`page error: ${e.message}`));
  await page.evaluateOnNewDocument((names) => {
    const seen = [];
    window.__pellark = seen;
    for (const name of names) {
      window.addEventListener(name, (e) => seen.push({ name, detail: e.detail ?? null, at: performance.now() }));
    }
  }, EVENTS);
  return page;
}

// The events of a name this document has seen so far.
export function events(page, name) {
  return page.evaluate((n) => (window.__pellark || []).filter((e) => e.name === n), name);
}

// Waits for an event of that name whose detail passes `test` (a function of detail, run in the page);
// `after` skips the ones already seen (a count from events()).
export async function waitForEvent(page, name, { test = '() => true', after = 0, timeout = 30_000 } = {}) {
  const handle = await page.waitForFunction((n, t, skip) => {
    const match = new Function(`return (${t});`)();
    const seen = (window.__pellark || []).filter((e) => e.name === n).slice(skip);
    return seen.find((e) => match(e.detail)) || false;
  }, { timeout, polling: 50 }, name, String(test), after);
  return handle.jsonValue();
}

export async function waitForState(page, state, opts = {}) {
  return waitForEvent(page, 'pellark-state', { ...opts, test: `(d) => d && d.state === ${JSON.stringify(state)}` });
}

// A finger on the glass through the DevTools protocol, as a phone's touch screen reports it.
export async function touch(page) {
  const cdp = await page.createCDPSession();
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const at = (x, y) => [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  const pause = (ms) => new Promise((r) => setTimeout(r, ms));
  return {
    async tap(x, y) {
      await send('touchStart', at(x, y));
      await pause(60);
      await send('touchEnd', []);
    },
    // A straight swipe from one point to another in `ms`, in steps of about one frame.
    async swipe(from, to, ms) {
      const steps = Math.max(2, Math.round(ms / 16));
      await send('touchStart', at(from.x, from.y));
      await pause(50);
      for (let i = 1; i <= steps; i++) {
        const t = i / steps;
        await send('touchMove', at(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
        await pause(ms / steps);
      }
      await send('touchEnd', []);
    },
    detach: () => cdp.detach(),
  };
}

// The page's canvas as device pixels: its size and a few statistics of its colours.
export async function canvasColours(page) {
  return page.evaluate(() => {
    const src = document.getElementById('canvas');
    const c = document.createElement('canvas');
    c.width = 120;
    c.height = Math.round(120 * src.height / src.width);
    const g = c.getContext('2d', { willReadFrequently: true });
    g.drawImage(src, 0, 0, c.width, c.height);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    let dark = 0, navy = 0, orange = 0, n = 0;
    for (let i = 0; i < d.length; i += 4, n++) {
      const [r, gr, b] = [d[i], d[i + 1], d[i + 2]];
      if (r + gr + b < 24) dark++;
      if (b > 45 && b > r + 25 && b > gr + 15 && r < 70) navy++;
      if (r > 170 && gr > 70 && gr < 150 && b < 80) orange++;
    }
    return { width: src.width, height: src.height, dark: dark / n, navy: navy / n, orange: orange / n };
  });
}

// The bytes of a file in the game's IndexedDB mount, read the way the browser keeps them.
export async function idbFile(page, name) {
  return page.evaluate(async (file) => {
    const dbs = (await indexedDB.databases()).map((d) => d.name);
    for (const dbName of dbs) {
      const db = await new Promise((res, rej) => {
        const r = indexedDB.open(dbName);
        r.onsuccess = () => res(r.result);
        r.onerror = () => rej(r.error);
      });
      try {
        if (!db.objectStoreNames.contains('FILE_DATA')) continue;
        const store = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA');
        const keys = await new Promise((res) => { const r = store.getAllKeys(); r.onsuccess = () => res(r.result); });
        const key = keys.find((k) => String(k).split('/').pop() === file);
        if (!key) continue;
        const entry = await new Promise((res) => {
          const r = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get(key);
          r.onsuccess = () => res(r.result);
        });
        if (!entry || !entry.contents) continue;
        const c = entry.contents;
        return { key: String(key), bytes: Array.from(c instanceof Uint8Array ? c : new Uint8Array(c)) };
      } finally {
        db.close();
      }
    }
    return null;
  }, name);
}

export function builtFiles() {
  return ['index.html', 'pellark.js', 'pellark.wasm', 'pellark.data', 'sw.js', 'manifest.webmanifest']
    .filter((f) => !existsSync(path.join(buildDir, f)));
}
