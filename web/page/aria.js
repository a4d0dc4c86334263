// What a screen reader says: the model's accessible names, the controls' names, the prompts' names.

import { element, ensureId } from './dom.js';

// The model's accessible name for a node: what a screen reader says in place of the drawn text (a
// row read as its labelled values, a figure with its unit spelled out).
export function setAria(rec, text) {
  rec.aria = text;
  const el = rec.el;
  if (el.id === 'app') return; // the page's root carries no name
  if (rec.kind === 'label') {
    // Plain text has no name of its own. What the name adds to the drawn text (a cell's heading)
    // is said, unseen, just before it; a name that is not the drawn text at all is said in its place.
    // Either way the label's own text stays what the game wrote.
    if (!rec.spoken) {
      rec.spoken = element('span', 'spoken');
      el.before(rec.spoken);
    }
    sayLabel(rec);
    return;
  }
  if (!text) {
    el.removeAttribute('aria-label');
    if (rec.kind === 'input' || rec.kind === 'dropdown' || rec.kind === 'slider') nameControl(rec);
    return;
  }
  el.setAttribute('aria-label', text);
  if (rec.kind !== 'screen') el.removeAttribute('aria-labelledby');
  if (rec.kind === 'panel' && !el.hasAttribute('role')) el.setAttribute('role', 'group');
}

export function sayLabel(rec) {
  const name = rec.aria || '';
  const drawn = rec.el.textContent;
  const adds = name && drawn && name.endsWith(drawn);
  rec.spoken.textContent = adds ? name.slice(0, name.length - drawn.length) : name;
  if (name && !adds) rec.el.setAttribute('aria-hidden', 'true');
  else rec.el.removeAttribute('aria-hidden');
}

// Every control says what it is for: the model's name for it, the field's placeholder, the label
// just before it, or a drop-down's first option (its placeholder on most).
export function nameControl(rec) {
  const el = rec.el;
  rec.nameFromOption = false;
  if (rec.aria || (rec.kind === 'input' && el.placeholder)) return;
  const before = rec.outer.previousElementSibling;
  if (before && before.__node && before.__node.kind === 'label' && !before.hidden) {
    el.removeAttribute('aria-label');
    el.setAttribute('aria-labelledby', ensureId(before));
  } else if (rec.kind === 'dropdown' && el.options.length) {
    el.setAttribute('aria-label', el.options[0].textContent);
    rec.nameFromOption = true;
  }
}

// A prompt is named by its title (or, without one, by its text) and described by its text.
export function nameDialog(rec) {
  const texts = [];
  let titled = false;
  for (const el of rec.el.children) {
    const r = el.__node;
    if (!r) continue;
    if (r.kind === 'label') {
      if (texts.length === 0 && r.text) titled = true;
      texts.push(el);
    } else if (r.role === 'scroll') {
      texts.push(...el.querySelectorAll('.label'));
    }
  }
  if (texts.length === 0) return;
  rec.el.setAttribute('aria-labelledby', ensureId(texts[0]));
  const rest = titled ? texts.slice(1) : [];
  if (rest.length) rec.el.setAttribute('aria-describedby', rest.map(ensureId).join(' '));
}
