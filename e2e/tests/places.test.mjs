import { expect, expectText, node, prompt, screenshot, startLife, test, toasts } from './fixtures.mjs';

const places = ['直隶', '山东', '山西', '河南', '陕西', '四川', '湖北', '湖南', '江西', '江苏', '安徽', '浙江', '广东', '广西', '云南', '贵州', '福建', '甘肃'];

async function openPlaces(page) {
  await node(node(page, '游戏界面_功能区'), '控制地方界面显示').click();
  const sheet = node(page, '地方界面');
  await expect(sheet).toBeVisible();
  return sheet;
}

test('the places list shows the eighteen provinces; a row opens its details', async ({ page }) => {
  await startLife(page);
  const sheet = await openPlaces(page);
  const rows = sheet.locator('.row[data-node="地方信息条预制体"]');
  await expect(rows).toHaveCount(18);
  await expect(rows.locator('[data-node="地方信息条_名称"]')).toHaveText(places);
  expect(await rows.evaluateAll((rs) => rs.map((r) => Number(r.dataset.id)))).toEqual(places.map((_, i) => i + 1));
  const population = rows.nth(1).locator('[data-node="地方信息条_人口"]');
  await expect(population).toHaveText(/^\d{7}人$/);
  await expect(population.locator('span.c-blue')).toHaveText(/^\d{7}$/);
  await screenshot(page, 'places');

  await node(rows.nth(1), '控制地方详情界面显示').click();
  const details = node(page, '地方详情界面');
  await expect(details).toBeVisible();
  const text = node(details, '地方详情内容显示');
  await expect(text).toHaveText(
    /^地方名称:山东地方人口:\d+人地方驻军:\d+人地方军心:\d+地方民心:\d+地方治安:\d+地方农业:\d+地方商业:\d+$/,
  );
  await expect(text.locator('br')).toHaveCount(7);
  await expect(text.locator('span.c-blue').first()).toHaveText('山东');
  // The row and the details agree on the population.
  const listed = (await population.textContent()).replace('人', '');
  await expect(text.locator('span.c-blue').nth(1)).toHaveText(listed);
  await screenshot(page, 'place-details');

  await node(details, '控制地方详情界面显示').click();
  await expect(details).toBeHidden();
  await expect(sheet).toBeVisible();
  await node(sheet, '控制地方界面显示').click();
  await expect(sheet).toBeHidden();
  await expect(sheet.locator('.row')).toHaveCount(0);
});

test('a journey costs 200 copper, counts down eight seconds on the page clock and arrives', async ({ page }) => {
  await page.clock.install();
  await startLife(page, { birthplace: 10 });
  const sheet = await openPlaces(page);
  await node(sheet.locator('.row[data-id="2"]'), '控制地方详情界面显示').click();
  await node(node(page, '地方详情界面'), '控制前往方式界面显示').click();
  const modes = node(page, '前往方式界面');
  await expect(modes).toBeVisible();
  await node(modes, '前往方式_普通前往').click();
  await expectText(node(prompt(page), '提示_内容'), '您将花费铜钱*200文，且需8秒才可到达！');

  // From here time moves only when the test says so.
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
  await node(prompt(page), '确定').click();
  const travel = node(page, '赶路界面');
  const left = node(travel, '赶路界面内容显示');
  await expect(travel).toBeVisible();
  await expectText(left, '到达时间8s');
  await expect(left.locator('span.c-blue')).toHaveText('8');
  await expect(toasts(page)).toHaveText('开始赶路！');
  await expectText(node(page, '游戏界面_铜钱显示'), '铜钱:1800文');
  await screenshot(page, 'journey');

  // Each second's tick is drawn by the first animation frame after it; look just after that.
  await page.clock.runFor(20);
  await expectText(left, '到达时间8s');
  for (let s = 7; s >= 1; --s) {
    await page.clock.runFor(1000);
    await expectText(left, `到达时间${s}s`);
    await expect(travel).toBeVisible();
  }
  await page.clock.runFor(1000);
  await expect(travel).toBeHidden();
  await expect(toasts(page).last()).toHaveText('已到达目的地！');
  for (const name of ['前往方式界面', '地方详情界面', '地方界面']) await expect(node(page, name)).toBeHidden();
  await expectText(node(page, '游戏界面_我的位置显示'), '我的位置:山东');
  await expectText(node(page, '游戏界面_铜钱显示'), '铜钱:1800文');
  await screenshot(page, 'journey-arrived');

  // Notices leave after their two seconds of the same clock.
  await page.clock.runFor(2100);
  await expect(toasts(page)).toHaveCount(0);
});
