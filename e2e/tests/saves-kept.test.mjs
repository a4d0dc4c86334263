// Saves a player cannot lose: two tabs, backups of a damaged slot, export and import, another life
// that asks before it is overwritten, slot 0, a failing database and a reload right after a save.
import { readFileSync } from 'node:fs';
import { phone } from '../chromium.mjs';
import {
  closeSaveSlots,
  expect,
  expectText,
  fillCreation,
  finishTurn,
  newLifeInSlot,
  node,
  openCreation,
  openLoadScreen,
  prompt,
  saved,
  screenshot,
  test,
  toasts,
} from './fixtures.mjs';


// Every save file the page keeps in IndexedDB, as arrays of bytes by name.
async function storedFiles(page) {
  return page.evaluate(async () => {
    const ask = (r) => new Promise((ok, fail) => ((r.onsuccess = () => ok(r.result)), (r.onerror = () => fail(r.error))));
    const db = await ask(indexedDB.open('/jn-data'));
    const store = db.transaction('FILE_DATA').objectStore('FILE_DATA');
    const keys = await ask(store.getAllKeys());
    const values = await ask(store.getAll());
    db.close();
    const out = {};
    keys.forEach((k, i) => {
      if (values[i].contents) out[k.replace('/jn-data/', '')] = Array.from(new Uint8Array(values[i].contents));
    });
    return out;
  });
}

// Replaces a file's bytes in IndexedDB while no game runs (a broken disk, as far as the game knows).
async function putStoredFile(page, name, bytes) {
  await page.goto('/manifest.webmanifest');
  await page.evaluate(
    async ({ key, bytes }) => {
      const ask = (r) => new Promise((ok, fail) => ((r.onsuccess = () => ok(r.result)), (r.onerror = () => fail(r.error))));
      const db = await ask(indexedDB.open('/jn-data'));
      const store = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const entry = await ask(store.get(key));
      entry.contents = new Uint8Array(bytes);
      await ask(store.put(entry, key));
      db.close();
    },
    { key: `/jn-data/${name}`, bytes },
  );
}

test('two tabs keep both slots, and a third page sees both', async ({ page, context }) => {
  await newLifeInSlot(page, 1, { surname: '赵', name: '云' });
  await saved(page);

  const second = await context.newPage();
  await newLifeInSlot(second, 2, { surname: '钱', name: '礼' });
  await saved(second);

  // The first tab hears that the game goes on in the other one and stops writing.
  const sheet = page.locator('.dialog[data-node="接管界面"]');
  await expect(sheet).toContainText('另一个标签页');
  await expectText(node(page, '存档状态显示'), '已在另一页继续');
  await expect(page.locator('html')).toHaveAttribute('data-storage', 'taken');
  await finishTurn(second);
  await saved(second);

  const third = await context.newPage();
  const load = await openLoadScreen(third);
  await expectText(node(load, '读档_存档1'), '已有存档');
  await expectText(node(load, '读档_存档2'), '已有存档');
  await expect(node(load, '读档_存档1_内容')).toContainText('赵云');
  await expect(node(load, '读档_存档2_内容')).toContainText('钱礼');
  // Chromium has Web Locks, so the tab that writes holds the lock rather than only announcing itself.
  const held = await third.evaluate(async () => (await navigator.locks.query()).held.map((l) => l.name));
  expect(held).toContain('jinnian-saves');
});

test('an exported save imported in a fresh browser profile loads as the same game', async ({ page, browser }) => {
  await newLifeInSlot(page, 1, { surname: '赵', name: '远' });
  await finishTurn(page);
  await finishTurn(page);
  const date = await node(page, '游戏界面_日期显示').textContent();
  const copper = await node(page, '游戏界面_铜钱显示').textContent();
  await node(node(page, '游戏界面_功能区'), '控制家族界面显示').click();
  const family = await node(page, '家族列表父物体').textContent();
  await saved(page);

  const load = await openLoadScreen(page);
  await screenshot(page, 'load-screen-slots');
  const [download] = await Promise.all([page.waitForEvent('download'), node(load, '导出存档_1').click()]);
  expect(download.suggestedFilename()).toMatch(/^锦年旧梦录-存档1-赵远-康熙.+年3月\.zip$/);
  const exported = readFileSync(await download.path());
  const slotFile = (await storedFiles(page))['Config/save_1'];

  const fresh = await browser.newContext({ ...phone, baseURL: process.env.BASE_URL, serviceWorkers: 'block' });
  const other = await fresh.newPage();
  const otherLoad = await openLoadScreen(other);
  const [chooser] = await Promise.all([other.waitForEvent('filechooser'), node(otherLoad, '导入存档').click()]);
  await chooser.setFiles({ name: download.suggestedFilename(), mimeType: 'application/zip', buffer: exported });
  const sheet = node(other, '导入界面');
  await expect(sheet).toBeVisible();
  await expect(node(sheet, '导入界面_内容显示')).toContainText('赵远');
  await screenshot(other, 'import-sheet');
  await node(sheet, '导入到存档_3').click();
  await expect(toasts(other).last()).toHaveText('已导入到存档3。');
  await expect(node(otherLoad, '读档_存档3_内容')).toContainText('赵远');
  await node(otherLoad, '读取存档_3').click();
  await expect(node(other, '游戏主界面')).toBeVisible();
  await expectText(node(other, '游戏界面_日期显示'), date);
  await expectText(node(other, '游戏界面_铜钱显示'), copper);
  await node(node(other, '游戏界面_功能区'), '控制家族界面显示').click();
  await expect(node(other, '家族列表父物体')).toHaveText(family);
  // Byte for byte the slot file that was exported, so the life story came along too.
  await saved(other);
  expect((await storedFiles(other))['Config/save_3']).toEqual(slotFile);
  await fresh.close();
});

test('a truncated file and a file that is no save are refused and change no slot', async ({ page }) => {
  await newLifeInSlot(page, 1);
  await finishTurn(page);
  await saved(page);
  const before = await storedFiles(page);
  const save = Buffer.from(before['Config/save_1']);

  const load = await openLoadScreen(page);
  for (const [name, buffer] of [
    ['半个.sav', save.subarray(0, Math.floor(save.length / 2))],
    ['相片.sav', Buffer.from('\x89PNG\r\n\x1a\n not a save at all')],
  ]) {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), node(load, '导入存档').click()]);
    await chooser.setFiles({ name, mimeType: 'application/octet-stream', buffer });
    await expect(toasts(page).last()).toHaveText('存档已损坏，无法读取！');
    await expect(node(page, '导入界面')).toBeHidden();
  }
  expect(await storedFiles(page)).toEqual(before);
});

test('a slot damaged on disk offers its newest backup and restores it', async ({ page }) => {
  await newLifeInSlot(page, 1, { surname: '孙', name: '权' });
  await finishTurn(page); // 1662年2月, the creation save goes to the backups
  await finishTurn(page); // 1662年3月, February's save is now the file replaced last
  await saved(page);
  const damaged = (await storedFiles(page))['Config/save_1'].slice(0, 100);
  await putStoredFile(page, 'Config/save_1', damaged);

  const load = await openLoadScreen(page);
  await expect(node(load, '读档_存档1_内容')).toHaveText(/损坏/);
  await node(load, '读取存档_1').click();
  await expect(toasts(page).last()).toHaveText('存档已损坏，无法读取！');
  await expect(node(prompt(page), '提示_内容')).toHaveText(
    /^存档1无法读取，可以用它的备份恢复：孙权，康熙.+年2月，铜钱\d+文，白银0两。损坏的文件会另存，不会删除。确定恢复吗？$/,
  );
  await node(prompt(page), '确定').click();
  await expect(node(page, '游戏主界面')).toBeVisible();
  await expect(node(page, '游戏界面_日期显示')).toContainText('1662年2月');
  await saved(page);
  expect((await storedFiles(page))['Config/save_1.aside']).toEqual(damaged);

  // The backups can be opened on purpose too.
  const again = await openLoadScreen(page);
  await node(again, '控制备份界面显示_1').click();
  const sheet = node(page, '备份界面');
  await expect(sheet).toBeVisible();
  await expect(node(sheet, '备份界面_备份1')).toContainText('孙权');
  await screenshot(page, 'backup-sheet');
});

test('saving over another life asks first, saving over the same life does not', async ({ page }) => {
  await newLifeInSlot(page, 1, { surname: '赵', name: '云' });
  await saved(page);

  await openCreation(page);
  await fillCreation(page, { surname: '钱', name: '礼' });
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  const slots = node(page, '存档界面');
  await expect(node(slots, '写档_存档1_内容')).toContainText('赵云');
  await node(slots, '保存手动存档_1').click();
  await expect(node(prompt(page), '提示_内容')).toHaveText(/^存档1中是另一段人生（赵云，康熙.+年1月），确定覆盖吗？$/);
  await node(prompt(page), '取消').click();
  await expect(slots).toBeVisible();

  await node(slots, '保存手动存档_2').click();
  await expect(slots).toBeHidden();
  await finishTurn(page);
  await node(node(page, '游戏界面_功能区'), '控制存档界面显示').click();
  await node(slots, '保存手动存档_2').click(); // this life's own earlier save
  await expect(slots).toBeHidden();
  await expect(prompt(page)).toHaveCount(0);

  await node(node(page, '游戏界面_功能区'), '控制存档界面显示').click();
  await node(slots, '保存手动存档_1').click();
  await node(prompt(page), '确定').click();
  await expect(slots).toBeHidden();
  await node(node(page, '游戏界面_功能区'), '控制存档界面显示').click();
  await expect(node(slots, '写档_存档1_内容')).toContainText('钱礼');
});

test('a game that never picked a slot is on the load screen as the automatic save', async ({ page }) => {
  await openCreation(page);
  await fillCreation(page, { surname: '周', name: '瑜' });
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  await closeSaveSlots(page);
  await finishTurn(page);
  await finishTurn(page);
  await saved(page);

  const load = await openLoadScreen(page);
  const row = node(load, '读取存档_0');
  await expect(row).toBeVisible();
  await expect(row).toContainText('自动存档');
  await expect(node(load, '读档_存档0_内容')).toContainText('周瑜');
  await row.click();
  await expect(node(page, '游戏主界面')).toBeVisible();
  await expect(node(page, '游戏界面_日期显示')).toContainText('1662年3月');
});

test('a failing database write is told once and the game plays on', async ({ page }) => {
  await newLifeInSlot(page, 1);
  await saved(page);
  await expectText(node(page, '存档状态显示'), '已存档');
  await screenshot(page, 'main-save-status');

  await page.evaluate(() => (self.jnFailStorageWrites = true));
  await finishTurn(page);
  await expect(toasts(page).filter({ hasText: '存档保存失败，请检查设备存储空间！' })).toHaveCount(1);
  await expect(page.locator('html')).toHaveAttribute('data-storage', 'failed');
  await expectText(node(page, '存档状态显示'), '存档失败');

  await page.evaluate(() => (self.jnFailStorageWrites = false));
  await finishTurn(page);
  await saved(page);
  await expectText(node(page, '存档状态显示'), '已存档');
});

test('a reload right after a save keeps it', async ({ page }) => {
  await newLifeInSlot(page, 1);
  await finishTurn(page);
  const date = await node(page, '游戏界面_日期显示').textContent();
  await node(page, '游戏中存档').click();
  await page.reload();
  const load = await openLoadScreen(page);
  await node(load, '读取存档_1').click();
  await expectText(node(page, '游戏界面_日期显示'), date);
});
