// node --test: a number field keeps digits only, exactly as the player sees them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { asciiDigits, takeDigits } from './digits.js';

test('full-width digits are the same figures', () => {
  assert.equal(asciiDigits('１２０'), '120');
  assert.equal(asciiDigits('3０0'), '300');
  assert.equal(asciiDigits('-1.5'), '-1.5');
});

// A field as the renderer keeps it: the input element and what it last accepted.
function field(accepted, typed, caret = typed.length) {
  const input = {
    value: typed,
    selectionStart: caret,
    setSelectionRange(a) {
      this.selectionStart = a;
    },
  };
  return { el: input, accepted };
}

test('anything but digits is refused whole, and the caret stays where it was', () => {
  const cases = [
    // [accepted before, the field now, taken, the field after]
    ['12', '123', true, '123'],
    ['12', '12３', true, '123'],
    ['', '', true, ''],
    ['500', '-500', false, '500'],
    ['1', '1.5', false, '1'],
    ['1', '1e3', false, '1'],
    ['20', '2a0', false, '20'],
  ];
  for (const [accepted, typed, taken, after] of cases) {
    const f = field(accepted, typed);
    assert.equal(takeDigits(f), taken, typed);
    assert.equal(f.el.value, after, typed);
  }
  const f = field('20', '2a0', 2);
  takeDigits(f);
  assert.equal(f.el.selectionStart, 1, 'the caret goes back by what was refused');
});
