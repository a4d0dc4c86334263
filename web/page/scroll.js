// Scroll areas and the model's scroll bars: value 1 is the top, 0 the end where the newest line is.

export function overflows(el) {
  return el.scrollHeight > el.clientHeight;
}

export function atEnd(el) {
  if (el.clientHeight === 0) return false; // not laid out: nothing to follow
  return el.scrollHeight - el.clientHeight - el.scrollTop < 4;
}

// Scroll bar value 1 is the top, 0 the end where the newest line is.
export function scrollTo(area) {
  const el = area.el;
  const value = area.bar ? area.bar.value : 1;
  const max = el.scrollHeight - el.clientHeight;
  el.scrollTop = value <= 0 ? el.scrollHeight : Math.round((1 - value) * max);
  area.atEnd = overflows(el) && atEnd(el);
}
