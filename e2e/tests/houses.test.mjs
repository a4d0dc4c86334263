import { expect, expectText, fillCreation, node, openCreation, prompt, screenshot, test, toasts } from './fixtures.mjs';

// Waits until the page has copied its saves out to IndexedDB.
async function saved(page) {
  await expect(page.locator('html')).toHaveAttribute('data-storage', 'saved');
}

// A new life starts without silver, and houses cost silver. This gives the game saved in a slot the
// silver a player would have put by: the page is left, the slot file in IndexedDB gets its player's
// silver (the 64-bit value right after the fresh game's 2000 copper, followed by no gold and 1200
// catties of grain) rewritten, and the game is opened again.
async function giveSilver(page, slot, taels) {
  await page.goto('/manifest.webmanifest');
  await page.evaluate(
    async ({ key, taels }) => {
      const ask = (r) => new Promise((ok, fail) => ((r.onsuccess = () => ok(r.result)), (r.onerror = () => fail(r.error))));
      const db = await ask(indexedDB.open('/jn-data'));
      const entry = await ask(db.transaction('FILE_DATA').objectStore('FILE_DATA').get(key));
      // The game's file system hands its files over as signed bytes; read them unsigned.
      const bytes = new Uint8Array(entry.contents.buffer, entry.contents.byteOffset, entry.contents.byteLength);
      const le64 = (n) => Array.from({ length: 8 }, (_, i) => Number((BigInt(n) >> BigInt(8 * i)) & 0xffn));
      const pattern = [...le64(2000), ...le64(0), ...le64(0), ...le64(1200)];
      const found = [];
      for (let i = 0; i + pattern.length <= bytes.length; ++i) {
        if (pattern.every((b, k) => bytes[i + k] === b)) found.push(i);
      }
      if (found.length !== 1) throw new Error(`the player's money found ${found.length} times in ${key}`);
      new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength).setBigInt64(found[0] + 8, BigInt(taels), true);
      // The timestamp stays, so the game's own copy never counts as newer than this one.
      await ask(db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA').put(entry, key));
      db.close();
    },
    { key: `/jn-data/Config/save_${slot}`, taels },
  );
  await page.goto('/?seed=20240601');
  await expect(node(page, '开始界面')).toBeVisible();
}

async function loadSlot(page, slot) {
  await node(node(page, '开始界面'), '控制读档界面显示').click();
  await node(node(page, '读档界面'), `读取存档_${slot}`).click();
  await expect(node(page, '游戏主界面')).toBeVisible();
}

test('a house bought in 山东 shows in the houses list, by the place filter and after a reload', async ({ page }) => {
  await openCreation(page);
  await fillCreation(page, { birthplace: 10 });
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  await node(node(page, '存档界面'), '保存手动存档_1').click();
  await saved(page);
  await giveSilver(page, 1, 100);
  await loadSlot(page, 1);
  await expectText(node(page, '游戏界面_白银显示'), '白银:100两');

  // The new game's house: id 1 at the birthplace, the main residence.
  await node(node(page, '游戏界面_功能区'), '控制房产界面显示').click();
  const sheet = node(page, '房产界面');
  await expect(sheet).toBeVisible();
  await expectText(node(sheet, '房产界面_主要房产序号显示'), '主要房产序号1');
  const rows = sheet.locator('.row[data-node="房产信息条预制体"]');
  const labels = ['房产信息条_序号', '房产信息条_所在地', '房产信息条_等级', '房产信息条_状态'];
  const rowTexts = (row) => Promise.all(labels.map((l) => node(row, l).textContent()));
  await expect(rows).toHaveCount(1);
  expect(await rowTexts(rows.nth(0))).toEqual(['1', '江苏', '简陋房屋', '未出租']);

  await node(sheet, '控制房产购买界面显示').click();
  const purchase = node(page, '房产购买界面');
  await expect(purchase).toBeVisible();
  await node(purchase, '房产购买_地方选择框').selectOption({ index: 2 });
  await node(purchase, '房产购买_等级选择框').selectOption({ index: 2 });
  await screenshot(page, 'house-purchase');
  await node(purchase, '房产购买_购买').click();
  await expectText(node(prompt(page), '提示_内容'), '您确定要购买此类型房产吗？请您确认房产所在地以及房产等级无误！');
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('购买完成！');
  await expectText(node(page, '游戏界面_白银显示'), '白银:50两');

  // Back on the list, the new house follows the first.
  await node(purchase, '控制房产购买界面显示').click();
  await expect(purchase).toBeHidden();
  await expect(rows).toHaveCount(2);
  expect(await rowTexts(rows.nth(1))).toEqual(['2', '山东', '普通房屋', '未出租']);
  await expect(rows.nth(1)).toHaveAttribute('data-id', '2');
  await screenshot(page, 'houses');

  const filter = node(sheet, '房产列表地方选择框');
  await filter.selectOption({ index: 2 });
  await expect(rows).toHaveCount(1);
  await expect(rows.nth(0)).toHaveAttribute('data-id', '2');
  await filter.selectOption({ index: 0 });
  await expect(rows).toHaveCount(2);

  await node(rows.nth(1), '控制房产详情界面显示').click();
  const details = node(page, '房产详情界面');
  await expect(details).toBeVisible();
  await expectText(
    node(details, '房产详情内容显示'),
    '房产序号:2房产等级:普通房屋房产所在地:山东房产容纳上限:20人房产状态:未出租房产租期:-是否为主要房产:否',
  );
  await screenshot(page, 'house-details');
  await node(details, '控制房产详情界面显示').click();
  await expect(details).toBeHidden();
  await node(sheet, '控制房产界面显示').click();
  await expect(sheet).toBeHidden();

  // Saved and reloaded, the house is still there.
  await node(node(page, '游戏界面_功能区'), '游戏中存档').click();
  await saved(page);
  await page.reload();
  await loadSlot(page, 1);
  await node(node(page, '游戏界面_功能区'), '控制房产界面显示').click();
  await expect(rows).toHaveCount(2);
  expect(await rowTexts(rows.nth(1))).toEqual(['2', '山东', '普通房屋', '未出租']);
});
