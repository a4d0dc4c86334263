import { expect, expectText, node, prompt, screenshot, startLife, test, toasts } from './fixtures.mjs';

// A new official, skipped in by the sponsor video, asks for promotion too early and looks at the ranks.
test('a new official is refused promotion and finds the noble ranks on the office screen', async ({ page }) => {
  await page.clock.install();
  await startLife(page);
  const office = node(page, '官职界面');
  await node(node(page, '游戏界面_功能区'), '控制官职界面显示').click();
  await node(office, '科举界面_跳过考试').click();
  await node(prompt(page), '确定').click();
  const card = page.locator('.dialog[data-node="赞助界面"]');
  await expect(card).toBeVisible();
  await page.clock.runFor(5020);
  await node(card, '关闭').click();
  await expect(toasts(page).last()).toHaveText('您跳过了考试！');

  await node(node(page, '游戏界面_功能区'), '控制官职界面显示').click();
  const county = node(office, '有官职界面');
  await expect(county).toBeVisible();
  await node(county, '官职界面_晋升').click();
  await expectText(
    node(prompt(page), '提示_内容'),
    '您确定要晋升官职至正九品吗？政绩值需达到100点、处世能力需达到4点、政治能力需达到4点、地方规模需达到小规模！',
  );
  await node(prompt(page), '确定').click();
  await expect(prompt(page)).toHaveCount(0);
  await expect(toasts(page).last()).toHaveText('您的政绩值不足！');
  await expect(node(county, '有官职_内容显示')).toContainText('官职：从九品');

  await node(office, '控制爵位界面显示').click();
  const ranks = node(page, '爵位界面');
  await expect(ranks).toBeVisible();
  const info = node(ranks, '爵位界面_内容显示');
  await expectText(info, '我的爵位：无爵位待遇：0文我的功勋：0晋爵所需功勋：200');
  await expect(info.locator('span.c-blue')).toHaveText(['无', '0', '0', '200']);
  await screenshot(page, 'nobility');
  await node(ranks, '爵位详情界面_晋爵').click();
  await expect(toasts(page).last()).toHaveText('您的功勋值不足！');
  await node(ranks, '爵位详情界面_辞爵').click();
  await expect(toasts(page).last()).toHaveText('您没有爵位！');
  await expect(prompt(page)).toHaveCount(0);
  await node(ranks, '控制爵位界面显示').click();
  await expect(ranks).toBeHidden();
  await expect(office).toBeVisible();
});
