// The server scripts/web serve runs, as a phone's browser meets it: the module compressed only for a
// browser that takes gzip, the same bytes either way, and a copy kept by the browser checked rather
// than sent again.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { gunzipSync, gzipSync } from 'node:zlib';
import path from 'node:path';
import { buildDir, startServer } from './harness.mjs';

let server;
before(async () => { server = await startServer(buildDir); });
after(async () => { await server?.close(); });

function get(file, headers, from = server) {
  return new Promise((resolve, reject) => {
    const req = request(new URL(file, from.url), { headers }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    });
    req.on('error', reject);
    req.end();
  });
}

const cases = [
  { file: 'pellark.wasm', accept: 'gzip, deflate, br', gzip: true, type: 'application/wasm' },
  { file: 'pellark.js', accept: 'gzip', gzip: true, type: 'text/javascript; charset=utf-8' },
  { file: 'pellark.wasm', accept: undefined, gzip: false, type: 'application/wasm' },
  { file: 'pellark.wasm', accept: 'identity', gzip: false, type: 'application/wasm' },
  { file: 'pellark.wasm', accept: 'br, gzip;q=0', gzip: false, type: 'application/wasm' },
  { file: 'pellark.wasm', accept: '*', gzip: true, type: 'application/wasm' },
  // The assets barely shrink and cost a phone more to unpack than they save.
  { file: 'pellark.data', accept: 'gzip', gzip: false, type: 'application/octet-stream' },
];

test('the module goes compressed exactly to a browser that takes gzip, and unpacks to the built file', async () => {
  for (const c of cases) {
    const res = await get(c.file, c.accept === undefined ? {} : { 'Accept-Encoding': c.accept });
    const what = `${c.file} for Accept-Encoding ${c.accept}`;
    assert.equal(res.status, 200, what);
    assert.equal(res.headers['content-type'], c.type, what);
    assert.equal(res.headers['content-encoding'], c.gzip ? 'gzip' : undefined, what);
    assert.equal(Number(res.headers['content-length']), res.body.length, what);
    const bytes = c.gzip ? gunzipSync(res.body) : res.body;
    assert.ok(bytes.equals(readFileSync(path.join(buildDir, c.file))), `${what}: not the built file`);
  }
});

test('a copy the browser keeps is checked, not sent again, compressed or not', async () => {
  for (const accept of ['gzip', 'identity']) {
    const first = await get('pellark.wasm', { 'Accept-Encoding': accept });
    assert.equal(first.headers['last-modified'], new Date(Math.floor(statSync(path.join(buildDir, 'pellark.wasm')).mtimeMs / 1000) * 1000).toUTCString());
    const again = await get('pellark.wasm', { 'Accept-Encoding': accept, 'If-Modified-Since': first.headers['last-modified'] });
    assert.equal(again.status, 304, accept);
    assert.equal(again.body.length, 0, accept);
    const older = new Date(Date.parse(first.headers['last-modified']) - 60_000).toUTCString();
    assert.equal((await get('pellark.wasm', { 'Accept-Encoding': accept, 'If-Modified-Since': older })).status, 200, accept);
  }
});

test('a compressed copy older than its file is not sent: the file is', async () => {
  const dir = mkdtempSync(path.join(tmpdir(), 'pellark-serve-'));
  const own = await startServer(dir);
  try {
    writeFileSync(path.join(dir, 'game.wasm'), 'the new module');
    writeFileSync(path.join(dir, 'game.wasm.gz'), gzipSync('the old module'));
    const past = new Date(Date.now() - 3600_000);
    utimesSync(path.join(dir, 'game.wasm.gz'), past, past);
    const stale = await get('game.wasm', { 'Accept-Encoding': 'gzip' }, own);
    assert.deepEqual([stale.headers['content-encoding'], String(stale.body)], [undefined, 'the new module']);
    writeFileSync(path.join(dir, 'game.wasm.gz'), gzipSync('the new module'));
    const fresh = await get('game.wasm', { 'Accept-Encoding': 'gzip' }, own);
    assert.deepEqual([fresh.headers['content-encoding'], String(gunzipSync(fresh.body))], ['gzip', 'the new module']);
  } finally {
    await own.close();
    rmSync(dir, { recursive: true, force: true });
  }
});
