import { appVersion, expect, expectText, node, openGame, prompt, screenshot, startLife, test, toasts } from './fixtures.mjs';

test('the start screen shows the game, its choices and the version it was built as', async ({ page }) => {
  await openGame(page);
  const start = node(page, '开始界面');
  await expectText(node(start, '开始界面_标题'), '锦年旧梦录');
  for (const name of ['控制角色创建界面显示', '控制攻略界面显示', '控制关于游戏界面显示', '退出游戏']) {
    await expect(node(start, name)).toBeVisible();
    await expect(node(start, name)).toHaveJSProperty('tagName', 'BUTTON');
  }
  const version = node(start, '开始界面版本显示');
  await expectText(version, `版本号:${appVersion}(测试版)`);
  await expect(version.locator('span.c-blue')).toHaveText(appVersion);
  // Big enough to hit with a thumb.
  for (const box of await start.locator('button').evaluateAll((bs) => bs.map((b) => b.getBoundingClientRect().height))) {
    expect(box).toBeGreaterThanOrEqual(44);
  }
  await screenshot(page, 'start');
});

test('about, guide and join-group sheets open over the start screen and close again', async ({ page, context }) => {
  await openGame(page);
  const start = node(page, '开始界面');

  await node(start, '控制关于游戏界面显示').click();
  const about = node(page, '关于游戏界面');
  await expect(about).toBeVisible();
  await expect(about.locator('.screen-title')).toHaveText('关于游戏');
  await expect(node(about, '关于游戏界面_内容显示')).toContainText('锦年旧梦录');
  await screenshot(page, 'about');

  // The join-group screen refuses the placeholder, then opens the chosen group's link in a new tab.
  await node(about, '控制加群界面显示').click();
  const join = node(page, '加群界面');
  await expect(join).toBeVisible();
  await node(join, '加群').click();
  await expect(toasts(page)).toHaveText('请选择欲加入的官方群！');
  await node(join, '加群界面选择框').selectOption({ index: 1 });
  const [tab] = await Promise.all([context.waitForEvent('page'), node(join, '加群').click()]);
  await tab.waitForLoadState();
  expect(tab.url()).toBe('https://jinnianjiumeng.example/group/1');
  expect(await tab.evaluate(() => window.opener)).toBeNull();
  await tab.close();
  await node(join, '控制加群界面显示').click();
  await expect(join).toBeHidden();
  await node(about, '控制关于游戏界面显示').click();
  await expect(about).toBeHidden();

  await node(start, '控制攻略界面显示').click();
  const guide = node(page, '攻略界面');
  await expect(guide).toBeVisible();
  await expect(guide.locator('.screen-title')).toHaveText('游戏攻略');
  await expect(node(guide, '攻略界面_内容显示').locator('span.c-blue').first()).toHaveText('一、回合怎么过');
  await node(guide, '控制攻略界面显示').click();
  await expect(guide).toBeHidden();
  await expect(start).toBeVisible();
});

test('exit asks first, then ends the game and offers a new start', async ({ page }) => {
  await openGame(page);
  await node(node(page, '开始界面'), '退出游戏').click();
  await expect(node(prompt(page), '提示_内容')).toHaveText('您确定要退出游戏吗？');
  await node(prompt(page), '取消').click();
  await expect(prompt(page)).toHaveCount(0);
  await expect(node(page, '开始界面')).toBeVisible();

  await node(node(page, '开始界面'), '退出游戏').click();
  await node(prompt(page), '确定').click();
  const ended = page.locator('#ended');
  await expect(ended).toBeVisible();
  await expect(ended).toContainText('游戏已结束');
  await expect(node(page, '开始界面')).toHaveCount(0);
  await expect(page.locator('#restart')).toBeFocused();

  await page.locator('#restart').click();
  await expect(node(page, '开始界面')).toBeVisible();
  await expect(ended).toBeHidden();
});

test('the sponsor banner sits under the main screen without covering its controls, and closes for the run', async ({ page }) => {
  await openGame(page);
  const banner = node(page, '赞助横幅');
  await expect(banner).toBeVisible();
  await startLife(page);
  await expect(banner).toBeVisible();
  await screenshot(page, 'main-banner');

  // Every control of the main screen ends above the banner and is the element found at its centre.
  const bar = await banner.boundingBox();
  const main = node(page, '游戏主界面');
  for (const button of await main.locator('button').all()) {
    if (!(await button.isVisible())) continue;
    const box = await button.boundingBox();
    expect(box.y + box.height).toBeLessThanOrEqual(bar.y + 0.5);
  }
  const finish = node(main, '完成回合');
  const box = await finish.boundingBox();
  const hit = await page.evaluate(
    ([x, y]) => document.elementFromPoint(x, y)?.closest('[data-node]')?.dataset.node,
    [box.x + box.width / 2, box.y + box.height / 2],
  );
  expect(hit).toBe('完成回合');

  await node(banner, '关闭').click();
  await expect(banner).toHaveCount(0);
  // The screens take the room back.
  const frame = await page.locator('#frame').boundingBox();
  const screen = await main.boundingBox();
  expect(screen.y + screen.height).toBeGreaterThan(frame.y + frame.height - 2);
  await node(main, '完成回合').click();
  await expect(banner).toHaveCount(0);
});

// Screens that arrive hidden are drawn when first shown, or later while the page is idle: either way
// each one stands where the game made it, under the prompts and notices, and the one on top takes input.
test('screens drawn after the start stand where the game made them, under its prompts and notices', async ({ page }) => {
  await openGame(page);
  await node(node(page, '开始界面'), '控制关于游戏界面显示').click();
  const about = node(page, '关于游戏界面');
  await expect(about).toBeVisible();
  await expect(about).toHaveJSProperty('inert', false);
  await expect(node(page, '开始界面')).toHaveJSProperty('inert', true);

  const layout = () =>
    page.evaluate(() => {
      const app = document.getElementById('app');
      return {
        waiting: [...app.childNodes].filter((n) => n.nodeType === Node.COMMENT_NODE).length,
        order: [...app.children].map((el) => el.dataset.node),
      };
    });
  await expect.poll(async () => (await layout()).waiting, { timeout: 10000 }).toBe(0);
  const { order } = await layout();
  expect(order.slice(0, 5)).toEqual(['开始界面', '角色创建界面', '游戏主界面', '关于游戏界面', '攻略界面']);
  expect(order.slice(-2)).toEqual(['系统画布', '赞助横幅']);
  expect(order.length).toBeGreaterThan(60);
  // A screen never shown is drawn whole while the page is idle, so it opens at once.
  await expect(node(node(page, '攻略界面'), '控制攻略界面显示')).toHaveCount(1);

  await node(about, '控制关于游戏界面显示').click();
  await expect(about).toBeHidden();
  await expect(node(page, '开始界面')).toHaveJSProperty('inert', false);
});

// The module compiles in a worker as it downloads; where the worker cannot (here its script is
// missing), the page compiles it itself. Either way the start screen comes, and the module is
// downloaded twice only in the second case. The worker, which also runs the game's start once on
// an instance of its own, is ended once it has.
for (const { title, worker, downloads } of [
  { title: 'in a worker of its own', worker: true, downloads: 1 },
  { title: 'on the page when the worker cannot run', worker: false, downloads: 2 },
]) {
  test(`the module is compiled ${title}, and the game starts`, async ({ page }) => {
    if (!worker) await page.route('**/compile-worker.js', (route) => route.fulfill({ status: 404, body: '' }));
    const wasm = [];
    page.on('request', (r) => new URL(r.url()).pathname === '/game.wasm' && wasm.push(r.url()));
    const workers = [];
    const ended = [];
    page.on('worker', (w) => {
      workers.push(new URL(w.url()).pathname);
      ended.push(new Promise((done) => w.on('close', done)));
    });
    await openGame(page);
    await expectText(node(node(page, '开始界面'), '开始界面_标题'), '锦年旧梦录');
    expect(workers).toEqual(['/compile-worker.js']);
    expect(wasm).toHaveLength(downloads);
    // It says when it has run the start, well before the seconds after which it is ended regardless.
    const late = new Promise((_, no) => setTimeout(() => no(new Error('the compile worker was left running')), 3000));
    await Promise.race([Promise.all(ended), late]);
    if (worker) {
      // The names it calls the start by are the module's own (the build writes them in).
      const { names, exported } = await page.evaluate(async () => {
        const script = await (await fetch('compile-worker.js')).text();
        const module = await WebAssembly.compileStreaming(fetch('game.wasm'));
        return {
          names: [...script.match(/startNames\s*=\s*\{([^}]*)\}/)[1].matchAll(/:\s*["']([^"']+)["']/g)].map((m) => m[1]),
          exported: WebAssembly.Module.exports(module).filter((e) => e.kind === 'function').map((e) => e.name),
        };
      });
      expect(names).toHaveLength(3);
      for (const name of names) expect(exported).toContain(name);
    }
  });
}

// The audio context is made once the first touch's click has been answered, so that answer does not
// wait for it; the tap that click asked for still sounds, as soon as the context is there.
test("the first tap's sound plays from an audio context made after its click", async ({ page }) => {
  await page.addInitScript(() => {
    const seen = (window.__audio = []);
    const Real = window.AudioContext;
    window.AudioContext = class extends Real {
      constructor(...args) {
        super(...args);
        seen.push('context');
        const make = this.createOscillator.bind(this);
        this.createOscillator = () => {
          const o = make();
          const start = o.start.bind(o);
          o.start = (...when) => (seen.push(o.type), start(...when)); // a sine is the tap, a triangle the music
          return o;
        };
      }
    };
    window.addEventListener('click', () => seen.push('click'), true);
  });
  await openGame(page);
  await node(node(page, '开始界面'), '控制关于游戏界面显示').click();
  await expect(node(page, '关于游戏界面')).toBeVisible();
  await expect.poll(() => page.evaluate(() => window.__audio.filter((what) => what !== 'triangle'))).toEqual(['click', 'context', 'sine']);
});
