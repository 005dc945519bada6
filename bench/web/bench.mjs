// The browser build measured in headless Chromium as a 390×844 phone at 3×:
//   node bench/web/bench.mjs [--runs N] [--games N] [--frames-seconds S] [--only sizes|start|frames|sim]
//                            [--against DIR]
// Prints the download sizes, the time to the first drawn and the first interactive menu on a first
// and a return visit, the frame times with the table in play, and the headless simulation's speed in
// the browser against the native build on this machine. Each figure is the median of --runs runs with
// its spread (lowest to highest). Needs build-web/ (scripts/web) and the native build/ (scripts/build).
import { execFileSync } from 'node:child_process';
import { readFileSync, existsSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import {
  root, buildDir, launch, phonePage, startServer, newProfile, removeProfile, waitForEvent, waitForState,
  nextEvent, touch,
} from '../../tests/browser/harness.mjs';

const opt = (name, def) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : def;
};
const RUNS = opt('--runs', 5);
const GAMES = opt('--games', 100);
const FRAME_SECONDS = opt('--frames-seconds', 8);
const nativeGame = path.join(process.env.PELLARK_BUILD_DIR || path.join(root, 'build'), 'pellark');

const sorted = (xs) => [...xs].sort((a, b) => a - b);
const quantile = (xs, q) => {
  const s = sorted(xs);
  return s[Math.min(s.length - 1, Math.max(0, Math.ceil(q * s.length) - 1))];
};
const median = (xs) => {
  const s = sorted(xs);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};
const spread = (xs, digits = 0) =>
  `median ${median(xs).toFixed(digits)} (${sorted(xs)[0].toFixed(digits)} to ${sorted(xs).at(-1).toFixed(digits)}, ${xs.length} runs)`;
const kb = (n) => `${(n / 1024).toFixed(0)} KiB`;
const mb = (n) => `${(n / 1048576).toFixed(2)} MiB`;

function sizes() {
  console.log('== download sizes (gzip -9)');
  for (const f of ['pellark.wasm', 'pellark.data', 'pellark.js']) {
    const bytes = readFileSync(path.join(buildDir, f));
    const gz = gzipSync(bytes, { level: 9 }).length;
    const fmt = bytes.length > 1048576 ? mb : kb;
    console.log(`${f.padEnd(14)} ${fmt(bytes.length).padStart(10)} raw  ${fmt(gz).padStart(10)} gzipped`);
  }
}

// Milliseconds from navigation to the game's first drawn frame and to its first interactive menu.
async function visit(browser, url) {
  const page = await phonePage(browser, () => {});
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  const frame = await waitForEvent(page, 'pellark-frame', { timeout: 60_000 });
  const ready = await waitForEvent(page, 'pellark-interactive', { timeout: 60_000 });
  await page.evaluate(() => navigator.serviceWorker?.ready.then(() => true));
  await page.close();
  return { frame: frame.detail?.ms ?? frame.at, ready: ready.detail?.ms ?? ready.at };
}

// With --against DIR, another build (the one before a change) is measured in the same run, its runs
// taking turns with this build's, so that both see the same load on the machine.
async function startTimes(builds) {
  console.log('== navigation to the first drawn menu / to the first interactive frame (ms)');
  const times = builds.map(() => ({ first: { frame: [], ready: [] }, again: { frame: [], ready: [] } }));
  for (let i = 0; i < RUNS; i++) {
    for (const [k, build] of builds.entries()) {
      const profile = newProfile();
      const browser = await launch(profile);
      try {
        const a = await visit(browser, build.url);
        times[k].first.frame.push(a.frame);
        times[k].first.ready.push(a.ready);
        // A return visit: the same profile with the files in the service worker's cache.
        await new Promise((r) => setTimeout(r, 500));
        const b = await visit(browser, build.url);
        times[k].again.frame.push(b.frame);
        times[k].again.ready.push(b.ready);
      } finally {
        await browser.close();
        removeProfile(profile);
      }
    }
  }
  for (const [k, build] of builds.entries()) {
    if (builds.length > 1) console.log(build.dir);
    const { first, again } = times[k];
    console.log(`first visit   drawn ${spread(first.frame)}   interactive ${spread(first.ready)}`);
    console.log(`return visit  drawn ${spread(again.frame)}   interactive ${spread(again.ready)}`);
  }
}

// Frame intervals as the page sees them (requestAnimationFrame), on the table with balls rolling.
async function frameTimes(url) {
  console.log(`== frame time at 390×844×3 on the table, balls in play (${FRAME_SECONDS} s a run)`);
  const medians = [];
  const p95s = [];
  const profile = newProfile();
  const browser = await launch(profile);
  try {
    for (let i = 0; i < RUNS; i++) {
      const page = await phonePage(browser, () => {});
      await page.goto(url + '?table', { waitUntil: 'load' });
      await waitForEvent(page, 'pellark-frame', { timeout: 60_000 });
      await waitForState(page, 'GAME', { timeout: 60_000 });
      await new Promise((r) => setTimeout(r, 1000));
      const box = await page.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return { x: r.left, y: r.top, w: r.width, h: r.height };
      });
      const t = await touch(page);
      const sample = page.evaluate((seconds) => new Promise((resolve) => {
        const gaps = [];
        let last = 0;
        const end = performance.now() + seconds * 1000;
        const step = (now) => {
          if (last) gaps.push(now - last);
          last = now;
          if (now < end) requestAnimationFrame(step);
          else resolve(gaps);
        };
        requestAnimationFrame(step);
      }), FRAME_SECONDS);
      for (let s = 0; s < FRAME_SECONDS / 1.6; s++) {
        await t.swipe({ x: box.x + box.w / 2, y: box.y + box.h * 0.9 }, { x: box.x + box.w / 2, y: box.y + box.h * 0.52 }, 200);
        await new Promise((r) => setTimeout(r, 1400));
      }
      const gaps = await sample;
      await t.detach();
      await page.close();
      medians.push(median(gaps));
      p95s.push(quantile(gaps, 0.95));
    }
  } finally {
    await browser.close();
    removeProfile(profile);
  }
  console.log(`frame median ${spread(medians, 1)} ms`);
  console.log(`frame p95    ${spread(p95s, 1)} ms`);
}

// "1495 s of play in 2.29 s (653x real time)" from the autoplay's summary line.
function simSpeed(summary) {
  const m = /([\d.]+) s of play in ([\d.]+) s/.exec(summary || '');
  if (!m) throw new Error(`no timing in the summary: ${summary}`);
  return Number(m[1]) / Number(m[2]);
}

async function simulation(url) {
  console.log(`== headless simulation, ${GAMES} games of seed 1 on one core (× real time)`);
  const browserSpeeds = [];
  const nativeSpeeds = [];
  const profile = newProfile();
  const browser = await launch(profile);
  try {
    for (let i = 0; i < RUNS; i++) {
      const page = await phonePage(browser, () => {});
      const done = await nextEvent(page, 'pellark-done');
      await page.goto(`${url}?headless&autoplay=${GAMES}&seed=1`, { waitUntil: 'load' });
      browserSpeeds.push(simSpeed((await done()).summary));
      await page.close();
    }
  } finally {
    await browser.close();
    removeProfile(profile);
  }
  if (existsSync(nativeGame)) {
    for (let i = 0; i < RUNS; i++) {
      const out = execFileSync(nativeGame, ['--headless', '--autoplay', String(GAMES), '--jobs', '1', '--seed', '1'],
        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
      nativeSpeeds.push(simSpeed(out.split('\n').find((l) => / s of play in /.test(l))));
    }
  }
  console.log(`browser  ${spread(browserSpeeds)}`);
  if (nativeSpeeds.length) {
    console.log(`native   ${spread(nativeSpeeds)}`);
    console.log(`browser / native: ${(median(browserSpeeds) / median(nativeSpeeds)).toFixed(2)}`);
  } else {
    console.log(`native   not measured: no ${nativeGame}`);
  }
}

// --only sizes|start|frames|sim runs one part.
const only = process.argv.includes('--only') ? process.argv[process.argv.indexOf('--only') + 1] : null;
const againstDir = process.argv.includes('--against') ? path.resolve(process.argv[process.argv.indexOf('--against') + 1]) : null;
const server = await startServer(buildDir);
const against = againstDir ? await startServer(againstDir) : null;
try {
  if (!only || only === 'sizes') sizes();
  if (!only || only === 'start') {
    const builds = [{ dir: buildDir, url: server.url }];
    if (against) builds.push({ dir: againstDir, url: against.url });
    await startTimes(builds);
  }
  if (!only || only === 'frames') await frameTimes(server.url);
  if (!only || only === 'sim') await simulation(server.url);
} finally {
  await server.close();
  await against?.close();
}
