// A new build put on the server while pages of the old one are open: each old page goes on loading its
// own build's files, even once the new build has taken over from another page; every page says once
// that a new version is ready, and opens it only when the player presses 重新载入.
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../serve.mjs';
import { closeSaveSlots, expect, fillCreation, finishTurn, node, prompt, screenshot, test as base } from './fixtures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const siteA = path.resolve(here, '../../build/web/site');
const cacheB = 'jinnian-0123456789abcdef';

// Build B: the same site with another cache version, a chart module that says which build it is and
// another guide. The test has a server of its own, so it can put B in place of A under the pages' feet.
const test = base.extend({
  site: async ({}, use) => {
    const siteB = mkdtempSync(path.join(os.tmpdir(), 'jinnian-build-b-'));
    cpSync(siteA, siteB, { recursive: true });
    const sw = path.join(siteB, 'sw.js');
    const worker = readFileSync(sw, 'utf8');
    const cacheA = /jinnian-[0-9a-f]{16}/.exec(worker)[0];
    writeFileSync(sw, worker.replace(cacheA, cacheB));
    appendFileSync(path.join(siteB, 'chronicle.js'), '\nself.jnChartBuild = "B";\n');
    const guideA = readFileSync(path.join(siteA, 'guide.txt'), 'utf8');
    writeFileSync(path.join(siteB, 'guide.txt'), guideA + '\r\n新版本');
    const server = await startServer({ root: siteA });
    await use({ ...server, cacheA, guideA, siteB });
    await server.close();
    rmSync(siteB, { recursive: true, force: true });
  },
  baseURL: async ({ site }, use) => use(site.url),
});
test.use({ serviceWorkers: 'allow' });

const bar = (page) => page.locator('.update-bar');
const reload = (page) => bar(page).getByRole('button', { name: '重新载入' });
const cacheNames = (page) => page.evaluate(() => caches.keys());
const fetched = (page, file) => page.evaluate((f) => fetch(f).then((r) => r.text()), file);
const isB = async (page) => (await fetched(page, 'chronicle.js')).includes('jnChartBuild');
// The chart's module as the page loads it (once per page), and the build it came from.
const chartModule = (page) => page.evaluate(() => import('./chronicle.js').then(() => self.jnChartBuild ?? 'A'));

// A new life begun on the start screen the page shows (not opened afresh: that would be a new page).
async function lifeOfTwoMonths(page) {
  await node(node(page, '开始界面'), '控制角色创建界面显示').click();
  await fillCreation(page);
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  await expect(node(page, '游戏主界面')).toBeVisible();
  await closeSaveSlots(page);
  await finishTurn(page);
  await finishTurn(page);
}

// 年谱 from the character sheet: the chart is drawn by the chronicle's module and uPlot, both fetched
// the first time it opens. Gives the build the module came from.
async function openChart(page) {
  await node(node(page, '游戏界面_功能区'), '控制角色界面显示').click();
  await node(node(page, '角色界面'), '控制年谱界面显示').click();
  const sheet = node(page, '年谱界面');
  await expect(sheet.locator('.chron-plot canvas')).toBeVisible();
  return page.evaluate(() => self.jnChartBuild ?? 'A');
}

test('an open page keeps its own build after a new one arrives, and reloads into it when asked', async ({
  page,
  context,
  site,
}) => {
  test.setTimeout(90_000);
  // Build A, kept by its worker: a life with its chart open.
  await page.goto('/?seed=20240601');
  await lifeOfTwoMonths(page);
  await expect.poll(() => page.evaluate(() => !!navigator.serviceWorker.controller), { timeout: 15_000 }).toBe(true);
  expect(await openChart(page)).toBe('A');

  // B is put on the server. A page opened now is still of A (the new build waits); the first page,
  // shown again after a while, looks for a new build too. Both say once that it is ready.
  site.serveFrom(site.siteB);
  const other = await context.newPage();
  await other.goto('/?seed=20240601');
  await expect(node(other, '开始界面')).toBeVisible();
  await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  for (const p of [page, other]) {
    await expect(bar(p).getByRole('status')).toHaveText('新版本已准备好。', { timeout: 15_000 });
    await expect(reload(p)).toBeVisible();
    expect(await isB(p)).toBe(false);
  }
  await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  await page.waitForTimeout(500);
  await expect(bar(page)).toHaveCount(1);
  await screenshot(other, 'update-ready');

  // The first page lets B in and opens it.
  await reload(page).click();
  await expect(node(page, '开始界面')).toBeVisible();
  await expect(bar(page)).toHaveCount(0);
  expect(await isB(page)).toBe(true);
  expect(await cacheNames(page)).toEqual(expect.arrayContaining([site.cacheA, cacheB]));

  // The other page, now in B's hands, still loads the chart's module and the guide of A.
  expect(await chartModule(other)).toBe('A');
  expect(await fetched(other, 'guide.txt')).toBe(site.guideA);

  // Its button opens B too, and once no page of A is open A's files are let go.
  await reload(other).click();
  await expect(node(other, '开始界面')).toBeVisible();
  expect(await isB(other)).toBe(true);
  await expect.poll(() => cacheNames(other)).not.toContain(site.cacheA);
  await lifeOfTwoMonths(other);
  expect(await openChart(other)).toBe('B');
});
