// The family chronicle in the page: the tree (族谱) from the family screen and the chart (年谱) from
// the character sheet, drawn for a family of three generations with a hundred years of history, and
// exported as files.
//
// Raising three generations takes decades of turns, so the test writes the chronicle's own file
// beside a fresh save the way the game would have kept it, and plays on from there; the game's
// native tests raise such a family through the real matchmaking, births and succession.
import { mkdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { expect, fillCreation, liveUntilDeath, loadSlot, node, openGame, prompt, saved, screenshot, test, toasts } from './fixtures.mjs';

const shots = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/screenshots');

// The chronicle file's compact binary: a magic and a version, then zigzag varints and strings.
class Bytes {
  constructor() {
    this.out = [...new TextEncoder().encode('JNJS'), 1, 0];
  }
  unsigned(v) {
    let n = BigInt(v);
    while (n >= 0x80n) {
      this.out.push(Number((n & 0x7fn) | 0x80n));
      n >>= 7n;
    }
    this.out.push(Number(n));
    return this;
  }
  int(v) {
    const n = BigInt(v);
    return this.unsigned(n >= 0n ? n << 1n : ((-n) << 1n) - 1n);
  }
  bool(v) {
    return this.unsigned(v ? 1 : 0);
  }
  text(s) {
    const b = new TextEncoder().encode(s);
    this.unsigned(b.length);
    this.out.push(...b);
    return this;
  }
}

const P = (o) => ({ member: 0, rel: 0, surname: '赵', sex: 1, by: 0, bm: 1, dy: 0, dm: 0, age: 0, alive: true, married: false, left: 0, father: 0, mother: 0, husband: 0, before: 0, head: false, gen: 0, ...o });

// Three generations: the first head 赵德 and his wife; the player 赵云 (his heir) and his wife; their
// two sons and a daughter married out. The player's own parents in the save are 赵德 and his wife.
const people = [
  P({ name: '德', member: 1, rel: 1, by: 1600, age: 62, alive: false, dy: 1650, dm: 3, head: true, gen: 1 }), // 1
  P({ name: '氏', surname: '钱', member: 2, rel: 2, sex: 2, by: 1602, age: 60, husband: 1 }), // 2
  P({ name: '云', by: 1643, age: 19, father: 1, mother: 2, before: 1, head: true }), // 3: the player
  P({ name: '婉', surname: '孙', sex: 2, by: 1644, age: 18, husband: 3 }), // 4
  P({ name: '承', by: 1640, age: 22, father: 1, mother: 2 }), // 5: the player's elder brother
  P({ name: '安', by: 1630, age: 30, father: 1, mother: 2, sex: 2, married: true, left: 1650 }), // 6
  P({ name: '远', by: 1661, age: 1, father: 3, mother: 4 }), // 7
  P({ name: '达', by: 1661, bm: 11, age: 0, father: 3, mother: 4 }), // 8
  P({ name: '静', by: 1660, age: 2, father: 3, mother: 4, sex: 2 }), // 9
];

function chronicleFile() {
  const b = new Bytes();
  b.int(3).unsigned(people.length);
  for (const p of people) {
    b.int(p.member).int(p.rel).text(p.surname).text(p.name).int(p.sex).int(p.by).int(p.bm).int(p.dy).int(p.dm);
    b.int(p.age).bool(p.alive).bool(p.married).int(p.left).int(p.father).int(p.mother).int(p.husband).int(p.before);
    b.bool(p.head).int(p.gen).int(10).int(20).int(30).int(40);
  }
  // A hundred years of months, 1562 to 1661, the first head's time until 1650.
  const months = 1200;
  b.unsigned(months);
  let prev = { t: 0, copper: 0, silver: 0, grain: 0, land: 0, ints: [0, 0, 0, 0, 0, 0, 0, 0] };
  for (let i = 0; i < months; ++i) {
    const t = 1562 * 12 + i;
    const year = Math.floor(t / 12);
    const s = {
      t,
      copper: Math.round(2000 + 50000 * (1 + Math.sin(i / 60)) + i * 40),
      silver: Math.round(i / 4),
      grain: 1200 + (i % 12) * 300,
      land: Math.floor(i / 100) * 10,
      ints: [1 + Math.floor(i / 300), 3 + Math.floor(i / 200), 60 + (i % 40), 50 + ((i * 7) % 50), Math.min(18, Math.floor(i / 60)), Math.floor(i / 100), i > 360 ? 60 + (i % 30) : 0, year < 1650 ? 1 : 2],
    };
    b.int(s.t - prev.t).int(s.copper - prev.copper).int(s.silver - prev.silver).int(s.grain - prev.grain).int(s.land - prev.land);
    s.ints.forEach((v, k) => b.int(v - prev.ints[k]));
    prev = s;
  }
  // Marks: an examination passed, a post, a wedding, births, the first head's death and the succession.
  const marks = [
    [1620 * 12 + 7, 6, 3, 0, 1], // 考试通过 乡试
    [1622 * 12 + 3, 8, 1, 0, 1], // 授予官职 从九品
    [1628 * 12 + 2, 9, 5, 0, 1], // 官职晋升 从七品
    [1629 * 12 + 1, 1, 0, 1, 1], // 成员成婚: the head himself
    [1640 * 12 + 0, 0, 4, 5, 1], // 子嗣诞生 承
    [1643 * 12 + 5, 0, 4, 3, 1], // 子嗣诞生 云
    [1650 * 12 + 2, 3, 62, 1, 1], // 玩家逝世
    [1650 * 12 + 2, 5, 4, 3, 2], // 家族继承
    [1661 * 12 + 10, 0, 4, 8, 2], // 子嗣诞生 达
  ];
  b.unsigned(marks.length);
  let t0 = 0;
  for (const [t, kind, value, who, gen] of marks) {
    b.int(t - t0).int(kind).int(value).int(who).int(gen);
    t0 = t;
  }
  b.unsigned(0);
  return b.out;
}

// A new life saved in slot 1, with the chronicle file written beside it, loaded again.
async function startChronicledLife(page) {
  await openGame(page);
  await node(node(page, '开始界面'), '控制角色创建界面显示').click();
  await fillCreation(page, { surname: '赵', name: '云' });
  await node(page, '角色创建_完成').click();
  await node(prompt(page), '确定').click();
  await node(node(page, '存档界面'), '保存手动存档_1').click();
  await saved(page);
  await page.goto('/manifest.webmanifest');
  await page.evaluate(
    async ({ bytes }) => {
      const ask = (r) => new Promise((ok, fail) => ((r.onsuccess = () => ok(r.result)), (r.onerror = () => fail(r.error))));
      const db = await ask(indexedDB.open('/jn-data'));
      const store = () => db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const save = await ask(store().get('/jn-data/Config/save_1'));
      const entry = { ...save, contents: new Int8Array(new Uint8Array(bytes).buffer) };
      await ask(store().put(entry, '/jn-data/Config/chronicle_1'));
      db.close();
    },
    { bytes: chronicleFile() },
  );
  await openGame(page);
  await loadSlot(page, 1);
  await expect(toasts(page)).toHaveCount(0); // the load's notice, gone before the pictures are looked at
}

// Width and height from a PNG's header, after checking its signature.
function pngSize(file) {
  const b = readFileSync(file);
  expect([...b.subarray(0, 8)]).toEqual([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  expect(b.subarray(12, 16).toString('latin1')).toBe('IHDR');
  return [b.readUInt32BE(16), b.readUInt32BE(20)];
}

// The file the page offers, kept beside the screenshots so people can look at it too.
async function download(page, click, keepAs) {
  const [d] = await Promise.all([page.waitForEvent('download'), click()]);
  const file = path.join(shots, keepAs);
  mkdirSync(shots, { recursive: true });
  await d.saveAs(file);
  return { name: d.suggestedFilename(), file };
}

test('the family tree opens from the family screen, shows three generations and exports PNG and SVG', async ({ page }) => {
  await startChronicledLife(page);
  await node(node(page, '游戏界面_功能区'), '控制家族界面显示').click();
  await node(node(page, '家族界面'), '控制族谱界面显示').click();
  const sheet = node(page, '族谱界面');
  await expect(sheet).toBeVisible();
  const pic = sheet.locator('.drawing svg');
  await expect(pic).toBeVisible();
  const cards = pic.locator('g[data-person]');
  await expect(cards).toHaveCount(people.length);
  for (const name of ['赵云', '孙婉', '赵远', '赵达', '赵静', '赵安']) await expect(pic.getByText(name, { exact: true })).toHaveCount(1);
  await expect(pic.getByText('一世')).toHaveCount(1);
  await expect(pic.getByText('三世')).toHaveCount(1);
  // The first generation's name stands whole inside the picture, above its cards.
  const first = await pic.getByText('一世').boundingBox();
  expect(first.y).toBeGreaterThanOrEqual((await pic.boundingBox()).y);
  expect(first.y + first.height).toBeLessThanOrEqual((await cards.nth(0).locator('rect').first().boundingBox()).y);
  // Generations from top to bottom: the player's children below him, his father above.
  // (The first head is the player's father in the save, whose name the tree takes from it.)
  const top = async (name) => (await pic.getByText(name, { exact: true }).boundingBox()).y;
  expect(await top('赵云')).toBeGreaterThan((await cards.nth(0).boundingBox()).y);
  expect(await top('赵承')).toBe(await top('赵云'));
  expect(await top('赵远')).toBeGreaterThan(await top('赵云'));
  await screenshot(page, 'chronicle-tree');

  // A card tells what the game knows of the person.
  await pic.getByText('赵安', { exact: true }).click();
  const card = sheet.locator('.chron-card');
  await expect(card).toBeVisible();
  await expect(card).toContainText('姓名：赵安');
  await expect(card).toContainText('已出嫁');
  await pic.getByText('赵云', { exact: true }).click();
  await expect(card).toContainText('代家主（本人）');
  await expect(card).toContainText('生平');
  await screenshot(page, 'chronicle-card');
  await card.locator('button').click();
  await expect(card).toBeHidden();

  // The files hold the tree under a strip with the family's title and the date: the same frame in
  // both, the picture at twice its size in the PNG.
  const [w, h] = (await pic.getAttribute('viewBox')).split(' ').slice(2).map(Number);
  const svg = await download(page, () => node(sheet, '族谱_导出_SVG').click(), 'chronicle-tree-export.svg');
  expect(svg.name).toBe('赵氏族谱.svg');
  const text = readFileSync(svg.file, 'utf8');
  expect(text.startsWith('<?xml')).toBe(true);
  expect(text).toContain('赵远');
  expect(text).toContain('>赵氏族谱</text>');
  expect(text).toContain('>康熙元年 1662年1月</text>');
  const [fw, fh] = /viewBox="0 0 ([\d.]+) ([\d.]+)"/.exec(text).slice(1).map(Number);
  expect(fw).toBeGreaterThanOrEqual(w);
  expect(fh).toBeGreaterThan(h + 40);
  const scale = Math.min(2, 8192 / Math.max(fw, fh));
  const png = await download(page, () => node(sheet, '族谱_导出').click(), 'chronicle-tree-export.png');
  expect(png.name).toBe('赵氏族谱.png');
  expect(pngSize(png.file)).toEqual([Math.round(fw * scale), Math.round(fh * scale)]);

  await node(sheet, '控制族谱界面显示').click();
  await expect(sheet).toBeHidden();
});

test('the chart of a life opens from the character sheet, draws a hundred years and exports a PNG', async ({ page }) => {
  const libraries = [];
  page.on('request', (r) => /uPlot/.test(r.url()) && libraries.push(r.url()));
  await startChronicledLife(page);
  await node(node(page, '游戏界面_功能区'), '控制角色界面显示').click();
  expect(libraries).toEqual([]); // the chart's library waits for the chart
  await node(node(page, '角色界面'), '控制年谱界面显示').click();
  const sheet = node(page, '年谱界面');
  await expect(sheet).toBeVisible();
  const plot = sheet.locator('.chron-plot canvas');
  await expect(plot).toBeVisible();
  const chips = sheet.locator('.chron-chip');
  await expect(chips).toHaveCount(11);
  await expect(chips.filter({ hasText: '铜钱' })).toHaveAttribute('aria-pressed', 'true');
  await expect(sheet.locator('.chron-event')).toHaveCount(9);
  await expect(sheet.locator('.chron-event').first()).toHaveText('1620年8月 通过乡试');
  await expect(sheet.locator('.chron-event').nth(7)).toHaveText('1650年3月 赵云继承家业');

  // Tapping the chart tells that month's values.
  const box = await plot.boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await expect(sheet.locator('.chron-readout')).toHaveText(/^1\d{3}年\d{1,2}月　铜钱 \d+文/);
  await screenshot(page, 'chronicle-chart');
  // The heads' names stand in a strip over the curve: nothing of the curve's colour is drawn there.
  const curveInStrip = await plot.evaluate((c) => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, Math.floor(15 * devicePixelRatio)).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] === 0x8e && d[i + 1] === 0x23 && d[i + 2] === 0x23) ++n;
    return n;
  });
  expect(curveInStrip).toBe(0);

  // Health and mood share a scale and show together; a post is a step of its own. The readout
  // tells the month tapped in the series now shown.
  await chips.filter({ hasText: '健康值' }).click();
  await expect(sheet.locator('.chron-readout')).toHaveText(/^1\d{3}年\d{1,2}月　健康值 \d+(　|$)/);
  await chips.filter({ hasText: '心情值' }).click();
  await expect(chips.filter({ hasText: '健康值' })).toHaveAttribute('aria-pressed', 'true');
  await expect(chips.filter({ hasText: '心情值' })).toHaveAttribute('aria-pressed', 'true');
  await expect(chips.filter({ hasText: '铜钱' })).toHaveAttribute('aria-pressed', 'false');
  await chips.filter({ hasText: '官职' }).click();
  await page.mouse.click(box.x + box.width * 0.9, box.y + box.height / 2);
  await expect(sheet.locator('.chron-readout')).toContainText('官职 ');
  await screenshot(page, 'chronicle-chart-posts');

  const png = await download(page, () => node(sheet, '年谱_导出').click(), 'chronicle-chart-export.png');
  expect(png.name).toBe('赵氏年谱.png');
  expect(pngSize(png.file)).toEqual([1200, 800]);
});

test('the family tree opens over the death screen', async ({ page }) => {
  test.setTimeout(120_000);
  await page.clock.install();
  await startChronicledLife(page);
  const death = await liveUntilDeath(page);
  await node(death, '控制族谱界面显示').click();
  const sheet = node(page, '族谱界面');
  await expect(sheet).toBeVisible();
  const pic = sheet.locator('.drawing svg');
  await expect(pic.getByText('赵云', { exact: true })).toBeVisible();
  await expect(pic.locator('g[data-person]')).toHaveCount(people.length);
  await node(sheet, '控制族谱界面显示').click();
  await expect(sheet).toBeHidden();
  await expect(death).toBeVisible();
});
