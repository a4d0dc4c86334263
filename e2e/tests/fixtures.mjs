// What every browser test shares: the game's nodes found by their names, a new life in a few lines,
// screenshots for people to look at, and two guards — the page never reaches past the test server,
// and a test fails on any script error or browser pop-up (alert) the page raises.
import { test as base, expect } from '@playwright/test';
import { mkdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const shots = path.resolve(here, '../../build/screenshots');

export const test = base.extend({
  context: async ({ context, baseURL }, use) => {
    const origin = new URL(baseURL).origin;
    // Links the game opens (the player groups) are answered here, never fetched.
    await context.route(
      (url) => url.origin !== origin,
      (route) => route.fulfill({ status: 200, contentType: 'text/html', body: '<!doctype html><title>link</title>' }),
    );
    await use(context);
  },
  page: async ({ page }, use) => {
    const problems = [];
    page.on('pageerror', (e) => problems.push(String(e)));
    page.on('dialog', (d) => {
      problems.push('browser dialog: ' + d.message());
      d.dismiss().catch(() => {});
    });
    await use(page);
    expect(problems, 'script errors or pop-ups in the page').toEqual([]);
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

// A new game opens the save-slot sheet over the main screen; these tests play without saving.
export async function closeSaveSlots(page) {
  const slots = node(page, '存档界面');
  if ((await slots.count()) && (await slots.isVisible())) {
    await node(slots, '控制存档界面显示').click();
    await expect(slots).toBeHidden();
  }
}

// Finishes one turn and puts away what a new month may bring up over the main screen: the gift-code
// dialog after the first turn, the bonus offer every fifth May.
export async function finishTurn(page, how = 'click') {
  const date = node(page, '游戏界面_日期显示');
  const before = await date.textContent();
  await node(page, '完成回合')[how]();
  await expect(date).not.toHaveText(before);
  const gift = node(page, '礼包兑换界面');
  if (await gift.isVisible()) await node(gift, '控制礼包兑换界面显示').click();
  if (await node(page, '广告推送界面').isVisible()) await declineBonusOffer(page);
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
// grain), and the game is opened again. Either amount may be left out to keep the fresh game's.
export async function giveMoney(page, slot, { copper = 2000, silver = 0 }, query = '?seed=20240601') {
  await saved(page);
  await page.goto('/manifest.webmanifest');
  await page.evaluate(
    async ({ key, copper, silver }) => {
      const ask = (r) => new Promise((ok, fail) => ((r.onsuccess = () => ok(r.result)), (r.onerror = () => fail(r.error))));
      const db = await ask(indexedDB.open('/jn-data'));
      const entry = await ask(db.transaction('FILE_DATA').objectStore('FILE_DATA').get(key));
      if (!entry) throw new Error(`no save at ${key}`);
      // The game's file system hands its files over as signed bytes; read them unsigned.
      const bytes = new Uint8Array(entry.contents.buffer, entry.contents.byteOffset, entry.contents.byteLength);
      const le64 = (n) => Array.from({ length: 8 }, (_, i) => Number((BigInt(n) >> BigInt(8 * i)) & 0xffn));
      const pattern = [...le64(2000), ...le64(0), ...le64(0), ...le64(1200)];
      const found = [];
      for (let i = 0; i + pattern.length <= bytes.length; ++i) {
        if (pattern.every((b, k) => bytes[i + k] === b)) found.push(i);
      }
      if (found.length !== 1) throw new Error(`the player's money found ${found.length} times in ${key}`);
      const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      view.setBigInt64(found[0], BigInt(copper), true);
      view.setBigInt64(found[0] + 8, BigInt(silver), true);
      // The timestamp stays, so the game's own copy never counts as newer than this one.
      await ask(db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA').put(entry, key));
      db.close();
    },
    { key: `/jn-data/Config/save_${slot}`, copper, silver },
  );
  await page.goto('/' + query);
  await expect(node(page, '开始界面')).toBeVisible();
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
