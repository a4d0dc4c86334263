import { expect, expectText, fillCreation, node, openCreation, prompt, screenshot, test, toasts } from './fixtures.mjs';

// Waits until the page has copied its saves out to IndexedDB.
async function saved(page) {
  await expect(page.locator('html')).toHaveAttribute('data-storage', 'saved');
}

// A new player has no silver, and a trading house costs 500 taels. The test hands the saved player
// some by rewriting the slot file the page keeps in IndexedDB: in the player record the copper, silver,
// gold and grain are four 64-bit values in a row (2000, 0, 0 and 1200 for a new ordinary player).
async function giveSavedPlayerSilver(page, slot, taels) {
  await page.evaluate(
    async ({ slot, taels }) => {
      const ask = (request) =>
        new Promise((resolve, reject) => {
          request.onsuccess = () => resolve(request.result);
          request.onerror = () => reject(request.error);
        });
      const db = await ask(indexedDB.open('/jn-data'));
      const store = () => db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const key = `/jn-data/Config/save_${slot}`;
      let entry = await ask(store().get(key));
      for (let tries = 0; !entry && tries < 50; ++tries) {
        await new Promise((resolve) => setTimeout(resolve, 100));  // the page may still be copying it out
        entry = await ask(store().get(key));
      }
      if (!entry) throw new Error(`no save in slot ${slot}`);
      const bytes = new Uint8Array(entry.contents);
      const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      const money = [2000n, 0n, 0n, 1200n];
      let at = -1;
      for (let i = 0; at < 0 && i + 32 <= bytes.length; ++i) {
        if (money.every((v, k) => view.getBigInt64(i + 8 * k, true) === v)) at = i;
      }
      if (at < 0) throw new Error('the player record was not found in the save');
      view.setBigInt64(at + 8, BigInt(taels), true);
      entry.contents = bytes;
      await ask(store().put(entry, key));
      db.close();
    },
    { slot, taels },
  );
}

test('a trading house is founded for 500 taels and its screen shows the new house', async ({ page }) => {
  await openCreation(page);
  await fillCreation(page);
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  const slots = node(page, '存档界面');
  await node(slots, '保存手动存档_1').click();
  await expect(slots).toBeHidden();

  // Without a house the trading screen is the founding form; without silver founding is refused.
  const bar = node(page, '游戏界面_功能区');
  await expect(node(bar, '控制商业界面显示')).toHaveText('商号');
  await node(bar, '控制商业界面显示').click();
  const trading = node(page, '商业界面');
  await expect(trading).toBeVisible();
  await expect(node(trading, '无商业界面')).toBeVisible();
  await expect(node(trading, '有商业界面')).toBeHidden();
  await node(trading, '商号开办名称输入框').fill('锦记');
  await screenshot(page, 'trade-founding');
  await node(trading, '无商业界面_开办商号').click();
  await expect(toasts(page).last()).toHaveText('您的白银不足！');
  await node(trading, '控制商业界面显示').click();
  await expect(trading).toBeHidden();

  await saved(page);
  await giveSavedPlayerSilver(page, 1, 600);
  await page.reload();
  await node(node(page, '开始界面'), '控制读档界面显示').click();
  await node(node(page, '读档界面'), '读取存档_1').click();
  await expect(node(page, '游戏主界面')).toBeVisible();
  await expectText(node(page, '游戏界面_白银显示'), '白银:600两');

  await node(bar, '控制商业界面显示').click();
  await node(trading, '商号开办名称输入框').fill('锦记');
  await node(trading, '无商业界面_开办商号').click();
  await expectText(node(prompt(page), '提示_内容'), '您确定要花费白银500两开办商号吗？');
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('开办完成！');
  await expect(trading).toBeHidden();
  await expectText(node(page, '游戏界面_白银显示'), '白银:100两');

  // The tutorial opens once, over the main screen.
  const tutorial = page.locator('.dialog[data-node="系统提示框"]');
  await expect(node(tutorial, '系统提示_标题')).toHaveText('商号玩法介绍');
  await expect(node(tutorial, '系统提示_内容')).toContainText('9.您可随时停止经营您的商号');
  await screenshot(page, 'trade-tutorial');
  await node(tutorial, '关闭').click();
  await expect(tutorial).toHaveCount(0);

  await node(bar, '控制商业界面显示').click();
  await expect(node(trading, '有商业界面')).toBeVisible();
  await expect(node(trading, '无商业界面')).toBeHidden();
  const details = node(trading, '商号详情界面_内容显示');
  await expectText(
    details,
    '商号名称：锦记商号等级：初级商号商号雇工：0/10商号原料：100货仓成品：0货仓等级：1级货仓容量：0/20商号钱财：0文商号状态：正在运营',
  );
  await expect(details.locator('span.c-blue').first()).toHaveText('锦记');
  await screenshot(page, 'trade-house');

  // One worker, hired with the player's own copper.
  await node(trading, '控制商号事务界面显示').click();
  const affairs = node(page, '商号事务界面');
  await expect(affairs).toBeVisible();
  await node(affairs, '商号事务界面_雇佣雇工').click();
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('雇佣完成！');
  await expectText(node(affairs, '商号事务界面_内容显示'), '商号等级初级商号商号雇工1/10自动补充原材料状态未开启');
  await expectText(node(page, '游戏界面_铜钱显示'), '铜钱:1900文');
  await node(affairs, '控制商号事务界面显示').click();
  await expect(affairs).toBeHidden();
  await expect(details).toContainText('商号雇工：1/10');
  await node(trading, '控制商业界面显示').click();
  await expect(trading).toBeHidden();
});
