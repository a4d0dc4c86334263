import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { appVersion, expect, expectText, node, test } from './fixtures.mjs';

const guide = readFileSync(path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../src/core/guide.txt'), 'utf8');

test.use({ serviceWorkers: 'allow' });

test('after one visit the game starts without a network, installable with its manifest', async ({ page, context }) => {
  await page.goto('/');
  await expect(node(page, '开始界面')).toBeVisible();
  const cached = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const cache = await caches.open((await caches.keys()).find((k) => k.startsWith('jinnian-')));
    return (await cache.keys()).map((r) => new URL(r.url).pathname);
  });
  expect(cached).toEqual(
    expect.arrayContaining(['/', '/game.js', '/game.wasm', '/renderer.js', '/style.css', '/icon.svg', '/guide.txt']),
  );
  // The tab's icon is linked with the offline copy, once the start screen has stood for a moment.
  await expect(page.locator('head link[rel="icon"]')).toHaveAttribute('href', 'icon.svg');

  const manifest = await (await page.request.get('manifest.webmanifest')).json();
  expect(manifest.name).toBe('锦年旧梦录');
  expect(manifest.display).toBe('standalone');
  expect(manifest.icons.map((i) => i.sizes)).toEqual(expect.arrayContaining(['192x192', '512x512']));

  await context.setOffline(true);
  await page.goto('/?seed=7');
  await expect(node(page, '开始界面')).toBeVisible();
  await expectText(node(page, '开始界面版本显示'), `版本号:${appVersion}(测试版)`);
  // The guide's text, a file of its own, was kept with the rest.
  await node(node(page, '开始界面'), '控制攻略界面显示').click();
  await expect(node(page, '攻略界面_内容显示')).toHaveJSProperty('textContent', guide.replace(/<\/?color[^>]*>|\r\n/g, ''));
  await node(node(page, '攻略界面'), '控制攻略界面显示').click();
  await node(node(page, '开始界面'), '控制角色创建界面显示').click();
  await expect(node(page, '角色创建界面')).toBeVisible();
});
