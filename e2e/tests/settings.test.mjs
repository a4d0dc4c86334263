import { expect, expectText, node, prompt, screenshot, startLife, test, toasts } from './fixtures.mjs';

test('the gift dialog comes after the first turn; a code pays once', async ({ page }) => {
  await startLife(page);
  await node(page, '完成回合').click();
  const gift = node(page, '礼包兑换界面');
  await expect(gift).toBeVisible();
  await node(gift, '礼包兑换输入框').fill('zuvemo');
  await node(gift, '礼包兑换_兑换').click();
  await expect(toasts(page).last()).toHaveText('兑换完成！铜钱+1888');
  await expectText(node(page, '游戏界面_铜钱显示'), '铜钱:3888文');
  await node(gift, '礼包兑换_兑换').click();
  await expect(toasts(page).last()).toHaveText('礼包码已激活过了！');
  await node(gift, '控制礼包兑换界面显示').click();
  await expect(gift).toBeHidden();
});

test('settings hold the volumes, the groups and the way back to the start', async ({ page }) => {
  await startLife(page);
  await node(node(page, '游戏界面_底栏'), '控制设置界面显示').click();
  const settings = node(page, '设置界面');
  await expect(settings).toBeVisible();
  await expect(node(settings, '音乐音量进度条')).toHaveAttribute('type', 'range');
  await screenshot(page, 'settings');

  await node(settings, '控制加群界面显示').click();
  const groups = node(page, '加群界面');
  await expect(groups).toBeVisible();
  await node(groups, '控制加群界面显示').click();
  await expect(settings).toBeVisible();

  await node(settings, '我要SL').click();
  await node(prompt(page), '确定').click();
  const card = page.locator('.dialog[data-node="赞助界面"]');
  await node(card, '关闭').click();
  await expect(node(page, '开始界面')).toBeVisible();
  await expect(toasts(page).last()).toHaveText('返回完成！');
});
