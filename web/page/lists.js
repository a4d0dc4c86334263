// Lists drawn as tables. Column headings: a row named after its list with 表头 after it stands above
// the list, however the two arrive, and its cells are the list's columns. Each row is read as heading
// and value cell by cell from the names the game gives its cells, so a row's button keeps the name
// its own content gives it.

const HEADS = '_表头';
const headsFor = new Map(); // list name -> its headings row, until the list is drawn

export function isHeads(rec) {
  return rec.role === 'row' && rec.name.endsWith(HEADS);
}

// A list just drawn takes the headings that came before it.
export function joinWaitingHeads(list) {
  if (headsFor.has(list.name)) joinHeads(list, headsFor.get(list.name));
}

export function forgetHeads() {
  headsFor.clear();
}

export function placeHeads(rec) {
  rec.el.removeAttribute('role'); // not an entry of the list
  rec.el.classList.add('heads');
  const name = rec.name.slice(0, -HEADS.length);
  let list = rec.parent.kind === 'list' && rec.parent.name === name ? rec.parent : null;
  if (!list) {
    for (const el of rec.parent.box.querySelectorAll('.list')) {
      if (el.__node && el.__node.name === name) list = el.__node;
    }
  }
  if (list) joinHeads(list, rec);
  else headsFor.set(name, rec);
}

export function joinHeads(list, heads) {
  headsFor.delete(list.name);
  list.heads = heads;
  list.outer.before(heads.outer);
  const columns = String(cellsOf(heads.el).length);
  list.el.style.setProperty('--cols', columns);
  heads.el.style.setProperty('--cols', columns);
  list.el.classList.add('tabled');
}

export function cellsOf(el) {
  return [...el.children].filter((c) => c.__node && c.__node.kind === 'label');
}

// A list of rows that hold nothing to press (achievements, treasures) must still be scrollable
// from the keyboard, so it takes a Tab stop of its own; a list of buttons scrolls as they take focus.
export function keyboardScroll(list) {
  if (list.el.querySelector('button')) list.el.removeAttribute('tabindex');
  else list.el.tabIndex = 0;
}
