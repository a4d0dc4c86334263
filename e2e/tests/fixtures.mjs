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

export async function screenshot(page, name) {
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: path.join(shots, `${name}.png`), animations: 'disabled' });
}
