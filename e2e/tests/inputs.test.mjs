// What the player types is taken as it shows, or refused: number fields let only digits in (keys,
// pastes, input methods and values set from outside alike), an amount that cannot be used gets the
// field's own notice, and a name never turns into mark-up or turns its lines around.
import {
  expect,
  expectText,
  fillCreation,
  forgetReplay,
  giveSilver,
  loadSlot,
  newLifeInSlot,
  node,
  openCreation,
  prompt,
  saved,
  test,
  toasts,
} from './fixtures.mjs';

const RLM = '\u200F';
// Whole values as a paste or the browser's own fill puts them in: refused, the field unchanged.
const HOSTILE = ['-500', '1.5', '1e308', '+5', '0x10', ' 12', 'abc', '5元'];

async function openTown(page, entry) {
  await node(node(page, '游戏界面_功能区'), '控制行动界面显示').click();
  await node(node(page, '行动界面'), entry).click();
}

// The text an input method commits, sent as the browser's own composition does.
async function compose(page, text) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  await cdp.send('Input.insertText', { text });
  await cdp.detach();
}

test('number fields take only digits, as shown, and a refused amount gets the field’s notice', async ({ page }) => {
  await newLifeInSlot(page, 1);
  const copper = node(page, '游戏界面_铜钱显示');
  await openTown(page, '控制钱庄界面显示');
  const bank = node(page, '钱庄界面');
  const field = node(bank, '钱庄界面_数额输入框');
  const balance = node(bank, '钱庄界面_内容显示');

  for (const value of HOSTILE) {
    await field.fill(value);
    await expect(field, value).toHaveValue('');
    await node(bank, '钱庄界面_存款').click();
    await expect(toasts(page).last()).toHaveText('请输入数额！');
  }
  // Amounts made of digits that cannot be used are refused by the game with the same notice.
  for (const value of ['0', '99999999999999999999']) {
    await field.fill(value);
    await expect(field).toHaveValue(value);
    await node(bank, '钱庄界面_存款').click();
    await expect(toasts(page).last()).toHaveText('请输入数额！');
  }
  await expectText(balance, '存款:0文');
  await expectText(copper, '铜钱:2000文');

  // Key by key, a sign or a point never lands: what shows is what is deposited.
  await field.fill('');
  await field.pressSequentially('-1.5');
  await expect(field).toHaveValue('15');
  await node(bank, '钱庄界面_存款').click();
  await expect(toasts(page).last()).toHaveText('存入完成！');
  await expectText(balance, '存款:15文');
  await expectText(copper, '铜钱:1985文');

  // A value already there stays when a hostile one is pasted over it; full-width digits are digits.
  await field.fill('300');
  await field.fill('-300');
  await expect(field).toHaveValue('300');
  await field.fill('１２');
  await expect(field).toHaveValue('12');

  // An input method's text is checked once it is committed.
  await node(bank, '控制钱庄银钱兑换界面显示').click();
  const exchange = node(page, '钱庄银钱兑换界面');
  const taels = node(exchange, '钱庄银钱兑换_数额输入框');
  await taels.focus();
  await compose(page, '１.５');
  await expect(taels).toHaveValue('');
  await node(exchange, '钱庄银钱兑换_兑换白银').click();
  await expect(toasts(page).last()).toHaveText('请输入白银数额！');
  await expect(prompt(page)).toHaveCount(0);
  await compose(page, '１');
  await expect(taels).toHaveValue('1');
  await node(exchange, '钱庄银钱兑换_兑换白银').click();
  await expectText(node(prompt(page), '提示_内容'), '您将花费铜钱1010文(含手续费10文)兑换白银1两！');
  await node(prompt(page), '取消').click();
  await node(exchange, '控制钱庄银钱兑换界面显示').click();
  await node(bank, '控制钱庄界面显示').click();
  await node(node(page, '行动界面'), '控制行动界面显示').click();

  await openTown(page, '控制粮铺界面显示');
  const shop = node(page, '粮铺界面');
  const grain = node(shop, '粮铺界面_粮食输入框');
  for (const value of HOSTILE) {
    await grain.fill(value);
    await expect(grain, value).toHaveValue('');
  }
  await node(shop, '粮铺界面_购买粮食').click();
  await expect(toasts(page).last()).toHaveText('请输入粮食斤数！');
  await node(shop, '控制粮铺界面显示').click();
  await node(node(page, '行动界面'), '控制行动界面显示').click();

  // Fast-forward's floors keep the figure they hold when something else is pasted over it.
  await node(node(page, '游戏界面_快进区'), '控制快进设置界面显示').click();
  const settings = node(page, '快进设置界面');
  for (const name of ['快进设置界面_健康心情下限输入框', '快进设置界面_铜钱下限输入框']) {
    const floor = node(settings, name);
    const before = await floor.inputValue();
    expect(before).toMatch(/^\d+$/);
    for (const value of HOSTILE) {
      await floor.fill(value);
      await expect(floor, value).toHaveValue(before);
    }
  }
  await node(settings, '控制快进设置界面显示').click();

  // Every number field of the game, drawn or not yet opened, turns away a value set from outside
  // (an autofill, a script) and keeps what it held.
  await expect.poll(() => page.locator('input[inputmode="numeric"]').count()).toBeGreaterThanOrEqual(10);
  const kept = await page.evaluate((values) => {
    const out = [];
    for (const el of document.querySelectorAll('input[inputmode="numeric"]')) {
      const before = el.value;
      for (const v of values) {
        el.value = v;
        el.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
        if (el.value !== before) out.push(`${el.dataset.node}: ${v} -> ${el.value}`);
      }
    }
    return out;
  }, HOSTILE);
  expect(kept).toEqual([]);
});

test('a typed name is never read as mark-up and loses its direction marks everywhere it shows', async ({ page }) => {
  await openCreation(page);
  const surname = node(page, '角色创建_姓氏输入框');
  // Mark-up in either field, or split over both, is refused like a listed name.
  for (const [s, n] of [
    ['<col', 'or=x>'],
    ['赵', '</co>'],
  ]) {
    await fillCreation(page, { surname: s, name: n });
    await node(page, '角色创建_完成').click();
    await expect(toasts(page).last()).toHaveText('包含敏感词！');
    await expect(prompt(page)).toHaveCount(0);
  }

  // A right-to-left mark leaves the field itself: the name used is the one that shows.
  await fillCreation(page, { surname: RLM + '赵', name: '云' });
  await node(page, '角色创建_完成').click();
  await expect(surname).toHaveValue('赵');
  await node(prompt(page), '确定').click();
  const slots = node(page, '存档界面');
  await node(slots, '保存手动存档_1').click();
  await expect(slots).toBeHidden();
  await expectText(node(page, '游戏界面_姓名显示'), '姓名:赵云');
  await saved(page);

  // Another life over the same slot names this one, as it was typed less the mark.
  await openCreation(page);
  await fillCreation(page, { surname: '钱', name: '礼' });
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  const slotLine = node(slots, '写档_存档1_内容');
  await expect(slotLine).toContainText('赵云　');
  expect(await slotLine.textContent()).not.toContain(RLM);
  await node(slots, '保存手动存档_1').click();
  await expect(node(prompt(page), '提示_内容')).toHaveText(/^存档1中是另一段人生（赵云，康熙.+），确定覆盖吗？$/);
  await node(prompt(page), '取消').click();
  await node(slots, '控制存档界面显示').click();

  // The trading house's name: mark-up refused, direction marks dropped, shown as typed.
  await giveSilver(page, 1, 600);
  await loadSlot(page, 1);
  await node(node(page, '游戏界面_功能区'), '控制商业界面显示').click();
  const trading = node(page, '商业界面');
  const house = node(trading, '商号开办名称输入框');
  for (const name of ['<color=red>', '</color>']) {
    await house.fill(name);
    await node(trading, '无商业界面_开办商号').click();
    await expect(toasts(page).last()).toHaveText('请输入商号名称！');
    await expect(prompt(page)).toHaveCount(0);
  }
  await house.fill('\u2067锦记\u2069');
  await node(trading, '无商业界面_开办商号').click();
  await expect(house).toHaveValue('锦记');
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('开办完成！');
  const tutorial = page.locator('.dialog[data-node="系统提示框"]');
  await node(tutorial, '关闭').click();
  await node(node(page, '游戏界面_功能区'), '控制商业界面显示').click();
  await expect(node(trading, '商号详情界面_内容显示')).toContainText('商号名称：锦记商号等级');
  await node(trading, '控制商业界面显示').click();

  // A family member's new name, the same way.
  await node(node(page, '游戏界面_功能区'), '控制家族界面显示').click();
  const family = node(page, '家族界面');
  const father = family.locator('.row[data-node="家族信息条预制体"]').nth(0);
  await node(father, '控制家族成员详情界面显示').click();
  const details = node(page, '家族成员父母界面');
  await node(details, '控制家族成员更名界面显示').click();
  const rename = node(page, '家族成员更名界面');
  const field = node(rename, '家族成员更名输入框');
  await field.fill('<b>');
  await node(rename, '家族成员更名_更名').click();
  await expect(toasts(page).last()).toHaveText('请输入名称！');
  await field.fill(RLM + '远');
  await node(rename, '家族成员更名_更名').click();
  await expect(field).toHaveValue('远');
  await node(prompt(page), '确定').click();
  await expect(toasts(page).last()).toHaveText('更名完成！');
  await node(rename, '控制家族成员更名界面显示').click();
  await expect(node(details, '家族成员父母界面内容显示')).toContainText('姓名：赵远');
});

// A name an earlier build let in keeps its stored form, but a direction mark in it is never drawn.
test('a direction mark in a name kept by an older save turns no line around', async ({ page }) => {
  await newLifeInSlot(page, 1, { surname: '甲赵', name: '云' });
  await saved(page);
  await page.goto('/manifest.webmanifest');
  // The first character's three bytes become a right-to-left mark's three: the record keeps its form.
  const changed = await page.evaluate(async () => {
    const ask = (r) => new Promise((ok, fail) => ((r.onsuccess = () => ok(r.result)), (r.onerror = () => fail(r.error))));
    const db = await ask(indexedDB.open('/jn-data'));
    const key = '/jn-data/Config/save_1';
    const entry = await ask(db.transaction('FILE_DATA').objectStore('FILE_DATA').get(key));
    const bytes = new Uint8Array(entry.contents.buffer, entry.contents.byteOffset, entry.contents.byteLength);
    const from = [...new TextEncoder().encode('甲赵')];
    let n = 0;
    for (let i = 0; i + from.length <= bytes.length; ++i) {
      if (from.every((b, k) => bytes[i + k] === b)) {
        bytes.set([0xe2, 0x80, 0x8f], i);
        ++n;
      }
    }
    const store = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
    await ask(store.put(entry, key));
    return n;
  });
  expect(changed).toBeGreaterThan(0);
  await forgetReplay(page, 1);
  await page.goto('/?seed=20240601');
  await expect(node(page, '开始界面')).toBeVisible();
  await node(node(page, '开始界面'), '控制读档界面显示').click();
  const load = node(page, '读档界面');
  await expect(node(load, '读档_存档1_内容')).toContainText('赵云');
  expect(await node(load, '读档_存档1_内容').textContent()).not.toContain(RLM);
  await node(load, '读取存档_1').click();
  await expect(node(page, '游戏主界面')).toBeVisible();
  await expectText(node(page, '游戏界面_姓名显示'), '姓名:赵云');
});
