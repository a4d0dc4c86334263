// The guide's long text is a file of the site that the page fetches once, after the first tap or when
// the guide first opens; the native game builds the same file in (its unit tests hold it to the source).
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { expect, node, openGame, prompt, screenshot, test } from './fixtures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const source = readFileSync(path.resolve(here, '../../src/core/guide.txt'));
const more = readFileSync(path.resolve(here, '../../src/core/guide-more.txt'));
const waitingText = '攻略正在载入，请稍候……';
const failedText = '攻略暂时未能载入，请连上网络后重新打开攻略。';

// The label's drawing turned back into the game's markup: equal to the file only if every character,
// colour and line break of it is on the page.
const drawn = (label) =>
  label.evaluate((el) => {
    const markup = (n) =>
      n.nodeType === Node.TEXT_NODE
        ? n.data
        : n.nodeName === 'BR'
          ? '\r\n'
          : n.nodeName === 'SPAN'
            ? `<color=${n.className.replace('c-', '')}>${[...n.childNodes].map(markup).join('')}</color>`
            : `[${n.nodeName}]`;
    return [...el.childNodes].map(markup).join('');
  });

// Holds the page's fetches of guide.txt until release() (each then answered by `reply`), counting them.
async function holdGuide(page, reply = (route) => route.continue()) {
  const held = { count: 0 };
  let release;
  const released = new Promise((r) => (release = r));
  held.release = release;
  await page.route('**/guide.txt', async (route) => {
    held.count += 1;
    await released;
    await reply(route, held.count);
  });
  return held;
}

const openGuide = async (page) => {
  await node(node(page, '开始界面'), '控制攻略界面显示').click();
  await expect(node(page, '攻略界面')).toBeVisible();
  return node(node(page, '攻略界面'), '攻略界面_内容显示');
};
const closeGuide = (page) => node(node(page, '攻略界面'), '控制攻略界面显示').click();

test('the guide shows the whole text of the site file, the source the native game builds in', async ({ page }) => {
  const site = await page.request.get('guide.txt');
  expect(site.ok()).toBe(true);
  expect(Buffer.compare(await site.body(), source)).toBe(0);

  const fetched = [];
  page.on('request', (r) => r.url().endsWith('/guide.txt') && fetched.push(r.url()));
  await openGame(page);
  const text = await openGuide(page);
  await expect.poll(() => drawn(text)).toBe(source.toString('utf8'));
  await screenshot(page, 'guide');
  await page.locator('[data-node="攻略界面_内容区"]').evaluate((el) => (el.scrollTop = el.scrollHeight));
  await screenshot(page, 'guide-end');
  await closeGuide(page);
  await openGuide(page);
  expect(fetched).toHaveLength(1);
});

test('the guide has a second page on what the game adds, from its own site file, and back', async ({ page }) => {
  const site = await page.request.get('guide-more.txt');
  expect(site.ok()).toBe(true);
  expect(Buffer.compare(await site.body(), more)).toBe(0);

  await openGame(page);
  const text = await openGuide(page);
  await expect.poll(() => drawn(text)).toBe(source.toString('utf8'));
  const sheet = node(page, '攻略界面');
  await node(sheet, '显示攻略篇_2').click();
  await expect.poll(() => drawn(text)).toBe(more.toString('utf8'));
  await expect(node(sheet, '显示攻略篇_1')).toBeVisible();
  await expect(node(sheet, '显示攻略篇_2')).toBeHidden();
  const area = page.locator('[data-node="攻略界面_内容区"]');
  expect(await area.evaluate((el) => el.scrollTop)).toBe(0);
  await screenshot(page, 'guide-more');
  await area.evaluate((el) => (el.scrollTop = el.scrollHeight));
  await screenshot(page, 'guide-more-end');
  await node(sheet, '显示攻略篇_1').click();
  await expect.poll(() => drawn(text)).toBe(source.toString('utf8'));
  await expect.poll(() => area.evaluate((el) => el.scrollTop)).toBe(0);
  // Each opening starts at the first page.
  await node(sheet, '显示攻略篇_2').click();
  await closeGuide(page);
  await openGuide(page);
  await expect.poll(() => drawn(text)).toBe(source.toString('utf8'));
});

test('a guide opened before its text has come says so, then shows the text when it comes', async ({ page }) => {
  const held = await holdGuide(page);
  await openGame(page);
  const text = await openGuide(page);
  await expect(text).toHaveText(waitingText);
  await screenshot(page, 'guide-waiting');
  held.release();
  await expect.poll(() => drawn(text)).toBe(source.toString('utf8'));
  expect(held.count).toBe(1); // the idle fetch after the first tap and the guide's own ask are one
});

test('a guide that could not be fetched says so, and opening it again tries again', async ({ page }) => {
  const held = await holdGuide(page, (route, n) => (n === 1 ? route.abort('internetdisconnected') : route.continue()));
  held.release();
  await openGame(page);
  const text = await openGuide(page);
  await expect(text).toHaveText(failedText);
  await screenshot(page, 'guide-failed');
  await closeGuide(page);
  await openGuide(page);
  await expect.poll(() => drawn(text)).toBe(source.toString('utf8'));
  expect(held.count).toBe(2);
});

test('bytes that are not UTF-8 are refused like a failed fetch', async ({ page }) => {
  const held = await holdGuide(page, (route) =>
    route.fulfill({ status: 200, contentType: 'text/plain', body: Buffer.from([0x3c, 0xe5, 0x9b, 0xff, 0x0d, 0x0a]) }),
  );
  held.release();
  await openGame(page);
  await expect(await openGuide(page)).toHaveText(failedText);
});

test('a game that ends while its guide is on its way leaves nothing behind, and the next game gets the text', async ({ page }) => {
  const held = await holdGuide(page);
  const arrived = page.waitForResponse('**/guide.txt');
  await openGame(page);
  await expect(await openGuide(page)).toHaveText(waitingText);
  await closeGuide(page);
  await node(node(page, '开始界面'), '退出游戏').click();
  await node(prompt(page), '确定').click();
  await expect(page.locator('#ended')).toBeVisible();
  held.release();
  await arrived;
  await page.locator('#restart').click();
  const text = await openGuide(page);
  await expect.poll(() => drawn(text)).toBe(source.toString('utf8'));
  expect(held.count).toBe(1);
});
