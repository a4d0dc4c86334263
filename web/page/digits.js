// Number fields.

// A number field holds digits and nothing else, exactly as the player sees them. Full-width digits
// (a Chinese keyboard's) are the same figures and become plain ones; anything else that got in
// (a sign, a point, an exponent, letters, from a paste, a drop or an input method) is refused
// whole: the field goes back to what it held, rather than keeping the digits of "-500" or "1.5",
// which would be another amount than the one typed. Whether it took the new text.
export function takeDigits(rec) {
  const input = rec.el;
  const value = asciiDigits(input.value);
  if (!/\D/.test(value)) {
    if (value !== input.value) input.value = value;
    return true;
  }
  const caret = Math.max(0, (input.selectionStart ?? 0) - (input.value.length - rec.accepted.length));
  input.value = rec.accepted;
  input.setSelectionRange(caret, caret);
  return false;
}

export function asciiDigits(text) {
  return text.replace(/[\uFF10-\uFF19]/g, (d) => String.fromCharCode(d.charCodeAt(0) - 0xfee0));
}
