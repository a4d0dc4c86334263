// Measures the web game in the system Chromium on a phone-sized screen and prints the figures:
//   - bytes sent for a first load, gzip-compressed as a real server would send them: by the time the
//     start screen takes a click, and once the offline copy is made in the background;
//   - time from navigation until the start screen is drawn and takes a click (loopback), the click
//     sent both by Playwright and straight to the browser, and the latter with the CPU slowed 4×,
//     with a trace of one such start: where the page's thread spent its time;
//   - time from pressing 完成回合 until the new date is in the page and painted, and from a trusted tap
//     on it to the end of the next frame, unthrottled and with the CPU slowed 4×;
//   - DOM mutations on the main screen during two idle seconds;
//   - the WebAssembly memory at the start screen, and after 400 played months (each press checked to
//     have moved the date on) the memory, the DOM's size and its mutations on the idle main screen.
// A measurement, not a test: it never fails on a figure. Run after a web build (./play or ./test):
//   node e2e/bench.mjs   (RUNS=n for more repetitions, SITE=dir for another build of the site,
//   ONLY=frame for the month's frame alone, ONLY=start for the start at 4× alone; TRACE=file keeps
//   the start's trace for the browser's Performance panel)
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { chromiumArgs, chromiumOnPath, phone } from './chromium.mjs';
import { startServer } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
// The browser driver comes from npm, pinned in e2e/package-lock.json; a fresh clone gets it here, as
// e2e/run does for the tests (no browser is downloaded: the system Chromium is used).
if (!existsSync(path.join(here, 'node_modules/playwright-core'))) {
  console.log('installing the pinned browser driver (npm ci in e2e/)…');
  execFileSync('npm', ['ci', '--no-audit', '--no-fund', '--loglevel=error'], {
    cwd: here,
    stdio: 'inherit',
    env: { ...process.env, PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD: '1' },
  });
}
const { chromium } = await import('playwright-core');
// SITE=dir measures another build of the site (an older one, say, to compare with).
const site = path.resolve(process.env.SITE || path.resolve(here, '../build/web/site'));
const runs = Number(process.env.RUNS || 5);
const budget = { firstLoadKB: 160, wasmKB: 130, interactiveMs: 120, frameMs: 1000 / 60, startMiB: 4, playedMiB: 8 };
const mib = (bytes) => (bytes / 1048576).toFixed(2) + ' MiB';

// Keeps hold of the module's memory as it is instantiated, so its size can be read from outside the
// page's own code.
function watchMemory() {
  const keep = (result) => {
    const instance = result.instance || result;
    for (const value of Object.values(instance.exports || {})) {
      if (value instanceof WebAssembly.Memory) window.__jnMemory = value;
    }
    return result;
  };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    if (original) WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(keep);
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';
const ms = (t) => t.toFixed(1) + ' ms';

// Records, from the very start of the page, when the start screen is drawn and when a click lands.
function probe() {
  const seen = new MutationObserver(() => {
    const start = document.querySelector('[data-node="开始界面"]');
    if (start && !start.hidden && start.querySelector('button')) {
      window.__startShown = performance.now();
      seen.disconnect();
      // Painted, and the page has nothing left in hand: a tap now would be taken at once.
      requestAnimationFrame(() => setTimeout(() => (window.__startFree = performance.now()), 0));
    }
  });
  seen.observe(document, { subtree: true, childList: true, attributes: true });
  document.addEventListener('click', () => (window.__firstClick ??= performance.now()), true);
}

const startButton = '[data-node="开始界面"] [data-node="控制角色创建界面显示"]';
const sum = (byFile) => [...byFile.values()].reduce((a, b) => a + b, 0);

async function firstLoad(browser, url) {
  const server = await startServer({ root: site, gzip: true });
  const context = await browser.newContext({ ...phone, serviceWorkers: 'allow' });
  const page = await context.newPage();
  await page.goto(server.url + (url || ''), { waitUntil: 'commit' });
  await page.locator(startButton).click();
  const beforeClick = new Map(server.sent); // what the start screen needed (and whatever else was sent by then)
  // The service worker is installed once the page has settled: its install makes the offline copy.
  await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.ready;
    if (reg.installing || reg.waiting) await new Promise((r) => setTimeout(r, 500));
  });
  await context.close();
  await server.close();
  return { total: sum(server.sent), byFile: server.sent, beforeClick };
}

async function interactive(browser, url) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  await context.addInitScript(probe);
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'commit' });
  await page.locator(startButton).click();
  await page.locator('[data-node="角色创建界面"]').waitFor();
  const t = await page.evaluate(() => ({
    shown: window.__startShown,
    free: window.__startFree,
    click: window.__firstClick,
  }));
  await context.close();
  return t;
}

// What Playwright's click itself takes on a start screen that has long been ready: it looks for its
// target (again 20, 50, 100 ms later while it is missing), waits for it to stand still over animation
// frames and sends the pointer events one by one, so it lands tens of milliseconds after the page
// could have taken it.
async function clickLatency(browser, url) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  await context.addInitScript(probe);
  const page = await context.newPage();
  await page.goto(url);
  await page.locator(startButton).waitFor();
  await page.waitForTimeout(1000);
  const t0 = Date.now();
  await page.locator(startButton).click();
  const landed = await page.evaluate(() => performance.timeOrigin + window.__firstClick);
  await context.close();
  return landed - t0;
}

// Where the start button stands once the page has settled, in the page's CSS pixels.
async function startButtonCentre(browser, url) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(url);
  const box = await page.locator(startButton).boundingBox();
  await context.close();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// A tap without Playwright's own checks: from navigation on, the browser is handed a click at the
// start button's place every 5 ms (trusted input, as a finger's would be), and the page notes the
// first one that reaches the button. Before the button is there the clicks land on the loading page,
// which takes no notice of them.
async function tapped(browser, url, at, before = null, given = null) {
  const context = given?.context ?? (await browser.newContext({ ...phone, serviceWorkers: 'block' }));
  await context.addInitScript((selector) => {
    document.addEventListener(
      'click',
      (e) => {
        if (window.__tapped === undefined && e.target.closest && e.target.closest(selector)) window.__tapped = performance.now();
      },
      true,
    );
  }, startButton);
  const page = given?.page ?? (await context.newPage());
  const cdp = given?.cdp ?? (await context.newCDPSession(page));
  if (before) await before(cdp);
  const click = (type) => cdp.send('Input.dispatchMouseEvent', { type, x: at.x, y: at.y, button: 'left', clickCount: 1 });
  await page.goto(url, { waitUntil: 'commit' });
  const until = Date.now() + 5000;
  let landed;
  for (let n = 1; landed === undefined && Date.now() < until; ++n) {
    await click('mousePressed');
    await click('mouseReleased');
    await new Promise((r) => setTimeout(r, 5));
    // Asked every fourth click only, so the asking does not load the page it measures.
    if (n % 4 === 0) landed = await page.evaluate(() => window.__tapped);
  }
  landed ??= await page.evaluate(() => window.__tapped);
  if (!given) await context.close();
  return landed ?? NaN;
}

// The same tap with the CPU slowed `rate` times from before navigation (4 is a mid-range phone), in a
// fresh profile each time.
async function tappedThrottled(browser, url, at, rate) {
  return tapped(browser, url, at, async (cdp) => cdp.send('Emulation.setCPUThrottlingRate', { rate }));
}

// One throttled start, traced: the page's main thread from navigation until the start screen takes
// the click, as the browser's timeline records it. Prints the longest stretches of work in the order
// they ran, with their start from navigation, and the totals by kind; the trace itself goes to
// TRACE=file when given (for the browser's Performance panel).
async function traceStart(browser, url, at, rate) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  const events = [];
  cdp.on('Tracing.dataCollected', (e) => events.push(...e.value));
  const finished = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.start', {
    traceConfig: {
      includedCategories: ['devtools.timeline', 'v8', 'v8.wasm', 'blink.user_timing', 'loading', 'disabled-by-default-devtools.timeline'],
    },
    transferMode: 'ReportEvents',
  });
  const landed = await tapped(browser, url, at, null, { context, page, cdp });
  await cdp.send('Tracing.end');
  await finished;
  await context.close();
  if (process.env.TRACE) writeFileSync(process.env.TRACE, JSON.stringify({ traceEvents: events }));
  // The renderer's main thread is the one that ran the page's navigation start mark.
  const nav = events.find((e) => e.name === 'navigationStart' && e.args?.data?.documentLoaderURL?.startsWith(url));
  if (!nav) return console.log('  (the trace holds no navigation start)');
  const main = events.filter((e) => e.pid === nav.pid && e.tid === nav.tid);
  const t0 = nav.ts;
  const end = t0 + landed * 1000;
  // Tasks on the thread's own loop, not those run inside another (a nested loop's).
  const top = [];
  for (const e of main.filter((e) => e.ph === 'X' && e.name === 'RunTask' && e.ts >= t0 && e.ts <= end).sort((a, b) => a.ts - b.ts)) {
    const last = top[top.length - 1];
    if (!last || e.ts >= last.ts + last.dur) top.push(e);
  }
  // What each task was mostly about: its longest child of a kind the timeline names.
  const kinds = ['CommitLoad', 'ParseHTML', 'ParseAuthorStyleSheet', 'EvaluateScript', 'FunctionCall', 'HandlePostMessage', 'TimerFire',
    'FireAnimationFrame', 'EventDispatch', 'HitTest', 'UpdateLayoutTree', 'Layout', 'PrePaint', 'Paint', 'Layerize', 'UpdateLayer',
    'wasm.OnBytesReceived', 'wasm.CompileLazy', 'MinorGC', 'MajorGC'];
  const byKind = new Map();
  const lines = [];
  let busy = 0;
  for (const task of top) {
    busy += Math.min(task.dur, end - task.ts);
    const inside = main.filter((e) => e.ph === 'X' && e.ts >= task.ts && e.ts + e.dur <= task.ts + task.dur && kinds.includes(e.name));
    for (const e of inside) byKind.set(e.name, (byKind.get(e.name) || 0) + e.dur);
    if (task.dur < 1000) continue;
    const named = inside.sort((a, b) => b.dur - a.dur).slice(0, 3)
      .map((e) => `${e.name}${e.args?.data?.url ? ' ' + e.args.data.url.split('/').pop() : ''} ${(e.dur / 1000).toFixed(1)}`);
    lines.push(`  ${((task.ts - t0) / 1000).toFixed(1).padStart(6)} ms  ${(task.dur / 1000).toFixed(1).padStart(5)} ms  ${named.join(', ')}`);
  }
  console.log(`traced start at ${rate}×: the click landed at ${ms(landed)}; the main thread busy ${ms(busy / 1000)} of it in ${top.length} tasks; tasks of 1 ms or more:`);
  console.log(lines.join('\n'));
  console.log('  by kind (nested kinds counted in each): ' +
    [...byKind].sort((a, b) => b[1] - a[1]).map(([k, d]) => `${k} ${(d / 1000).toFixed(1)}`).join(', '));
}

// DOM mutations on a screen left alone for two seconds, with the page's size and the module's memory.
const idleScreen = (page) =>
  page.evaluate(
    () =>
      new Promise((resolve) => {
        let count = 0;
        const seen = new MutationObserver((list) => (count += list.length));
        seen.observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
        setTimeout(() => {
          seen.disconnect();
          resolve({ count, nodes: document.getElementsByTagName('*').length, bytes: window.__jnMemory?.buffer.byteLength ?? NaN });
        }, 2000);
      }),
  );

// A new life on the main screen, seed 1, the same one every time.
async function newLife(page) {
  const node = (name) => page.locator(`[data-node="${name}"]`);
  await node('开始界面').locator('[data-node="控制角色创建界面显示"]').click();
  await node('角色创建_姓氏输入框').fill('赵');
  await node('角色创建_名称输入框').fill('云');
  await node('角色创建_家境选择框').selectOption({ index: 1 });
  await node('角色创建_出生地选择框').selectOption({ index: 10 });
  await node('角色创建_完成').click();
  await page.locator('.dialog [data-node="确定"]').click();
  const slots = node('存档界面');
  if ((await slots.count()) && (await slots.isVisible())) await slots.locator('[data-node="控制存档界面显示"]').click();
  await node('完成回合').waitFor();
}

// Notes, for every trusted click on 完成回合, the time from the click reaching the page to the end
// of the frame after it (`wall`): the frame's callbacks, style, layout and paint are done once a
// task queued from its animation-frame callback runs. Part of that is the wait for the frame to
// begin, which depends only on when in the display's period the tap fell; `busy` leaves it out: the
// click's own handling plus the frame's work from its animation-frame callbacks to its end.
function timeMonths() {
  window.__months = [];
  const after = new MessageChannel();
  let tap = null;
  after.port1.onmessage = () => {
    const end = performance.now();
    window.__months.push({ wall: end - tap.t0, busy: tap.handled - tap.t0 + (end - tap.frame), handling: tap.handled - tap.t0 });
    tap = null;
  };
  const ours = (e) => e.isTrusted && e.target.closest && e.target.closest('[data-node="完成回合"]');
  window.addEventListener('click', (e) => ours(e) && (tap = { t0: performance.now() }), true);
  // Listeners on the window in the bubbling phase run after the button's own.
  window.addEventListener('click', (e) => {
    if (!ours(e) || !tap) return;
    tap.handled = performance.now();
    requestAnimationFrame(() => {
      tap.frame = performance.now();
      after.port2.postMessage(0);
    });
  });
}

// A month as a player taps it: trusted clicks at 完成回合's place, 390×844 at DPR 3, with the CPU
// slowed `rate` times (4 is a mid-range phone). Taps are 400 ms apart, past the game's 300 ms guard
// against a double tap; whatever a month opens over the main screen (a prompt, the yearly report) is
// closed, untimed, before the next tap, so every tap lands on the button. A life left to itself ends
// within a couple of years: then a new one is begun, untimed and unthrottled.
async function monthFrames(browser, url, rate, count) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  await context.addInitScript(timeMonths);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const months = [];
  let at = null;
  const begin = async () => {
    if (at) months.push(...(await page.evaluate(() => window.__months)));
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    await page.goto(url + '?seed=1');
    await page.locator('[data-node="开始界面"]').waitFor();
    await newLife(page);
    const box = await page.locator('[data-node="完成回合"]').boundingBox();
    at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  };
  await begin();
  const click = (type) => cdp.send('Input.dispatchMouseEvent', { type, x: at.x, y: at.y, button: 'left', clickCount: 1 });
  let missed = 0;
  for (let taps = 0; taps < count; ) {
    await page.waitForTimeout(400);
    const free = await page.evaluate(({ x, y }) => {
      if (document.querySelector('[data-node="逝世界面"]:not([hidden])')) return 'ended';
      const hit = document.elementFromPoint(x, y);
      if (hit && hit.closest('[data-node="完成回合"]') && !hit.closest('[inert]')) return 'free';
      const dialogs = [...document.querySelectorAll('.dialog')].filter((el) => !el.hidden && el.querySelector('button'));
      const back = [...document.querySelectorAll('.screen:not([inert]) button.back, [data-node="广告推送_放弃领取"]')].find(
        (b) => b.getClientRects().length && !b.closest('[inert]'),
      );
      const dialog = dialogs[dialogs.length - 1];
      const out = dialog ? dialog.querySelector(':scope > button[data-node="确定"]') || dialog.querySelector('button') : back;
      if (out) out.click();
      return 'covered';
    }, at);
    if (free === 'ended') await begin();
    if (free !== 'free') {
      if (++missed > 100) throw new Error('完成回合 stayed covered');
      continue;
    }
    await click('mousePressed');
    await click('mouseReleased');
    ++taps;
  }
  await page.waitForTimeout(400);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  months.push(...(await page.evaluate(() => window.__months)));
  await context.close();
  return months;
}

async function mainScreen(browser, url) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  await context.addInitScript(watchMemory);
  const page = await context.newPage();
  await page.goto(url + '?seed=1');
  await page.locator('[data-node="开始界面"]').waitFor();
  const memoryAtStart = await page.evaluate(() => window.__jnMemory?.buffer.byteLength ?? NaN);
  await newLife(page);

  // One turn: press, the date label changes, the next frame paints it.
  const turns = [];
  // Twelve months: within the first year the household has grain, so the idle screen is a living one.
  for (let i = 0; i < 12; ++i) {
    // Presses of 完成回合 closer than 300 ms are one tap; the pause between turns is not timed.
    await page.waitForTimeout(350);
    turns.push(
      await page.evaluate(
        () =>
          new Promise((resolve) => {
            const date = document.querySelector('[data-node="游戏界面_日期显示"]');
            const before = date.textContent;
            const button = document.querySelector('[data-node="完成回合"]');
            const t0 = performance.now();
            button.click();
            const inPage = date.textContent !== before ? performance.now() - t0 : NaN;
            requestAnimationFrame(() => resolve({ inPage, painted: performance.now() - t0 }));
          }),
      ),
    );
  }
  await page.waitForTimeout(2500); // the turn's notices leave

  const idle = await idleScreen(page);
  // Four hundred months in all (the twelve above included). Presses of 完成回合 closer than 300 ms on
  // the page's clock are one tap, and the game reads that clock at each frame: so the page's clock is
  // moved on past the guard before each press and a frame let pass, and every press must move the
  // date on. A life may end on the way (the button goes), and a dead player's months are still played
  // months of the module. Every dialog a month raises is closed with its first button before the next
  // press. The fake clock starts the page's clock again from nought: it is first moved on to where
  // the page's own had come, as the game's clock never goes back.
  const age = await page.evaluate(() => performance.now());
  await page.clock.install();
  await page.clock.fastForward(Math.ceil(age));
  let done = 0;
  let moved = 0;
  for (let i = 0; i < 400 - turns.length; ++i) {
    await page.clock.fastForward(350);
    // The last month's dialogs are in the page once its frame has passed, and hold the rest of it
    // inert: each is closed with its first button, and a frame let pass for it to go.
    for (let k = 0; k < 20; ++k) {
      const closed = await page.evaluate(() => {
        const open = [...document.querySelectorAll('.dialog')].filter((el) => !el.hidden && el.querySelector('button'));
        if (!open.length) return false;
        open[open.length - 1].querySelector('button').click();
        return true;
      });
      if (!closed) break;
      await page.clock.runFor(20);
    }
    const step = await page.evaluate(
      () =>
        new Promise((resolve) => {
          const button = document.querySelector('[data-node="完成回合"]');
          if (!button) return resolve(null);
          const shown = document.querySelector('[data-node="游戏界面_日期显示"]');
          const before = shown.textContent;
          button.click();
          requestAnimationFrame(() => resolve(shown.textContent !== before));
        }),
    );
    if (step === null) break;
    ++done;
    moved += step;
  }
  const reached = await page.evaluate(() => document.querySelector('[data-node="游戏界面_日期显示"]')?.textContent.replace(/\s+/g, ' ') ?? '');
  // What is left once the months are played: the memory, the page's size and the idle main screen,
  // watched as above once the notices have left, with the page's clock running on its own again.
  // Months pressed this fast leave a queue of notices, shown a few at a time for two seconds each.
  let noticeSeconds = 0;
  const notices = () => page.evaluate(() => document.querySelectorAll('.toast').length);
  while ((await notices()) > 0 && noticeSeconds < 3600) {
    await page.clock.runFor(2000);
    noticeSeconds += 2;
  }
  await page.clock.resume();
  await page.waitForTimeout(3000);
  const afterMonths = await idleScreen(page);
  const played = { done, moved, reached, noticeSeconds, ...afterMonths };
  await context.close();
  return { turns, idle, memoryAtStart, played: { months: turns.length + played.moved, presses: turns.length + played.done, ...played } };
}

function gzipSizes() {
  const rows = [];
  const files = readdirSync(site, { recursive: true }).sort();
  for (const f of files) {
    const file = path.join(site, f);
    // Precompressed copies are the same files over the wire; source maps are only ever fetched by
    // the browser's developer tools.
    if (!statSync(file).isFile() || /\.(gz|br|map)$/.test(f)) continue;
    const raw = readFileSync(file);
    // The build's own copy is what the server sends; a file without one is packed here as zlib would.
    const copy = file + '.gz';
    const fresh = existsSync(copy) && statSync(copy).mtimeMs >= statSync(file).mtimeMs;
    const gz = fresh ? statSync(copy).size : zlib.gzipSync(raw, { level: 9 }).length;
    rows.push({ f, raw: raw.length, gz });
  }
  return rows;
}

// The month's frame as a tapping player sees it, unthrottled and on a mid-range phone.
async function monthRows(url) {
  const stats = (xs) => {
    const sorted = [...xs].sort((a, b) => a - b);
    return `median ${ms(median(xs))}, 90th percentile ${ms(sorted[Math.floor(sorted.length * 0.9)] ?? NaN)}, max ${ms(sorted[sorted.length - 1] ?? NaN)}`;
  };
  for (const rate of [1, 4]) {
    const months = await monthFrames(browser, url, rate, 60);
    const cpu = rate === 1 ? 'unthrottled' : `throttled ${rate}×`;
    console.log(`完成回合 (trusted tap) → end of the next frame, CPU ${cpu}, ${months.length} taps:`);
    console.log(`  the page's work (the click's handling and the frame's): ${stats(months.map((m) => m.busy))}` +
      `  [budget ≤ ${rate === 1 ? 3 : 8} ms]`);
    console.log(`    of which the click's handling (the game's month and the changes put in the page): ${stats(months.map((m) => m.handling))}`);
    console.log(`  wall time, the wait for the frame to begin included: ${stats(months.map((m) => m.wall))}`);
  }
}

// From navigation until the start screen takes a trusted click, with the CPU slowed 4× (each run in a
// fresh profile, as a first visit), and one such start traced.
async function startRows(url, count) {
  const at = await startButtonCentre(browser, url);
  const taps = [];
  for (let i = 0; i < count; ++i) taps.push(await tappedThrottled(browser, url, at, 4));
  console.log(`navigation → start screen takes a click sent straight to the browser every 5 ms, CPU throttled 4×: median ` +
    `${ms(median(taps))}, runs ${taps.map((t) => t.toFixed(0)).join(' ')}  [budget ≤ 150 ms]`);
  await traceStart(browser, url, at, 4);
}

const browser = await chromium.launch({ executablePath: chromiumOnPath(), args: chromiumArgs });
const server = await startServer({ root: site, gzip: true });
try {
  // ONLY=frame measures the month's frame and nothing else.
  if (process.env.ONLY === 'frame') {
    await monthRows(server.url);
    process.exit(0);
  }
  // ONLY=start measures the start-up on a mid-range phone and nothing else.
  if (process.env.ONLY === 'start') {
    await startRows(server.url, Math.max(runs, 7));
    process.exit(0);
  }
  console.log(`锦年旧梦录 web benchmark — ${runs} runs, Chromium ${browser.version()}, 390×844 @3x, loopback\n`);

  const sizes = gzipSizes();
  console.log('site files (raw → gzip as served):');
  for (const r of sizes) {
    const note = r.f === 'game.wasm' ? `  [budget ≤ ${budget.wasmKB} KB]` : '';
    console.log(`  ${r.f.padEnd(22)} ${kb(r.raw).padStart(10)} → ${kb(r.gz).padStart(9)}${note}`);
  }

  const load = await firstLoad(browser);
  const listed = (byFile) =>
    [...byFile].sort((a, b) => b[1] - a[1]).map(([p, n]) => `  ${p.padEnd(22)} ${kb(n).padStart(9)}`).join('\n');
  console.log(`\nfirst load until the start screen takes a click, bytes sent by the server (gzip):` +
    ` ${kb(sum(load.beforeClick))} over ${load.beforeClick.size} paths  [budget ≤ ${budget.firstLoadKB} KB]`);
  console.log(listed(load.beforeClick));
  // The service worker is registered once the start screen is up; its install fetches what the page
  // has not (the family chronicle's module and its chart library, which the page itself loads only
  // when a chronicle sheet opens) and revalidates the rest, which costs no body bytes.
  const background = new Map([...load.byFile].map(([p, n]) => [p, n - (load.beforeClick.get(p) || 0)]).filter(([, n]) => n > 0));
  console.log(`first load including the offline copy made in the background: ${kb(load.total)}` +
    ` over ${load.byFile.size} paths  [budget ≤ ${budget.firstLoadKB} KB]; sent after the click:`);
  console.log(listed(background));

  const tti = [];
  for (let i = 0; i < runs; ++i) tti.push(await interactive(browser, server.url));
  const row = (what, key, note = '') =>
    console.log(`navigation → ${what}: median ${ms(median(tti.map((t) => t[key])))}` +
      `, runs ${tti.map((t) => t[key].toFixed(0)).join(' ')}${note}`);
  console.log('');
  row('start screen drawn', 'shown');
  row('start screen painted, the page free to take a tap', 'free', `  [budget ≤ ${budget.interactiveMs} ms]`);
  row("start screen takes Playwright's click", 'click', `  [budget ≤ ${budget.interactiveMs} ms]`);
  const at = await startButtonCentre(browser, server.url);
  const taps = [];
  for (let i = 0; i < runs; ++i) taps.push(await tapped(browser, server.url, at));
  console.log(`navigation → start screen takes a click sent straight to the browser every 5 ms: median ` +
    `${ms(median(taps))}, runs ${taps.map((t) => t.toFixed(0)).join(' ')}  [budget ≤ ${budget.interactiveMs} ms]`);
  const latency = [];
  for (let i = 0; i < runs; ++i) latency.push(await clickLatency(browser, server.url));
  console.log(`Playwright's click on a start screen at rest: median ${ms(median(latency))}` +
    `, runs ${latency.map((t) => t.toFixed(0)).join(' ')} (part of the figure above, not of the page)`);
  await startRows(server.url, Math.max(runs, 7));

  const main = await mainScreen(browser, server.url);
  const inPage = main.turns.map((t) => t.inPage);
  const painted = main.turns.map((t) => t.painted);
  console.log(`\n完成回合 → new date in the page: median ${ms(median(inPage))}, max ${ms(Math.max(...inPage))}` +
    ` (${main.turns.length} turns)`);
  console.log(`完成回合 → next frame painted: median ${ms(median(painted))}, max ${ms(Math.max(...painted))}` +
    `  [budget: within one frame, ${ms(budget.frameMs)}]`);
  await monthRows(server.url);
  console.log(`\nDOM mutations on the idle main screen in 2 s: ${main.idle.count}  [budget 0]; DOM elements: ${main.idle.nodes}`);
  console.log(`\nWebAssembly memory at the start screen: ${mib(main.memoryAtStart)}  [budget ≤ ${budget.startMiB} MiB]`);
  const p = main.played;
  console.log(`\n${p.presses} presses of 完成回合 moved the date ${p.months} times, to ${p.reached}` +
    (p.months === p.presses ? '' : '  [NOT every press was a month]'));
  console.log(`WebAssembly memory after ${p.months} played months: ${mib(p.bytes)}  [budget ≤ ${budget.playedMiB} MiB]`);
  console.log(`the notices they raised took ${p.noticeSeconds} s of the page's clock to leave;` +
    ` then DOM elements: ${p.nodes}, DOM mutations on the idle main screen in 2 s: ${p.count}  [budget 0]`);
} finally {
  await server.close();
  await browser.close();
}
