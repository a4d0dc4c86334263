// Measures fast-forward in the system Chromium on a phone-sized screen and prints the figures:
//   - "快进一年": from the tap on 快进_12 until the twelfth month is painted (about 100 ms a month by
//     design), and how many distinct months the page drew on the way;
//   - "60 years, rendering turned down": 720 months played by 快进_直到 as an attentive but quick player
//     would, from a household given a lifetime's copper and grain, with the page clock twenty times
//     faster and the game's page out of layout; each stop is answered (the clinic, the theatre, the
//     tax office, a revival or an heir after a death, notices put away) and the run goes on. It prints
//     the wall time, the months and the time a month, the stops by reason, what the player did, and
//     the final date, character and copper.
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

// The page's clock, from which the game paces its months and its timers, can be made to run faster
// (window.__setWarp(20)), so the game's 100 ms a month fall within every animation frame. It goes on
// from where it stood, never jumping back.
function warpClock() {
  const real = performance.now.bind(performance);
  let warp = 1;
  let realAt = 0;
  let pageAt = 0;
  performance.now = () => pageAt + (real() - realAt) * warp;
  window.__setWarp = (w) => {
    pageAt = performance.now();
    realAt = real();
    warp = w;
  };
}

// Sixty years played by an attentive but quick player: 720 months by 快进_直到 with rendering turned
// down (the page clock twenty times faster, and the game's page out of layout: display: none, so the
// renderer's DOM changes are never laid out or painted), from a new life saved in slot 1 whose copper
// and grain are rewritten to a lifetime's stores (see giveLifetimeStores). The stop rules are the
// newcomer's. After each stop the player does what it asks, in the page: puts away what is open (the
// report, a notice, the gift dialog, the sponsor's offer), cures the character at the clinic (the
// illness first, then health) when health is low, sees a play when the mood is low, pays the year's tax
// at the tax office when it is still owed, and after a death revives the character by the sponsor video
// if the lifespan allows, or else hands the house to an heir. It ends at 720 months, at a death without
// an heir, or after a bounded number of stops or of presses that moved no month.
async function sixtyYears(browser, url) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  await context.addInitScript(warpClock);
  const page = await context.newPage();
  await page.goto(url + '?seed=1');
  await newLife(page, { save: true });
  await giveLifetimeStores(page, url);
  const startDate = await page.locator('[data-node="游戏界面_日期显示"]').textContent();
  const startName = await page.locator('[data-node="游戏界面_姓名显示"]').textContent();
  const t0 = Date.now();
  const out = await page.evaluate(async (putAwaySource) => {
    const putAway = new Function('return (' + putAwaySource + ')();');
    const q = (n, s = document) => s.querySelector(`[data-node="${n}"]`);
    const shown = (el) => !!el && !el.hidden && el.isConnected;
    const frame = () => new Promise((r) => requestAnimationFrame(r));
    const number = (name) => Number(/-?\d+/.exec(q(name).textContent)[0]);
    const app = document.getElementById('app');
    const monthOf = () => {
      const m = /(\d+)年(\d+)月/.exec(q('游戏界面_日期显示').textContent);
      return (Number(m[1]) - 1662) * 12 + Number(m[2]) - 1;
    };
    // Every notice the game raises, so a stop's reason is read as the player reads it.
    const notices = [];
    new MutationObserver((changes) => {
      for (const c of changes) {
        for (const n of c.addedNodes) {
          if (n.nodeType !== 1) continue;
          const toast = n.matches('.toast') ? n : n.querySelector('.toast');
          if (toast) notices.push(toast);
        }
      }
    }).observe(document.body, { subtree: true, childList: true });
    const confirm = () => {
      const prompts = document.querySelectorAll('.dialog[data-node="提示对话框"]');
      if (prompts.length) q('确定', prompts[prompts.length - 1]).click();
    };
    const pressIn = (screen, button) => q(button, q(screen)).click();
    // To a place in town and back to the main screen.
    const town = (place, fn) => {
      q('控制行动界面显示', q('游戏界面_功能区')).click();
      pressIn('行动界面', `控制${place}显示`);
      fn(q(place));
      pressIn(place, `控制${place}显示`);
      pressIn('行动界面', '控制行动界面显示');
    };
    const care = { 'health bought': 0, 'illnesses cured': 0, 'plays seen': 0, 'taxes paid': 0, revivals: 0, successions: 0 };
    // Twenty points a time, bought until the value is back to 90.
    const topUp = (scope, button, value, what) => {
      for (let i = 0; i < 5 && number(value) < 90; ++i) {
        q(button, scope).click();
        confirm();
        ++care[what];
      }
    };
    const cure = () =>
      town('医馆界面', (clinic) => {
        q('控制医馆医治疾病界面显示', clinic).click();
        const ill = q('医馆医治疾病界面');
        // Each cure holds in four cases out of five; the fee is paid again for another try.
        for (let tries = 0; tries < 6 && q('医馆医治疾病_医治', ill); ++tries) {
          q('医馆医治疾病_医治', ill).click();
          confirm();
          if (!q('医馆医治疾病_医治', ill)) ++care['illnesses cured'];
        }
        q('控制医馆医治疾病界面显示', ill).click();
        topUp(clinic, '医馆界面_恢复健康', '游戏界面_健康显示', 'health bought');
      });
    const play = () =>
      town('戏院界面', (theatre) => topUp(theatre, '戏院界面_恢复心情', '游戏界面_心情显示', 'plays seen'));
    const payTax = () =>
      town('官府界面', (office) => {
        q('官府界面_缴纳赋税', office).click();
        ++care['taxes paid'];
      });
    // The death screen comes with a sponsor card, put away first. Revival is a sponsor video watched to
    // its end; a character whose years are spent has to leave the house to an heir.
    const afterDeath = async () => {
      const ad = document.querySelector('.dialog[data-node="赞助界面"]');
      if (ad) q('关闭', ad).click();
      if (q('逝世界面_内容显示').textContent.includes('寿终')) {
        pressIn('逝世界面', '控制继承界面显示');
        const heir = q('继承界面_继承', q('继承界面'));
        if (!heir) return false;
        heir.click();
        confirm();
        ++care.successions;
        return !shown(q('逝世界面'));
      }
      q('逝世界面_复活', q('逝世界面')).click();
      confirm();
      const card = document.querySelector('.dialog[data-node="赞助界面"]');
      for (let i = 0; card && i < 600 && q('关闭', card).textContent !== '领取奖励'; ++i) await frame();
      if (card) q('关闭', card).click();
      ++care.revivals;
      return !shown(q('逝世界面'));
    };

    const start = monthOf();
    window.__setWarp(20);
    app.style.display = 'none';
    const stops = {};
    let presses = 0;
    let stalls = 0;
    let ended = '';
    let reason = '';
    while (monthOf() - start < 720 && presses < 400 && stalls < 3) {
      putAway();
      if (number('游戏界面_健康显示') < 60) cure();
      if (number('游戏界面_心情显示') < 60) play();
      if (reason.includes('赋税')) payTax();
      const pressedAt = monthOf();
      const from = notices.length;
      q('快进_直到').click();
      ++presses;
      // The run is over when it says why it stopped, or shows its report having simply run out.
      const since = Date.now();
      reason = '';
      while (!reason && Date.now() - since < 10_000) {
        await frame();
        const told = notices.slice(from).find((n) => /^快进停止：|^请先关闭/.test(n.textContent));
        if (told) reason = told.textContent.replace('快进停止：', '');
        else if (shown(q('快进报告界面'))) reason = '(ran its course)';
      }
      if (!reason || monthOf() === pressedAt) ++stalls;
      reason ||= '(no answer in 10 s)';
      stops[reason] = (stops[reason] || 0) + 1;
      if (shown(q('逝世界面')) && !(await afterDeath())) {
        ended = 'the character died without an heir';
        break;
      }
    }
    putAway();
    app.style.display = '';
    await frame();
    await frame();
    return {
      months: monthOf() - start,
      presses,
      stalls,
      stops,
      care,
      ended,
    };
  }, putAway.toString());
  const wallMs = Date.now() - t0;
  const text = (name) => page.locator(`[data-node="${name}"]`).textContent();
  const end = {
    date: await text('游戏界面_日期显示'),
    name: await text('游戏界面_姓名显示'),
    age: await text('游戏界面_年龄显示'),
    copper: await text('游戏界面_铜钱显示'),
    health: await text('游戏界面_健康显示'),
    mood: await text('游戏界面_心情显示'),
  };
  await context.close();
  return { ...out, wallMs, startDate, startName, end };
}

const browser = await chromium.launch({ executablePath: chromiumOnPath(), args: chromiumArgs });
const server = await startServer({ root: site, gzip: true });
try {
  console.log(`锦年旧梦录 fast-forward benchmark — Chromium ${browser.version()}, 390×844 @3x, loopback\n`);
  const years = [];
  for (let i = 0; i < 3; ++i) years.push(await oneYear(browser, server.url));
  for (const y of years) console.log(`快进一年: tap to the 12th month painted ${y.ms.toFixed(0)} ms, ${y.months} months drawn`);
  const run = await sixtyYears(browser, server.url);
  const stops = Object.entries(run.stops)
    .sort((x, y) => y[1] - x[1])
    .map(([why, n]) => `${n}× ${why}`)
    .join(', ');
  const care = Object.entries(run.care)
    .filter(([, n]) => n > 0)
    .map(([what, n]) => `${what} ${n}×`)
    .join(', ');
  const clean = (t) => t.replace(/\s+/g, ' ').trim();
  console.log(
    `\n60 years, rendering turned down: ${run.months} months (${clean(run.startDate)} → ${clean(run.end.date)}) in ` +
      `${(run.wallMs / 1000).toFixed(1)} s wall, ` +
      `${(run.wallMs / Math.max(run.months, 1)).toFixed(1)} ms a month, ${run.presses} presses of 快进_直到` +
      (run.ended ? `; ended early: ${run.ended}` : '') +
      (run.stalls ? `; ${run.stalls} presses moved no month` : ''),
  );
  console.log(`  stops: ${stops}`);
  console.log(`  the player's care: ${care || 'none'}`);
  console.log(
    `  final state: ${clean(run.startName)} → ${clean(run.end.name)}, ${clean(run.end.age)}, ${clean(run.end.health)}, ` +
      `${clean(run.end.mood)}, ${clean(run.end.copper)}`,
  );
} finally {
  await server.close();
  await browser.close();
}
