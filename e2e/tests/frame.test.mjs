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
