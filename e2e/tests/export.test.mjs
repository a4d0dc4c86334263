// Moving a game to another device: a life's export carries the chronicle, the treasures, the account
// book and the stop rules with the save; 导出全部 carries every slot and the device's achievements.
import { readFileSync } from 'node:fs';
import { phone } from '../chromium.mjs';
import {
  expect,
  expectText,
  finishTurn,
  loadSlot,
  newLifeInSlot,
  node,
  openLoadScreen,
  openGame,
  prompt,
  saved,
  screenshot,
  test,
  toasts,
} from './fixtures.mjs';


// The side files' own encoding: zigzag varints, texts as a length then UTF-8.
function varint(n) {
  let u = BigInt(n) >= 0n ? BigInt(n) * 2n : -BigInt(n) * 2n - 1n;
  const out = [];
  while (u >= 0x80n) {
    out.push(Number(u & 0x7fn) | 0x80);
    u >>= 7n;
  }
  return [...out, Number(u)];
}
const text = (s) => {
  const b = [...Buffer.from(s, 'utf8')];
  return [b.length, ...b];
};
// Something earned in 康熙 year 1 (1662), month `month`, by `who` (a treasure or an achievement).
const earned = (id, who, month) => [...varint(id), ...text(who), ...text('康熙'), ...varint(1), ...varint(1662), ...varint(month)];
const treasureFile = (id, who, month) => [...Buffer.from('JNZB'), 1, 0, 1, ...earned(id, who, month)];
const profileFile = (id, who, month) => [...Buffer.from('JNCJ'), 1, 0, 1, ...earned(id, who, month), 0, 0];

// Puts a file into the page's IndexedDB beside the slot files; the game must not be running.
async function putFile(page, name, bytes) {
  await saved(page);
  await page.goto('/manifest.webmanifest');
  await page.evaluate(
    async ({ name, bytes }) => {
      const ask = (r) => new Promise((ok, fail) => ((r.onsuccess = () => ok(r.result)), (r.onerror = () => fail(r.error))));
      const db = await ask(indexedDB.open('/jn-data'));
      const store = () => db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const save = await ask(store().get('/jn-data/Config/save_1'));
      await ask(store().put({ ...save, contents: new Int8Array(new Uint8Array(bytes).buffer) }, `/jn-data/${name}`));
      db.close();
    },
    { name, bytes },
  );
}

async function importFile(page, load, download) {
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), node(load, '导入存档').click()]);
  await chooser.setFiles({ name: download.suggestedFilename(), mimeType: 'application/zip', buffer: readFileSync(await download.path()) });
}

// What a player sees of a life's side files: the family tree, the chart's marks, the treasures, the
// year's account book and the stop rules.
async function sideFilesAsSeen(page) {
  const seen = {};
  await node(node(page, '游戏界面_功能区'), '控制家族界面显示').click();
  await node(node(page, '家族界面'), '控制族谱界面显示').click();
  const tree = node(page, '族谱界面');
  await expect(tree.locator('.drawing svg')).toBeVisible();
  seen.tree = await tree.locator('.drawing svg g[data-person]').allTextContents();
  expect(seen.tree.length).toBeGreaterThan(0);
  await node(tree, '控制族谱界面显示').click();
  await node(node(page, '家族界面'), '控制家族界面显示').click();
  await node(node(page, '游戏界面_功能区'), '控制角色界面显示').click();
  await node(node(page, '角色界面'), '控制年谱界面显示').click();
  const chart = node(page, '年谱界面');
  await expect(chart.locator('.chron-plot canvas')).toBeVisible();
  await expect(chart.locator('.chron-empty')).toHaveCount(0);
  seen.marks = await chart.locator('.chron-event').allTextContents();
  // Back on the character sheet, which opens the account book.
  await node(chart, '控制年谱界面显示').click();
  await node(node(page, '角色界面'), '控制快进报告界面显示').click();
  const report = node(page, '快进报告界面');
  await expect(report).toBeVisible();
  seen.report = await node(report, '快进报告界面_内容显示').textContent();
  await node(report, '控制快进报告界面显示').click();

  await node(node(page, '游戏界面_快进区'), '控制快进设置界面显示').click();
  const rules = node(page, '快进设置界面');
  seen.newYearRule = await node(rules, '快进设置界面_新年选择框').inputValue();
  await node(rules, '控制快进设置界面显示').click();

  await node(node(page, '游戏界面_底栏'), '控制设置界面显示').click();
  await node(node(page, '设置界面'), '控制珍宝界面显示').click();
  const treasures = node(page, '珍宝界面');
  seen.treasures = await node(treasures, '珍宝信息条预制体').allTextContents();
  await node(treasures, '控制珍宝界面显示').click();
  await node(node(page, '设置界面'), '控制设置界面显示').click();
  return seen;
}

test('a life exported and imported in a fresh browser profile keeps its chronicle, treasures, book and rules', async ({ page, browser }) => {
  test.slow();
  await newLifeInSlot(page, 1, { surname: '赵', name: '远' });
  await putFile(page, 'Config/treasure_1', treasureFile(1, '赵远', 3));
  await openGame(page);
  await loadSlot(page, 1);
  // Stop rules of the player's own, and a few months for the chart and the book.
  await node(node(page, '游戏界面_快进区'), '控制快进设置界面显示').click();
  await node(node(page, '快进设置界面'), '快进设置界面_新年选择框').selectOption({ index: 0 });
  await node(node(page, '快进设置界面'), '快进设置界面_保存').click();
  for (let i = 0; i < 3; ++i) await finishTurn(page);
  await saved(page);
  const before = await sideFilesAsSeen(page);
  expect(before.treasures.join()).toContain('秀才蓝衫');
  expect(before.report).toContain('【');

  const load = await openLoadScreen(page);
  const [download] = await Promise.all([page.waitForEvent('download'), node(load, '导出存档_1').click()]);
  expect(download.suggestedFilename()).toMatch(/^锦年旧梦录-存档1-赵远-康熙.+年4月\.zip$/);
  const zip = readFileSync(await download.path());
  expect(zip.subarray(0, 4).toString('latin1')).toBe('PK\x03\x04');

  const fresh = await browser.newContext({ ...phone, baseURL: process.env.BASE_URL, serviceWorkers: 'block' });
  const other = await fresh.newPage();
  const otherLoad = await openLoadScreen(other);
  await importFile(other, otherLoad, download);
  const sheet = node(other, '导入界面');
  await expect(sheet).toBeVisible();
  await node(sheet, '导入到存档_2').click();
  await expect(toasts(other).last()).toHaveText('已导入到存档2。');
  await node(otherLoad, '读取存档_2').click();
  await expect(node(other, '游戏主界面')).toBeVisible();
  await expect(toasts(other).filter({ hasText: '已损坏' })).toHaveCount(0);
  expect(await sideFilesAsSeen(other)).toEqual(before);
  await screenshot(other, 'export-imported-life');
  await fresh.close();
});

test('导出全部 moves every slot and the achievements to a fresh browser profile', async ({ page, browser }) => {
  await newLifeInSlot(page, 1, { surname: '赵', name: '远' });
  await newLifeInSlot(page, 3, { surname: '钱', name: '礼' });
  await putFile(page, 'Config/profile', profileFile(1, '赵远', 2));

  const load = await openLoadScreen(page);
  const [download] = await Promise.all([page.waitForEvent('download'), node(load, '导出全部').click()]);
  expect(download.suggestedFilename()).toBe('锦年旧梦录-全部存档.zip');

  const fresh = await browser.newContext({ ...phone, baseURL: process.env.BASE_URL, serviceWorkers: 'block' });
  const other = await fresh.newPage();
  const otherLoad = await openLoadScreen(other);
  await importFile(other, otherLoad, download);
  const ask = prompt(other);
  await expect(ask).toContainText('全部存档文件');
  await expect(ask).toContainText('存档1：赵远');
  await expect(ask).toContainText('存档3：钱礼');
  await expect(ask).toContainText('成就：1项');
  await screenshot(other, 'export-all-import');
  await node(ask, '确定').click();
  await expect(toasts(other).last()).toHaveText('已导入全部存档。');
  await expect(node(otherLoad, '读档_存档1_内容')).toContainText('赵远');
  await expect(node(otherLoad, '读档_存档3_内容')).toContainText('钱礼');

  // It survives the page: the files reached the profile's storage.
  await saved(other);
  await openGame(other);
  await loadSlot(other, 3);
  await expect(node(other, '游戏界面_姓名显示')).toContainText('钱礼');
  await node(node(other, '游戏界面_底栏'), '控制设置界面显示').click();
  await node(node(other, '设置界面'), '控制成就界面显示').click();
  const row = node(node(other, '成就界面'), '成就信息条预制体').filter({ hasText: '童子试' });
  await expectText(node(row, '成就信息条_状态'), '已达成　康熙元年（1662年）2月　赵远');
  await fresh.close();
});
