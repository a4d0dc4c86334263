// node --test: the rich text's parser, and its writing into a small fake document.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fakeDocument } from './fake-document.mjs';
import { colourOf, parseRich, richText } from './richtext.js';

test('pieces: colours, line breaks, and markup a player typed kept as text', () => {
  const cases = [
    ['plain', [['text', 'plain']]],
    ['a<color=blue>b</color>c', [['text', 'a'], ['open', { className: 'c-blue' }], ['text', 'b'], ['close'], ['text', 'c']]],
    ['一\r\n二\n三', [['text', '一'], ['br'], ['text', '二'], ['br'], ['text', '三']]],
    // A closing tag with nothing open, and tags the game never writes, are the player's text.
    ['</color>x', [['text', '</color>'], ['text', 'x']]],
    ['<b>赵</b>', [['text', '<b>赵</b>']]],
    ['<color=<b>>x', [['text', '<color=<b>>x']]],
    // Left open: the next piece of a log may close it.
    ['<color=red>未完', [['open', { className: 'c-red' }], ['text', '未完']]],
    // Direction marks go, wherever they stand.
    ['\u202E赵\u2066远', [['text', '赵远']]],
  ];
  for (const [source, pieces] of cases) assert.deepEqual(parseRich(source), pieces, source);
});

test('a colour is a palette class, a plain CSS colour, or nothing', () => {
  assert.deepEqual(colourOf(' Blue '), { className: 'c-blue' });
  assert.deepEqual(colourOf('#a0b'), { color: '#a0b' });
  assert.deepEqual(colourOf('teal'), { color: 'teal' });
  assert.deepEqual(colourOf('red;background:url(x)'), {});
  assert.deepEqual(colourOf('#12'), {});
});

const shape = (n) =>
  n.data !== undefined ? n.data : { [n.tag + (n.className ? '.' + n.className : '') + (n.style.color ? `(${n.style.color})` : '')]: n.children.map(shape) };

test('written into an element: spans nest, a log appends and says what it left open', () => {
  const el = fakeDocument().createElement('p');
  assert.equal(richText(el, '税<color=blue>100</color>两\r\n<color=red>欠'), 1);
  assert.deepEqual(shape(el), { p: ['税', { 'span.c-blue': ['100'] }, '两', { br: [] }, { 'span.c-red': ['欠'] }] });
  // Appended: after what is there, at the element's own level.
  assert.equal(richText(el, '</color>尾', true), 0);
  assert.deepEqual(shape(el).p.slice(-2), ['</color>', '尾']);
  // Written again: what was there goes.
  richText(el, '<color=#0a0>新</color>');
  assert.deepEqual(shape(el), { p: [{ 'span(#0a0)': ['新'] }] });
});

test('written again in the same form, only the words change; in another form, it is written anew', () => {
  const el = fakeDocument().createElement('p');
  richText(el, '铜钱<color=blue>100</color>文\r\n康熙元年');
  const [first, span] = el.children;
  // The same colours and breaks: the same nodes, new words.
  assert.equal(richText(el, '铜钱<color=blue>95</color>文\r\n康熙二年'), 0);
  assert.deepEqual(shape(el), { p: ['铜钱', { 'span.c-blue': ['95'] }, '文', { br: [] }, '康熙二年'] });
  assert.equal(el.children[0], first);
  assert.equal(el.children[1], span);
  // Another colour, a text without its break, one left open: each written as a fresh one would be.
  for (const source of ['铜钱<color=red>95</color>文\r\n康熙二年', '铜钱<color=red>95</color>文', '<color=red>欠', '']) {
    const fresh = fakeDocument().createElement('p');
    const open = richText(fresh, source);
    assert.equal(richText(el, source), open, source);
    assert.deepEqual(shape(el), shape(fresh), source);
  }
  // After an append the text is in no form known: written whole again.
  richText(el, '一<color=blue>二</color>');
  richText(el, '三', true);
  richText(el, '四<color=blue>五</color>');
  assert.deepEqual(shape(el), { p: ['四', { 'span.c-blue': ['五'] }] });
});
