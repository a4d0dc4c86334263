import {
  expect,
  expectText,
  finishTurn,
  liveUntilDeath,
  node,
  pressFinishTurn,
  prompt,
  screenshot,
  startLife,
  test,
  toasts,
} from './fixtures.mjs';

test('the bonus offer plays a sponsor video that pays only when watched to the end', async ({ page }) => {
  await page.clock.install();
  await startLife(page);
  for (let i = 0; i < 3; ++i) await finishTurn(page);
  await pressFinishTurn(page);
  const offer = node(page, '广告推送界面');
  await expect(offer).toBeVisible();
  await node(offer, '广告推送_领取奖励').click();
  await expect(offer).toBeHidden();

  const card = page.locator('.dialog[data-node="赞助界面"]');
  await expect(card).toBeVisible();
  await expect(card).toBeFocused();
  await expectText(node(card, '赞助界面_倒计时'), '剩余5秒');
  await page.clock.runFor(5020);
  await expectText(node(card, '赞助界面_倒计时'), '观看完成！');
  await node(card, '关闭').click();
  await expect(card).toHaveCount(0);
  await expect(toasts(page).last()).toHaveText(/^领取完成！铜钱\+\d+$/);
  const copper = Number((await node(page, '游戏界面_铜钱显示').textContent()).match(/\d+/)[0]);
  expect(copper).toBeGreaterThanOrEqual(2000 + 6000);
});

test('a life ends on the death screen; revival brings the player back', async ({ page }) => {
  test.setTimeout(120_000);
  await page.clock.install();
  await startLife(page);
  const death = await liveUntilDeath(page);
  const text = node(death, '逝世界面_内容显示');
  await expect(text).toContainText(/^赵云因(重疾|忧郁)于江苏逝世，终年\d+岁。\(\d+年\d+月-\d+年\d+月\)$/);
  await expect(text.locator('span.c-blue').first()).toHaveText('赵云');
  await screenshot(page, 'death');

  await node(death, '逝世界面_查看生平').click();
  await node(prompt(page), '确定').click();
  // The advertisement covers the life story until it is closed.
  const card = page.locator('.dialog[data-node="赞助界面"]');
  await screenshot(page, 'sponsor-card');
  await node(card, '关闭').click();
  const story = page.locator('.dialog[data-node="系统提示框"]');
  await expect(node(story, '系统提示_标题')).toHaveText('我的生平');
  await expect(node(story, '系统提示_内容')).toContainText('你开始探索人生！');
  await node(story, '关闭').click();

  // No son or brother is grown: nobody can inherit.
  await node(death, '控制继承界面显示').click();
  const heirs = node(page, '继承界面');
  await expect(heirs).toBeVisible();
  await expect(node(heirs, '继承界面_空列表提示')).toBeVisible();
  await node(heirs, '控制继承界面显示').click();
  await expect(heirs).toBeHidden();

  await node(death, '逝世界面_复活').click();
  await expectText(node(prompt(page), '提示_内容'), '您确定要通过观看广告复活吗？');
  await node(prompt(page), '确定').click();
  await expect(card).toBeVisible();
  await page.clock.runFor(5020);
  await node(card, '关闭').click();
  await expect(death).toBeHidden();
  await expectText(node(page, '游戏界面_健康显示'), '健康值:80');
  await expect(toasts(page).last()).toHaveText('存档保存成功！');
});
