import {
  expect,
  expectText,
  fillCreation,
  node,
  openCreation,
  prompt,
  screenshot,
  test,
  toasts,
} from './fixtures.mjs';

// Each refusal, with everything before it in the order of checks filled in correctly.
const refusals = [
  { case: 'no surname', choices: { surname: '' }, notice: '请输入姓氏！' },
  { case: 'no given name', choices: { name: '' }, notice: '请输入名称！' },
  { case: 'a refused full name', choices: { surname: '赌', name: '博' }, notice: '包含敏感词！' },
  { case: 'no background', choices: { background: 0 }, notice: '请选择家境！' },
  { case: 'no birthplace', choices: { birthplace: 0 }, notice: '请选择出生地！' },
];

for (const r of refusals) {
  test(`creation refuses ${r.case}: "${r.notice}"`, async ({ page }) => {
    await openCreation(page);
    await fillCreation(page, r.choices);
    await node(page, '角色创建_完成').click();
    await expect(toasts(page)).toHaveText(r.notice);
    await expect(prompt(page)).toHaveCount(0);
    await expect(node(page, '角色创建界面')).toBeVisible();
    // The notice leaves by itself after its two seconds.
    await expect(toasts(page)).toHaveCount(0, { timeout: 4000 });
  });
}

test('cancelling the creation prompt changes nothing; confirming starts the life', async ({ page }) => {
  await openCreation(page);
  const screen = node(page, '角色创建界面');
  await fillCreation(page, { surname: '赵', name: '子龙', background: 1, birthplace: 10 });
  await expect(node(screen, '角色创建_姓氏输入框')).toHaveAttribute('placeholder', '姓氏');
  await screenshot(page, 'creation');

  await node(page, '角色创建_完成').click();
  const dialog = prompt(page);
  await expect(dialog).toHaveAttribute('role', 'dialog');
  await expect(dialog).toHaveAttribute('aria-modal', 'true');
  await expectText(node(dialog, '提示_内容'), '您确定准备好了吗？');
  // Focus moves into the prompt and the screen behind it takes no input.
  expect(await dialog.evaluate((d) => d.contains(document.activeElement))).toBe(true);
  expect(await screen.evaluate((s) => s.inert)).toBe(true);
  await screenshot(page, 'creation-prompt');

  await node(dialog, '取消').click();
  await expect(dialog).toHaveCount(0);
  await expect(screen).toBeVisible();
  await expect(node(page, '游戏主界面')).toBeHidden();
  await expect(node(screen, '角色创建_姓氏输入框')).toHaveValue('赵');
  await expect(node(screen, '角色创建_名称输入框')).toHaveValue('子龙');
  await expect(node(screen, '角色创建_家境选择框')).toHaveJSProperty('selectedIndex', 1);
  await expect(node(screen, '角色创建_出生地选择框')).toHaveJSProperty('selectedIndex', 10);

  // Escape answers a prompt with its way out, like cancel.
  await node(page, '角色创建_完成').click();
  await expect(dialog).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(dialog).toHaveCount(0);
  await expect(node(page, '游戏主界面')).toBeHidden();

  await node(page, '角色创建_完成').click();
  await node(dialog, '确定').click();
  await expect(dialog).toHaveCount(0);
  await expect(node(page, '游戏主界面')).toBeVisible();
  await expect(node(page, '开始界面')).toBeHidden();
  await expect(screen).toBeHidden();
  await expectText(node(page, '游戏界面_姓名显示'), '姓名:赵子龙');
  await expectText(node(page, '游戏界面_我的位置显示'), '我的位置:江苏');
});

test('a wealthy background names the advertisement in its prompt and starts with more copper', async ({ page }) => {
  await openCreation(page);
  await fillCreation(page, { background: 2 });
  await node(page, '角色创建_完成').click();
  await expectText(node(prompt(page), '提示_内容'), '您确定准备好了吗？您选择的是富裕家境，您将观看5s的过场广告。');
  await node(prompt(page), '确定').click();
  await expectText(node(page, '游戏界面_铜钱显示'), '铜钱:3000文');
});

test('a name that would be read as mark-up is refused; other signs are shown as those very characters', async ({ page }) => {
  await openCreation(page);
  const screen = node(page, '角色创建界面');
  const surname = node(screen, '角色创建_姓氏输入框');
  // The surname takes four characters: the field shows what the game kept.
  await surname.fill('<img src=x onerror=alert(1)>');
  await expect(surname).toHaveValue('<img');
  await fillCreation(page, { surname: '<img', name: '"\\</b>' });
  await node(page, '角色创建_完成').click();
  await expect(toasts(page).last()).toHaveText('包含敏感词！');
  await expect(prompt(page)).toHaveCount(0);

  await fillCreation(page, { surname: '&lt;', name: '"\\&\'' });
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  const label = node(page, '游戏界面_姓名显示');
  await expectText(label, '姓名:&lt;"\\&\'');
  await expectText(label.locator('span.c-blue'), '&lt;"\\&\'');
  expect(await label.evaluate((l) => l.querySelectorAll('*').length)).toBe(1);
  expect(await page.locator('#app img, #app b').count()).toBe(0);
});
