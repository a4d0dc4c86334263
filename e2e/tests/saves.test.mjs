import { expect, expectText, finishTurn, node, prompt, screenshot, test, toasts } from './fixtures.mjs';

// Waits until the page has copied its saves out to IndexedDB.
async function saved(page) {
  await expect(page.locator('html')).toHaveAttribute('data-storage', 'saved');
}

test('a game saved to slot 2 survives a reload and loads back', async ({ page }) => {
  await page.goto('/?seed=77');
  await node(node(page, '开始界面'), '控制角色创建界面显示').click();
  const creation = node(page, '角色创建界面');
  await node(creation, '角色创建_姓氏输入框').fill('钱');
  await node(creation, '角色创建_名称输入框').fill('礼');
  await node(creation, '角色创建_家境选择框').selectOption({ index: 2 });
  await node(creation, '角色创建_出生地选择框').selectOption({ index: 5 });
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();

  // The new game chooses its slot on the sheet that opens over the main screen.
  const slots = node(page, '存档界面');
  await expect(slots).toBeVisible();
  await expectText(node(slots, '写档_存档2'), '无存档');
  await screenshot(page, 'save-slots');
  await node(slots, '保存手动存档_2').click();
  await expect(slots).toBeHidden();
  for (let i = 0; i < 3; i++) await finishTurn(page);  // saved every turn by default
  await expectText(node(page, '游戏界面_铜钱显示'), '铜钱:3000文');
  const date = await node(page, '游戏界面_日期显示').textContent();
  expect(date).toContain('1662年4月');
  await saved(page);

  await page.reload();
  await expect(node(page, '开始界面')).toBeVisible();
  await node(node(page, '开始界面'), '控制读档界面显示').click();
  const load = node(page, '读档界面');
  await expectText(node(load, '读档_存档2'), '已有存档');
  await expectText(node(load, '读档_存档1'), '无存档');
  await node(load, '读取存档_1').click();
  await expect(toasts(page).last()).toHaveText('该档位没有存档！');
  await node(load, '读取存档_2').click();

  await expect(node(page, '游戏主界面')).toBeVisible();
  await expect(toasts(page).last()).toHaveText('存档读取成功！');
  await expectText(node(page, '游戏界面_日期显示'), date);
  await expectText(node(page, '游戏界面_姓名显示'), '姓名:钱礼');
  await expectText(node(page, '游戏界面_铜钱显示'), '铜钱:3000文');
  await expectText(node(page, '游戏界面_我的位置显示'), '我的位置:陕西');
  await expect(node(page, '游戏界面_日志内容显示')).toHaveText(/^欢迎您体验《锦年旧梦录》.*重新开档即可解决！\)$/);
});
