import { expect, expectText, finishTurn, node, prompt, screenshot, startLifeWithSilver, test, toasts } from './fixtures.mjs';

const number = async (locator) => Number((await locator.textContent()).match(/-?\d+/)[0]);

// Opens the farm and its offers; buys the first offer within the silver and returns its place and
// area, or closes both and returns null when there is none yet.
async function buyAffordableOffer(page, taels) {
  const farm = node(page, '农业界面');
  const offers = node(page, '买地界面');
  await node(node(page, '游戏界面_功能区'), '控制农业界面显示').click();
  await expect(farm).toBeVisible();
  await node(farm, '控制买地界面显示').click();
  await expect(offers).toBeVisible();
  const rows = offers.locator('.row[data-node="买地信息条预制体"]');
  for (let i = 0; i < (await rows.count()); ++i) {
    const row = rows.nth(i);
    const price = await number(node(row, '买地信息条_总价格'));
    if (price > taels) continue;
    const place = await node(row, '买地信息条_所在地').textContent();
    const area = await number(node(row, '买地信息条_亩数'));
    await screenshot(page, 'land-offers');
    await node(row, '买地界面_买地').click();
    await expect(node(prompt(page), '提示_内容')).toHaveText(
      new RegExp(`^您确定要花费${price}两白银购买${area}亩土地吗？您最多拥有的土地亩数为\\d+亩！$`),
    );
    await node(prompt(page), '确定').click();
    await expect(toasts(page).last()).toHaveText('购买土地完成！');
    await expectText(node(page, '游戏界面_白银显示'), `白银:${taels - price}两`);
    return { place, area };
  }
  await node(offers, '控制买地界面显示').click();
  await node(farm, '控制农业界面显示').click();
  await expect(farm).toBeHidden();
  return null;
}

test('land bought with silver is sown with wheat and harvested in September', async ({ page }) => {
  // Land comes up for sale by chance, four months in fifteen; with silver put by, the player takes
  // the first offer that comes.
  await startLifeWithSilver(page, 200);
  let bought = null;
  for (let month = 0; month < 40 && !bought; ++month) {
    bought = await buyAffordableOffer(page, 200);
    if (!bought) await finishTurn(page);
  }
  expect(bought, 'no land came up for sale in forty months').not.toBeNull();

  // Back on the farm: the one plot, with nothing growing yet.
  const offers = node(page, '买地界面');
  await node(offers, '控制买地界面显示').click();
  await expect(offers).toBeHidden();
  const farm = node(page, '农业界面');
  await expectText(node(farm, '农业界面_总亩数显示'), `土地总亩数${bought.area}亩`);
  const plot = farm.locator('.row[data-node="农业信息条预制体"]');
  await expect(plot).toHaveCount(1);
  await expectText(node(plot, '农业信息条_所在地'), bought.place);
  await expectText(node(plot, '农业信息条_农作物'), '未耕种');

  await node(plot, '控制农业详情界面显示').click();
  const details = node(page, '农业详情界面');
  await expect(details).toBeVisible();
  const copper = await number(node(page, '游戏界面_铜钱显示'));
  await node(details, '农业详情_种植小麦').click();
  await expectText(node(prompt(page), '提示_内容'), `您将花费${bought.area * 20}文用于小麦种植成本！`);
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('种植小麦完成！');
  await expect(node(details, '农业详情内容显示')).toContainText('当前农作物：小麦');
  await expectText(node(page, '游戏界面_铜钱显示'), `铜钱:${copper - bought.area * 20}文`);
  await screenshot(page, 'farm-details');
  await node(details, '控制农业详情界面显示').click();
  await expectText(node(plot, '农业信息条_农作物'), '小麦');
  await screenshot(page, 'farm');
  await node(farm, '控制农业界面显示').click();
  await expect(farm).toBeHidden();

  const date = node(page, '游戏界面_日期显示');
  while (!(await date.textContent()).includes('年9月')) await finishTurn(page);
  await expect(node(page, '游戏界面_日志内容显示')).toContainText(/农业通知：您的土地已丰收，.*最终收益\d+文！/);
  expect(await number(node(page, '游戏界面_铜钱显示'))).toBeGreaterThan(copper - bought.area * 20);
});
