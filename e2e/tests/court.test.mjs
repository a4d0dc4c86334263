import { expect, node, prompt, screenshot, startLife, test, toasts } from './fixtures.mjs';

test('the court is closed to a commoner and open to any official, who cannot yet handle its affairs', async ({
  page,
}) => {
  await page.clock.install();
  await startLife(page);
  const bar = node(page, '游戏界面_功能区');
  const court = node(page, '朝廷界面');
  await expect(node(bar, '控制朝廷界面显示')).toHaveText('朝廷');
  await node(bar, '控制朝廷界面显示').click();
  await expect(toasts(page).last()).toHaveText('您没有官职，无法查看朝廷事务！');
  await expect(court).toBeHidden();

  // Into office by the sponsor video, the quickest way to a post.
  const office = node(page, '官职界面');
  await node(bar, '控制官职界面显示').click();
  await node(office, '科举界面_跳过考试').click();
  await node(prompt(page), '确定').click();
  const card = page.locator('.dialog[data-node="赞助界面"]');
  await expect(card).toBeVisible();
  await page.clock.runFor(5020);
  await node(card, '关闭').click();
  await expect(toasts(page).last()).toHaveText('您跳过了考试！');
  if (await office.isVisible()) await node(office, '控制官职界面显示').first().click();

  await node(bar, '控制朝廷界面显示').click();
  await expect(court).toBeVisible();
  const info = node(court, '朝廷界面_内容显示');
  await expect(info).toContainText('国家总人口');
  await expect(info.locator('span.c-blue')).toHaveText([/^\d+$/, '中税', '0', '0']);
  await page.clock.runFor(2100); // let the notice leave before the picture
  await screenshot(page, 'court');

  await node(court, '国家界面_处理事务').click();
  await expect(toasts(page).last()).toHaveText('您的官职未达到正二品！');
  await node(court, '国家界面_帮助').click();
  const help = page.locator('.dialog[data-node="系统提示框"]');
  await expect(node(help, '系统提示_标题')).toHaveText('帮助');
  await expect(node(help, '系统提示_内容')).toContainText('当您晋升至正二品时会开启朝廷系统');
  await node(help, '关闭').click();
  await expect(help).toHaveCount(0);
  await node(court, '控制朝廷界面显示').click();
  await expect(court).toBeHidden();
});
