// A newcomer's second pass: dangers show in the header and the reminder strip, and every export says
// what it wrote once the browser has it.
import {
  expect,
  finishTurn,
  newLifeInSlot,
  node,
  openLoadScreen,
  saved,
  screenshot,
  startLifeWithMoney,
  test,
  toasts,
} from './fixtures.mjs';

const value = async (label) => Number(/-?\d+/.exec(await label.textContent())[0]);

test('a hungry household sees health turn red below 40 and the strip name it first, opening the clinic', async ({
  page,
}) => {
  test.slow();
  await startLifeWithMoney(page, { copper: 5000, grain: 0 });
  const health = node(page, '游戏界面_健康显示');
  await expect(health.locator('span.c-blue')).toHaveCount(1);
  // Starving costs a dozen or more health a month.
  for (let i = 0; i < 10 && (await value(health)) >= 40; ++i) await finishTurn(page);
  const left = await value(health);
  expect(left).toBeLessThan(40);
  expect(left).toBeGreaterThan(0);
  await expect(health.locator('span.c-red')).toHaveText(String(left));

  const strip = node(node(page, '游戏主界面'), '提醒区');
  const items = strip.locator('button');
  await expect(items.first()).toHaveText('健康堪忧');
  await expect(node(strip, '控制粮铺界面显示')).toHaveText('粮食将尽');
  await expect(items.first()).toHaveAccessibleName(/健康值已低于四十/);
  await page.waitForTimeout(2100); // the month's notices leave before the picture
  await screenshot(page, 'danger-health');

  await items.first().click();
  const clinic = node(page, '医馆界面');
  await expect(clinic).toBeVisible();
  await expect(node(clinic, '医馆界面_恢复健康')).toBeVisible();
  await screenshot(page, 'danger-health-clinic');
});

test('a slot export and the tree picture say what they wrote, and an empty slot says it is empty', async ({
  page,
}) => {
  await newLifeInSlot(page, 1, { surname: '赵', name: '远' });
  await saved(page);
  const load = await openLoadScreen(page);
  const [download] = await Promise.all([page.waitForEvent('download'), node(load, '导出存档_1').click()]);
  await expect(toasts(page).last()).toHaveText(`已导出：${download.suggestedFilename()}`);
  await screenshot(page, 'export-notice');
  await node(load, '导出存档_2').click();
  await expect(toasts(page).last()).toHaveText('该档位没有存档！');

  await node(load, '读取存档_1').click();
  await expect(node(page, '游戏主界面')).toBeVisible();
  await node(node(page, '游戏界面_功能区'), '控制家族界面显示').click();
  await node(node(page, '家族界面'), '控制族谱界面显示').click();
  const sheet = node(page, '族谱界面');
  await expect(sheet.locator('.drawing svg')).toBeVisible();
  const [picture] = await Promise.all([page.waitForEvent('download'), node(sheet, '族谱_导出').click()]);
  expect(picture.suggestedFilename()).toBe('赵氏族谱.png');
  await expect(toasts(page).last()).toHaveText('已导出：赵氏族谱.png');
});
