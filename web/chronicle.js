// Draws the family chronicle's two pictures into the panels the game gives them: the family tree
// (族谱) as SVG and the chart of a life (年谱) with uPlot. The game lays the tree out, writes every
// text and says when a picture is wanted as a file; this module only draws, and is loaded the first
// time one of the two sheets opens. uPlot itself is loaded only when the chart is first drawn.

const SVG = 'http://www.w3.org/2000/svg';
const FONT = '"Noto Sans CJK SC", "Noto Sans SC", "PingFang SC", "Source Han Sans SC", sans-serif';
const state = new WeakMap(); // element -> what was drawn there

// The chronicle's own styles come with this module, and nothing is drawn before they are in (a failed
// load draws anyway, unstyled rather than not at all).
const styled = new Promise((done) => {
  const css = document.createElement('link');
  css.rel = 'stylesheet';
  css.href = 'chronicle.css';
  css.onload = css.onerror = () => done();
  document.head.append(css);
});

export function draw(el, data) {
  let s = state.get(el);
  if (!s) state.set(el, (s = { key: '', exported: 0 }));
  const { 导出: ask, ...picture } = data;
  const key = JSON.stringify(picture);
  const drawn =
    key === s.key ? Promise.resolve() : styled.then(() => (data.类 === '族谱' ? tree(el, data, s) : chart(el, data, s)));
  s.key = key;
  // A file is asked for once per press: the number says which press this is.
  if (ask && ask.号 !== s.exported) {
    s.exported = ask.号;
    drawn.then(() => (data.类 === '族谱' ? exportTree(s, ask) : exportChart(s, ask)));
  }
}

function h(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

function svg(tag, attrs, text) {
  const e = document.createElementNS(SVG, tag);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
  if (text !== undefined) e.textContent = text;
  return e;
}

// The game's line breaks are "\r\n"; the card shows them as lines.
const lines = (text) => text.replace(/\r\n/g, '\n');

function download(blob, name) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  // The renderer tells the game, which says the file was exported.
  document.dispatchEvent(new CustomEvent('jn-picture-handed', { detail: name }));
}

// ------------------------------------------------------------------ the family tree

function tree(el, data, s) {
  const W = data.宽;
  const H = data.高;
  const cw = data.卡宽;
  const ch = data.卡高;
  const pic = svg('svg', { xmlns: SVG, viewBox: `0 0 ${W} ${H}`, width: W, height: H, 'font-family': FONT });
  pic.append(svg('rect', { x: 0, y: 0, width: W, height: H, fill: '#fbf6ea' }));
  // Each generation on a band of its own, named at its left.
  data.世.forEach((g, i) => {
    if (i % 2) pic.append(svg('rect', { x: 0, y: g.y - 22, width: W, height: ch + 44, fill: '#f1e6cf' }));
    pic.append(svg('text', { x: 4, y: g.y - 6, 'font-size': 11, fill: '#7d6b5b' }, g.名));
  });
  for (const [x1, y1, x2, y2, kind] of data.线) {
    const attrs = { x1, y1, x2, y2, stroke: kind === 0 ? '#8e2323' : '#6b5646', 'stroke-width': kind === 0 ? 2 : 1.5 };
    if (kind === 2) attrs['stroke-dasharray'] = '5 4';
    pic.append(svg('line', attrs));
  }
  const cards = [];
  data.人.forEach((p, i) => {
    const g = svg('g', { transform: `translate(${p.x} ${p.y})`, 'data-person': i, role: 'button', tabindex: 0 });
    const fill = p.逝 ? '#e4dccb' : p.户 ? '#fffdf6' : '#f2ead9';
    const stroke = p.主 ? '#b8860b' : p.性 === 2 ? '#a0434a' : '#3a5f8f';
    g.append(svg('rect', { width: cw, height: ch, rx: 6, fill, stroke, 'stroke-width': p.主 ? 3 : 1.5 }));
    if (p.今) g.append(svg('rect', { x: 3, y: 3, width: cw - 6, height: ch - 6, rx: 4, fill: 'none', stroke: '#b8860b' }));
    g.append(svg('text', { x: cw / 2, y: 22, 'text-anchor': 'middle', 'font-size': 15, 'font-weight': 700, fill: p.逝 ? '#5a4a3e' : '#2b211c' }, p.名));
    g.append(svg('text', { x: cw / 2, y: 39, 'text-anchor': 'middle', 'font-size': 11, fill: '#4a3b31' }, p.年));
    g.append(svg('text', { x: cw / 2, y: 54, 'text-anchor': 'middle', 'font-size': 11, fill: '#7d6b5b' }, p.注));
    if (p.主) {
      g.append(svg('rect', { x: cw - 30, y: -8, width: 32, height: 16, rx: 8, fill: '#b8860b' }));
      g.append(svg('text', { x: cw - 14, y: 4, 'text-anchor': 'middle', 'font-size': 10, fill: '#fff' }, data.文.家主));
    }
    pic.append(g);
    cards.push(g);
  });

  const bar = h('div', 'chron-bar');
  const zoomOut = h('button', 'btn chron-zoom', data.文.缩小);
  const zoomIn = h('button', 'btn chron-zoom', data.文.放大);
  zoomOut.type = zoomIn.type = 'button';
  bar.append(zoomOut, zoomIn);
  const view = h('div', 'chron-view');
  view.append(pic);
  const card = h('div', 'chron-card');
  card.hidden = true;
  const cardText = h('div', 'chron-card-text');
  const close = h('button', 'btn chron-card-close', data.文.收起);
  close.type = 'button';
  card.append(cardText, close);
  el.replaceChildren(bar, view, card);

  let zoom = s.zoom || 1;
  const setZoom = (z) => {
    const cx = (view.scrollLeft + view.clientWidth / 2) / zoom;
    zoom = Math.min(2, Math.max(0.25, z));
    s.zoom = zoom;
    pic.setAttribute('width', W * zoom);
    pic.setAttribute('height', H * zoom);
    view.scrollLeft = cx * zoom - view.clientWidth / 2;
  };
  setZoom(zoom);
  zoomIn.addEventListener('click', () => setZoom(zoom * 1.25));
  zoomOut.addEventListener('click', () => setZoom(zoom / 1.25));
  const open = (i) => {
    cardText.textContent = lines(data.人[i].卡);
    card.hidden = false;
    cardText.scrollTop = 0;
  };
  for (const g of cards) {
    const i = Number(g.getAttribute('data-person'));
    g.addEventListener('click', () => open(i));
    g.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        open(i);
      }
    });
  }
  close.addEventListener('click', () => (card.hidden = true));
  // The living head is where the eye starts.
  const me = data.人.find((p) => p.今);
  if (me) view.scrollLeft = (me.x + cw / 2) * zoom - view.clientWidth / 2;
  s.svg = pic;
  s.size = [W, H];
  s.data = data;
  return Promise.resolve();
}

// The file is the tree under a strip that names it: the family's title and the date, in the frame
// and sizes the game gives (ask.框宽 × ask.框高 in the tree's own units, the strip ask.题高 tall).
function treeSvgText(s, data, ask) {
  const [W, H] = s.size;
  const fw = ask.框宽 ?? W;
  const fh = ask.框高 ?? H;
  const head = ask.题高 ?? 0;
  const file = svg('svg', { xmlns: SVG, viewBox: `0 0 ${fw} ${fh}`, width: fw, height: fh, 'font-family': FONT });
  file.append(svg('rect', { x: 0, y: 0, width: fw, height: fh, fill: '#fbf6ea' }));
  if (head > 0) {
    const size = ask.题字 ?? 22;
    const small = ask.日期字 ?? 13;
    file.append(svg('text', { x: 16, y: 8 + size, 'font-size': size, 'font-weight': 700, 'letter-spacing': size * 0.1, fill: '#6e1b1b' }, data.标题));
    file.append(svg('text', { x: 16, y: 14 + size + small, 'font-size': small, fill: '#4a3b31' }, ask.日期 ?? ''));
    file.append(svg('line', { x1: 16, y1: head - 2, x2: fw - 16, y2: head - 2, stroke: '#d8c6a3', 'stroke-width': 1 }));
  }
  const tree = s.svg.cloneNode(true);
  for (const a of ['width', 'height']) tree.removeAttribute(a);
  tree.setAttribute('x', (fw - W) / 2);
  tree.setAttribute('y', head);
  tree.setAttribute('width', W);
  tree.setAttribute('height', H);
  file.append(tree);
  return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(file);
}

async function exportTree(s, ask) {
  const text = treeSvgText(s, s.data, ask);
  if (ask.式 === 'svg') return download(new Blob([text], { type: 'image/svg+xml' }), ask.文件);
  const url = URL.createObjectURL(new Blob([text], { type: 'image/svg+xml' }));
  try {
    const img = new Image();
    img.src = url;
    await img.decode();
    const canvas = document.createElement('canvas');
    canvas.width = ask.宽;
    canvas.height = ask.高;
    canvas.getContext('2d').drawImage(img, 0, 0, ask.宽, ask.高);
    download(await new Promise((ok) => canvas.toBlob(ok, 'image/png')), ask.文件);
  } finally {
    URL.revokeObjectURL(url);
  }
}

// ------------------------------------------------------------------ the chart of a life

let uPlotLoading = null;
function loadUPlot() {
  uPlotLoading ??= new Promise((ok, fail) => {
    const css = document.createElement('link');
    css.rel = 'stylesheet';
    css.href = 'lib/uPlot.min.css';
    document.head.append(css);
    const script = document.createElement('script');
    script.src = 'lib/uPlot.iife.min.js';
    script.onload = () => ok(window.uPlot);
    script.onerror = fail;
    document.head.append(script);
  });
  return uPlotLoading;
}

const COLOURS = ['#8e2323', '#1c3d8f', '#2f6b3a', '#a0622d'];
const BANDS = ['rgba(201, 162, 90, 0.10)', 'rgba(142, 35, 35, 0.08)'];

function compact(v) {
  const a = Math.abs(v);
  if (a >= 1e8) return (v / 1e8).toFixed(a >= 1e9 ? 0 : 1) + '亿';
  if (a >= 1e4) return (v / 1e4).toFixed(a >= 1e5 ? 0 : 1) + '万';
  return String(Math.round(v));
}

function chartOptions(uPlot, data, chosen, width, height, forFile) {
  const steps = data.阶名;
  const first = chosen[0];
  const names = steps[first.刻];
  // uPlot sizes in CSS pixels and scales them by the screen's density; a file is drawn at its own
  // pixel size, so its sizes are given in file pixels. The hooks below draw in canvas pixels.
  const css = forFile ? 1 / (devicePixelRatio || 1) : 1;
  const dev = forFile ? 1 : devicePixelRatio || 1;
  const font = `${forFile ? 18 * css : 11}px ${FONT}`;
  const series = [{}];
  chosen.forEach((c, i) => {
    series.push({
      label: c.名,
      stroke: COLOURS[i % COLOURS.length],
      width: forFile ? 3 * css : 2,
      points: { show: false },
      paths: c.阶 ? uPlot.paths.stepped({ align: 1 }) : undefined,
    });
  });
  const y = first.刻 === '百' ? { range: [0, 100] } : names ? { range: [0, names.length - 1] } : {};
  // The heads' names stand in a strip of their own above the plotting area, where no curve runs.
  const nameSize = forFile ? 16 : 11;
  const strip = (nameSize + 8) * css;
  return {
    width,
    height,
    padding: [strip, null, null, null],
    legend: { show: false },
    cursor: { drag: { x: false, y: false }, points: { size: 8 } },
    scales: { x: { time: false }, y },
    series,
    axes: [
      { font, values: (u, splits) => splits.map((v) => String(Math.floor(v))), incrs: [1, 2, 5, 10, 20, 25, 50, 100] },
      {
        font,
        size: (names ? (forFile ? 110 : 84) : forFile ? 80 : 52) * css,
        incrs: names ? [1, 2, 3, 5, 10] : undefined,
        values: (u, splits) => splits.map((v) => (names ? names[v] ?? '' : compact(v))),
      },
    ],
    hooks: {
      // Each head's years shaded in turn, so a succession is where the shade changes.
      drawClear: [
        (u) => {
          const { ctx } = u;
          const { top, height: bh } = u.bbox;
          const above = strip * (devicePixelRatio || 1); // the strip, in canvas pixels
          ctx.save();
          data.代.forEach((g, i) => {
            const x0 = u.valToPos(g.起, 'x', true);
            const x1 = u.valToPos(g.止, 'x', true);
            ctx.fillStyle = BANDS[i % 2];
            ctx.fillRect(x0, top - above, x1 - x0, bh + above);
            ctx.fillStyle = '#7d6b5b';
            ctx.font = `${nameSize * dev}px ${FONT}`;
            ctx.textBaseline = 'middle';
            if (x1 - x0 > 40) ctx.fillText(g.名, x0 + 4, top - above / 2, x1 - x0 - 8);
          });
          ctx.restore();
        },
      ],
      // The family's moments as marks along the time axis.
      draw: [
        (u) => {
          const { ctx } = u;
          const base = u.bbox.top + u.bbox.height;
          const r = (forFile ? 7 : 5) * dev;
          ctx.save();
          ctx.fillStyle = '#8e2323';
          for (const e of data.事) {
            const x = u.valToPos(e.时, 'x', true);
            if (x < u.bbox.left || x > u.bbox.left + u.bbox.width) continue;
            ctx.beginPath();
            ctx.moveTo(x, base - 2 * r);
            ctx.lineTo(x - r, base);
            ctx.lineTo(x + r, base);
            ctx.closePath();
            ctx.fill();
          }
          ctx.restore();
        },
      ],
    },
  };
}

async function chart(el, data, s) {
  if (!data.时.length) {
    el.replaceChildren(h('p', 'chron-empty', data.文.空));
    s.plot = null;
    return;
  }
  const uPlot = await loadUPlot();
  s.at = null; // a month tapped in other data
  const byName = new Map(data.系.map((x) => [x.名, x]));
  s.chosen = (s.chosen || data.选).filter((n) => byName.has(n));
  if (!s.chosen.length) s.chosen = [data.系[0].名];

  const chips = h('div', 'chron-chips');
  chips.setAttribute('role', 'group');
  const plotBox = h('div', 'chron-plot');
  const readout = h('p', 'chron-readout', data.文.提示);
  readout.setAttribute('aria-live', 'polite');
  const events = h('div', 'chron-events');
  events.append(h('h3', 'chron-events-title', data.文.大事));
  for (const e of data.事) events.append(h('p', 'chron-event', `${e.年}${data.文.年}${e.月}${data.文.月} ${e.名}`));
  el.replaceChildren(chips, plotBox, readout, events);

  const render = () => {
    const chosen = s.chosen.map((n) => byName.get(n));
    for (const b of chips.children) b.setAttribute('aria-pressed', String(s.chosen.includes(b.dataset.series)));
    if (s.plot) s.plot.destroy();
    const width = Math.max(200, plotBox.clientWidth || el.clientWidth || 320);
    const opts = chartOptions(uPlot, data, chosen, width, 240, false);
    // The readout tells the month last tapped in the series now shown: switching series retells it.
    const tell = (i) => {
      if (i == null || i >= data.时.length) {
        readout.textContent = data.文.提示;
        return;
      }
      const t = data.时[i];
      const year = Math.floor(t + 1e-6);
      const month = Math.round((t - year) * 12) + 1;
      const parts = chosen.map((c) => {
        const v = c.值[i];
        const shown = data.阶名[c.刻] ? data.阶名[c.刻][v] ?? v : v;
        return `${c.名} ${shown}${c.单位}`;
      });
      const here = data.事.filter((e) => e.年 === year && e.月 === month).map((e) => e.名);
      readout.textContent = [`${year}${data.文.年}${month}${data.文.月}`, ...parts, ...here].join('　');
    };
    opts.hooks.setCursor = [
      (u) => {
        if (u.cursor.idx == null) return;
        s.at = u.cursor.idx;
        tell(s.at);
      },
    ];
    s.plot = new uPlot(opts, [data.时, ...chosen.map((c) => c.值)], plotBox);
    tell(s.at);
    // A tap shows that month's values (a phone sends no hover).
    s.plot.over.addEventListener('pointerdown', (e) => {
      const r = s.plot.over.getBoundingClientRect();
      s.plot.setCursor({ left: e.clientX - r.left, top: e.clientY - r.top });
    });
  };
  for (const x of data.系) {
    const b = h('button', 'chron-chip', x.名);
    b.type = 'button';
    b.dataset.series = x.名;
    b.addEventListener('click', () => {
      const current = byName.get(s.chosen[0]);
      if (current && current.刻 === x.刻) {
        const on = s.chosen.includes(x.名);
        if (on && s.chosen.length > 1) s.chosen = s.chosen.filter((n) => n !== x.名);
        else if (!on) s.chosen = [...s.chosen, x.名];
      } else {
        s.chosen = [x.名];
      }
      render();
    });
    chips.append(b);
  }
  render();
  s.uPlot = uPlot;
  s.data = data;
}

async function exportChart(s, ask) {
  if (!s.plot) return;
  const data = s.data;
  const chosen = s.chosen.map((n) => data.系.find((x) => x.名 === n));
  const head = 70;
  // Drawn afresh at the file's size, off screen.
  const box = h('div');
  box.style.cssText = 'position:fixed;left:-10000px;top:0;';
  document.body.append(box);
  const ratio = devicePixelRatio || 1;
  const opts = chartOptions(s.uPlot, data, chosen, ask.宽 / ratio, (ask.高 - head) / ratio, true);
  // uPlot paints after it is made; the file is taken once it has.
  const painted = new Promise((ok) => opts.hooks.draw.push(() => ok()));
  const u = new s.uPlot(opts, [data.时, ...chosen.map((c) => c.值)], box);
  await painted;
  const canvas = document.createElement('canvas');
  canvas.width = ask.宽;
  canvas.height = ask.高;
  const ctx = canvas.getContext('2d');
  ctx.fillStyle = '#fbf6ea';
  ctx.fillRect(0, 0, ask.宽, ask.高);
  ctx.fillStyle = '#6e1b1b';
  ctx.font = `700 30px ${FONT}`;
  ctx.textBaseline = 'middle';
  ctx.fillText(data.标题, 24, head / 2);
  let x = 24 + ctx.measureText(data.标题).width + 40;
  ctx.font = `18px ${FONT}`;
  chosen.forEach((c, i) => {
    ctx.fillStyle = COLOURS[i % COLOURS.length];
    ctx.fillRect(x, head / 2 - 3, 24, 6);
    ctx.fillStyle = '#2b211c';
    ctx.fillText(c.名, x + 30, head / 2);
    x += 30 + ctx.measureText(c.名).width + 24;
  });
  ctx.drawImage(u.ctx.canvas, 0, head, ask.宽, ask.高 - head);
  u.destroy();
  box.remove();
  download(await new Promise((ok) => canvas.toBlob(ok, 'image/png')), ask.文件);
}
