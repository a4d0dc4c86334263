import { sitPerfectly } from './exam.mjs';
import { expect, expectText, finishTurn, node, screenshot, startLife, test, toasts } from './fixtures.mjs';

// The achievements and treasures open from the settings sheet, over it; closing one goes back there.
const notices = (page) => page.locator('.toast[data-node="成就提示预制体"]');

async function openFromSettings(page, button) {
  await node(node(page, '游戏界面_底栏'), '控制设置界面显示').click();
  await node(node(page, '设置界面'), button).click();
}
async function closeToMain(page, screen, button) {
  await node(screen, button).click();
  await expect(screen).toBeHidden();
  await node(node(page, '设置界面'), '控制设置界面显示').click();
  await expect(node(page, '设置界面')).toBeHidden();
}

test('the first examination passed shows its notice and its row on the achievements screen', async ({ page }) => {
  await startLife(page);
  await sitPerfectly(page);
  await expect(notices(page).filter({ hasText: '达成成就：童子试' })).toHaveCount(1);
  await expect(notices(page).filter({ hasText: '达成成就：满分答卷' })).toHaveCount(1);
  await expect(node(page, '游戏界面_日志内容显示')).toContainText('成就通知：恭喜您达成成就【童子试】！');

  await openFromSettings(page, '控制成就界面显示');
  const screen = node(page, '成就界面');
  await expect(screen).toBeVisible();
  await expect(node(screen, '成就界面_统计显示')).toHaveText(/^已达成 2\/\d+$/);
  const row = node(screen, '成就信息条预制体');
  const earned = row.filter({ hasText: '童子试' });
  await expect(earned).toHaveCount(1);
  await expectText(node(earned, '成就信息条_状态'), '已达成　康熙元年（1662年）1月　赵云');
  // Locked rows are greyed; hidden ones keep their secret.
  const locked = row.filter({ hasText: '科试过关' });
  await expect(node(locked, '成就信息条_状态').locator('span.c-grey')).toHaveText('未达成');
  await expect(row.filter({ hasText: '？？？' }).first()).toBeVisible();
  await expect(notices(page)).toHaveCount(0);
  await expect(toasts(page)).toHaveCount(0);
  await screenshot(page, 'achievements');
  await closeToMain(page, screen, '控制成就界面显示');
});

test('first place at the palace examination hangs the golden plaque with the player’s name', async ({ page }) => {
  test.slow();
  // Born in the capital, where the last two stages are sat.
  await startLife(page, { surname: '钱', name: '中', birthplace: 1 });
  await openFromSettings(page, '控制珍宝界面显示');
  const screen = node(page, '珍宝界面');
  await expect(node(screen, '珍宝界面_空列表提示')).toContainText('考中秀才');
  await screenshot(page, 'treasures-empty');
  await closeToMain(page, screen, '控制珍宝界面显示');

  const date = node(page, '游戏界面_日期显示');
  const sitIn = async (month) => {
    while (!(await date.textContent()).includes(`年${month}月(`)) await finishTurn(page);
    return sitPerfectly(page);
  };
  expect(await sitPerfectly(page)).toContain('县试');
  await finishTurn(page);
  expect(await sitPerfectly(page)).toContain('科试');
  expect(await sitIn(8)).toContain('乡试');
  expect(await sitIn(2)).toContain('会试');
  expect(await sitIn(4)).toContain('“状元”');
  await expect(notices(page).filter({ hasText: '获得家传珍宝：御赐金匾' })).toHaveCount(1);

  await openFromSettings(page, '控制珍宝界面显示');
  await expect(node(screen, '珍宝界面_空列表提示')).toBeHidden();
  const plaque = node(screen, '珍宝信息条预制体').filter({ hasText: '御赐金匾' });
  await expect(plaque).toHaveCount(1);
  await expectText(node(plaque, '珍宝信息条_来历'), '先人钱中得于康熙二年（1663年）4月');
  await expect(notices(page)).toHaveCount(0);
  await expect(toasts(page)).toHaveCount(0);
  await screenshot(page, 'treasures');
});
