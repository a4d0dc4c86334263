// Sharing a life: 分享人生 saves a slot's replay as a file; 观看人生 in a fresh browser profile plays it
// to the header and family the life had, and 从此处继续 plays on from a month in a slot of one's own.
import { readFileSync } from 'node:fs';
import { phone } from '../chromium.mjs';
import {
  expect,
  expectText,
  finishTurn,
  loadSlot,
  newLifeInSlot,
  node,
  openGame,
  openLoadScreen,
  replayCheck,
  saved,
  screenshot,
  test,
  toasts,
} from './fixtures.mjs';
import { brokenCaptions, showingBelowFooter } from './sheets.mjs';

const HEADER = ['日期', '姓名', '年龄', '铜钱', '白银', '粮食', '健康', '心情', '官职', '爵位'];

// The header's values as a screen writes them: the main screen's 游戏界面_…, the viewer's 观看界面_….
async function header(scope, prefix) {
  const out = {};
  for (const h of HEADER) out[h] = await node(scope, `${prefix}_${h}显示`).textContent();
  return out;
}

// The family as rows of name, age, relation and state.
function rowsOf(scope, row, cell) {
  return node(scope, row).evaluateAll(
    (rows, cell) =>
      rows.map((r) => ['姓名', '年龄', '关系', '状态'].map((c) => r.querySelector(`[data-node="${cell}_${c}"]`).textContent)),
    cell,
  );
}

async function familyOnMainScreen(page) {
  await node(node(page, '游戏界面_功能区'), '控制家族界面显示').click();
  const family = node(page, '家族界面');
  await expect(family).toBeVisible();
  const rows = await rowsOf(family, '家族信息条预制体', '家族信息条');
  await node(family, '控制家族界面显示').click();
  return rows;
}

// A life of a few months in slot 1, saved, with what its main screen shows at its end.
async function livedLife(page, months) {
  await newLifeInSlot(page, 1, { surname: '赵', name: '远' });
  for (let i = 0; i < months; ++i) await finishTurn(page);
  await node(page, '游戏中存档').click();
  await expect(toasts(page).last()).toHaveText('存档保存成功！');
  await saved(page);
  return { header: await header(page, '游戏界面'), family: await familyOnMainScreen(page) };
}

async function shareSlot(page, slot) {
  const load = await openLoadScreen(page);
  const [download] = await Promise.all([page.waitForEvent('download'), node(load, `分享人生_${slot}`).click()]);
  await expect(toasts(page).last()).toHaveText(`已导出：${download.suggestedFilename()}`);
  await node(load, '控制读档界面显示').click();
  return download;
}

async function watch(page, file) {
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), node(node(page, '开始界面'), '观看人生').click()]);
  await chooser.setFiles(file);
}

async function asFile(download) {
  return { name: download.suggestedFilename(), mimeType: 'application/octet-stream', buffer: readFileSync(await download.path()) };
}

const progress = (viewer) => node(viewer, '观看界面_进度显示');

test('a shared life plays in a fresh profile to the same header and family, and 从此处继续 plays on', async ({ page, browser }) => {
  test.slow();
  const months = 4;
  const lived = await livedLife(page, months);
  const download = await shareSlot(page, 1);
  expect(download.suggestedFilename()).toMatch(/^锦年旧梦录-存档1-赵远-康熙.+年5月\.jnreplay$/);
  const file = await asFile(download);

  const fresh = await browser.newContext({ ...phone, baseURL: process.env.BASE_URL, serviceWorkers: 'block' });
  const other = await fresh.newPage();
  await openGame(other);
  await watch(other, file);
  const viewer = node(other, '观看界面');
  await expect(viewer).toBeVisible();
  await expectText(progress(viewer), `月份：第0月，共${months}月`);
  await expect(node(viewer, '观看界面_姓名显示')).toHaveText('姓名:赵远');
  // The slider is named by where the replay stands, which stands just before it.
  await expect(node(viewer, '观看_月份滑块')).toHaveAccessibleName(`月份：第0月，共${months}月`);

  // Played at fast-forward's pace to its end, where it stops by itself.
  await node(viewer, '观看_播放').click();
  await expectText(progress(viewer), `月份：第${months}月，共${months}月`);
  expect(await header(viewer, '观看界面')).toEqual(lived.header);
  expect(await rowsOf(viewer, '观看家族条预制体', '观看家族条')).toEqual(lived.family);
  await expect(node(viewer, '观看_月份滑块')).toHaveValue('1');
  await screenshot(other, 'replay-viewer');

  // The slider goes to a month, and the keys move it a month at a time.
  const slider = node(viewer, '观看_月份滑块');
  await slider.fill('0.5');
  await expectText(progress(viewer), `月份：第${months / 2}月，共${months}月`);
  await slider.press('ArrowRight');
  await expectText(progress(viewer), `月份：第${months / 2 + 1}月，共${months}月`);
  const there = await node(viewer, '观看界面_日期显示').textContent();
  await node(viewer, '观看_末月').click();
  await expectText(progress(viewer), `月份：第${months}月，共${months}月`);
  await slider.press('ArrowLeft');
  await expectText(progress(viewer), `月份：第${months - 1}月，共${months}月`);
  await slider.fill('0.5');
  await slider.press('ArrowRight');
  await expect(node(viewer, '观看界面_日期显示')).toHaveText(there);

  // 从此处继续 asks for a slot through the import sheet and opens the main screen at that month.
  await node(viewer, '从此处继续').click();
  const sheet = node(other, '导入界面');
  await expect(sheet).toBeVisible();
  await node(sheet, '导入到存档_2').click();
  await expect(node(other, '游戏主界面')).toBeVisible();
  await expect(viewer).toBeHidden();
  await expect(node(other, '游戏界面_日期显示')).toHaveText(there);
  await expect(node(other, '游戏界面_姓名显示')).toHaveText('姓名:赵远');
  // A slot of the player's own: the month finishes, the game saves, and the save loads again.
  await finishTurn(other);
  const after = await node(other, '游戏界面_日期显示').textContent();
  await node(other, '游戏中存档').click();
  await expect(toasts(other).last()).toHaveText('存档保存成功！');
  await saved(other);
  await openGame(other);
  await loadSlot(other, 2);
  await expect(node(other, '游戏界面_日期显示')).toHaveText(after);
  // The life played on from the watched month replays to its slot file, as every life does.
  expect(await replayCheck(other)).toBe('');
  await fresh.close();
});

test('分享人生 and 观看人生 refuse what they cannot share or show, and nothing changes', async ({ page }) => {
  await newLifeInSlot(page, 1);
  await saved(page);
  const load = await openLoadScreen(page);
  await node(load, '分享人生_2').click();
  await expect(toasts(page).last()).toHaveText('该档位没有存档！');
  await node(load, '控制读档界面显示').click();

  await watch(page, { name: '锦年旧梦录-存档1.jnreplay', mimeType: 'application/octet-stream', buffer: Buffer.from('not a life') });
  await expect(toasts(page).last()).toHaveText('这不是人生回放文件，或文件已损坏。');
  await expect(node(page, '观看界面')).toBeHidden();
  await expect(node(page, '开始界面')).toBeVisible();
});

for (const size of [
  { width: 390, height: 844 },
  { width: 360, height: 640 },
]) {
  test.describe(`at ${size.width}×${size.height}`, () => {
    test.use({ viewport: size });
    test('the viewer shows nothing of itself below its footer and breaks no caption', async ({ page }) => {
      await livedLife(page, 2);
      const load = await openLoadScreen(page);
      expect(await brokenCaptions(load)).toEqual([]);
      await node(load, '控制读档界面显示').click();
      const file = await asFile(await shareSlot(page, 1));
      await openGame(page);
      await watch(page, file);
      const viewer = node(page, '观看界面');
      await expect(viewer).toBeVisible();
      await node(viewer, '观看_末月').click();
      expect(await showingBelowFooter(viewer)).toEqual([]);
      expect(await brokenCaptions(viewer)).toEqual([]);
      await screenshot(page, `layout-观看界面-${size.width}x${size.height}`);
      // The way back is the sheet's close, and Escape takes it.
      await page.keyboard.press('Escape');
      await expect(viewer).toBeHidden();
      await expect(node(node(page, '开始界面'), '观看人生')).toBeFocused();
    });
  });
}
