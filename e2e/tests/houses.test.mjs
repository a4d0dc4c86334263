import {
  expect,
  expectText,
  fillCreation,
  giveSilver,
  loadSlot,
  node,
  openCreation,
  prompt,
  saved,
  screenshot,
  test,
  toasts,
} from './fixtures.mjs';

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
