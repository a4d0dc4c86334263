// The long careless game the unit tests record natively (300 months and more, with successions, loads,
// fast-forward and journeys; tests/replay/golden/) played on the page's own replayer: the browser build
// gives the very slot file the native build ended with.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { expect, node, openGame, saved, test } from './fixtures.mjs';

const golden = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../tests/replay/golden');

// The slot file as the page's storage holds it, once stored.
async function slotFile(page, slot) {
  await saved(page);
  return page.evaluate(async (key) => {
    const ask = (r) => new Promise((ok, fail) => ((r.onsuccess = () => ok(r.result)), (r.onerror = () => fail(r.error))));
    const db = await ask(indexedDB.open('/jn-data'));
    const entry = await ask(db.transaction('FILE_DATA').objectStore('FILE_DATA').get(key));
    const bytes = new Uint8Array(entry.contents.buffer, entry.contents.byteOffset, entry.contents.byteLength);
    let s = '';
    for (const b of bytes) s += String.fromCharCode(b);
    return btoa(s);
  }, `/jn-data/Config/save_${slot}`);
}

test('the long game recorded natively replays in the browser to the same slot file', async ({ page }) => {
  test.slow();
  const replay = readFileSync(path.join(golden, 'long-game.jnreplay'));
  const end = readFileSync(path.join(golden, 'long-game-end.nrbf'));
  await openGame(page);
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), node(node(page, '开始界面'), '观看人生').click()]);
  await chooser.setFiles({ name: 'long-game.jnreplay', mimeType: 'application/octet-stream', buffer: replay });
  const viewer = node(page, '观看界面');
  await expect(viewer).toBeVisible();
  await node(viewer, '观看_末月').click();
  const progress = node(viewer, '观看界面_进度显示');
  await expect(progress).toHaveText(/^月份：第(\d+)月，共\1月$/);
  expect(Number(/共(\d+)月/.exec(await progress.textContent())[1])).toBeGreaterThanOrEqual(300);

  // Played on from its last month into slot 1: the slot holds the replayed game's file as it is.
  await node(viewer, '从此处继续').click();
  await node(node(page, '导入界面'), '导入到存档_1').click();
  await expect(node(page, '游戏主界面')).toBeVisible();
  await expect(node(page, '游戏界面_姓名显示')).toHaveText(/^姓名:/);
  expect(Buffer.from(await slotFile(page, 1), 'base64').equals(end)).toBe(true);
});
