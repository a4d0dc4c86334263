// The saves as IndexedDB keeps them: the records the game writes have the layout older builds wrote
// (so either build reads the other's), records it did not touch stay as they were, and without
// IndexedDB the game still keeps its saves for as long as the page lives.
import {
  expect,
  expectText,
  fillCreation,
  finishTurn,
  node,
  openCreation,
  openGame,
  prompt,
  saved,
  test,
} from './fixtures.mjs';

const ask = `(r) => new Promise((ok, fail) => ((r.onsuccess = () => ok(r.result)), (r.onerror = () => fail(r.error))))`;

// Every record under the saves' database, by key: what its timestamp is, its mode, and its bytes.
async function records(page) {
  return page.evaluate(async (askSource) => {
    const ask = eval(askSource);
    const db = await ask(indexedDB.open('/jn-data'));
    const store = db.transaction('FILE_DATA').objectStore('FILE_DATA');
    const keys = await ask(store.getAllKeys());
    const values = await ask(store.getAll());
    db.close();
    const out = {};
    keys.forEach((k, i) => {
      const v = values[i];
      out[k] = {
        fields: Object.keys(v).sort().join(','),
        timestamp: v.timestamp instanceof Date ? 'Date' : typeof v.timestamp,
        mode: v.mode,
        contents: v.contents === undefined ? undefined : v.contents.constructor.name,
        length: v.contents === undefined ? undefined : v.contents.byteLength,
        sum: v.contents === undefined ? undefined : new Uint8Array(v.contents).reduce((h, b) => (h * 31 + b) >>> 0, 7),
      };
    });
    return out;
  }, ask);
}

// A new life saved in a slot, begun on the start screen the page shows (opened afresh unless `here`).
async function newLifeInSlot(page, slot, here = false) {
  if (here) await node(node(page, '开始界面'), '控制角色创建界面显示').click();
  else await openCreation(page);
  await fillCreation(page, { surname: '孙', name: '青' });
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  const slots = node(page, '存档界面');
  await node(slots, `保存手动存档_${slot}`).click();
  await expect(slots).toBeHidden();
}

test('the game writes its files and folders in the records older builds kept', async ({ page }) => {
  await newLifeInSlot(page, 1);
  await finishTurn(page);
  await finishTurn(page);
  await saved(page);
  const kept = await records(page);
  const folder = { fields: 'mode,timestamp', timestamp: 'Date', mode: 0o40755 };
  expect(JSON.parse(JSON.stringify(kept['/jn-data/Config']))).toEqual(folder);
  // A file the game wrote is 0600, one it copied (a slot turned into its backup) 0666, as the
  // file system they used to pass through made them.
  const file = (mode) => ({ fields: 'contents,mode,timestamp', timestamp: 'Date', mode, contents: 'Uint8Array' });
  expect(kept['/jn-data/Config/save_1']).toMatchObject(file(0o100600));
  const copies = Object.entries(kept).filter(([, r]) => r.mode === 0o100666);
  expect(copies.length).toBeGreaterThan(0);
  for (const [key, { length, sum, ...r }] of Object.entries(kept)) {
    expect(key).toMatch(/^\/jn-data\/Config(\/[^/]+)?$/);
    expect([folder, file(0o100600), file(0o100666)]).toContainEqual(JSON.parse(JSON.stringify(r)));
  }
});

test('records older builds left load as they are, and those the game does not write stay untouched', async ({ page }) => {
  await newLifeInSlot(page, 1);
  await saved(page);
  const date = await node(page, '游戏界面_日期显示').textContent();
  // As an older build may have left them: the slot's folder without a record of its own, a folder
  // and a file the game knows nothing of, a record outside the saves' folder, and a file under a file.
  await page.goto('/manifest.webmanifest');
  const foreign = await page.evaluate(async (askSource) => {
    const ask = eval(askSource);
    const db = await ask(indexedDB.open('/jn-data'));
    const store = () => db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
    await ask(store().delete('/jn-data/Config'));
    const when = new Date(2020, 0, 1);
    const put = {
      '/jn-data/Old': { timestamp: when, mode: 0o40777 },
      '/jn-data/top': { timestamp: when, mode: 0o100600, contents: new Uint8Array([9]) },
      '/jn-data/Old/notes': { timestamp: when, mode: 0o100666, contents: new Uint8Array([1, 2, 3]) },
      '/jn-data/Old/notes/inner': { timestamp: when, mode: 0o100666, contents: new Uint8Array([4]) },
      '/elsewhere/file': { timestamp: when, mode: 0o100666, contents: new Uint8Array([5]) },
    };
    for (const [key, value] of Object.entries(put)) await ask(store().put(value, key));
    db.close();
    return Object.keys(put);
  }, ask);
  const before = await records(page);

  await openGame(page);
  await node(node(page, '开始界面'), '控制读档界面显示').click();
  const load = node(page, '读档界面');
  await expectText(node(load, '读档_存档1'), '已有存档');
  await node(load, '读取存档_1').click();
  await expect(node(page, '游戏主界面')).toBeVisible();
  await expectText(node(page, '游戏界面_日期显示'), date);
  await finishTurn(page);
  await saved(page);

  const after = await records(page);
  for (const key of foreign) expect(after[key]).toEqual(before[key]);
  expect(after['/jn-data/Config/save_1'].length).toBeGreaterThan(0);
  expect(after['/jn-data/Config/save_1']).not.toEqual(before['/jn-data/Config/save_1']);
});

test('without IndexedDB the game says its saves will not last, and keeps them while the page lives', async ({ page }) => {
  await page.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
  await openGame(page);
  await expect(page.locator('html')).toHaveAttribute('data-storage', 'off');
  const notice = page.locator('[data-node="系统提示框"]');
  await expect(notice).toContainText('关闭页面后存档不会保留');
  await node(notice, '关闭').click();
  await newLifeInSlot(page, 2, true);
  await finishTurn(page);
  const date = await node(page, '游戏界面_日期显示').textContent();

  // Back on the start screen the slot is there and loads the game where it was.
  const settings = node(page, '设置界面');
  await node(node(page, '游戏界面_底栏'), '控制设置界面显示').click();
  await node(settings, '我要SL').click();
  await node(prompt(page), '确定').click();
  await node(page.locator('.dialog[data-node="赞助界面"]'), '关闭').click();
  await node(node(page, '开始界面'), '控制读档界面显示').click();
  const load = node(page, '读档界面');
  await expectText(node(load, '读档_存档2'), '已有存档');
  await node(load, '读取存档_2').click();
  await expect(node(page, '游戏主界面')).toBeVisible();
  await expectText(node(page, '游戏界面_日期显示'), date);
  await expect(page.locator('html')).toHaveAttribute('data-storage', 'off');
});
