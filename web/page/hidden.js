// Most screens arrive hidden, and the page would be slow to start if it drew them all at once. A
// screen that arrives hidden is drawn when it is first shown, or earlier when the page is idle;
// until then the changes for it and everything in it wait, in the order they came, and are applied
// exactly as they would have been. A comment keeps its place among the other screens. The game
// itself sends such a screen alone, and what it holds only once it is shown or asked for here.
//
// A change is a destroyed node's id (a number) or a change object: { i: id, p: parent, k: kind when
// it creates the node, v: 0 hidden / 1 shown, … }. The hooks: boxOf(parent id) gives the element a
// parent's children go in (the page's root for 0; nothing for a parent never drawn), comment() a
// placeholder, apply(change) applies one change to the page.
export class HiddenScreens {
  constructor(hooks) {
    this.hooks = hooks;
    this.waiting = new Map(); // node id -> the queue of the hidden screen it belongs to
    this.queues = []; // in the order the screens arrived: { id, ids, changes (null once drawn or gone) }
    this.marks = new Map(); // screen id -> the comment that keeps its place
  }

  // Whether the change (a destroyed id, or a change object) concerns a screen not drawn yet, and waits.
  held(id, change) {
    if (change.k === 'screen' && change.v === 0 && !this.waiting.has(change.p)) {
      const box = this.hooks.boxOf(change.p);
      if (!box) return false; // dropped when applied, like any orphan
      const q = { id: change.i, ids: [change.i], changes: [change] };
      const mark = this.hooks.comment();
      box.append(mark);
      this.marks.set(change.i, mark);
      this.waiting.set(change.i, q);
      this.queues.push(q);
      return true;
    }
    const q = this.waiting.get(id);
    if (!q) return false;
    if (change === id && id === q.id) {
      // Gone before it was ever shown.
      this.forgetQueue(q);
      this.marks.get(id).remove();
      this.marks.delete(id);
      return true;
    }
    if (change !== id && !change.k && id === q.id && change.v === 1) {
      this.draw(q);
      return false; // shown now, by this very change
    }
    if (change.k) {
      this.waiting.set(change.i, q);
      q.ids.push(change.i);
    }
    q.changes.push(change);
    return true;
  }

  // Applies what waits for the screen, in order.
  draw(q) {
    const changes = q.changes;
    this.forgetQueue(q);
    for (const c of changes) this.hooks.apply(c);
  }

  // The comment that keeps a screen's place, as the screen is drawn there (once).
  takeMark(id) {
    const mark = this.marks.get(id);
    this.marks.delete(id);
    return mark;
  }

  clear() {
    this.waiting.clear();
    this.queues.length = 0;
    this.marks.clear();
  }

  forgetQueue(q) {
    for (const i of q.ids) if (this.waiting.get(i) === q) this.waiting.delete(i);
    q.changes = null;
  }
}
