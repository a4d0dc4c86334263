import { appVersion, expect, expectText, finishTurn, node, screenshot, startLife, test } from './fixtures.mjs';

// The log's lines as the page shows them, split at its line breaks.
async function logLines(log) {
  return log.evaluate((l) => {
    if (l.querySelector(':scope > .log-line')) return [...l.children].map((line) => line.textContent);
    const lines = [''];
    for (const n of l.childNodes) {
      if (n.nodeName === 'BR') lines.push('');
      else lines[lines.length - 1] += n.textContent;
    }
    return lines;
  });
}

test('the main screen header shows the new life in the game\'s own words, values in blue', async ({ page }) => {
  await startLife(page, { surname: '赵', name: '云', background: 1, birthplace: 10 });
  const header = node(page, '游戏界面_信息区');
  const exact = {
    游戏界面_日期显示: '康熙元年     1662年1月(春)',
    游戏界面_姓名显示: '姓名:赵云',
    游戏界面_健康显示: '健康值:100',
    游戏界面_心情显示: '心情值:100',
    游戏界面_官职显示: '官职:无',
    游戏界面_爵位显示: '爵位:无',
    游戏界面_身份显示: '身份:百姓',
    游戏界面_荣誉显示: '荣誉:未佩戴',
    游戏界面_铜钱显示: '铜钱:2000文',
    游戏界面_白银显示: '白银:0两',
    游戏界面_我的位置显示: '我的位置:江苏',
    游戏界面_家族存世显示: '家族存世:1年',
  };
  for (const [name, text] of Object.entries(exact)) await expectText(node(header, name), text);
  await expect(node(header, '游戏界面_年龄显示')).toHaveText(/^年龄:(18|19|20)岁$/);

  // Every value is a coloured span; the captions around them are plain text.
  await expect(node(header, '游戏界面_铜钱显示').locator('span.c-blue')).toHaveText('2000');
  await expect(node(header, '游戏界面_荣誉显示').locator('span.c-blue')).toHaveText('未佩戴');
  await expect(node(header, '游戏界面_日期显示').locator('span.c-blue')).toHaveText(['元', '1662', '1', '春']);
  const blue = await node(header, '游戏界面_铜钱显示').locator('span.c-blue').evaluate((s) => getComputedStyle(s).color);
  const [r, g, b] = blue.match(/\d+/g).map(Number);
  expect(b).toBeGreaterThan(r + 60); // a blue ...
  expect(r + g + b).toBeLessThan(330); // ... deep enough to read on paper

  await expect(node(page, '游戏界面_日志内容显示')).toContainText('欢迎您体验《锦年旧梦录》');
  await expectText(node(page, '游戏界面版本显示'), `《锦年旧梦录》版本号:${appVersion}(测试版)`);
  const finish = node(page, '完成回合');
  await expect(finish).toHaveText('完成回合');
  const box = await finish.boundingBox();
  expect(box.height).toBeGreaterThanOrEqual(52);
  await screenshot(page, 'main');
});

test('finishing a turn moves the date on and logs the new date', async ({ page }) => {
  await startLife(page);
  const date = node(page, '游戏界面_日期显示');
  const log = node(page, '游戏界面_日志内容显示');
  await expectText(date, '康熙元年     1662年1月(春)');

  // The new date is in the page as soon as the press has been handled, before the next frame.
  const shown = await node(page, '完成回合').evaluate((button) => {
    const date = document.querySelector('[data-node="游戏界面_日期显示"]');
    button.click();
    return date.textContent;
  });
  expect(shown).toBe('康熙元年     1662年2月(春)');
  // The month's notices (the bank, the grain shop) may follow the date line.
  const lines = await logLines(log);
  expect(lines[0]).toMatch(/^欢迎您体验《锦年旧梦录》.*解决！\)$/);
  expect(lines[1]).toBe('康熙元年     1662年2月(春)');
});

test.describe('on a small phone', () => {
  test.use({ viewport: { width: 375, height: 667 } });

  test('the log keeps its newest line in view, even after the player scrolled back', async ({ page }) => {
    await startLife(page);
    const date = node(page, '游戏界面_日期显示');
    const log = node(page, '游戏界面_日志内容显示');
    const area = node(page, '游戏界面_日志区');
    const atEnd = () => area.evaluate((a) => a.scrollHeight - a.clientHeight - a.scrollTop < 4);
    // The newest month's date line: the notices of that month's rules may come after it.
    const lastDate = async () => (await logLines(log)).filter((line) => line.startsWith('康熙')).pop();

    for (let i = 0; i < 10; ++i) await finishTurn(page, 'tap');
    await expectText(date, '康熙元年     1662年11月(冬)');
    expect(await area.evaluate((a) => a.scrollHeight > a.clientHeight)).toBe(true);
    expect(await atEnd()).toBe(true);
    expect(await lastDate()).toBe('康熙元年     1662年11月(冬)');

    await area.evaluate((a) => a.scrollTo(0, 0));
    await expect.poll(atEnd).toBe(false);
    await finishTurn(page, 'tap');
    await expect.poll(atEnd).toBe(true);
    expect(await lastDate()).toBe('康熙元年     1662年12月(冬)');

    // The first month starts the log afresh.
    await finishTurn(page, 'tap');
    await finishTurn(page, 'tap');
    const lines = await logLines(log);
    expect(lines[0]).toBe('');
    expect(lines[1]).toBe('康熙二年     1663年1月(春)');
    expect(lines.filter((line) => line.startsWith('康熙'))).toEqual([
      '康熙二年     1663年1月(春)',
      '康熙二年     1663年2月(春)',
    ]);
  });
});

test('an idle main screen makes no DOM changes', async ({ page }) => {
  await startLife(page);
  await node(page, '完成回合').click();
  await page.waitForTimeout(300); // let the creation notices and animations settle
  const mutations = await page.evaluate(
    () =>
      new Promise((resolve) => {
        let count = 0;
        const seen = new MutationObserver((list) => (count += list.length));
        seen.observe(document.getElementById('app'), { subtree: true, childList: true, attributes: true, characterData: true });
        setTimeout(() => {
          seen.disconnect();
          resolve(count);
        }, 1000);
      }),
  );
  expect(mutations).toBe(0);
});

test('the guide and about sheets open over the main screen and close again', async ({ page }) => {
  await startLife(page);
  const bar = node(page, '游戏界面_底栏');
  await node(bar, '控制攻略界面显示').click();
  await expect(node(page, '攻略界面')).toBeVisible();
  expect(await node(page, '游戏主界面').evaluate((m) => m.inert)).toBe(true);
  await node(node(page, '攻略界面'), '控制攻略界面显示').click();
  await expect(node(page, '攻略界面')).toBeHidden();
  expect(await node(page, '游戏主界面').evaluate((m) => m.inert)).toBe(false);

  await node(bar, '控制关于游戏界面显示').click();
  await expect(node(page, '关于游戏界面')).toBeVisible();
  await node(node(page, '关于游戏界面'), '控制关于游戏界面显示').click();
  await expect(node(page, '关于游戏界面')).toBeHidden();
  await expect(node(page, '游戏主界面')).toBeVisible();
});
