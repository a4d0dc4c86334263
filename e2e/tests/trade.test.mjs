import {
  expect,
  expectText,
  fillCreation,
  giveSilver,
  loadSlot,
  node,
  openCreation,
  prompt,
  screenshot,
  test,
  toasts,
} from './fixtures.mjs';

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

  await giveSilver(page, 1, 600);
  await loadSlot(page, 1);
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
  // A screen reader hears the notice as a dialog named by its title and described by its text.
  await expect(tutorial).toHaveAccessibleName('商号玩法介绍');
  await expect(tutorial).toHaveAccessibleDescription(/9\.您可随时停止经营您的商号/);
  await expect(tutorial).toBeFocused();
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
