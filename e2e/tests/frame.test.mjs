import { expect, finishTurn, node, startLife, test } from './fixtures.mjs';

// A month's changes are applied inside the tap that asks for them. Anything the renderer reads of the
// page's layout there (a size, a position, a scroll offset, a computed style) makes the browser lay
// the page out on the spot, and then again for the frame. This records every such read made while a
// click is being handled, from the first listener on the window to the last, with where it came from.
function recordLayoutReads() {
  const reads = [];
  let inClick = false;
  window.__layoutReads = reads;
  window.addEventListener('click', () => (inClick = true), true);
  window.addEventListener('click', () => (inClick = false));
  const note = (what) => {
    if (!inClick) return;
    const stack = (new Error().stack || '').split('\n').slice(2, 6).map((l) => l.trim());
    reads.push(what + ' ← ' + stack.join(' ← '));
  };
  const wrapMethod = (proto, name) => {
    const original = proto[name];
    proto[name] = function (...args) {
      note(name);
      return original.apply(this, args);
    };
  };
  const wrapGetter = (proto, name) => {
    const d = Object.getOwnPropertyDescriptor(proto, name);
    if (!d || !d.get) return;
    Object.defineProperty(proto, name, {
      ...d,
      get() {
        note(name);
        return d.get.call(this);
      },
    });
  };
  wrapMethod(Element.prototype, 'getBoundingClientRect');
  wrapMethod(Element.prototype, 'getClientRects');
  for (const name of ['clientWidth', 'clientHeight', 'clientTop', 'clientLeft', 'scrollWidth', 'scrollHeight', 'scrollTop', 'scrollLeft']) {
    wrapGetter(Element.prototype, name);
  }
  for (const name of ['offsetWidth', 'offsetHeight', 'offsetTop', 'offsetLeft', 'offsetParent', 'innerText']) {
    wrapGetter(HTMLElement.prototype, name);
  }
  const computed = window.getComputedStyle;
  window.getComputedStyle = function (...args) {
    note('getComputedStyle');
    return computed.apply(this, args);
  };
}

test('a year of months, with what they bring over the main screen, reads no layout while applied', async ({ page }) => {
  await page.addInitScript(recordLayoutReads);
  await startLife(page);
  const reads = () => page.evaluate(() => window.__layoutReads.splice(0));
  // The recorder itself catches a read made inside a click.
  await page.evaluate(() => {
    const probe = () => document.body.getBoundingClientRect();
    document.body.addEventListener('click', probe, { once: true });
    document.body.click();
  });
  expect(await reads()).toEqual([expect.stringMatching(/^getBoundingClientRect/)]);

  // Thirteen months: the first month's gift-code sheet, May's bonus offer and its prompt, the notices
  // of a year, and the next year's report coming to the top and being put away.
  const date = node(page, '游戏界面_日期显示');
  for (let i = 0; i < 13; ++i) await finishTurn(page);
  await expect(date).toHaveText(/1663年2月/);
  expect(await reads()).toEqual([]);

});

// Watches the page for writes that leave it as it was: an attribute set to the value it had (inert
// or hidden set again restyles all the element holds), a text set to the same words.
function recordRewrites() {
  window.__rewrites = [];
  const where = (n) => (n.nodeType === 1 ? n : n.parentElement)?.closest('[data-node]')?.dataset.node ?? '?';
  new MutationObserver((records) => {
    const byTarget = new Map();
    for (const r of records) {
      const key = r.type === 'attributes' ? r.attributeName : r.type;
      if (key === 'childList') continue;
      if (!byTarget.has(r.target)) byTarget.set(r.target, new Map());
      const seen = byTarget.get(r.target);
      seen.set(key, [...(seen.get(key) || []), r]);
    }
    for (const [target, seen] of byTarget) {
      for (const [key, rs] of seen) {
        const now = key === 'characterData' ? target.data : target.getAttribute(key);
        if (rs.length === 1 && rs[0].oldValue === now) window.__rewrites.push(`${key} of ${where(target)}`);
      }
    }
  }).observe(document, { subtree: true, attributes: true, attributeOldValue: true, characterData: true, characterDataOldValue: true });
}

test('months rewrite nothing to what it was, and the header keeps its nodes', async ({ page }) => {
  await startLife(page);
  const date = node(page, '游戏界面_日期显示');
  await finishTurn(page);
  await page.evaluate(recordRewrites);
  await date.evaluate((el) => (el.firstChild.__kept = true));
  for (let i = 0; i < 3; ++i) await finishTurn(page);
  await expect(date).toHaveText(/1662年5月/);
  // The date's words changed, in the same form: the same nodes hold them.
  expect(await date.evaluate((el) => el.firstChild.__kept === true)).toBe(true);
  expect(await page.evaluate(() => window.__rewrites)).toEqual([]);
});
