// A slot whose files are not one set — a side file lost, as when the browser kept only part of a
// save — offers its last whole backup instead of starting that file afresh in silence.
import { expect, fillCreation, finishTurn, node, openCreation, openGame, prompt, saved, screenshot, test, toasts } from './fixtures.mjs';

// Removes a file from IndexedDB while no game runs.
async function dropStoredFile(page, name) {
  await page.goto('/manifest.webmanifest');
  await page.evaluate(
    async (key) => {
      const ask = (r) => new Promise((ok, fail) => ((r.onsuccess = () => ok(r.result)), (r.onerror = () => fail(r.error))));
      const db = await ask(indexedDB.open('/jn-data'));
      await ask(db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA').delete(key));
      db.close();
    },
    `/jn-data/${name}`,
  );
}

// The names of the files the page keeps in IndexedDB.
async function storedNames(page) {
  return page.evaluate(async () => {
    const ask = (r) => new Promise((ok, fail) => ((r.onsuccess = () => ok(r.result)), (r.onerror = () => fail(r.error))));
    const db = await ask(indexedDB.open('/jn-data'));
    const keys = await ask(db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys());
    db.close();
    return keys.map((k) => k.replace('/jn-data/', ''));
  });
}

async function pressLoadSlot1(page) {
  await openGame(page);
  await node(node(page, '开始界面'), '控制读档界面显示').click();
  await node(node(page, '读档界面'), '读取存档_1').click();
}

test('a slot that lost a side file offers its whole backup, or loads saying which file started afresh', async ({ page }) => {
  await openCreation(page);
  await fillCreation(page, { surname: '孙', name: '权' });
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  await node(node(page, '存档界面'), '保存手动存档_1').click();
  await finishTurn(page); // 1662年2月: the creation save's set becomes the backup
  await saved(page);
  expect(await storedNames(page)).toEqual(expect.arrayContaining(['Config/chronicle_1', 'Config/set_1', 'Config/set_1.bak1']));
  await dropStoredFile(page, 'Config/chronicle_1');

  await pressLoadSlot1(page);
  const offer = /^存档1的文件不是同一次保存的（家史缺失），可以用它的备份恢复：孙权，康熙.+年1月，铜钱\d+文，白银0两。档位中现有的文件会另存，不会删除。确定恢复吗？取消则照旧读取。$/;
  await expect(node(prompt(page), '提示_内容')).toHaveText(offer);
  await expect(node(page, '游戏主界面')).toBeHidden();
  await screenshot(page, 'slot-set-offer');

  // Declined, the slot loads as it is and says which file started afresh.
  await node(prompt(page), '取消').click();
  await expect(node(page, '游戏主界面')).toBeVisible();
  await expect(node(page, '游戏界面_日期显示')).toContainText('1662年2月');
  await expect(toasts(page).filter({ hasText: '家史文件缺失，已重新记录。' })).toHaveCount(1);

  // Nothing was saved since: the next load offers the backup again, and taking it brings the whole set.
  await pressLoadSlot1(page);
  await expect(node(prompt(page), '提示_内容')).toHaveText(offer);
  await node(prompt(page), '确定').click();
  await expect(node(page, '游戏主界面')).toBeVisible();
  await expect(node(page, '游戏界面_日期显示')).toContainText('1662年1月');
  await saved(page);
  expect(await storedNames(page)).toEqual(expect.arrayContaining(['Config/chronicle_1', 'Config/save_1.aside']));

  // Whole again: a reload loads it without asking.
  await pressLoadSlot1(page);
  await expect(node(page, '游戏主界面')).toBeVisible();
  await expect(prompt(page)).toHaveCount(0);
});
