// Pictures drawn from the game's data: the family tree and the chart of a life.

// A drawing panel's text is the data of a picture (the family tree, the chart of a life). When one
// is on screen with data it has not drawn yet, the page module that draws such pictures is loaded
// (the first time only) and given the element and the data.
const drawings = new Set();

export function noteDrawing(rec, c) {
  if (!drawings.has(rec)) {
    rec.el.className = 'drawing';
    drawings.add(rec);
  }
  if (c.t !== undefined) rec.data = c.t;
}

export function handDrawings() {
  for (const rec of drawings) {
    if (!rec.el.isConnected) {
      drawings.delete(rec);
      continue;
    }
    if (!rec.data) rec.drawn = '';
    if (!rec.data || rec.data === rec.drawn || rec.el.getClientRects().length === 0) continue;
    rec.drawn = rec.data;
    const data = JSON.parse(rec.data);
    // The site's chronicle.js, beside the bundled script (the bundle leaves it a module of its own).
    import('./chronicle.js').then((m) => m.draw(rec.el, data));
  }
}

export function forgetDrawings() {
  drawings.clear();
}

export function anyDrawings() {
  return drawings.size > 0;
}
