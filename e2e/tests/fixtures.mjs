// What every browser test shares: the game's nodes found by their names, a new life in a few lines,
// screenshots for people to look at, and four guards — the page never reaches past the test server,
// a test fails on any script error or browser pop-up (alert) the page raises and on anything the
// server's Content-Security-Policy refuses, and every screen a test opens is checked with axe-core
// for serious or critical accessibility faults.
import { rewritePlayer } from '../save-patch.mjs';
import { test as base, expect } from '@playwright/test';
import { appendFileSync, mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const shots = path.resolve(here, '../../build/screenshots');

// axe-core is put into the page by the tests alone; the game never ships it.
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const audits = new WeakMap(); // page -> { seen: layers already checked, faults: what axe found }

// What the player has in front of them: the screens shown, the prompts open and which of them takes
// input, and the parts of the top screen that are shown. Each new arrangement is checked once.
function layersOnScreen() {
  const app = document.getElementById('app');
  if (!app || app.hidden) return '';
  const layers = [...app.querySelectorAll(':scope > .screen:not([hidden]), .canvas > .dialog')];
  const top = layers.filter((el) => !el.inert).pop();
  const parts = top ? [...top.querySelectorAll('.panel:not([hidden])')].map((el) => el.dataset.node) : [];
  return layers.map((el) => el.dataset.node + (el === top ? '*' : '')).join(' ') + ' | ' + parts.join(' ');
}

async function auditPage(page) {
  const audit = audits.get(page);
  // axe waits on the page's timers, which stand still while a test holds the clock.
  if (!audit || audit.clockHeld || page.isClosed()) return;
  let layers;
  try {
    layers = await page.evaluate(layersOnScreen);
  } catch {
    return; // the page is on its way somewhere else
  }
  if (!layers || audit.seen.has(layers)) return;
  audit.seen.add(layers);
  // A press that opens another page (重新载入, say) leaves nothing to judge: the next page is judged.
  const navigated = (e) => {
    if (!/Execution context was destroyed/.test(String(e))) throw e;
    audit.seen.delete(layers);
    return null;
  };
  // Put in as the tools put a script in, which the page's policy (no eval) leaves alone.
  const hasAxe = await page.evaluate(() => !!window.axe).catch(navigated);
  if (hasAxe === null) return;
  if (!hasAxe && (await page.evaluate(axeSource + '\n;0').catch(navigated)) === null) return;
  const faults = await page.evaluate(async () => {
    // Sheets rise and prompts pop in: judge the colours once they stand still.
    const still = Promise.all(document.getAnimations().map((a) => a.finished.catch(() => {})));
    await Promise.race([still, new Promise((r) => setTimeout(r, 1000))]);
    // A notice still fading in or out (one that came after the wait above) is caught between colours:
    // it is judged once it stands still, in a later audit.
    for (const a of document.getAnimations()) {
      const el = a.playState === 'running' && a.effect && a.effect.target;
      if (el && el.closest && el.closest('.toast')) el.closest('.toast').setAttribute('data-audit-moving', '');
    }
    const context = { exclude: [['.toast.leaving'], ['[data-audit-moving]']] };
    const result = await window.axe.run(context, { resultTypes: ['violations', 'incomplete'] });
    for (const el of document.querySelectorAll('[data-audit-moving]')) el.removeAttribute('data-audit-moving');
    const faults = result.violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => ({
        rule: v.id,
        impact: v.impact,
        help: v.help,
        nodes: v.nodes.slice(0, 4).map((n) => n.target.join(' ') + ' — ' + n.failureSummary.replace(/\s+/g, ' ')),
      }));

    // axe leaves text on a gradient undecided. Judge it against every opaque colour of the
    // gradients behind it, down to the first layer that covers what lies below: the worst one counts.
    const rgba = (text) => {
      const [r, g, b, a = 1] = text.slice(text.indexOf('(') + 1, -1).split(/[\s,/]+/).filter(Boolean).map(Number);
      return { r, g, b, a };
    };
    const luminance = ({ r, g, b }) => {
      const lin = (v) => ((v /= 255) <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
      return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
    };
    const contrast = (x, y) => {
      const [hi, lo] = [luminance(x), luminance(y)].sort((p, q) => q - p);
      return (hi + 0.05) / (lo + 0.05);
    };
    // Translucent layers (a notice's dark glass) are laid over what is found beneath them.
    const over = (top, below) => ({
      r: top.r * top.a + below.r * (1 - top.a),
      g: top.g * top.a + below.g * (1 - top.a),
      b: top.b * top.a + below.b * (1 - top.a),
      a: 1,
    });
    const grounds = (el) => {
      const glass = [];
      let found = [{ r: 255, g: 255, b: 255, a: 1 }];
      for (let e = el; e; e = e.parentElement) {
        const style = getComputedStyle(e);
        const opaque = [...style.backgroundImage.matchAll(/linear-gradient\(((?:[^()]|\([^()]*\))*)\)/g)]
          .map((gradient) => [...gradient[1].matchAll(/rgba?\([^()]*\)/g)].map((m) => rgba(m[0])))
          .find((stops) => stops.length && stops.every((c) => c.a === 1));
        const colour = rgba(style.backgroundColor);
        if (opaque || colour.a === 1) {
          found = opaque || [colour];
          break;
        }
        if (colour.a > 0) glass.push(colour);
      }
      for (const layer of glass.reverse()) found = found.map((c) => over(layer, c));
      return found;
    };
    const undecided = result.incomplete.find((v) => v.id === 'color-contrast');
    for (const n of undecided ? undecided.nodes : []) {
      const data = n.any[0] && n.any[0].data;
      if (!data || !['bgGradient', 'bgImage'].includes(data.messageKey)) continue;
      const el = document.querySelector(n.target[0]);
      if (!el) continue;
      const ink = rgba(getComputedStyle(el).color);
      const worst = Math.min(...grounds(el).map((c) => contrast(ink, c)));
      const needed = parseFloat(data.expectedContrastRatio);
      if (worst < needed) {
        faults.push({
          rule: 'color-contrast',
          impact: 'serious',
          help: 'Text on a gradient must have enough contrast against every part of it',
          nodes: [n.target.join(' ') + ` — ${worst.toFixed(2)}:1, needs ${needed}:1`],
        });
      }
    }
    return faults;
  }).catch(navigated);
  if (!faults) return;
  for (const f of faults) audit.faults.push({ layers, ...f });
}

// Every test ends by replaying what it played on the page's own replayer: the life in play and the
// replay kept with each slot must give back the very slot files the page holds, or the test fails.
// JN_REPLAY_STRICT=0 only reports a life that does not reproduce, with the test's name, in
// build/e2e-results/replay-check.txt and on the console (to survey many at once).
const replayMustReproduce = process.env.JN_REPLAY_STRICT !== '0';

// What the page's replayer says of the lives on the page: '' when each gives back its slot file,
// else what differs; undefined when no game runs there.
export async function replayCheck(page) {
  if (page.isClosed()) return undefined;
  return page
    .evaluate(() => {
      const ask = new CustomEvent('jn-replay-check', { detail: {} });
      document.dispatchEvent(ask);
      return ask.detail['result'];
    })
    .catch(() => undefined);
}

async function checkReplays(page, testInfo) {
  const said = await replayCheck(page);
  // Nothing to say (no game on the page), or every life reproduced.
  if (typeof said !== 'string' || said === '') return;
  const title = testInfo.titlePath.slice(1).join(' › ');
  if (replayMustReproduce) expect(said, 'lives whose replay does not give back their slot files').toBe('');
  console.warn(`replay check: ${title}: ${said}`);
  mkdirSync(testInfo.project.outputDir, { recursive: true });
  appendFileSync(path.join(testInfo.project.outputDir, 'replay-check.txt'), `${title}: ${said}\n`);
}

// Checks after every press, tap and key the tests make, so each screen is judged as it is opened.
function auditAfter(target, method, pageOf) {
  const original = target[method];
  if (original.__audited) return;
  const wrapped = async function (...args) {
    const result = await original.apply(this, args);
    await auditPage(pageOf(this));
    return result;
  };
  wrapped.__audited = true;
  target[method] = wrapped;
}

export const test = base.extend({
  context: async ({ context, baseURL }, use) => {
    const origin = new URL(baseURL).origin;
    // Links the game opens (the player groups) are answered here, never fetched.
    await context.route(
      (url) => url.origin !== origin,
      (route) => route.fulfill({ status: 200, contentType: 'text/html', body: '<!doctype html><title>link</title>' }),
    );
    // The page runs under the policy the server sends; whatever it refuses is a fault of the page.
    const refused = [];
    await context.exposeBinding('jnPolicyRefused', (_source, what) => refused.push(what));
    await context.addInitScript(() =>
      addEventListener('securitypolicyviolation', (e) =>
        window.jnPolicyRefused(`${e.effectiveDirective}: ${e.blockedURI || 'inline'} (${e.sourceFile || location.href}:${e.lineNumber})`),
      ),
    );
    await use(context);
    expect(refused, 'what the Content-Security-Policy refused').toEqual([]);
  },
  page: async ({ page }, use, testInfo) => {
    const problems = [];
    page.on('pageerror', (e) => problems.push(String(e)));
    page.on('dialog', (d) => {
      problems.push('browser dialog: ' + d.message());
      d.dismiss().catch(() => {});
    });
    const audit = { seen: new Set(), faults: [], clockHeld: false };
    audits.set(page, audit);
    const { pauseAt, resume } = page.clock;
    page.clock.pauseAt = (...args) => ((audit.clockHeld = true), pauseAt.apply(page.clock, args));
    page.clock.resume = (...args) => ((audit.clockHeld = false), resume.apply(page.clock, args));
    const locator = Object.getPrototypeOf(page.locator('body'));
    for (const method of ['click', 'tap', 'press', 'selectOption', 'check']) auditAfter(locator, method, (l) => l.page());
    for (const method of ['press', 'type']) auditAfter(page.keyboard, method, () => page);
    await use(page);
    await auditPage(page);
    await checkReplays(page, testInfo);
    expect(problems, 'script errors or pop-ups in the page').toEqual([]);
    expect(audit.faults, 'serious or critical accessibility faults (axe-core)').toEqual([]);
  },
});
export { expect };

// The version the build stamps into the game, from the project file.
export const appVersion = /project\(\S+\s+VERSION\s+([^\s)]+)/.exec(
  readFileSync(path.resolve(here, '../../CMakeLists.txt'), 'utf8'),
)[1];

export const node = (scope, name) => scope.locator(`[data-node="${name}"]`);
export const toasts = (page) => page.locator('.toast[data-node="弹出提示预制体"]');
export const prompt = (page) => page.locator('.dialog[data-node="提示对话框"]');

// Exactly the text the model gave a node (markup turned into elements, spaces kept).
export async function expectText(locator, text) {
  await expect(locator).toHaveJSProperty('textContent', text);
}

export async function openGame(page, query = '?seed=20240601') {
  await page.goto('/' + query);
  await expect(node(page, '开始界面')).toBeVisible();
}

export async function openCreation(page, query) {
  await openGame(page, query);
  await node(node(page, '开始界面'), '控制角色创建界面显示').click();
  await expect(node(page, '角色创建界面')).toBeVisible();
}

// Fills the creation screen; 0 leaves a drop-down on its placeholder.
export async function fillCreation(page, { surname = '赵', name = '云', background = 1, birthplace = 10 } = {}) {
  const screen = node(page, '角色创建界面');
  await node(screen, '角色创建_姓氏输入框').fill(surname);
  await node(screen, '角色创建_名称输入框').fill(name);
  await node(screen, '角色创建_家境选择框').selectOption({ index: background });
  await node(screen, '角色创建_出生地选择框').selectOption({ index: birthplace });
}

// A seed other than the usual one (`query`, '?seed=N') replays a life that needs particular draws.
export async function startLife(page, choices, query) {
  await openCreation(page, query);
  await fillCreation(page, choices);
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  await expect(node(page, '游戏主界面')).toBeVisible();
  await expect(node(page, '角色创建界面')).toBeHidden();
  await closeSaveSlots(page);
}

// A new life saved in a slot from the sheet that opens after creation.
export async function newLifeInSlot(page, slot, who = {}) {
  await openCreation(page);
  await fillCreation(page, who);
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  const slots = node(page, '存档界面');
  await expect(slots).toBeVisible();
  await node(slots, `保存手动存档_${slot}`).click();
  await expect(slots).toBeHidden();
}

// The load screen, opened from the start screen of a fresh page.
export async function openLoadScreen(page) {
  await openGame(page);
  await node(node(page, '开始界面'), '控制读档界面显示').click();
  const load = node(page, '读档界面');
  await expect(load).toBeVisible();
  return load;
}

// A new game opens the save-slot sheet over the main screen; these tests play without saving.
export async function closeSaveSlots(page) {
  const slots = node(page, '存档界面');
  if ((await slots.count()) && (await slots.isVisible())) {
    await node(slots, '控制存档界面显示').click();
    await expect(slots).toBeHidden();
  }
}

// The game takes a second press of 完成回合 within 300 ms for the same tap bouncing, so a test that
// means another month leaves the gap a finger would: on the page's fake clock when a test installed
// one (instantly), else in real time.
const lastFinish = new WeakMap();
export async function pressFinishTurn(page, how = 'click') {
  const { now, fake } = await page.evaluate(() => ({ now: performance.now(), fake: Date.isFake === true }));
  const last = lastFinish.get(page);
  const gap = last === undefined || now < last ? Infinity : now - last;
  if (gap < 320) {
    if (fake) await page.clock.runFor(Math.ceil(320 - gap));
    else await page.waitForTimeout(Math.ceil(320 - gap));
  }
  await node(page, '完成回合')[how]();
  lastFinish.set(page, await page.evaluate(() => performance.now()));
}

// Finishes one turn and puts away what a new month may bring up over the main screen: the gift-code
// dialog after the first turn, the bonus offer every fifth May, the year's report each first month.
export async function finishTurn(page, how = 'click') {
  const date = node(page, '游戏界面_日期显示');
  const before = await date.textContent();
  await pressFinishTurn(page, how);
  await expect(date).not.toHaveText(before);
  const gift = node(page, '礼包兑换界面');
  if (await gift.isVisible()) await node(gift, '控制礼包兑换界面显示').click();
  if (await node(page, '广告推送界面').isVisible()) await declineBonusOffer(page);
  // Each first month brings the report of the year past; a prompt opened in the same month comes
  // first, and the report is put away once it is answered.
  if (!(await systemPrompt(page).count())) await putAwayReport(page);
}

const systemPrompt = (page) => page.locator('.dialog[data-node="系统提示框"]');

export async function putAwayReport(page) {
  const report = node(page, '快进报告界面');
  if (await report.isVisible()) await node(report, '控制快进报告界面显示').click();
}

// The fifth month of 1662 brings the first bonus offer over the main screen.
export async function declineBonusOffer(page) {
  const offer = node(page, '广告推送界面');
  await expect(offer).toBeVisible();
  await node(offer, '广告推送_放弃领取').click();
  await node(prompt(page), '确定').click();
  await expect(offer).toBeHidden();
}

// Plays month after month until the character dies of wear and illness; the seed makes it the same
// life every run.
export async function liveUntilDeath(page) {
  const death = node(page, '逝世界面');
  for (let i = 0; i < 400; ++i) {
    if (await death.isVisible()) {
      // Death brings an advertisement over the death screen.
      const card = page.locator('.dialog[data-node="赞助界面"]');
      await node(card, '关闭').click();
      await expect(card).toHaveCount(0);
      return death;
    }
    await finishTurn(page);
  }
  throw new Error('the character outlived 400 months');
}

export async function screenshot(page, name) {
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: path.join(shots, `${name}.png`), animations: 'disabled' });
}

// Waits until the page has copied its saves out to IndexedDB.
export async function saved(page) {
  await expect(page.locator('html')).toHaveAttribute('data-storage', 'saved');
}

export async function loadSlot(page, slot) {
  await node(node(page, '开始界面'), '控制读档界面显示').click();
  await node(node(page, '读档界面'), `读取存档_${slot}`).click();
  await expect(node(page, '游戏主界面')).toBeVisible();
}

// A new life starts without silver and with 2000 copper, and land, houses and trading houses cost
// silver, a wedding 10000 copper. This gives the game saved in a slot the money a player would have put
// by: the page is left, the slot file in IndexedDB gets its player's copper and silver rewritten (two
// 64-bit values, the fresh game's 2000 copper and no silver, followed by no gold and 1200 catties of
// grain), and the game is opened again. Either amount may be left out to keep the fresh game's; the
// grain (1200 catties) can be rewritten the same way, and `post` and `merit` put the character in that
// office with those performance points (see save-patch.mjs).
export async function giveMoney(page, slot, { copper = 2000, silver = 0, grain = 1200, post, merit }, query = '?seed=20240601') {
  await saved(page);
  await page.goto('/manifest.webmanifest');
  await rewritePlayer(page, `/jn-data/Config/save_${slot}`, { copper, silver, grain, post, merit });
  await forgetReplay(page, slot);
  await page.goto('/' + query);
  await expect(node(page, '开始界面')).toBeVisible();
}

// A save a test rewrote is no longer the one its replay and its set file were written with: both go,
// so the load begins the life's replay there, as it does for a save from before replays were kept.
// The page must be on the game's site but not running the game.
export async function forgetReplay(page, slot) {
  await page.evaluate(async (slot) => {
    const ask = (r) => new Promise((ok, fail) => ((r.onsuccess = () => ok(r.result)), (r.onerror = () => fail(r.error))));
    const db = await ask(indexedDB.open('/jn-data'));
    const store = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
    for (const name of [`replay_${slot}`, `set_${slot}`]) await ask(store.delete(`/jn-data/Config/${name}`));
    db.close();
  }, slot);
}

export async function giveSilver(page, slot, taels, query = '?seed=20240601') {
  await giveMoney(page, slot, { silver: taels }, query);
}

// An ordinary new life saved in slot 1, then given money and loaded again.
export async function startLifeWithMoney(page, money, query = '?seed=20240601') {
  await openGame(page, query);
  await node(node(page, '开始界面'), '控制角色创建界面显示').click();
  await fillCreation(page);
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  await node(node(page, '存档界面'), '保存手动存档_1').click();
  await giveMoney(page, 1, money, query);
  await loadSlot(page, 1);
  if (money.copper !== undefined) await expectText(node(page, '游戏界面_铜钱显示'), `铜钱:${money.copper}文`);
  if (money.silver !== undefined) await expectText(node(page, '游戏界面_白银显示'), `白银:${money.silver}两`);
}

export async function startLifeWithSilver(page, taels, query = '?seed=20240601') {
  await startLifeWithMoney(page, { silver: taels }, query);
}
