// What the page says about its saves is true: a save, an automatic save and the stop rules survive a
// reload started the instant after them, a refused write is never called a success, a tab taken over
// stops and can take the game back, and a database that never answers does not keep the game from
// starting.
import {
  expect,
  expectText,
  fillCreation,
  finishTurn,
  loadSlot,
  newLifeInSlot,
  node,
  openGame,
  prompt,
  saved,
  test,
  toasts,
} from './fixtures.mjs';

const journalKey = 'jinnian-saves-journal';
const who = { surname: '吴', name: '真' };

// Every other time the database is kept from committing what the page gives it until the page is
// gone, as a browser does with a transaction still running when a tab closes; the other times the
// reload races the commit.
async function holdWritesOnEvenRounds(page, round) {
  if (round % 2 === 0) await page.evaluate(() => (self.jnHoldStorageWrites = true));
}

// Back on the start screen after a reload, the slot loaded again.
async function reloadAndLoad(page, slot) {
  await page.reload();
  await expect(node(page, '开始界面')).toBeVisible();
  await loadSlot(page, slot);
}

// Every notice the page shows from now on, kept after it has gone.
async function recordNotices(page) {
  await page.evaluate(() => {
    window.__notices = [];
    new MutationObserver((changes) => {
      for (const c of changes) {
        for (const n of c.addedNodes) {
          if (n.nodeType === 1 && n.matches('.toast')) window.__notices.push(n.textContent);
        }
      }
    }).observe(document.getElementById('app'), { subtree: true, childList: true });
  });
  return () => page.evaluate(() => window.__notices);
}

test('a reload the instant after 保存 keeps the save, every time', async ({ page }) => {
  await newLifeInSlot(page, 1, who);
  for (let i = 0; i < 5; ++i) {
    // No automatic save: the month reaches the slot only through 保存.
    await node(node(page, '游戏界面_功能区'), '控制存档界面显示').click();
    const slots = node(page, '存档界面');
    await node(slots, '自动存档选择框').selectOption({ index: 0 });
    await node(slots, '控制存档界面显示').click();
    await finishTurn(page);
    const date = await node(page, '游戏界面_日期显示').textContent();
    await holdWritesOnEvenRounds(page, i);
    await node(page, '游戏中存档').click();
    await reloadAndLoad(page, 1);
    await expectText(node(page, '游戏界面_日期显示'), date);
  }
  // Once the database has it all, the journal is gone.
  await saved(page);
  await expect.poll(() => page.evaluate((key) => localStorage.getItem(key), journalKey)).toBeNull();
});

test('a reload the instant after a month with its automatic save keeps that month, every time', async ({ page }) => {
  await newLifeInSlot(page, 1, who);
  for (let i = 0; i < 5; ++i) {
    await holdWritesOnEvenRounds(page, i);
    await finishTurn(page);
    const date = await node(page, '游戏界面_日期显示').textContent();
    const copper = await node(page, '游戏界面_铜钱显示').textContent();
    await reloadAndLoad(page, 1);
    await expectText(node(page, '游戏界面_日期显示'), date);
    await expectText(node(page, '游戏界面_铜钱显示'), copper);
  }
});

test('a reload the instant after saving the stop rules keeps them, every time', async ({ page }) => {
  await newLifeInSlot(page, 1, who);
  const settings = node(page, '快进设置界面');
  const floor = node(settings, '快进设置界面_铜钱下限输入框');
  for (let i = 0; i < 5; ++i) {
    await node(node(page, '游戏界面_快进区'), '控制快进设置界面显示').click();
    await floor.fill(String(1001 + i));
    await holdWritesOnEvenRounds(page, i);
    await node(settings, '快进设置界面_保存').click();
    await reloadAndLoad(page, 1);
    await node(node(page, '游戏界面_快进区'), '控制快进设置界面显示').click();
    await expect(floor).toHaveValue(String(1001 + i));
    await node(settings, '控制快进设置界面显示').click();
  }
  await node(node(page, '游戏界面_快进区'), '控制快进设置界面显示').click();
  await floor.fill('1200');
  await node(settings, '快进设置界面_保存').click();
  await expect(toasts(page).last()).toHaveText('快进设置已保存！');
  await expect(settings).toBeHidden();
});

test('a journal that does not fit in localStorage is left out and the save still reaches the database', async ({ page }) => {
  await page.addInitScript((key) => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (name, value) {
      if (name === key) throw new DOMException('full', 'QuotaExceededError');
      return setItem.call(this, name, value);
    };
  }, journalKey);
  await newLifeInSlot(page, 1, who);
  await finishTurn(page);
  const date = await node(page, '游戏界面_日期显示').textContent();
  await node(page, '游戏中存档').click();
  await expect(toasts(page).last()).toHaveText('存档保存成功！');
  await reloadAndLoad(page, 1);
  await expectText(node(page, '游戏界面_日期显示'), date);
});

test('a refused write is never called a success and fails each save the player asked for', async ({ page }) => {
  await newLifeInSlot(page, 1, who);
  await saved(page);
  const notices = await recordNotices(page);
  await page.evaluate(() => (self.jnFailStorageWrites = true));
  const failure = '存档保存失败，请检查设备存储空间！';
  for (let i = 1; i <= 3; ++i) {
    await node(page, '游戏中存档').click();
    await expect.poll(async () => (await notices()).filter((t) => t === failure).length).toBe(i);
  }
  await expectText(node(page, '存档状态显示'), '存档失败');
  // The slot sheet stays open, so another slot can be tried.
  await node(node(page, '游戏界面_功能区'), '控制存档界面显示').click();
  const slots = node(page, '存档界面');
  await node(slots, '保存手动存档_2').click();
  await expect.poll(async () => (await notices()).filter((t) => t === failure).length).toBe(4);
  await expect(slots).toBeVisible();
  expect(await notices()).not.toContain('存档保存成功！');
});

test('a tab taken over can neither play nor save, and takes the game back with 在此页继续', async ({ page, context }) => {
  await newLifeInSlot(page, 1, who);
  await finishTurn(page);
  await saved(page);
  const date = await node(page, '游戏界面_日期显示').textContent();

  const other = await context.newPage();
  await openGame(other);
  const sheet = page.locator('.dialog[data-node="接管界面"]');
  await expect(sheet).toBeVisible();
  await expect(sheet).toContainText('另一个标签页');
  // Not even a click that reaches the buttons under the sheet moves the game or writes a file.
  for (const button of ['完成回合', '游戏中存档']) await node(page, button).dispatchEvent('click');
  await node(node(page, '游戏界面_功能区'), '控制行动界面显示').dispatchEvent('click');
  await expectText(node(page, '游戏界面_日期显示'), date);
  await expect(node(page, '行动界面')).toBeHidden();
  await expect(toasts(page).filter({ hasText: '存档' })).toHaveCount(0);

  await node(sheet, '在此页继续').click();
  await expect(node(page, '开始界面')).toBeVisible();
  await expect(other.locator('.dialog[data-node="接管界面"]')).toBeVisible();
  await loadSlot(page, 1);
  await expectText(node(page, '游戏界面_日期显示'), date);
  await finishTurn(page);
  await saved(page);
});

test('a database that never answers still lets the game start within 5 s, without lasting saves', async ({ page }) => {
  await page.addInitScript(() => {
    IDBFactory.prototype.open = () => ({}); // a request that never fires
  });
  const start = Date.now();
  await page.goto('/?seed=20240601');
  await expect(node(page, '开始界面')).toBeVisible({ timeout: Math.max(1, 5000 - (Date.now() - start)) });
  const notice = page.locator('[data-node="系统提示框"]');
  await expect(notice).toContainText('存档数据库没有响应');
  await expect(notice).toContainText('关闭页面后存档不会保留');
  await expect(page.locator('html')).toHaveAttribute('data-storage', 'off');
  await node(notice, '关闭').click();

  await node(node(page, '开始界面'), '控制角色创建界面显示').click();
  await fillCreation(page);
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  await node(node(page, '存档界面'), '保存手动存档_1').click();
  await expectText(node(page, '存档状态显示'), '不会保存');
  await node(page, '游戏中存档').click();
  await expect(toasts(page).last()).toHaveText(
    '此浏览器不能长期保存存档：存档只在此页打开期间有效，请用读档界面的「导出」另存一份。',
  );
});

test('a database that answers late offers a reload, after which the saves last', async ({ page }) => {
  await page.addInitScript(() => {
    // Only the first load of the page is slow.
    if (sessionStorage.getItem('jn-slow-once')) return;
    sessionStorage.setItem('jn-slow-once', '1');
    const open = IDBFactory.prototype.open;
    IDBFactory.prototype.open = function (...args) {
      const real = open.apply(this, args);
      const late = {};
      for (const field of ['result', 'transaction', 'error']) Object.defineProperty(late, field, { get: () => real[field] });
      real.onupgradeneeded = (e) => late.onupgradeneeded && late.onupgradeneeded(e);
      real.onsuccess = (e) => setTimeout(() => late.onsuccess && late.onsuccess(e), 6000);
      real.onerror = (e) => late.onerror && late.onerror(e);
      return late;
    };
  });
  await openGame(page);
  await expect(page.locator('html')).toHaveAttribute('data-storage', 'off');
  await node(page.locator('[data-node="系统提示框"]'), '关闭').click();
  const offer = prompt(page);
  await expect(node(offer, '提示_内容')).toContainText('重新载入', { timeout: 10_000 });
  await node(offer, '确定').click();
  await expect(node(page, '开始界面')).toBeVisible();
  await expect(page.locator('html')).toHaveAttribute('data-storage', 'saved');
  await expect(page.locator('[data-node="系统提示框"]')).toHaveCount(0);
});
