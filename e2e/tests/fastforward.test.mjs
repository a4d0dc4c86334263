import {
  expect,
  finishTurn,
  node,
  prompt,
  screenshot,
  startLife,
  startLifeWithMoney,
  test,
  toasts,
} from './fixtures.mjs';

const month = async (page) => Number((await node(page, '游戏界面_日期显示').textContent()).match(/(\d+)月/)[1]);

// Past the gift dialog of the first month and the sponsor's offer of the fifth.
async function pastTheFirstOffers(page, start = startLife) {
  await start(page);
  for (let i = 0; i < 4; ++i) await finishTurn(page);
  await expect(node(page, '游戏界面_日期显示')).toContainText('5月');
}

// The household's grain of a new life lasts into the next year; a year away needs more.
async function buyGrain(page, catties) {
  await node(node(page, '游戏界面_功能区'), '控制行动界面显示').click();
  await node(node(page, '行动界面'), '控制粮铺界面显示').click();
  const shop = node(page, '粮铺界面');
  await node(shop, '粮铺界面_粮食输入框').fill(String(catties));
  await node(shop, '粮铺界面_购买粮食').click();
  await node(prompt(page), '确定').click();
  await node(shop, '控制粮铺界面显示').click();
  await node(node(page, '行动界面'), '控制行动界面显示').click();
  await expect(node(page, '行动界面')).toBeHidden();
}

test('twelve months pass one by one on screen, and the report shows and reopens', async ({ page }) => {
  await pastTheFirstOffers(page);
  await buyGrain(page, 600);
  // The newcomer's rules stop at the new year; this run is to see twelve months go by.
  await node(node(page, '游戏界面_快进区'), '控制快进设置界面显示').click();
  const settings = node(page, '快进设置界面');
  await expect(settings).toBeVisible();
  await screenshot(page, 'fastforward-settings');
  await node(settings, '快进设置界面_新年选择框').selectOption({ index: 0 });
  await node(settings, '快进设置界面_保存').click();
  await expect(settings).toBeHidden();

  // Every month the page draws is noted, so the run is seen to advance month by month.
  await page.evaluate(() => {
    const date = document.querySelector('[data-node="游戏界面_日期显示"]');
    window.__months = [];
    new MutationObserver(() => window.__months.push(date.textContent)).observe(date, {
      subtree: true,
      childList: true,
      characterData: true,
    });
  });
  await node(page, '快进_12').click();
  const report = node(page, '快进报告界面');
  await expect(report).toBeVisible({ timeout: 10_000 });
  await expect(toasts(page).filter({ hasText: '快进停止' })).toHaveCount(0);
  await expect(node(page, '游戏界面_日期显示')).toContainText('1663');
  await expect(node(page, '游戏界面_日期显示')).toContainText('5月');
  await expect(node(report, '快进报告界面_标题显示')).toContainText('共12个月');
  await expect(node(report, '快进报告界面_总计显示')).toContainText('结余');
  const seen = await page.evaluate(() => [...new Set(window.__months)]);
  expect(seen.length, seen.join(' | ')).toBeGreaterThanOrEqual(12);
  await expect(node(report, '快进报告界面_内容显示')).toContainText('【支出】');
  await screenshot(page, 'fastforward-report');
  await node(report, '控制快进报告界面显示').click();
  await expect(report).toBeHidden();

  await node(node(page, '游戏界面_功能区'), '控制角色界面显示').click();
  await node(node(page, '角色界面'), '控制快进报告界面显示').click();
  await expect(report).toBeVisible();
  await expect(node(report, '快进报告界面_标题显示')).toContainText('上次快进');
  await node(report, '快进报告界面_查看本年').click();
  await expect(node(report, '快进报告界面_标题显示')).toContainText('今年至今');
  await node(report, '控制快进报告界面显示').click();
  await expect(report).toBeHidden();
  await screenshot(page, 'fastforward-main');
});

test('a tap anywhere stops a run after the month under way', async ({ page }) => {
  // The page clock is held, so the months that pass before the tap do not depend on the machine's load.
  await page.clock.install();
  await pastTheFirstOffers(page);
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 50));
  await node(page, '快进_直到').click();
  await page.clock.runFor(350);
  const running = await month(page);
  expect(running).toBeGreaterThan(5);
  await node(page, '游戏界面_日志区').tap();
  await page.clock.runFor(300);
  await expect(toasts(page).filter({ hasText: '快进停止：已按您的操作停下' })).toHaveCount(1);
  await expect(node(page, '快进报告界面')).toBeVisible();
  const stopped = await month(page);
  expect(stopped - running).toBeLessThanOrEqual(1);
  await page.clock.runFor(400);
  expect(await month(page)).toBe(stopped);
});

test('what the game opens stops a run: the gift dialog, then the sponsor offer', async ({ page }) => {
  await startLife(page);
  await node(page, '快进_直到').click();
  const gift = node(page, '礼包兑换界面');
  await expect(gift).toBeVisible();
  await expect(toasts(page).filter({ hasText: '快进停止：礼包兑换开启' })).toHaveCount(1);
  await expect(node(page, '游戏界面_日期显示')).toContainText('2月');
  await screenshot(page, 'fastforward-stopped');
  await node(gift, '控制礼包兑换界面显示').click();
  await node(node(page, '快进报告界面'), '控制快进报告界面显示').click();

  await node(page, '快进_直到').click();
  await expect(node(page, '广告推送界面')).toBeVisible();
  await expect(toasts(page).filter({ hasText: '快进停止：系统礼包送到' })).toHaveCount(1);
  await expect(node(page, '游戏界面_日期显示')).toContainText('5月');
});

// Every random event opens from a press (the county inspection, the court's affairs) over the sheet it
// was pressed on, and waits for its answer; fast-forward waits with it.
test('a random event holds fast-forward until it is answered, then the run goes on', async ({ page }) => {
  // A 从二品 official may inspect his county once a year; his fresh county has the silver to pay for it.
  await pastTheFirstOffers(page, (page) =>
    startLifeWithMoney(page, { copper: 20_000, grain: 6000, post: 15, merit: 500 }),
  );
  await node(node(page, '游戏界面_功能区'), '控制官职界面显示').click();
  const office = node(page, '官职界面');
  await node(office, '官职界面_地方巡视').click();
  await node(prompt(page), '确定').click();
  const inspection = node(page, '地方巡视界面');
  await expect(inspection).toBeVisible();
  // Arresting the official before any look, at a pass rate of 100, always brings the court's reprimand.
  await node(inspection, '官职巡视_捉拿官员').click();
  await node(prompt(page), '确定').click();
  const event = page.locator('.dialog[data-node="随机事件模板"]');
  await expect(event).toHaveCount(1);
  await expect(node(event, '随机事件_标题')).toHaveText('朝廷问责');
  await screenshot(page, 'fastforward-event');

  // The controls behind the event take no taps. Presses that reach the game anyway (as a script could
  // send them) put the office sheet away, so the event alone stands over the main screen, and are
  // refused when they ask for a run.
  const date = node(page, '游戏界面_日期显示');
  const before = await date.textContent();
  expect(await node(page, '快进_12').evaluate((el) => !!el.closest('[inert]'))).toBe(true);
  await node(office, '控制官职界面显示').first().evaluate((el) => el.click());
  await expect(office).toBeHidden();
  await node(page, '快进_12').evaluate((el) => el.click());
  await expect(toasts(page).filter({ hasText: '请先关闭打开的界面，再行快进！' })).toHaveCount(1);
  await screenshot(page, 'fastforward-event-refused');
  await page.waitForTimeout(400);
  await expect(date).toHaveText(before);
  await expect(node(page, '快进报告界面')).toBeHidden();

  await node(event, '随机事件_选项1').click();
  await expect(event).toHaveCount(0);
  await expect(toasts(page).filter({ hasText: '事件结束！' })).toHaveCount(1);
  await node(page, '快进_3').click();
  const report = node(page, '快进报告界面');
  await expect(report).toBeVisible({ timeout: 10_000 });
  await expect(date).toContainText('8月');
  await expect(node(report, '快进报告界面_标题显示')).toContainText('共3个月');
  await expect(toasts(page).filter({ hasText: '快进停止' })).toHaveCount(0);
});
