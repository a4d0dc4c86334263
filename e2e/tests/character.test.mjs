import { expect, expectText, node, prompt, screenshot, startLife, test, toasts } from './fixtures.mjs';

test('the character sheet shows the player, switches identity and lists the honours', async ({ page }) => {
  await startLife(page, { surname: '钱', name: '礼' });
  await node(node(page, '游戏界面_功能区'), '控制角色界面显示').click();
  const sheet = node(page, '角色界面');
  await expect(sheet).toBeVisible();
  const text = node(sheet, '角色界面内容显示');
  await expect(text).toContainText('姓名：钱礼');
  await expect(text).toContainText('荣誉：未佩戴');
  await expect(text.locator('br')).toHaveCount(14);
  await screenshot(page, 'character');

  await node(sheet, '控制身份界面显示').click();
  const identity = node(page, '身份界面');
  await node(identity, '身份界面_设置身份_1').click();
  await expect(toasts(page).last()).toHaveText('您未拥有官职！');
  await node(identity, '身份界面_设置身份_0').click();
  await expect(toasts(page).last()).toHaveText('切换完成！');
  await node(identity, '控制身份界面显示').click();
  await expect(identity).toBeHidden();

  await node(sheet, '控制荣誉界面显示').click();
  const honours = node(page, '荣誉界面');
  await expect(honours).toBeVisible();
  await expectText(node(honours, '荣誉界面_空列表提示'), '尚未获得荣誉。通过科举考试，可获秀才、举人、进士等荣誉。');
  await node(honours, '控制荣誉界面显示').click();
  await expect(honours).toBeHidden();

  // The studies: one point of politics for two study points and 20 copper.
  await node(sheet, '控制学业界面显示').click();
  const studies = node(page, '学业界面');
  await expect(studies).toBeVisible();
  await expect(node(studies, '学业内容显示')).toContainText('学业点数：12');
  await node(studies, '手动学习选择框').selectOption({ index: 2 });
  await node(studies, '学堂界面_手动学习').click();
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('学习完成！');
  await expect(node(studies, '学业内容显示')).toContainText('学业点数：10');
  await screenshot(page, 'studies');
  await node(studies, '控制学业界面显示').click();
  await expect(studies).toBeHidden();
});
