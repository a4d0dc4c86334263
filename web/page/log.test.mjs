// node --test: the log's lines, written and appended, against the same text drawn as one block.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fakeDocument } from './fake-document.mjs';

// log.js makes its elements in the page's document, and watches the log's frame for its size.
globalThis.document = fakeDocument();
globalThis.ResizeObserver = class {
  observe() {}
};
const { writeLog } = await import('./log.js');

const textOf = (n) => (n.data !== undefined ? n.data : n.tag === 'br' ? '' : n.children.map(textOf).join(''));
// The lines a reader sees: one per line block, an empty one between others as tall as a line.
const drawn = (el) => el.children.map((line) => (line.children.some((c) => c.tag === 'br') ? '⏎' : textOf(line)));
// The same text as one block of lines parted by breaks: a last break adds no line.
const expected = (text) => {
  const lines = text.split(/\r\n|\n/).map((l) => l.replace(/<\/?color[^>]*>/g, '') || '⏎');
  if (lines[lines.length - 1] === '⏎') lines[lines.length - 1] = '';
  return lines;
};

function logAfter(writes) {
  const rec = { el: globalThis.document.createElement('div'), text: '', open: 0 };
  for (const text of writes) {
    rec.open = writeLog(rec, text);
    rec.text = text;
  }
  return rec;
}

test('the log drawn line by line shows the lines its text has, however it was written', () => {
  const cases = [
    ['欢迎', '欢迎\r\n康熙元年 <color=blue>1662</color>年', '欢迎\r\n康熙元年 <color=blue>1662</color>年\r\n粮铺通知'],
    ['a\r\n', 'a\r\n\r\nb', 'a\r\n\r\nb\n'],
    ['', '\r\nx', '\r\nx\r\n\r\n\r\ny'],
    // Not following what is drawn: written anew.
    ['旧的一行\r\n二', '新的'],
    ['a\r', 'a\r\nb'],
  ];
  for (const writes of cases) {
    const rec = logAfter(writes);
    const last = writes[writes.length - 1];
    assert.deepEqual(drawn(rec.el), expected(last), JSON.stringify(writes));
  }
});

test('a month appends its lines: the ones drawn before stay the same nodes', () => {
  const rec = logAfter(['欢迎\r\n一月']);
  const [first, second] = rec.el.children;
  rec.open = writeLog(rec, '欢迎\r\n一月\r\n二月');
  assert.equal(rec.el.children[0], first);
  assert.equal(rec.el.children[1], second);
  assert.equal(rec.el.children.length, 3);
});

test('a colour left open across a line is drawn as one block, appended to from then on', () => {
  const rec = logAfter(['一<color=red>二\r\n三</color>']);
  assert.equal(rec.oneBlock, true);
  assert.equal(rec.el.children.some((c) => c.className === 'log-line'), false);
  rec.text = '一<color=red>二\r\n三</color>';
  const before = rec.el.children.length;
  rec.open = writeLog(rec, rec.text + '\r\n四');
  assert.equal(rec.el.children.length, before + 2, 'a break and the new text');
});
