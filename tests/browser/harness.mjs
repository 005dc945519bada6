// What the browser test and the browser benchmark share: the system Chromium with a phone's screen and
// touch, the build served the way `scripts/web serve` serves it, the game's own events, and swipes.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, accessSync, constants } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { inflateSync } from 'node:zlib';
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

// The next event of that name in the documents the page loads from now on, told to node by a binding
// rather than found by polling: a headless run keeps the page's thread busy until it ends. Resolves,
// once the page listens, to a function that waits for the event's detail.
export async function nextEvent(page, name) {
  let resolve;
  const seen = new Promise((r) => { resolve = r; });
  const binding = `__pellark_${name.replace(/\W/g, '_')}`;
  await page.exposeFunction(binding, (detail) => resolve(detail));
  await page.evaluateOnNewDocument((n, b) => {
    window.addEventListener(n, (e) => window[b](e.detail ?? null), { once: true });
  }, name, binding);
  return () => seen;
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

// The RGB pixels of a PNG as Chromium writes its screenshots (8 bits a channel, not interlaced).
export function decodePng(png) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const parts = [];
  while (pos < png.length) {
    const length = png.readUInt32BE(pos);
    const type = png.toString('latin1', pos + 4, pos + 8);
    const body = png.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('only 8-bit, non-interlaced PNGs');
      channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[body[9]];
    } else if (type === 'IDAT') {
      parts.push(body);
    }
    pos += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(parts));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 3);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? line[x - channels] : 0, b = prev[x], c = x >= channels ? prev[x - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      line[x] = (line[x] + [0, a, b, (a + b) >> 1, paeth][filter]) & 255;
    }
    for (let x = 0; x < width; x++) {
      const i = x * channels, o = (y * width + x) * 3;
      if (channels < 3) out.fill(line[i], o, o + 3);
      else line.copy(out, o, i, i + 3);
    }
    prev = line;
  }
  return { width, height, rgb: out };
}

// What the player sees of the canvas, from a screenshot (a WebGL canvas cannot be read back after it
// was shown): its drawing buffer's size and the share of a few colours.
export async function canvasColours(page) {
  const size = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height };
  });
  const shot = decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
  let dark = 0, navy = 0, orange = 0, n = 0;
  // Every third pixel of every third row is plenty to tell a menu from a black screen.
  for (let y = 0; y < shot.height; y += 3) {
    for (let x = 0; x < shot.width; x += 3, n++) {
      const i = (y * shot.width + x) * 3;
      const r = shot.rgb[i], g = shot.rgb[i + 1], b = shot.rgb[i + 2];
      if (r + g + b < 24) dark++;
      if (b > 45 && b > r + 25 && b > g + 15 && r < 70) navy++;
      if (r > 170 && g > 70 && g < 150 && b < 80) orange++;
    }
  }
  return { ...size, dark: dark / n, navy: navy / n, orange: orange / n };
}

// Every file of the game's IndexedDB mount, read the way the browser keeps them: path → bytes.
export async function storedFiles(page) {
  const entries = await page.evaluate(async () => {
    const out = {};
    for (const { name } of await indexedDB.databases()) {
      const db = await new Promise((res, rej) => {
        const r = indexedDB.open(name);
        r.onsuccess = () => res(r.result);
        r.onerror = () => rej(r.error);
      });
      try {
        if (!db.objectStoreNames.contains('FILE_DATA')) continue;
        const store = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA');
        const [keys, values] = await Promise.all(['getAllKeys', 'getAll'].map((m) => new Promise((res, rej) => {
          const r = store[m]();
          r.onsuccess = () => res(r.result);
          r.onerror = () => rej(r.error);
        })));
        keys.forEach((k, i) => {
          const c = values[i] && values[i].contents;
          if (c) out[String(k)] = Array.from(c instanceof Uint8Array ? c : new Uint8Array(c));
        });
      } finally {
        db.close();
      }
    }
    return out;
  });
  return new Map(Object.entries(entries).map(([k, v]) => [k, Buffer.from(v)]));
}

// The bytes of a file of that name in the game's IndexedDB mount, or null.
export async function idbFile(page, name) {
  for (const [key, bytes] of await storedFiles(page)) {
    if (key.split('/').pop() === name) return { key, bytes: Array.from(bytes) };
  }
  return null;
}

// The files of the game's data folder whose copy in IndexedDB differs from the game's own or is
// missing, as paths: empty once the folder is synced.
export async function unsyncedFiles(page, folder = '/data') {
  const own = await page.evaluate((dir) => {
    const FS = window.Module.FS;
    const out = {};
    const walk = (d) => {
      for (const name of FS.readdir(d)) {
        if (name === '.' || name === '..') continue;
        const p = `${d}/${name}`;
        if (FS.isDir(FS.stat(p).mode)) walk(p);
        else out[p] = Array.from(FS.readFile(p));
      }
    };
    walk(dir);
    return out;
  }, folder);
  const stored = await storedFiles(page);
  return Object.entries(own).filter(([p, bytes]) => !stored.has(p) || !stored.get(p).equals(Buffer.from(bytes)))
    .map(([p]) => p);
}

export function builtFiles() {
  return ['index.html', 'pellark.js', 'pellark.wasm', 'pellark.data', 'sw.js', 'manifest.webmanifest']
    .filter((f) => !existsSync(path.join(buildDir, f)));
}

// The share of near-white pixels in a part of the page (CSS pixels), from a screenshot.
export async function whiteShare(page, clip) {
  const shot = decodePng(Buffer.from(await page.screenshot({ type: 'png', clip })));
  let white = 0;
  for (let i = 0; i < shot.rgb.length; i += 3) {
    if (shot.rgb[i] > 225 && shot.rgb[i + 1] > 225 && shot.rgb[i + 2] > 225) white++;
  }
  return white / (shot.width * shot.height);
}
