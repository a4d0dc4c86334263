// How a sheet stands on a phone's screen, as the layout tests judge it.

// What of a sheet's card lies between its footer (the sticky way back) and the card's lower edge: the
// names of the elements of the card that can be seen there. Measured at the card's top, middle and
// end, since what scrolls under the footer differs along the way.
export async function showingBelowFooter(sheet) {
  return sheet.locator('.sheet-card').evaluate(async (card) => {
    const footer = card.querySelector(':scope > .btn.back, :scope > .panel > .btn.back');
    if (!footer) return ['(no footer)'];
    const seen = new Set();
    const max = card.scrollHeight - card.clientHeight;
    for (const at of [0, max / 2, max]) {
      card.scrollTop = at;
      await new Promise(requestAnimationFrame);
      const edge = card.getBoundingClientRect().bottom;
      const under = footer.getBoundingClientRect().bottom;
      if (edge - under < 0.5) continue;
      for (const el of card.querySelectorAll('.label, .btn, .field, .list, .drawing, .slider, select')) {
        if (el === footer || footer.contains(el) || el.getClientRects().length === 0) continue;
        const r = el.getBoundingClientRect();
        if (r.bottom > under + 0.5 && r.top < edge - 0.5) seen.add(el.dataset.node || el.className);
      }
    }
    card.scrollTop = 0;
    return [...seen];
  });
}

// Captions and the save status that break onto a second line (for CJK text that is inside a word)
// or spill out of their button or the row it stands in.
export async function brokenCaptions(screen) {
  return screen.evaluate((root) => {
    const broken = [];
    const texts = [...root.querySelectorAll('.btn > .caption'), ...root.querySelectorAll('[data-node="存档状态显示"]')];
    for (const el of texts) {
      if (el.getClientRects().length === 0 || !el.textContent) continue;
      const range = document.createRange();
      range.selectNodeContents(el);
      const rects = [...range.getClientRects()].filter((r) => r.width > 0);
      const tops = new Set(rects.map((r) => Math.round(r.top)));
      const within = [el.closest('button'), el.closest('.bar, .sheet-card, .page')].filter(Boolean).map((b) => b.getBoundingClientRect());
      const left = Math.max(0, ...within.map((r) => r.left));
      const right = Math.min(innerWidth, ...within.map((r) => r.right));
      const spills = rects.some((r) => r.left < left - 0.5 || r.right > right + 0.5);
      if (tops.size > 1 || spills) broken.push(el.textContent);
    }
    return broken;
  });
}
