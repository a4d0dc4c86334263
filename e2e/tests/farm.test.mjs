import { closeSaveSlots, expect, expectText, fillCreation, node, prompt, screenshot, test, toasts } from './fixtures.mjs';

// Land is paid for in silver, and early in a life the only silver is the bonus video of the fifth month
// changed at the bank; which land comes up for sale is chance. So the test lives the first months of
// replayable lives until one offers land the player can pay for before the September harvest. The
// first seed is such a life today; the others are there for when the game's draws change.
const seeds = [14, ...Array.from({ length: 40 }, (_, i) => 500 + i)];

const number = async (locator) => Number((await locator.textContent()).match(/-?\d+/)[0]);
const card = (page) => page.locator('.dialog[data-node="赞助界面"]');

async function finishTurn(page) {
  const date = node(page, '游戏界面_日期显示');
  const before = await date.textContent();
  await node(page, '完成回合').click();
  await expect(date).not.toHaveText(before);
}

// A wealthy life: 3000 copper, and the interstitial that comes with it closed at once.
async function startWealthyLife(page, seed) {
  await page.goto(`/?seed=${seed}`);
  await node(node(page, '开始界面'), '控制角色创建界面显示').click();
  await fillCreation(page, { background: 2 });
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  await node(card(page), '关闭').click();
  await expect(card(page)).toHaveCount(0);
  await closeSaveSlots(page);
}

// The bonus video of 1662 month 5, watched to the end.
async function claimBonus(page) {
  for (let i = 0; i < 4; ++i) await finishTurn(page);
  const offer = node(page, '广告推送界面');
  await expect(offer).toBeVisible();
  await node(offer, '广告推送_领取奖励').click();
  await page.clock.runFor(5020);
  await node(card(page), '关闭').click();
  await expect(toasts(page).last()).toHaveText(/^领取完成！铜钱\+\d+$/);
}

// Changes all the copper but a little for sowing into silver; returns the taels.
async function changeToSilver(page) {
  const copper = await number(node(page, '游戏界面_铜钱显示'));
  await node(node(page, '游戏界面_功能区'), '控制行动界面显示').click();
  await node(node(page, '行动界面'), '控制钱庄界面显示').click();
  await node(node(page, '钱庄界面'), '控制钱庄银钱兑换界面显示').click();
  const exchange = node(page, '钱庄银钱兑换界面');
  const rate = Number((await node(exchange, '钱庄银钱兑换_内容显示').textContent()).match(/铜钱(\d+)文/)[1]);
  let taels = Math.floor((copper - 200) / rate);
  while (taels * rate + Math.floor((taels * rate) / 100) > copper - 200) --taels;
  await node(exchange, '钱庄银钱兑换_数额输入框').fill(String(taels));
  await node(exchange, '钱庄银钱兑换_兑换白银').click();
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('兑换完成！');
  await expectText(node(page, '游戏界面_白银显示'), `白银:${taels}两`);
  await node(exchange, '控制钱庄银钱兑换界面显示').click();
  await node(node(page, '钱庄界面'), '控制钱庄界面显示').click();
  await node(node(page, '行动界面'), '控制行动界面显示').click();
  return taels;
}

// Opens the farm and its offers; buys the first offer within the silver and returns its row's texts, or
// closes both and returns null.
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
  test.setTimeout(420_000);
  await page.clock.install();
  let bought = null;
  for (const seed of seeds) {
    await startWealthyLife(page, seed);
    await claimBonus(page);
    const taels = await changeToSilver(page);
    // Months 5 to 8: land bought by then is sown and harvested this year.
    for (let month = 5; month <= 8 && !bought; ++month) {
      bought = await buyAffordableOffer(page, taels);
      if (!bought && month < 8) await finishTurn(page);
    }
    if (bought) break;
  }
  expect(bought, 'no life offered land the player could pay for').not.toBeNull();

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
  while (!(await date.textContent()).includes('1662年9月')) await finishTurn(page);
  await expect(node(page, '游戏界面_日志内容显示')).toContainText(/农业通知：您的土地已丰收，.*最终收益\d+文！/);
  expect(await number(node(page, '游戏界面_铜钱显示'))).toBeGreaterThan(copper - bought.area * 20);
});
