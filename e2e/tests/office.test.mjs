import { answers } from './exam.mjs';
import { expect, expectText, node, prompt, screenshot, startLife, test, toasts } from './fixtures.mjs';

test('the first examination is sat from 官职: ten questions answered, 秀才 granted', async ({ page }) => {
  await startLife(page);
  await node(node(page, '游戏界面_功能区'), '控制官职界面显示').click();
  const office = node(page, '官职界面');
  await expect(office).toBeVisible();
  await expect(node(office, '有官职界面')).toBeHidden();
  const info = node(office, '无官职_内容显示');
  await expectText(info, '当前阶段：县试考试月份：每月考试地点：无要求');
  await expect(info.locator('span.c-blue')).toHaveText(['县试', '每月', '无要求']);
  await screenshot(page, 'office');

  await node(office, '科举界面_参加考试').click();
  await expect(toasts(page).last()).toHaveText('考试开始！');
  const exam = node(page, '科举考试界面');
  await expect(exam).toBeVisible();
  const progress = node(exam, '科举考试_进度显示');
  const question = node(exam, '科举考试_内容显示');
  const asked = new Set();
  for (let i = 1; i <= 10; ++i) {
    await expectText(progress, `县试　第${i}题（共10题）`);
    const text = await question.textContent();
    expect(text).toMatch(/^题目：.+A：.+B：.+C：.+D：.+$/);
    const stem = text.slice('题目：'.length, text.indexOf('A：'));
    expect(answers[stem], `a question of the bank: ${stem}`).toBeDefined();
    expect(asked.has(stem), 'no question twice in one attempt').toBe(false);
    asked.add(stem);
    if (i === 1) await screenshot(page, 'examination');
    await node(exam, `科举考试界面_回答_${answers[stem]}`).click();
  }

  await expect(exam).toBeHidden();
  await expect(office).toBeHidden();
  const result = page.locator('.dialog[data-node="系统提示框"]');
  await expectText(node(result, '系统提示_标题'), '县试结果');
  await expectText(node(result, '系统提示_内容'), '你以100分通过了县试，获得了“秀才”荣誉！');
  await screenshot(page, 'examination-result');
  await node(result, '关闭').click();
  await expect(result).toHaveCount(0);

  // The next stage waits, but not in the same month.
  await node(node(page, '游戏界面_功能区'), '控制官职界面显示').click();
  await expectText(info, '当前阶段：科试考试月份：每月考试地点：无要求');
  await node(office, '科举界面_参加考试').click();
  await expect(toasts(page).last()).toHaveText('您已经考过了，请下次再来！');
  await expect(exam).toBeHidden();
  await node(office, '控制官职界面显示').click();
  await expect(office).toBeHidden();
});

test('an official skipped in by the sponsor video builds up his county from the office screen', async ({ page }) => {
  await page.clock.install();
  await startLife(page);
  const office = node(page, '官职界面');
  await node(node(page, '游戏界面_功能区'), '控制官职界面显示').click();
  await node(office, '科举界面_跳过考试').click();
  await expectText(node(prompt(page), '提示_内容'), '您确定要通过观看广告跳过考试直接升为从九品吗？');
  await node(prompt(page), '确定').click();
  const card = page.locator('.dialog[data-node="赞助界面"]');
  await expect(card).toBeVisible();
  await page.clock.runFor(5020);
  await node(card, '关闭').click();
  await expect(card).toHaveCount(0);
  await expect(toasts(page).last()).toHaveText('您跳过了考试！');

  await node(node(page, '游戏界面_功能区'), '控制官职界面显示').click();
  const county = node(office, '有官职界面');
  await expect(county).toBeVisible();
  const overview = node(county, '有官职_内容显示');
  await expect(overview).toContainText('官职：从九品官俸：600文');
  await expect(overview).toContainText('府库储银：200000两');
  await screenshot(page, 'county');

  await node(county, '控制地方建设界面显示').click();
  const works = node(page, '地方建设界面');
  await expect(works).toBeVisible();
  const info = node(works, '地方建设界面_信息显示');
  await expect(info).toContainText('地方基建：1级');
  await node(works, '地方建设选择框').selectOption({ index: 1 });
  await node(works, '地方建设_建设').click();
  await expectText(node(prompt(page), '提示_内容'), '您确定要花费官库白银5万两修建基建吗？');
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('修建完成！');
  await expect(info).toContainText('官库白银：150000两');
  await expect(info).toContainText('地方基建：2级');
  await screenshot(page, 'county-works');

  // Back on the overview, the treasury shows what the works cost.
  await node(works, '控制地方建设界面显示').click();
  await expect(works).toBeHidden();
  await expect(overview).toContainText('府库储银：150000两');
});
