import { expect, expectText, node, prompt, screenshot, startLife, test, toasts } from './fixtures.mjs';

test('the bank opens from 行动; a deposit shows at once, and silver is bought after a confirm', async ({ page }) => {
  await startLife(page);
  await node(node(page, '游戏界面_功能区'), '控制行动界面显示').click();
  const actions = node(page, '行动界面');
  await expect(actions).toBeVisible();
  await node(actions, '控制钱庄界面显示').click();

  const bank = node(page, '钱庄界面');
  await expect(bank).toBeVisible();
  const balance = node(bank, '钱庄界面_内容显示');
  await expectText(balance, '存款:0文');
  await screenshot(page, 'bank');

  await node(bank, '钱庄界面_数额输入框').fill('500');
  await node(bank, '钱庄界面_存款').click();
  await expect(toasts(page).last()).toHaveText('存入完成！');
  await expectText(balance, '存款:500文');
  await expect(balance.locator('span.c-blue')).toHaveText('500');
  await expectText(node(page, '游戏界面_铜钱显示'), '铜钱:1500文');

  await node(bank, '控制钱庄银钱兑换界面显示').click();
  const exchange = node(page, '钱庄银钱兑换界面');
  await expect(exchange).toBeVisible();
  await expectText(node(exchange, '钱庄银钱兑换_内容显示'), '当前兑换比例白银1两=铜钱1000文');
  await node(exchange, '钱庄银钱兑换_数额输入框').fill('1');
  await node(exchange, '钱庄银钱兑换_兑换白银').click();
  await expectText(node(prompt(page), '提示_内容'), '您将花费铜钱1010文(含手续费10文)兑换白银1两！');
  await screenshot(page, 'bank-exchange');
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('兑换完成！');
  await expectText(node(page, '游戏界面_白银显示'), '白银:1两');
  await expectText(node(page, '游戏界面_铜钱显示'), '铜钱:490文');

  await node(exchange, '控制钱庄银钱兑换界面显示').click();
  await expect(exchange).toBeHidden();
  await node(bank, '控制钱庄界面显示').click();
  await expect(bank).toBeHidden();
  await node(actions, '控制行动界面显示').click();
  await expect(actions).toBeHidden();
});
