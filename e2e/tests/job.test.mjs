import { expect, expectText, finishTurn, loadSlot, node, prompt, saved, screenshot, startLife, test, toasts } from './fixtures.mjs';

test('a night watchman is hired from 就业, paid for a month of work, and keeps the job after a reload', async ({ page }) => {
  await startLife(page);
  await node(node(page, '游戏界面_功能区'), '控制就业界面显示').click();
  const sheet = node(page, '就业界面');
  await expect(sheet).toBeVisible();
  await expect(node(sheet, '无工作界面')).toBeVisible();
  const rows = sheet.locator('.row[data-node="就业信息条预制体"]');
  await expect(rows).toHaveCount(5);
  await expectText(node(rows.nth(0), '就业信息条_名称'), '更夫');
  await expectText(node(rows.nth(0), '就业信息条_年龄上限'), '60岁');
  await screenshot(page, 'jobs');

  await node(rows.nth(0), '就业工作_应聘').click();
  await expectText(node(prompt(page), '提示_内容'), '您确定要从事于此职业吗？');
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('您获得了一份新工作！');
  await expect(node(sheet, '有工作界面')).toBeVisible();
  await expect(node(sheet, '无工作界面')).toBeHidden();
  const details = node(sheet, '就业详情内容显示');
  await expect(details).toContainText('我的职业：更夫');
  await expect(details).toContainText('我的薪资：400文');
  await expect(details).toContainText('可否工作：可以工作');

  await node(sheet, '就业详情_工作').click();
  await expect(toasts(page).last()).toHaveText(/^工作完成！进度\+(9|10|11) 经验\+[5-9]$/);
  await expectText(node(page, '游戏界面_铜钱显示'), '铜钱:2400文');
  await expect(details).toContainText('可否工作：不可工作');
  await expect(node(page, '游戏界面_日志内容显示')).toContainText('本月薪资铜钱400文已发放。');
  await screenshot(page, 'job-details');

  // Once a month only; the next month allows work again.
  await node(sheet, '就业详情_工作').click();
  await expect(toasts(page).last()).toHaveText('当前不可工作，请下个月再来！');
  await node(sheet, '控制就业界面显示').click();
  await expect(sheet).toBeHidden();

  // The game is saved every turn once it has a slot.
  await node(node(page, '游戏界面_功能区'), '控制存档界面显示').click();
  await node(node(page, '存档界面'), '保存手动存档_1').click();
  await finishTurn(page);
  await saved(page);
  await page.reload();
  await expect(node(page, '开始界面')).toBeVisible();
  await loadSlot(page, 1);
  await node(node(page, '游戏界面_功能区'), '控制就业界面显示').click();
  await expect(node(sheet, '有工作界面')).toBeVisible();
  await expect(details).toContainText('我的职业：更夫');
  await expect(details).toContainText('可否工作：可以工作');
});
