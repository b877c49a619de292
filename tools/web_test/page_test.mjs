// Plays the browser build in Debian's headless Chromium at a phone's size, through the
// browser's own touch input, over its remote-debugging protocol:
//   node page_test.mjs BUILD_DIR [--shots DIR] [--measure LEVEL]
// The page loads and draws its start screen; a page opened as a player opens it takes no
// progress from outside (xueba.html?test does, for these checks); the canvas keeps within
// its pixel budget and follows the page turned; a drag from the player's fort on level 1
// sends soldiers; progress survives a reload; a damaged store starts fresh with its bytes
// kept aside. --measure plays LEVEL and times kMeasuredFrames of the page's animation
// frames in the page instead.
// Every wait counts the game's own frames; a run that has not ended after kStallSeconds
// (a page that stopped drawing) fails.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

// The protocol client lives in the cache that run.sh fills, not beside this file.
const CDP = createRequire(path.join(process.env.XUEBA_WEB_NODE_MODULES || '.', 'x.js'))('chrome-remote-interface');

const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };
const kMeasuredFrames = 600;
// web/canvas_size.h: the most pixels a canvas drawn on the processor holds.
const kProcessorDrawnPixels = 640000;
const kStallSeconds = Number(process.env.XUEBA_WEB_STALL_SECONDS || 600);
const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

const args = process.argv.slice(2);
const buildDir = path.resolve(args[0] || 'build-web');
const option = (name) => { const i = args.indexOf(name); return i >= 0 ? args[i + 1] : undefined; };
const shotsDir = option('--shots');
const measureLevel = option('--measure');

let failures = 0;
let passes = 0;
function check(ok, what) {
  if (ok) { passes++; console.log(`ok: ${what}`); } else { failures++; console.log(`FAILED: ${what}`); }
  return ok;
}

function serve(dir) {
  const server = http.createServer((req, res) => {
    if (req.url === '/empty.html') { res.writeHead(200, { 'Content-Type': 'text/html' }); res.end('<!doctype html><title>empty</title>'); return; }
    const name = path.join(dir, path.normalize(decodeURIComponent(req.url.split('?')[0])).replace(/^(\.\.[/\\])+/, ''));
    fs.readFile(name, (err, body) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': kTypes[path.extname(name)] || 'application/octet-stream' });
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function launchChromium(profile) {
  const browser = spawn('chromium', [
    '--headless=new', '--no-sandbox', '--no-first-run', '--no-default-browser-check', '--mute-audio',
    '--remote-debugging-port=0',
    `--user-data-dir=${profile}`, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
  return new Promise((resolve, reject) => {
    let seen = '';
    browser.stderr.on('data', (chunk) => {
      seen += chunk;
      const m = seen.match(/DevTools listening on ws:\/\/[^:]+:(\d+)\//);
      if (m) resolve({ browser, port: Number(m[1]) });
    });
    browser.once('exit', (code) => reject(new Error(`chromium ended (${code}): ${seen}`)));
  });
}

async function main() {
  const server = await serve(buildDir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'xueba-web-'));
  const { browser, port } = await launchChromium(profile);
  const stall = setTimeout(() => {
    console.log(`FAILED: the page test did not end within ${kStallSeconds} s`);
    browser.kill();
    process.exit(1);
  }, kStallSeconds * 1000);
  let client;
  try {
    const page = (await CDP.List({ port })).find((t) => t.type === 'page');
    client = await CDP({ port, target: page });
    const { Page, Runtime, Input, Emulation } = client;
    await Page.enable();
    await Runtime.enable();
    const complaints = [];
    Runtime.consoleAPICalled(({ type, args: values }) => {
      const text = values.map((v) => v.value ?? v.description).join(' ');
      if (type === 'error') complaints.push(text);
      if (type === 'error' || process.env.XUEBA_WEB_VERBOSE) console.log('page: ' + text);
    });
    Runtime.exceptionThrown(({ exceptionDetails }) =>
      console.log('page: ' + (exceptionDetails.exception?.description ?? exceptionDetails.text)));
    await Emulation.setDeviceMetricsOverride(kPhone);
    await Emulation.setTouchEmulationEnabled({ enabled: true, maxTouchPoints: 5 });

    const evaluate = async (expression) => {
      const { result, exceptionDetails } = await Runtime.evaluate({ expression, awaitPromise: true, returnByValue: true });
      if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
      return result.value;
    };
    const look = () => evaluate('JSON.parse(Module.UTF8ToString(Module._XuebaWebLook(Module.xuebaGame)))');
    // Resolves once the game has drawn `n` more frames.
    const frames = (n) => evaluate(`new Promise((done) => {
      const look = () => JSON.parse(Module.UTF8ToString(Module._XuebaWebLook(Module.xuebaGame))).frames;
      const until = look() + ${n};
      const wait = () => (look() >= until ? done(true) : requestAnimationFrame(wait));
      wait(); })`);
    const until = async (what, test, maxFrames = 600) => {
      for (let waited = 0; waited <= maxFrames; waited += 10) {
        const seen = await look();
        if (test(seen)) return seen;
        await frames(10);
      }
      check(false, `${what} within ${maxFrames} frames`);
      throw new Error(`gave up waiting: ${what}`);
    };
    const load = async () => {
      const started = evaluate(`new Promise((done) => {
        const wait = () => (window.Module && Module.xuebaGame ? done('started') :
          window.Module && Module.xuebaFailure ? done('failed') : requestAnimationFrame(wait));
        wait(); })`);
      const outcome = await started;
      const failed = await evaluate('document.getElementById("status").textContent');
      if (!check(outcome === 'started', `the game started (${failed})`)) throw new Error('no game');
    };
    // The load event is awaited from before the page is asked for: a small page is there at once.
    const visit = async (name) => {
      const loaded = Page.loadEventFired();
      await Page.navigate({ url: `http://127.0.0.1:${server.address().port}/${name}` });
      await loaded;
    };
    // The page opened as a player opens it, or for tests: only then does it take progress
    // from outside.
    const open = async (page = 'xueba.html?test') => {
      await visit(page);
      await load();
    };
    const reload = async () => {
      const loaded = Page.loadEventFired();
      await Page.reload({ ignoreCache: false });
      await loaded;
      await load();
    };
    // Game pixels -> page points: the canvas fills the page.
    let pixelsPerPoint = kPhone.deviceScaleFactor;
    const point = (p) => ({ x: p.x / pixelsPerPoint, y: p.y / pixelsPerPoint });
    const touch = (type, at) => Input.dispatchTouchEvent({ type, touchPoints: at ? [{ ...point(at), id: 1 }] : [] });
    const tap = async (at) => {
      await touch('touchStart', at);
      await frames(3);
      await touch('touchEnd');
      await frames(3);
    };
    const button = (seen, name) => seen.buttons.find((b) => b.name === name);
    const press = async (name) => {
      const seen = await until(`button ${name} shown`, (s) => button(s, name));
      await tap(button(seen, name));
    };
    const drag = async (from, to) => {
      await touch('touchStart', from);
      await frames(3);
      for (let step = 1; step <= 8; step++) {
        await touch('touchMove', { x: from.x + ((to.x - from.x) * step) / 8, y: from.y + ((to.y - from.y) * step) / 8 });
        await frames(2);
      }
      await frames(3);
      await touch('touchEnd');
      await frames(3);
    };
    // Saves the picture (with --shots) and counts its colours: a blank canvas has one.
    const shot = async (name) => {
      const { data } = await Page.captureScreenshot({ format: 'png' });
      if (shotsDir) {
        fs.mkdirSync(shotsDir, { recursive: true });
        fs.writeFileSync(path.join(shotsDir, name), Buffer.from(data, 'base64'));
      }
      return evaluate(`(async () => {
        const bytes = Uint8Array.from(atob('${data}'), (c) => c.charCodeAt(0));
        const picture = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(picture.width, picture.height);
        const context = canvas.getContext('2d');
        context.drawImage(picture, 0, 0);
        const pixels = context.getImageData(0, 0, picture.width, picture.height).data;
        const colours = new Set();
        for (let i = 0; i < pixels.length; i += 4 * 97) colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
        return colours.size; })()`);
    };
    // The saves reach the browser's storage after the frame that wrote them.
    const savesWritten = () => evaluate(`new Promise((done) => {
      const wait = () => { const s = Module.xuebaSaveSync; (!s || !s.busy ? done(s ? s.done : 0) : requestAnimationFrame(wait)); };
      wait(); })`);
    const startBattle = async () => {
      await press('playBtn');
      await frames(30);
      const seen = await look();
      if (button(seen, 'Close')) await press('Close');
      return until('our forts on the board', (s) => s.forts.some((f) => f.camp === 'Our'));
    };

    if (!measureLevel) {
      await open('xueba.html');
      await until('the start screen', (s) => button(s, 'playBtn'));
      const taken = await evaluate('Module._XuebaWebSetProgress(Module.xuebaGame, 5)');
      const after = await look();
      check(!taken && after.levelInfo === 1, `a page opened by a player takes no progress from outside (levelInfo=${after.levelInfo})`);
    }

    await open();
    const start = await until('the start screen', (s) => button(s, 'playBtn'));
    // The canvas keeps the page's shape; drawn on the processor it holds at most the budget
    // of pixels (and most of it), on a graphics card at most two pixels a point.
    const [pixelsWide, pixelsHigh] = start.screen;
    pixelsPerPoint = pixelsWide / kPhone.width;
    const sameShape = Math.abs(pixelsWide / pixelsHigh - kPhone.width / kPhone.height) < 0.01;
    const inBudget = start.renderer === 'software'
      ? pixelsWide * pixelsHigh <= kProcessorDrawnPixels && pixelsWide * pixelsHigh > 0.97 * kProcessorDrawnPixels
      : pixelsWide <= 2 * kPhone.width && pixelsHigh <= 2 * kPhone.height;
    check(sameShape && inBudget, `the canvas has the page's shape within its budget (${start.screen}, renderer ${start.renderer})`);

    if (measureLevel) {
      check(await evaluate(`Module._XuebaWebSetProgress(Module.xuebaGame, ${Number(measureLevel)})`), `progress set to level ${measureLevel}`);
      await savesWritten();
      await reload();
      await until('the start screen', (s) => button(s, 'playBtn'));
      await startBattle();
      // The page's own animation frames, timed in the page: nothing else is asked of the
      // game while they run. The game's share is its steps and drawing, timed inside it.
      await frames(60);
      const before = await look();
      const intervals = await evaluate(`new Promise((done) => {
        const times = [];
        const tick = (now) => { times.push(now); times.length > ${kMeasuredFrames} ? done(times.slice(1).map((t, i) => t - times[i])) : requestAnimationFrame(tick); };
        requestAnimationFrame(tick); })`);
      const seen = await look();
      const sorted = [...intervals].sort((a, b) => a - b);
      const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
      const mean = intervals.reduce((a, b) => a + b, 0) / intervals.length;
      const late = intervals.filter((t) => t > 1000 / 50).length;
      console.log(`level ${measureLevel}: forts=${seen.forts.length} renderer=${seen.renderer} canvas=${seen.screen} ` +
        `frames=${intervals.length} median_interval_ms=${at(0.5).toFixed(2)} p95_interval_ms=${at(0.95).toFixed(2)} ` +
        `mean_interval_ms=${mean.toFixed(2)} fps=${(1000 / mean).toFixed(1)} over_20ms=${late} ` +
        `steps_ms=${seen.stepsMs.toFixed(2)} draw_ms=${seen.drawMs.toFixed(2)} worst_work_ms=${seen.worstWorkMs.toFixed(2)} ` +
        `store_flushes=${seen.flushes - before.flushes} load=${os.loadavg()[0].toFixed(1)}`);
      await shot(`level${measureLevel}.png`);
      return;
    }

    check((await shot('start_screen.png')) >= 16, 'the start screen draws (the canvas is not blank)');
    check(start.levelInfo === 1, `a fresh browser starts at level 1 (levelInfo=${start.levelInfo})`);
    const unheard = complaints.filter((text) => text.includes('sound file missing'));
    check(unheard.length === 0, `the page carries the game's sounds (${unheard.length} missing)`);

    // Level 1: a touch drag from our strongest fort to the nearest other fort sends soldiers.
    const board = await startBattle();
    const ours = board.forts.filter((f) => f.camp === 'Our').sort((a, b) => b.troops - a.troops)[0];
    const distance = (f) => Math.hypot(f.x - ours.x, f.y - ours.y);
    const target = board.forts.filter((f) => f.camp !== 'Our').sort((a, b) => distance(a) - distance(b))[0];
    check(ours && target, `level 1 shows our fort and another (${board.forts.length} forts)`);
    const fortAt = (seen, f) => seen.forts.find((g) => Math.hypot(g.x - f.x, g.y - f.y) < 5);
    await drag(ours, target);
    const sent = await until('soldiers leave our fort', (s) => fortAt(s, ours) && fortAt(s, ours).troops < ours.troops, 120);
    check(true, `our fort sent soldiers (troops ${ours.troops} -> ${fortAt(sent, ours).troops})`);
    const reached = await until('the soldiers reach the other fort',
      (s) => fortAt(s, target) && (fortAt(s, target).troops !== target.troops || fortAt(s, target).camp !== target.camp), 900);
    check(true, `the other fort changed (${target.camp} ${target.troops} -> ${fortAt(reached, target).camp} ${fortAt(reached, target).troops})`);
    check((await shot('level1_battle.png')) >= 16, 'level 1 mid-battle draws');

    // Progress survives a reload: the store is read back from the browser's storage.
    check(await evaluate('Module._XuebaWebSetProgress(Module.xuebaGame, 2)'), 'a page opened for tests takes progress from outside');
    await savesWritten();
    await reload();
    const again = await until('the start screen after the reload', (s) => button(s, 'playBtn'));
    check(again.levelInfo === 2, `levelInfo read back after the reload is what it was (2, read ${again.levelInfo})`);

    // The level select, as the player reaches it.
    await startBattle();
    await press('modebtn');
    await press('campaignbtn');
    await until('the chapter list', (s) => s.buttons.length > 2, 60);
    check((await shot('level_select.png')) >= 16, 'the level select draws');

    // A page turned on its side gets a canvas of its new shape.
    await Emulation.setDeviceMetricsOverride({ ...kPhone, width: kPhone.height, height: kPhone.width });
    const turned = await until('the canvas turned', (s) => s.screen[0] > s.screen[1], 60);
    check(Math.abs(turned.screen[0] / turned.screen[1] - kPhone.height / kPhone.width) < 0.01,
      `the canvas follows the page turned on its side (${turned.screen})`);
    await Emulation.setDeviceMetricsOverride(kPhone);
    await until('the canvas upright again', (s) => s.screen[0] === pixelsWide && s.screen[1] === pixelsHigh, 60);

    // A store that is no database any more starts fresh; its bytes are kept aside. The bytes
    // are damaged while no game runs: from an empty page of the same site, in the browser's
    // storage itself.
    const damage = 'these bytes are no progress store';
    await savesWritten();
    await visit('empty.html');
    const damaged = await evaluate(`new Promise((done, fail) => {
      const opening = indexedDB.open('/xueba');
      opening.onerror = () => fail(new Error('no saves in the browser storage'));
      opening.onsuccess = () => {
        const files = opening.result.transaction(['FILE_DATA'], 'readwrite').objectStore('FILE_DATA');
        // The file alone, as after a checkpoint: its log would otherwise still hold every page.
        files.delete('/xueba/progress.db-wal');
        files.delete('/xueba/progress.db-shm');
        const reading = files.get('/xueba/progress.db');
        reading.onsuccess = () => {
          const entry = reading.result;
          if (!entry) { done(false); return; }
          entry.contents = new TextEncoder().encode('${damage}');
          entry.timestamp = new Date();
          files.put(entry, '/xueba/progress.db').onsuccess = () => done(true);
        };
      };
    })`);
    check(damaged, 'the stored progress was found in the browser storage and damaged');
    await open();
    const fresh = await until('the start screen after the damage', (s) => button(s, 'playBtn'));
    check(fresh.levelInfo === 1, `a damaged store starts fresh (levelInfo=${fresh.levelInfo})`);
    const aside = await evaluate(`FS.readdir('/xueba').filter((n) => n.startsWith('progress.db.corrupt-'))
      .map((n) => FS.readFile('/xueba/' + n, { encoding: 'utf8' }))`);
    check(aside.length === 1 && aside[0] === damage, `the damaged bytes are kept aside (${aside.length} file(s))`);
    // ... in the browser's storage too, at once: the next load finds them beside a sound store.
    await evaluate('Module.pauseMainLoop(); 1');
    await savesWritten();
    await reload();
    const later = await until('the start screen once more', (s) => button(s, 'playBtn'));
    const keptAside = await evaluate(`FS.readdir('/xueba').filter((n) => n.startsWith('progress.db.corrupt-')).length`);
    check(later.levelInfo === 1 && keptAside === 1, `the bytes stay aside and the fresh store stays (${keptAside} file(s))`);
  } finally {
    clearTimeout(stall);
    if (client) await client.close();
    const ended = new Promise((done) => browser.once('exit', done));
    browser.kill();
    await ended;
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(() => {
  if (!measureLevel) console.log(`web: ${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}, (err) => {
  console.log(`FAILED: ${err.message}`);
  process.exit(1);
});
