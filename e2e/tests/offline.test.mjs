import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { appVersion, expect, expectText, node, test } from './fixtures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const guide = readFileSync(path.resolve(here, '../../src/core/guide.txt'), 'utf8');

// Every file of the built site the page can ask for: not the worker itself, nor the compressed copies
// and source maps (the same files over the wire, and the browser's tools' own); the page is '/'.
const site = path.resolve(here, '../../build/web/site');
const siteFiles = readdirSync(site, { recursive: true })
  .filter((f) => statSync(path.join(site, f)).isFile() && !/\.(gz|map)$/.test(f) && f !== 'sw.js')
  .map((f) => (f === 'index.html' ? '/' : '/' + f.split(path.sep).join('/')))
  .sort();

test.use({ serviceWorkers: 'allow' });

test('after one visit the game starts without a network, installable with its manifest', async ({ page, context }) => {
  await page.goto('/');
  await expect(node(page, '开始界面')).toBeVisible();
  const cached = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const cache = await caches.open((await caches.keys()).find((k) => k.startsWith('jinnian-')));
    return (await cache.keys()).map((r) => new URL(r.url).pathname);
  });
  // All of it, the home-screen icons and what the page fetches late (the chart, the guide) included.
  expect(cached.sort()).toEqual(siteFiles);
  expect(siteFiles).toEqual(expect.arrayContaining(['/early.js', '/icon-192.png', '/icon-512.png', '/chronicle.js']));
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
