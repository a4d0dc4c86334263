import {
  expect,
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

const stops = (page) => toasts(page).filter({ hasText: '快进停止' });

// Sets stop rules on the settings sheet by their row names ({ 新年: false, ... }) and saves them.
async function setRules(page, rules) {
  await node(node(page, '游戏界面_快进区'), '控制快进设置界面显示').click();
  const settings = node(page, '快进设置界面');
  await expect(settings).toBeVisible();
  for (const [name, on] of Object.entries(rules))
    await node(settings, `快进设置界面_${name}选择框`).selectOption({ index: on ? 1 : 0 });
  await node(settings, '快进设置界面_保存').click();
  await expect(settings).toBeHidden();
}

// Runs "until something needs me" and waits for its stop notice.
async function runUntilStopped(page, text, timeout = 30_000) {
  await node(page, '快进_直到').click();
  await expect(stops(page).filter({ hasText: text })).toHaveCount(1, { timeout });
  await expect(node(page, '快进_直到')).toBeVisible();
  await putAwayReport(page);
}

async function restoreHealth(page) {
  await node(node(page, '游戏界面_功能区'), '控制行动界面显示').click();
  await node(node(page, '行动界面'), '控制医馆界面显示').click();
  const clinic = node(page, '医馆界面');
  await node(clinic, '医馆界面_恢复健康').click();
  await node(prompt(page), '确定').click();
  await node(clinic, '控制医馆界面显示').click();
  await node(node(page, '行动界面'), '控制行动界面显示').click();
  await expect(node(page, '行动界面')).toBeHidden();
}

const figure = async (locator, label) =>
  Number((await locator.textContent()).match(new RegExp(`${label}[:：]\\s*(-?\\d+)`))[1]);

async function officeFigure(page, label) {
  await node(node(page, '游戏界面_功能区'), '控制官职界面显示').click();
  const office = node(page, '官职界面');
  const value = await figure(node(office, '有官职_内容显示'), label);
  await node(office, '控制官职界面显示').first().click();
  await expect(office).toBeHidden();
  return value;
}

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
  // One month's run says why in its notice alone.
  await expect(node(page, '快进报告界面')).toBeHidden();
  await screenshot(page, 'fastforward-stopped');
  await node(gift, '控制礼包兑换界面显示').click();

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

test('a poor household fast-forwards; the row shows the run and a tap on it stops it', async ({ page }) => {
  await page.clock.install();
  await pastTheFirstOffers(page, (page) => startLifeWithMoney(page, { copper: 146, grain: 6000 }));
  const row = node(page, '游戏界面_快进区');
  // The row's buttons look like buttons: a border and a face of their own.
  const look = await node(row, '快进_3').evaluate((el) => {
    const s = getComputedStyle(el);
    return { border: s.borderTopStyle, width: parseFloat(s.borderTopWidth), face: s.backgroundColor };
  });
  expect(look.border).toBe('solid');
  expect(look.width).toBeGreaterThan(0);
  expect(look.face).not.toBe('rgba(0, 0, 0, 0)');

  // Copper below the floor as the run starts does not hold it up.
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 50));
  await node(row, '快进_直到').click();
  await page.clock.runFor(150);
  const stop = node(row, '快进_停止');
  await expect(stop).toBeVisible();
  await expect(stop).toHaveText('快进中……轻触任意处停止');
  await expect(node(row, '快进_3')).toBeHidden();
  await screenshot(page, 'fastforward-running');
  await stop.click();
  await page.clock.runFor(300);
  await expect(toasts(page).filter({ hasText: '快进停止：已按您的操作停下' })).toHaveCount(1);
  await expect(stops(page).filter({ hasText: '铜钱' })).toHaveCount(0);
  await expect(node(row, '快进_3')).toBeVisible();
  await expect(stop).toBeHidden();
  expect(await month(page)).toBeGreaterThan(5);
});

test('hunger stops a run after its month with only the notice, and low health after the month it falls', async ({
  page,
}) => {
  await pastTheFirstOffers(page, (page) => startLifeWithMoney(page, { copper: 50_000, grain: 0 }));
  const health = node(page, '游戏界面_健康显示');
  await node(page, '快进_直到').click();
  await expect(stops(page).filter({ hasText: '快进停止：家中断粮，全家挨饿（快进设置：家中断粮）' })).toHaveCount(1);
  await expect(node(page, '游戏界面_日期显示')).toContainText('6月');
  await expect(node(page, '快进报告界面')).toBeHidden();
  await screenshot(page, 'fastforward-hunger');
  await restoreHealth(page);

  // Without the hunger and the health-and-mood rules, the danger line is what stops it.
  await setRules(page, { 断粮: false, 健康心情: false });
  const before = await figure(health, '健康值');
  expect(before).toBeGreaterThanOrEqual(30);
  await runUntilStopped(page, '快进停止：健康值低于30（快进设置：健康值低于30，性命堪忧）');
  const after = await figure(health, '健康值');
  // A hungry month takes 12 to 16: it stopped in the month health crossed the line.
  expect(after).toBeLessThan(30);
  expect(after).toBeGreaterThanOrEqual(30 - 16);
});

test('an official is stopped at the lines of public support and corruption, before dismissal', async ({ page }) => {
  await pastTheFirstOffers(page, (page) =>
    startLifeWithMoney(page, { copper: 200_000, grain: 200_000, post: 1, merit: 500 }),
  );
  await setRules(page, { 新年: false, 科举: false, 赋税: false });
  // High taxes cost the county 30 support each January.
  await node(node(page, '游戏界面_功能区'), '控制官职界面显示').click();
  await node(node(page, '官职界面'), '控制赋税调整界面显示').click();
  const taxes = node(page, '赋税调整界面');
  await node(taxes, '赋税调整选择框').selectOption({ label: '高税' });
  await node(taxes, '赋税调整_调整').click();
  await node(prompt(page), '确定').click();
  await node(taxes, '控制赋税调整界面显示').click();
  await node(node(page, '官职界面'), '控制官职界面显示').first().click();

  await runUntilStopped(page, '快进停止：地方民心已跌到');
  await expect(node(page, '游戏界面_日期显示')).toContainText('年1月');
  const support = await officeFigure(page, '民心值');
  expect(support).toBeLessThanOrEqual(40);
  expect(support).toBeGreaterThan(10);
  await expect(stops(page).last()).toContainText('（快进设置：地方民心到40，到10即被罢官）');
  await screenshot(page, 'fastforward-support');

  // The player eases the taxes; support stays low but known, and the next run goes on to corruption.
  await node(node(page, '游戏界面_功能区'), '控制官职界面显示').click();
  await node(node(page, '官职界面'), '控制赋税调整界面显示').click();
  await node(taxes, '赋税调整选择框').selectOption({ label: '中税' });
  await node(taxes, '赋税调整_调整').click();
  await node(prompt(page), '确定').click();
  await node(taxes, '控制赋税调整界面显示').click();
  await node(node(page, '官职界面'), '控制官职界面显示').first().click();
  await runUntilStopped(page, '快进停止：地方贪腐值已到', 60_000);
  const corruption = await officeFigure(page, '贪腐值');
  expect(corruption).toBeGreaterThanOrEqual(60);
  expect(corruption).toBeLessThanOrEqual(61);
  expect(await officeFigure(page, '民心值')).toBe(support);
});

test('an official is stopped when an unpaid quota brings performance to its line', async ({ page }) => {
  await pastTheFirstOffers(page, (page) =>
    startLifeWithMoney(page, { copper: 200_000, grain: 200_000, post: 1, merit: 24 }),
  );
  await setRules(page, { 新年: false, 科举: false, 赋税: false });
  // The first January sets the court's quota; the next takes a tenth for it unpaid.
  await runUntilStopped(page, '快进停止：政绩值只剩22（快进设置：政绩值到22，再欠税粮即被罢官）');
  await expect(node(page, '游戏界面_日期显示')).toContainText('年1月');
  expect(await officeFigure(page, '政绩值')).toBe(22);
});
