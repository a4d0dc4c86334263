// The game without a mouse or a finger, and with a screen reader: what the keyboard reaches, where the
// focus goes, and what the page tells assistive technology. (axe-core checks every screen in the
// shared fixture; these tests check what it cannot know.)
import { expect, expectText, node, prompt, saved, screenshot, startLife, startLifeWithMoney, test, toasts } from './fixtures.mjs';

const focused = (page) => page.evaluate(() => document.activeElement?.closest('[data-node]')?.dataset.node ?? '');

// Tab (or Shift+Tab) until the control named `name` has the focus; inside a row of buttons that
// holds it, the arrow keys move along the row.
async function tabTo(page, name, { back = false, limit = 60 } = {}) {
  for (let i = 0; i < limit; ++i) {
    if ((await focused(page)) === name) return;
    const inRow = await page.evaluate((n) => {
      const row = document.activeElement?.closest('[role="toolbar"]');
      return !!row && [...row.children].some((b) => b.dataset.node === n);
    }, name);
    await page.keyboard.press(inRow ? (back ? 'ArrowLeft' : 'ArrowRight') : back ? 'Shift+Tab' : 'Tab');
  }
  throw new Error(`the keyboard never reached ${name} (focus is on ${await focused(page)})`);
}

async function pressOn(page, name, key = 'Enter') {
  await tabTo(page, name);
  await page.keyboard.press(key);
}

test('a month, a grain purchase and a save with the keyboard alone', async ({ page }) => {
  await page.goto('/?seed=20240601');
  await expect(node(page, '开始界面')).toBeVisible();

  await pressOn(page, '控制角色创建界面显示');
  const creation = node(page, '角色创建界面');
  await expect(creation).toBeVisible();
  await tabTo(page, '角色创建_姓氏输入框');
  await page.keyboard.type('赵');
  await tabTo(page, '角色创建_名称输入框');
  await page.keyboard.type('云');
  await tabTo(page, '角色创建_家境选择框');
  await page.keyboard.press('ArrowDown');
  await expect(node(creation, '角色创建_家境选择框')).toHaveJSProperty('selectedIndex', 1);
  await tabTo(page, '角色创建_出生地选择框');
  for (let i = 0; i < 10; ++i) await page.keyboard.press('ArrowDown');
  await expect(node(creation, '角色创建_出生地选择框')).toHaveJSProperty('selectedIndex', 10);
  await pressOn(page, '角色创建_完成', ' ');
  // The prompt holds the focus; Shift+Tab from it comes round to its last button, 确定.
  await expect(prompt(page)).toBeFocused();
  await page.keyboard.press('Shift+Tab');
  expect(await focused(page)).toBe('确定');
  await page.keyboard.press('Enter');

  // The new game opens the save slots: save in slot 1 from there.
  const slots = node(page, '存档界面');
  await expect(slots).toBeVisible();
  await pressOn(page, '保存手动存档_1');
  await expect(slots).toBeHidden();

  // A month, and the gift sheet it brings is put away with Escape.
  const date = node(page, '游戏界面_日期显示');
  await expectText(date, '康熙元年     1662年1月(春)');
  await pressOn(page, '完成回合');
  await expectText(date, '康熙元年     1662年2月(春)');
  const gift = node(page, '礼包兑换界面');
  await expect(gift).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(gift).toBeHidden();

  // 300 catties of grain from the grain shop.
  await pressOn(page, '控制行动界面显示');
  await expect(node(page, '行动界面')).toBeVisible();
  await pressOn(page, '控制粮铺界面显示');
  const shop = node(page, '粮铺界面');
  await expect(shop).toBeVisible();
  await tabTo(page, '粮铺界面_粮食输入框');
  await page.keyboard.type('300');
  await pressOn(page, '粮铺界面_购买粮食');
  await expect(prompt(page)).toBeFocused();
  await tabTo(page, '确定');
  await page.keyboard.press('Enter');
  await expect(prompt(page)).toHaveCount(0);
  expect(await focused(page), 'the focus is back where the prompt was asked for').toBe('粮铺界面_购买粮食');
  await expect(toasts(page).last()).toHaveText('购买粮食完成！');
  const copper = Number(/\d+/.exec(await node(page, '游戏界面_铜钱显示').textContent())[0]);
  expect(copper).toBeLessThan(2000);

  // Escape walks back out: the grain shop, then the town.
  await page.keyboard.press('Escape');
  await expect(shop).toBeHidden();
  await expect(node(page, '行动界面')).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(node(page, '行动界面')).toBeHidden();

  // The month and the purchase are saved in slot 1 again, and come back from it.
  await pressOn(page, '控制存档界面显示');
  await expect(slots).toBeVisible();
  await expectText(node(slots, '写档_存档1'), '已有存档');
  await pressOn(page, '保存手动存档_1');
  await expect(slots).toBeHidden();
  await saved(page);
  await page.reload();
  await expect(node(page, '开始界面')).toBeVisible();
  await pressOn(page, '控制读档界面显示');
  await pressOn(page, '读取存档_1');
  await expect(node(page, '游戏主界面')).toBeVisible();
  await expectText(date, '康熙元年     1662年2月(春)');
  await expectText(node(page, '游戏界面_铜钱显示'), `铜钱:${copper}文`);
});

// How many presses of Tab (or else of Shift+Tab) take the focus from where it is to `name`; the
// focus is put back where it was between the two tries.
async function tabsTo(page, name, most) {
  for (const key of ['Tab', 'Shift+Tab']) {
    const from = await page.evaluateHandle(() => document.activeElement);
    for (let n = 1; n <= most; ++n) {
      await page.keyboard.press(key);
      if ((await focused(page)) === name) return n;
    }
    await from.evaluate((el) => el.focus());
  }
  return Infinity;
}

test('every sheet of the function row opens and closes from the keyboard, giving the focus back to its button', async ({ page }) => {
  test.setTimeout(60_000);
  // In office, so that every sheet of the row opens.
  await startLifeWithMoney(page, { copper: 20_000, grain: 6000, post: 15, merit: 500 });
  const row = node(page, '游戏界面_功能区');
  await expect(row).toHaveAttribute('role', 'toolbar');

  // A month: the gift sheet it brings is put away with Escape, and the focus is on 完成回合 again.
  const date = node(page, '游戏界面_日期显示');
  await tabTo(page, '完成回合');
  await page.keyboard.press('Enter');
  await expectText(date, '康熙元年     1662年2月(春)');
  await expect(node(page, '礼包兑换界面')).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(node(page, '礼包兑换界面')).toBeHidden();
  expect(await focused(page)).toBe('完成回合');

  // The row is one Tab stop: from 完成回合 one Shift+Tab is back in it.
  await page.keyboard.press('Shift+Tab');
  expect(await page.evaluate(() => document.activeElement.parentElement.getAttribute('role'))).toBe('toolbar');

  const opens = await row.locator('button[data-node^="控制"]').evaluateAll((all) => all.map((b) => b.dataset.node));
  expect(opens.length).toBeGreaterThanOrEqual(10);
  const sheets = [...opens.map((name) => ({ from: row, name })), { from: node(page, '游戏界面_底栏'), name: '控制设置界面显示' }];
  for (const [i, { from, name }] of sheets.entries()) {
    const sheet = node(page, name.replace(/^控制(.+)显示$/, '$1'));
    await tabTo(page, name, { back: i === sheets.length - 1 });
    await page.keyboard.press('Enter');
    await expect(sheet).toBeVisible();
    // Half of them closed with Escape, half with their own way back.
    if (i % 2) {
      await page.keyboard.press('Escape');
    } else {
      await tabTo(page, name);
      expect(await sheet.evaluate((s) => s.contains(document.activeElement))).toBe(true);
      await page.keyboard.press('Enter');
    }
    await expect(sheet).toBeHidden();
    expect(await focused(page), `closing ${name}`).toBe(name);
    expect(await from.evaluate((r) => r.contains(document.activeElement))).toBe(true);
    expect(await tabsTo(page, '完成回合', 3), `from ${name} to 完成回合`).toBeLessThanOrEqual(3);
  }

  // A sheet opened from a sheet gives the focus back inside the one below.
  await tabTo(page, '控制角色界面显示', { back: true });
  await page.keyboard.press('Enter');
  await tabTo(page, '控制年谱界面显示');
  await page.keyboard.press('Enter');
  await expect(node(page, '年谱界面')).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(node(page, '年谱界面')).toBeHidden();
  expect(await node(page, '角色界面').evaluate((s) => s.contains(document.activeElement))).toBe(true);
  expect(await focused(page)).toBe('控制年谱界面显示');
  await page.keyboard.press('Escape');
  expect(await focused(page)).toBe('控制角色界面显示');

  // And the next month is one Tab away.
  await page.keyboard.press('Tab');
  expect(await focused(page)).toBe('完成回合');
  await page.keyboard.press('Enter');
  await expectText(date, '康熙元年     1662年3月(春)');
});

test('a prompt is a named dialog that keeps the focus until it is answered', async ({ page }) => {
  await startLife(page);
  await node(node(page, '游戏界面_功能区'), '控制行动界面显示').click();
  await node(node(page, '行动界面'), '控制粮铺界面显示').click();
  const shop = node(page, '粮铺界面');
  await node(shop, '粮铺界面_粮食输入框').fill('300');
  await node(shop, '粮铺界面_购买粮食').focus();
  await page.keyboard.press('Enter');

  const dialog = prompt(page);
  await expect(dialog).toHaveAttribute('role', 'dialog');
  await expect(dialog).toHaveAccessibleName(await node(dialog, '提示_内容').textContent());
  await expect(dialog).toBeFocused();
  // Tab and Shift+Tab go round the prompt's own controls and never leave it.
  const seen = [];
  for (let i = 0; i < 7; ++i) {
    await page.keyboard.press(i < 4 ? 'Tab' : 'Shift+Tab');
    expect(await dialog.evaluate((d) => d.contains(document.activeElement))).toBe(true);
    seen.push(await focused(page));
  }
  expect(seen).toEqual(['提示_内容区', '取消', '确定', '提示_内容区', '确定', '取消', '提示_内容区']);
  await screenshot(page, 'prompt-dialog');

  await page.keyboard.press('Escape');
  await expect(dialog).toHaveCount(0);
  expect(await focused(page)).toBe('粮铺界面_购买粮食');
  await expectText(node(page, '游戏界面_铜钱显示'), '铜钱:2000文');
});

test('the log reads out only what a month adds; notices are status messages, newest on top', async ({ page }) => {
  await startLife(page);
  const log = node(page, '游戏界面_日志内容显示');
  await expect(log).toHaveAttribute('role', 'log');
  await expect(log).toHaveAttribute('aria-live', 'polite');
  // The lines already there stay the very same nodes: a turn appends, it does not redraw the log.
  await log.evaluate((el) => (el.firstChild.__kept = true));
  await node(page, '完成回合').click();
  await expect(log).toContainText('1662年2月');
  expect(await log.evaluate((el) => el.firstChild.__kept === true)).toBe(true);
  await node(node(page, '礼包兑换界面'), '控制礼包兑换界面显示').click();

  // Three refusals in a row: three notices in one live status region, the newest drawn on top.
  await node(node(page, '游戏界面_功能区'), '控制行动界面显示').click();
  await node(node(page, '行动界面'), '控制粮铺界面显示').click();
  const shop = node(page, '粮铺界面');
  for (let i = 0; i < 3; ++i) await node(shop, '粮铺界面_购买粮食').click();
  const stack = page.locator('.notices');
  await expect(stack).toHaveAttribute('role', 'status');
  await expect(stack.locator('.toast[data-node="弹出提示预制体"]')).toHaveCount(3);
  const tops = await toasts(page).evaluateAll((all) => all.map((t) => t.getBoundingClientRect().top));
  expect(tops[2]).toBeLessThan(tops[1]);
  expect(tops[1]).toBeLessThan(tops[0]);
  await screenshot(page, 'notices-stacked');
});

test('every control is named, and a sheet keeps its way back at its foot', async ({ page }) => {
  await startLife(page);
  const slots = node(page, '存档界面');
  await node(node(page, '游戏界面_功能区'), '控制存档界面显示').click();
  await expect(node(slots, '自动存档选择框')).toHaveAccessibleName('自动存档');
  await node(slots, '控制存档界面显示').click();

  await node(node(page, '游戏界面_底栏'), '控制设置界面显示').click();
  const settings = node(page, '设置界面');
  await expect(node(settings, '音乐音量进度条')).toHaveAccessibleName('音乐音量');
  await expect(node(settings, '音效音量进度条')).toHaveAccessibleName('音效音量');
  await screenshot(page, 'sheet-sticky-footer');
  await node(settings, '控制设置界面显示').click();
  await expect(settings).toBeHidden();

  await node(node(page, '游戏界面_功能区'), '控制行动界面显示').click();
  await node(node(page, '行动界面'), '控制粮铺界面显示').click();
  await expect(node(page, '粮铺界面_粮食输入框')).toHaveAccessibleName('粮食斤数(斤)');
});

test.describe('on a small phone', () => {
  test.use({ viewport: { width: 360, height: 600 } });

  test('a sheet taller than the screen keeps 关闭 in view, scrolled or not', async ({ page }) => {
    await startLife(page);
    await node(node(page, '游戏界面_底栏'), '控制设置界面显示').click();
    const settings = node(page, '设置界面');
    const card = settings.locator('.sheet-card');
    const close = node(settings, '控制设置界面显示');
    expect(await card.evaluate((c) => c.scrollHeight > c.clientHeight)).toBe(true);
    await expect(close).toBeInViewport({ ratio: 1 });
    await card.evaluate((c) => (c.scrollTop = c.scrollHeight / 2));
    await expect(close).toBeInViewport({ ratio: 1 });
    await screenshot(page, 'sheet-sticky-footer-small');
    await close.click();
    await expect(settings).toBeHidden();
  });
});
