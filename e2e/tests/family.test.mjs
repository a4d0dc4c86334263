import { expect, expectText, node, screenshot, startLife, test } from './fixtures.mjs';

test('the family list shows the parents; details, the family sheet and the lineage open from it', async ({ page }) => {
  await startLife(page, { surname: '赵' });
  await node(node(page, '游戏界面_功能区'), '控制家族界面显示').click();
  const family = node(page, '家族界面');
  await expect(family).toBeVisible();
  const rows = family.locator('.row[data-node="家族信息条预制体"]');
  await expect(rows).toHaveCount(2);
  await expect(node(rows.nth(0), '家族信息条_关系')).toHaveText('父');
  await expect(node(rows.nth(1), '家族信息条_关系')).toHaveText('母');
  await expect(node(rows.nth(0), '家族信息条_姓名')).toHaveText(/^赵/);
  await expect(node(rows.nth(0), '家族信息条_状态')).toHaveText('良好');
  await screenshot(page, 'family');

  await node(rows.nth(0), '控制家族成员详情界面显示').click();
  const father = node(page, '家族成员父母界面');
  await expect(father).toBeVisible();
  await expect(node(father, '家族成员父母界面内容显示')).toContainText('关系：父');
  await node(father, '关闭家族成员详情界面显示').click();
  await expect(father).toBeHidden();

  await node(family, '控制家族详情界面显示').click();
  const details = node(page, '家族详情界面');
  await expect(details).toBeVisible();
  await expectText(node(details, '家族详情_家族等级显示'), '家族级别：无名小族');
  await expectText(node(details, '家族详情_粮食消耗显示'), '预计粮食消耗90斤/月');
  await screenshot(page, 'family-details');
  await node(details, '控制家族详情界面显示').click();

  await node(family, '控制家族世系界面显示').click();
  const lineage = node(page, '家族世系界面');
  await expect(lineage).toBeVisible();
  await expect(node(lineage, '家族世系界面_空列表提示')).toBeVisible();
  await node(lineage, '控制家族世系界面显示').click();
  await node(family, '控制家族界面显示').click();
  await expect(family).toBeHidden();
});
