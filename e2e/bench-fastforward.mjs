// Measures fast-forward in the system Chromium on a phone-sized screen and prints the figures:
//   - "快进一年": from the tap on 快进_12 until the twelfth month is painted (about 100 ms a month by
//     design), and how many distinct months the page drew on the way;
//   - a long run with rendering turned down: the page clock runs twenty times faster (so the game's
//     100 ms a month fall within every animation frame), the game's page is taken out of layout
//     (display: none, so the renderer's DOM changes are never laid out or painted), every optional stop
//     rule is off, and 快进_直到 is pressed again after each stop (the gift dialog, the sponsor's
//     offers and any notice are put away). The household is first given copper and grain enough for a
//     lifetime, so the character lives on unattended and the run measures months rather than a
//     starving family. It runs until 720 months (sixty years) or the character's death, and shows the
//     final state; the figure is the wall time and the time per month.
// A measurement, not a test: it never fails on a figure. Run after a web build:
//   cmake --build --preset web && node e2e/bench-fastforward.mjs
import { chromium } from 'playwright-core';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromiumArgs, chromiumOnPath, phone } from './chromium.mjs';
import { rewritePlayer } from './save-patch.mjs';
import { startServer } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(here, '../build/web/site');

async function newLife(page, { save = false } = {}) {
  const node = (name) => page.locator(`[data-node="${name}"]`);
  await node('开始界面').locator('[data-node="控制角色创建界面显示"]').click();
  await node('角色创建_姓氏输入框').fill('赵');
  await node('角色创建_名称输入框').fill('云');
  await node('角色创建_家境选择框').selectOption({ index: 1 });
  await node('角色创建_出生地选择框').selectOption({ index: 10 });
  await node('角色创建_完成').click();
  await page.locator('.dialog [data-node="确定"]').click();
  if (save) await node('存档界面').locator('[data-node="保存手动存档_1"]').click();
  else await node('存档界面').locator('[data-node="控制存档界面显示"]').click();
}

// Sets every stop rule in the panel (1 stops, 0 does not), in the page itself so it works unseen.
async function stopRules(page, value) {
  await page.evaluate((value) => {
    const q = (n, s = document) => s.querySelector(`[data-node="${n}"]`);
    q('控制快进设置界面显示', q('游戏界面_快进区')).click();
    for (const sel of q('快进设置界面').querySelectorAll('select')) {
      if (sel.dataset.node === '快进设置界面_年度报告选择框') continue;
      sel.selectedIndex = value;
      sel.dispatchEvent(new Event('change', { bubbles: true }));
    }
    q('快进设置界面_保存').click();
  }, value);
}

// Puts away what a run stopped for, in the page; false when the character has died.
const putAway = () => {
  const q = (n, s = document) => s.querySelector(`[data-node="${n}"]`);
  const shown = (el) => el && !el.hidden && el.isConnected;
  if (shown(q('逝世界面'))) return false;
  const gift = q('礼包兑换界面');
  if (shown(gift)) q('控制礼包兑换界面显示', gift).click();
  const offer = q('广告推送界面');
  if (shown(offer)) {
    q('广告推送_放弃领取', offer).click();
    q('确定', document.querySelector('.dialog[data-node="提示对话框"]')).click();
  }
  const report = q('快进报告界面');
  if (shown(report)) q('控制快进报告界面显示', report).click();
  // A notice the month brought (a 系统提示, a prompt) is closed, or the next press would be refused.
  for (const dialog of document.querySelectorAll('.canvas > .dialog')) {
    const close = q('关闭', dialog) || q('取消', dialog);
    if (close) close.click();
  }
  return true;
};

// A lifetime's copper and grain, written into the new life saved in slot 1 the way the browser tests'
// giveMoney does it: the fresh game's 2000 copper, no silver, no gold and 1200 catties of grain are
// found in the slot file in IndexedDB and rewritten, and the slot is loaded again.
const lifetimeCopper = 5_000_000;
const lifetimeGrain = 2_000_000;

async function giveLifetimeStores(page, url) {
  const node = (name) => page.locator(`[data-node="${name}"]`);
  await page.locator('html[data-storage="saved"]').waitFor({ state: 'attached' });
  await page.goto(url + 'manifest.webmanifest');
  await rewritePlayer(page, '/jn-data/Config/save_1', { copper: lifetimeCopper, grain: lifetimeGrain });
  await page.goto(url + '?seed=1');
  await node('开始界面').locator('[data-node="控制读档界面显示"]').click();
  await node('读档界面').locator('[data-node="读取存档_1"]').click();
  await node('游戏主界面').waitFor();
  const copper = await node('游戏界面_铜钱显示').textContent();
  if (!copper.includes(String(lifetimeCopper))) throw new Error(`the copper was not given: ${copper}`);
}

async function oneYear(browser, url) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(url + '?seed=1');
  await newLife(page);
  await stopRules(page, 0);
  // Past the gift dialog of the second month and the sponsor's offer of the fifth.
  await page.evaluate(async (putAwaySource) => {
    const putAway = new Function('return (' + putAwaySource + ')();');
    for (let i = 0; i < 4; ++i) {
      // Presses of 完成回合 closer than 300 ms are one tap.
      await new Promise((resolve) => setTimeout(resolve, 350));
      document.querySelector('[data-node="完成回合"]').click();
      putAway();
    }
  }, putAway.toString());
  await page.waitForTimeout(200);
  const result = await page.evaluate(
    () =>
      new Promise((resolve) => {
        const date = document.querySelector('[data-node="游戏界面_日期显示"]');
        const report = document.querySelector('[data-node="快进报告界面"]');
        const seen = new Set([date.textContent]);
        const watch = new MutationObserver(() => seen.add(date.textContent));
        watch.observe(date, { subtree: true, childList: true, characterData: true });
        const t0 = performance.now();
        document.querySelector('[data-node="快进_12"]').click();
        const wait = () => {
          if (report.hidden) return requestAnimationFrame(wait);
          requestAnimationFrame(() => {
            watch.disconnect();
            resolve({ ms: performance.now() - t0, months: seen.size - 1 });
          });
        };
        requestAnimationFrame(wait);
      }),
  );
  await context.close();
  return result;
}

async function longRun(browser, url) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  await context.addInitScript(() => {
    const real = performance.now.bind(performance);
    window.__warp = 1;
    let base = 0;
    let offset = 0;
    window.__setWarp = (w) => {
      offset = offset + (real() - base) * window.__warp - (real() - base) * w;
      window.__warp = w;
      base = base;
    };
    performance.now = () => real() * window.__warp + offset;
  });
  const page = await context.newPage();
  await page.goto(url + '?seed=1');
  await newLife(page, { save: true });
  await giveLifetimeStores(page, url);
  await stopRules(page, 0);
  const startDate = await page.locator('[data-node="游戏界面_日期显示"]').textContent();
  const t0 = Date.now();
  const out = await page.evaluate(async (putAwaySource) => {
    const putAway = new Function('return (' + putAwaySource + ')();');
    const q = (n) => document.querySelector(`[data-node="${n}"]`);
    const app = document.getElementById('app');
    const monthOf = () => {
      const m = /(\d+)年(\d+)月/.exec(q('游戏界面_日期显示').textContent);
      return (Number(m[1]) - 1662) * 12 + Number(m[2]) - 1;
    };
    const layersOpen = () =>
      [...document.querySelectorAll('#app > .screen:not([hidden]), .canvas > .dialog')]
        .map((el) => el.dataset.node)
        .join(' ');
    const start = monthOf();
    window.__setWarp(20);
    app.style.display = 'none';
    let presses = 0;
    let stalled = '';
    const t = performance.now();
    while (monthOf() - start < 720) {
      if (!putAway()) break;
      q('快进_直到').click();
      ++presses;
      // Waits until the run has stopped (its report or what stopped it is up). A press that moves no
      // month for ten seconds of real time was refused by something left open: the run ends there.
      const pressedAt = monthOf();
      const since = Date.now();
      await new Promise((resolve) => {
        const check = () => {
          const busy = q('快进报告界面').hidden && q('逝世界面').hidden && q('礼包兑换界面').hidden && q('广告推送界面').hidden;
          if (busy && monthOf() === pressedAt && Date.now() - since > 10_000) {
            stalled = layersOpen();
            return resolve();
          }
          if (busy && monthOf() - start < 720) return requestAnimationFrame(check);
          resolve();
        };
        requestAnimationFrame(check);
      });
      if (stalled) break;
    }
    app.style.display = '';
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    return {
      months: monthOf() - start,
      presses,
      stalled,
      died: !q('逝世界面').hidden,
      pageMs: (performance.now() - t) / 20,
    };
  }, putAway.toString());
  const wallMs = Date.now() - t0;
  const endDate = await page.locator('[data-node="游戏界面_日期显示"]').textContent();
  await context.close();
  return { ...out, wallMs, startDate, endDate };
}

const browser = await chromium.launch({ executablePath: chromiumOnPath(), args: chromiumArgs });
const server = await startServer({ root: site, gzip: true });
try {
  console.log(`锦年旧梦录 fast-forward benchmark — Chromium ${browser.version()}, 390×844 @3x, loopback\n`);
  const years = [];
  for (let i = 0; i < 3; ++i) years.push(await oneYear(browser, server.url));
  for (const y of years) console.log(`快进一年: tap to the 12th month painted ${y.ms.toFixed(0)} ms, ${y.months} months drawn`);
  const run = await longRun(browser, server.url);
  console.log(
    `long run, rendering turned down: ${run.months} months (${run.startDate.trim()} → ${run.endDate.trim()}) in ` +
      `${(run.wallMs / 1000).toFixed(1)} s wall, ${(run.wallMs / Math.max(run.months, 1)).toFixed(1)} ms a month, ` +
      `${run.presses} presses${run.died ? ', ended by the character\'s death' : ''}` +
      (run.stalled ? `, stopped short: a press was refused with ${run.stalled} open` : ''),
  );
} finally {
  await server.close();
  await browser.close();
}
