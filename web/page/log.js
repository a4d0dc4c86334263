// The main screen's log.

import { element } from './dom.js';
import { atEnd, overflows } from './scroll.js';

// A page's scroll area is its log. It stands in a frame that takes the height the page leaves it,
// and is itself made a whole number of lines tall, so that the log showing its newest line shows
// every line above it whole too.
const logSizes = new ResizeObserver((entries) => {
  for (const e of entries) fitLog(e.target.__log);
});

export function frameLog(rec) {
  const frame = element('div', 'log-frame');
  frame.append(rec.el);
  frame.__log = rec;
  rec.outer = frame;
  logSizes.observe(frame);
}

export function fitLog(rec) {
  const frame = rec.outer;
  const style = getComputedStyle(frame);
  const line = parseFloat(style.lineHeight);
  const room = frame.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
  if (!(line > 0) || room <= 0) return;
  const height = Math.max(1, Math.floor((room + 0.5) / line)) * line + 'px';
  if (frame.style.getPropertyValue('--log-h') === height) return;
  const following = !overflows(rec.el) || atEnd(rec.el);
  frame.style.setProperty('--log-h', height);
  if (following) {
    rec.el.scrollTop = rec.el.scrollHeight;
    rec.atEnd = overflows(rec.el) && atEnd(rec.el);
  }
}

export function forgetLogs() {
  logSizes.disconnect();
}
