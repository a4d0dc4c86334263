import {
  expect,
  expectText,
  node,
  prompt,
  screenshot,
  startLife,
  startLifeWithMoney,
  test,
  toasts,
} from './fixtures.mjs';

async function openTown(page, entry) {
  await node(node(page, '游戏界面_功能区'), '控制行动界面显示').click();
  const actions = node(page, '行动界面');
  await expect(actions).toBeVisible();
  await node(actions, entry).click();
}

async function closeTown(page, screen, entry) {
  await node(screen, entry).click();
  await expect(screen).toBeHidden();
  await node(node(page, '行动界面'), '控制行动界面显示').click();
  await expect(node(page, '行动界面')).toBeHidden();
}

test('grain is bought at the grain shop after a confirm; the tax office shows nothing owed yet', async ({ page }) => {
  await startLife(page);
  await openTown(page, '控制粮铺界面显示');
  const shop = node(page, '粮铺界面');
  await expect(shop).toBeVisible();
  const content = node(shop, '粮铺内容显示');
  await expectText(content, '我的粮食1200斤粮食价格2文/斤');
  await expect(content.locator('span.c-blue')).toHaveText(['1200', '2']);

  await node(shop, '粮铺界面_粮食输入框').fill('300');
  await node(shop, '粮铺界面_购买粮食').click();
  await expectText(node(prompt(page), '提示_内容'), '您将花费铜钱600文购买300斤粮食！');
  await screenshot(page, 'grain-shop');
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('购买粮食完成！');
  await expectText(content, '我的粮食1500斤粮食价格2文/斤');
  await expectText(node(page, '游戏界面_铜钱显示'), '铜钱:1400文');

  await node(shop, '粮铺界面_粮食输入框').fill('5000');
  await node(shop, '粮铺界面_购买粮食').click();
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('您的铜钱不足！');
  await expectText(content, '我的粮食1500斤粮食价格2文/斤');
  await closeTown(page, shop, '控制粮铺界面显示');

  await openTown(page, '控制官府界面显示');
  const office = node(page, '官府界面');
  await expect(office).toBeVisible();
  await expectText(node(office, '官府界面内容显示'), '未缴纳赋税0文剩余期限0个月');
  await node(office, '官府界面_缴纳赋税').click();
  await expect(toasts(page).last()).toHaveText('当前没有待缴赋税！');
  await closeTown(page, office, '控制官府界面显示');
});

test('the clinic lists what ails the player and sells health', async ({ page }) => {
  // Curing a cold, with its chance of failure, is covered by the unit tests; a cold comes only by chance.
  await startLife(page);
  await openTown(page, '控制医馆界面显示');
  const clinic = node(page, '医馆界面');
  await expect(clinic).toBeVisible();
  await node(clinic, '控制医馆医治疾病界面显示').click();
  const cure = node(page, '医馆医治疾病界面');
  await expect(cure).toBeVisible();
  await expect(cure.locator('.row[data-node="医馆医治疾病信息条预制体"]')).toHaveCount(0);
  await node(cure, '控制医馆医治疾病界面显示').click();
  await expect(cure).toBeHidden();

  const health = node(page, '游戏界面_健康显示');
  const before = Number((await health.textContent()).match(/\d+/)[0]);
  await node(clinic, '医馆界面_恢复健康').click();
  await expectText(node(prompt(page), '提示_内容'), '您确定要花费铜钱100文恢复健康值*20吗？');
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('恢复完成！');
  await expectText(health, `健康值:${Math.min(100, before + 20)}`);
  await closeTown(page, clinic, '控制医馆界面显示');
});

test('the player marries through the matchmaker for the bride price, and the wife joins the family', async ({ page }) => {
  await startLifeWithMoney(page, { copper: 10000 });
  await openTown(page, '控制相亲界面显示');
  const matchmaker = node(page, '相亲界面');
  await expect(matchmaker).toBeVisible();
  const rows = matchmaker.locator('.row[data-node="相亲信息条预制体"]');
  await expect(rows).toHaveCount(1);  // a new life: only the player, aged 18 to 20
  await expect(node(rows.first(), '相亲信息条_姓名')).toHaveText('赵云');
  await expect(node(rows.first(), '相亲信息条_年龄')).toHaveText(/^(18|19|20)岁$/);
  await screenshot(page, 'matchmaker');

  await node(rows.first(), '相亲界面_相亲').click();
  await expectText(node(prompt(page), '提示_内容'), '您确定要成婚吗？您将花费铜钱10000文作为聘礼！');
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('成婚完成！');
  await expect(rows).toHaveCount(0);
  await expectText(node(page, '游戏界面_铜钱显示'), '铜钱:0文');
  await expect(node(page, '游戏界面_日志内容显示')).toContainText('家族通知：您与对方的婚礼如期举行！');
  await closeTown(page, matchmaker, '控制相亲界面显示');

  await node(node(page, '游戏界面_功能区'), '控制家族界面显示').click();
  const family = node(page, '家族界面');
  await expect(family).toBeVisible();
  const members = family.locator('.row[data-node="家族信息条预制体"]');
  await expect(members).toHaveCount(3);
  await expect(node(members.nth(2), '家族信息条_关系')).toHaveText('妻');
  await expect(node(members.nth(2), '家族信息条_年龄')).toHaveText(/^(18|19|20|21)$/);
  await expect(node(members.nth(2), '家族信息条_状态')).toHaveText('良好');
  await node(members.nth(2), '控制家族成员详情界面显示').click();
  const wife = node(page, '家族成员妻子界面');
  await expect(wife).toBeVisible();
  await expect(node(wife, '家族成员妻子界面内容显示')).toContainText('关系：妻');
  await expect(node(wife, '家族详情_传承')).toBeVisible();
});
