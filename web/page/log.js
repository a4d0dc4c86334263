// The main screen's log.

import { element } from './dom.js';
import { richText } from './richtext.js';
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

// The log's text, each line a block of its own: a month's new lines are laid out alone, where lines
// parted by breaks in one block would have the browser lay the whole log out again every month, and
// a longer one each time. Text that follows what is drawn is appended, so the lines already there
// stay the same nodes and only the new ones are read out. A line that leaves a colour open into the
// next (the game writes none) has the log drawn as one block of text, as any label, from then on.
// Returns how many colour spans the text leaves open; rec.text and rec.open are the last call's.
export function writeLog(rec, text) {
  const el = rec.el;
  const follows = rec.open === 0 && !rec.text.endsWith('\r') && text.startsWith(rec.text);
  if (rec.oneBlock) return richText(el, follows ? text.slice(rec.text.length) : text, follows);
  if (!follows) el.replaceChildren();
  const parts = (follows ? text.slice(rec.text.length) : text).split(/\r\n|\n/);
  for (let i = 0; i < parts.length; ++i) {
    let line = i === 0 && follows ? el.lastChild : null;
    if (!line) el.append((line = element('div', 'log-line')));
    if (richText(line, parts[i], true) > 0) {
      rec.oneBlock = true;
      return richText(el, text);
    }
    // An empty line between two others keeps a line's height, as a break after a break does; one
    // at the end has none, as a last break has not, until text comes to it.
    if (!line.firstChild && i < parts.length - 1) line.append(element('br'));
  }
  return 0;
}
