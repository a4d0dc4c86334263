// The main screen and its sheets at two phone sizes, judged the way a player sees them: each screen
// is kept as a screenshot, and its geometry is checked — nothing of a sheet shows below its footer,
// no caption or status breaks inside a word, the log shows whole lines (six at least on the larger
// phone), the rows under the log stay clear of the sponsor banner and notices stay few and high.
import { expect, finishTurn, node, screenshot, startLifeWithMoney, test, toasts } from './fixtures.mjs';
import { brokenCaptions, showingBelowFooter } from './sheets.mjs';

// The log's lines as they stand in its box: how many show whole, and which show only in part.
async function logLines(page) {
  return node(page, '游戏界面_日志区').evaluate((area) => {
    const box = area.getBoundingClientRect();
    const lines = new Map(); // top -> bottom, of the text on each line
    const walk = document.createTreeWalker(area, NodeFilter.SHOW_TEXT);
    for (let t = walk.nextNode(); t; t = walk.nextNode()) {
      const range = document.createRange();
      range.selectNodeContents(t);
      for (const r of range.getClientRects()) {
        if (r.width === 0 || r.height === 0) continue;
        const top = Math.round(r.top);
        lines.set(top, Math.max(lines.get(top) ?? 0, r.bottom));
      }
    }
    let whole = 0;
    const cut = [];
    for (const [top, bottom] of lines) {
      if (bottom <= box.top + 0.5 || top >= box.bottom - 0.5) continue;
      if (top >= box.top - 0.5 && bottom <= box.bottom + 0.5) ++whole;
      else cut.push({ top, bottom, boxTop: box.top, boxBottom: box.bottom });
    }
    return { whole, cut };
  });
}

const phones = [
  { width: 390, height: 844, logLines: 6 },
  { width: 360, height: 640, logLines: 3 },
];

for (const phone of phones) {
  test.describe(`at ${phone.width}×${phone.height}`, () => {
    test.use({ viewport: { width: phone.width, height: phone.height } });
    const size = `${phone.width}x${phone.height}`;

    test('the main screen: a log of whole lines, the save status on one line, its rows above the banner', async ({ page }) => {
      // No grain puts a reminder under the header; the status shows once the life is saved.
      await startLifeWithMoney(page, { grain: 0 });
      const main = node(page, '游戏主界面');
      await expect(node(page, '提醒区')).toBeVisible();
      await expect(page.locator('.banner')).toBeVisible();
      await finishTurn(page);
      await node(page, '游戏中存档').click();
      await expect(node(page, '存档状态显示')).toHaveText(/^(正在存档…|已存档)$/);

      const lines = await logLines(page);
      expect(lines.cut, 'log lines shown in part').toEqual([]);
      expect(lines.whole).toBeGreaterThanOrEqual(phone.logLines);
      expect(await brokenCaptions(main)).toEqual([]);
      // Each status the game may write fits on its line, the longest too.
      const status = node(page, '存档状态显示');
      const saidNow = await status.textContent();
      for (const text of ['正在存档…', '存档失败', '不会保存', '已在另一页继续']) {
        await status.evaluate((el, t) => (el.textContent = t), text);
        expect(await brokenCaptions(main), text).toEqual([]);
      }
      await status.evaluate((el, t) => (el.textContent = t), saidNow);

      // The larger phone holds the whole screen; on the smaller one it scrolls, and its last row
      // then ends above the banner.
      const fits = await main.evaluate((el) => el.scrollHeight <= el.clientHeight);
      if (phone.height >= 844) expect(fits).toBe(true);
      await screenshot(page, `layout-main-${size}`);
      await main.evaluate((el) => (el.scrollTop = el.scrollHeight));
      const foot = await node(page, '游戏界面_底栏').boundingBox();
      const banner = await page.locator('.banner').boundingBox();
      expect(foot.y + foot.height).toBeLessThanOrEqual(banner.y + 0.5);
      await expect(node(node(page, '游戏界面_底栏'), '控制设置界面显示')).toBeInViewport({ ratio: 1 });
      await screenshot(page, `layout-main-end-${size}`);

      // Four saves in a row: no more than three notices at once, standing over the log and leaving
      // the header clear (and on the larger phone the rows under the log too).
      await main.evaluate((el) => (el.scrollTop = 0));
      for (let i = 0; i < 4; ++i) await node(page, '游戏中存档').click();
      await page.waitForTimeout(300); // the saves' own notices arrive once each is stored
      const shown = await toasts(page).evaluateAll((all) =>
        all.filter((t) => t.getClientRects().length > 0).map((t) => t.getBoundingClientRect()),
      );
      expect(shown.length).toBeGreaterThan(0);
      expect(shown.length).toBeLessThanOrEqual(3);
      const header = await node(page, '游戏界面_信息区').boundingBox();
      const rows = await node(page, '游戏界面_功能区').boundingBox();
      for (const t of shown) {
        expect(t.top).toBeGreaterThanOrEqual(header.y + header.height);
        if (phone.height >= 844) expect(t.bottom).toBeLessThanOrEqual(rows.y);
      }
      await screenshot(page, `layout-notices-${size}`);
    });

    test('every sheet of the function row shows nothing of itself below its footer', async ({ page }) => {
      test.setTimeout(60_000);
      // In office, with means: the office and court sheets are at their longest.
      await startLifeWithMoney(page, { copper: 20_000, grain: 6000, post: 15, merit: 500 });
      await finishTurn(page);
      const row = node(page, '游戏界面_功能区');
      const opens = await row.locator('button[data-node^="控制"]').evaluateAll((all) => all.map((b) => b.dataset.node));
      const sheets = [...opens.map((name) => ({ row, name })), { row: node(page, '游戏界面_底栏'), name: '控制设置界面显示' }];
      for (const { row: from, name } of sheets) {
        const screen = name.replace(/^控制(.+)显示$/, '$1');
        await node(from, name).click();
        const sheet = node(page, screen);
        await expect(sheet).toBeVisible();
        expect(await showingBelowFooter(sheet), screen).toEqual([]);
        expect(await brokenCaptions(sheet), screen).toEqual([]);
        await screenshot(page, `layout-${screen}-${size}`);
        await node(sheet, name).click();
        await expect(sheet).toBeHidden();
      }

      // The chart of a life, opened from the character sheet.
      await node(row, '控制角色界面显示').click();
      await node(node(page, '角色界面'), '控制年谱界面显示').click();
      const chart = node(page, '年谱界面');
      await expect(chart.locator('.drawing > *').first()).toBeVisible();
      expect(await showingBelowFooter(chart)).toEqual([]);
      await screenshot(page, `layout-年谱界面-${size}`);
    });
  });
}
