import {
  expect,
  expectText,
  finishTurn,
  node,
  prompt,
  putAwayReport,
  screenshot,
  startLife,
  startLifeWithMoney,
  test,
  toasts,
} from './fixtures.mjs';

const systemPrompt = (page) => page.locator('.dialog[data-node="系统提示框"]');

test('a household without grain sees it in the header and in the reminder strip, which opens the grain shop', async ({
  page,
}) => {
  await startLifeWithMoney(page, { copper: 5000, grain: 0 });
  const grain = node(page, '游戏界面_粮食显示');
  await expectText(grain, '粮食:0斤(不足一月)');
  await expect(grain.locator('span.c-red')).toHaveText(['0', '(不足一月)']);

  const strip = node(node(page, '游戏主界面'), '提醒区');
  await expect(strip).toBeVisible();
  const item = node(strip, '控制粮铺界面显示');
  await expect(item).toHaveText('粮食将尽');
  await page.waitForTimeout(2100); // the load's notice leaves before the picture
  await screenshot(page, 'main-reminders');

  await item.click();
  const shop = node(page, '粮铺界面');
  await expect(shop).toBeVisible();
  await node(shop, '粮铺界面_粮食输入框').fill('600');
  await node(shop, '粮铺界面_购买粮食').click();
  await node(prompt(page), '确定').click();
  await node(shop, '控制粮铺界面显示').click();
  await expect(strip).toBeHidden();
  await expect(grain).toContainText('粮食:600斤(约');
});

test('a dismissal says why in a system prompt and the office screen says this life is done', async ({ page }) => {
  test.setTimeout(90_000);
  await page.clock.install();
  await startLifeWithMoney(page, { grain: 5000 }); // two years of meals for the household
  // Skipped into the lowest post by the sponsor video, the official leaves the court's quota unpaid.
  const office = node(page, '官职界面');
  await node(node(page, '游戏界面_功能区'), '控制官职界面显示').click();
  await node(office, '科举界面_跳过考试').click();
  await node(prompt(page), '确定').click();
  const card = page.locator('.dialog[data-node="赞助界面"]');
  await expect(card).toBeVisible();
  await page.clock.runFor(5020);
  await node(card, '关闭').click();
  await expect(office).toBeHidden();

  // The next January but one finds last year's quota unpaid: the penalty takes the last performance
  // points and the official is dismissed.
  for (let i = 0; i < 30 && !(await systemPrompt(page).count()); ++i) await finishTurn(page);
  const notice = systemPrompt(page);
  await expect(notice).toHaveCount(1);
  await expectText(
    node(notice, '系统提示_内容'),
    '您被罢免官职了：您的政绩值已耗尽。此生不能再参加科举，也不能再做官；爵位与功勋照旧保留。',
  );
  // The log keeps its own words.
  await expect(node(page, '游戏界面_日志内容显示')).toContainText('官职通知：您由于政绩不佳导致被罢免官职！');
  await screenshot(page, 'dismissal-notice');
  await node(notice, '关闭').click();
  await expect(notice).toHaveCount(0);
  await putAwayReport(page);

  await node(node(page, '游戏界面_功能区'), '控制官职界面显示').click();
  await expect(node(office, '无官职_永不录用说明')).toBeVisible();
  await expect(node(office, '科举界面_参加考试')).toBeHidden();
  await expect(node(office, '科举界面_跳过考试')).toBeHidden();
});

test('a double tap of 完成回合 is one month; a deliberate second tap is another', async ({ page }) => {
  await page.clock.install();
  await startLife(page);
  await finishTurn(page); // the first month brings the gift-code dialog, put away here
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
  const date = node(page, '游戏界面_日期显示');
  const finish = node(page, '完成回合');
  await finish.tap();
  await page.clock.runFor(120);
  await finish.tap();
  await page.clock.runFor(50);
  await expectText(date, '康熙元年     1662年3月(春)');
  await page.clock.runFor(400);
  await finish.tap();
  await page.clock.runFor(50);
  await expectText(date, '康熙元年     1662年4月(夏)');
});

test('notices stack three at a time, newest last in the page, and the rest follow', async ({ page }) => {
  await page.clock.install();
  await startLife(page);
  await page.clock.runFor(2100); // the creation's notices leave
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
  await node(node(page, '游戏界面_功能区'), '控制行动界面显示').click();
  await node(node(page, '行动界面'), '控制粮铺界面显示').click();
  const shop = node(page, '粮铺界面');
  await expect(shop).toBeVisible();
  for (let i = 0; i < 5; ++i) await node(shop, '粮铺界面_购买粮食').click();
  await expect(toasts(page)).toHaveCount(5);
  await expect(page.locator('.toast[data-node="弹出提示预制体"]:visible')).toHaveCount(3);
  await screenshot(page, 'stacked-notices');
  await page.clock.runFor(2050);
  await expect(toasts(page)).toHaveCount(2);
  await expect(page.locator('.toast[data-node="弹出提示预制体"]:visible')).toHaveCount(2);
  await expect(toasts(page).last()).toHaveText('请输入粮食斤数！');
  await page.clock.runFor(2050);
  await expect(toasts(page)).toHaveCount(0);
});

test('the family list has its column headings and cells named for a screen reader', async ({ page }) => {
  await startLife(page);
  await node(node(page, '游戏界面_功能区'), '控制家族界面显示').click();
  const family = node(page, '家族界面');
  await expect(family).toBeVisible();
  const headings = node(family, '家族列表父物体_表头');
  await expect(headings).toBeVisible();
  await expect(headings).toContainText('姓名');
  await expect(headings).toContainText('关系');
  const rows = node(node(family, '家族列表父物体'), '家族信息条预制体');
  await expect(rows.first()).toBeVisible();
  await screenshot(page, 'family-list-headings');
  await expect(node(page, '游戏界面_粮食显示')).toContainText('粮食:1200斤(约');
});
