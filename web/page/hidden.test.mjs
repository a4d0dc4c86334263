// node --test: screens that arrive hidden wait and are drawn later, and the page ends as if every
// change had been applied as it came, whatever order the game's changes take.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { HiddenScreens } from './hidden.js';

// The page as a map of drawn nodes: create adds one under a drawn parent (an orphan is dropped),
// update changes its fields, destroy takes it and everything under it.
function page() {
  const nodes = new Map([[0, { p: -1 }]]);
  const apply = (c) => {
    if (typeof c === 'number') {
      const gone = [c];
      for (let k = 0; k < gone.length; ++k)
        for (const [id, n] of nodes) if (n.p === gone[k] && !gone.includes(id)) gone.push(id);
      for (const id of gone) nodes.delete(id);
    } else if (c.k) {
      if (nodes.has(c.p)) nodes.set(c.i, { p: c.p, k: c.k, v: c.v, t: c.t });
    } else if (nodes.has(c.i)) {
      const n = nodes.get(c.i);
      if (c.v !== undefined) n.v = c.v;
      if (c.t !== undefined) n.t = c.t;
    }
  };
  return { nodes, apply };
}

function held() {
  const p = page();
  const marks = [];
  const hidden = new HiddenScreens({
    boxOf: (id) => (p.nodes.has(id) ? { append: (m) => marks.push(m) } : undefined),
    comment: () => ({ remove() {}, replaceWith() {} }),
    apply: p.apply,
  });
  // As the renderer applies a batch: destroyed ids first, then the changes, each unless it waits.
  const batch = ({ d, c }) => {
    for (const id of d) if (!hidden.held(id, id)) p.apply(id);
    for (const x of c) if (!hidden.held(x.k ? x.p : x.i, x)) {
      p.apply(x);
      if (x.k) hidden.takeMark(x.i);
    }
  };
  // The idle drawing of what still waits.
  const drainAll = () => {
    for (const q of hidden.queues.splice(0)) if (q.changes) hidden.draw(q);
  };
  return { p, hidden, batch, drainAll };
}

// A small random game of screens: mostly hidden screens with labels in them, shown, hidden, renamed
// and destroyed in batches.
function* batches(seed) {
  let s = seed;
  const rnd = (n) => ((s = (s * 1103515245 + 12345) >>> 0) % n);
  const alive = new Map([[0, 'root']]);
  let next = 1;
  for (let b = 0; b < 30; ++b) {
    const d = [];
    const c = [];
    for (let k = 0; k < 1 + rnd(6); ++k) {
      const ids = [...alive.keys()];
      const pick = ids[rnd(ids.length)];
      const what = rnd(10);
      if (what < 4) {
        const id = next++;
        const kind = rnd(3) === 0 ? 'label' : 'screen';
        c.push({ i: id, p: pick, k: kind, v: kind === 'screen' ? rnd(3) === 0 ? 1 : 0 : 1, t: 'n' + id });
        alive.set(id, pick);
      } else if (what < 7 && pick !== 0) {
        c.push({ i: pick, v: rnd(2) });
      } else if (what < 8 && pick !== 0) {
        c.push({ i: pick, t: 't' + b });
      } else if (pick !== 0) {
        // The game sends a destroyed node once; what was under it goes with it.
        const gone = [pick];
        for (let q = 0; q < gone.length; ++q) for (const [id, par] of alive) if (par === gone[q]) gone.push(id);
        for (const id of gone) alive.delete(id);
        d.push(pick);
      }
    }
    yield { d, c };
  }
}

test('whatever waits, the page ends as the changes applied as they came would leave it', () => {
  for (let seed = 1; seed <= 300; ++seed) {
    const direct = page();
    const h = held();
    for (const b of batches(seed)) {
      for (const id of b.d) direct.apply(id);
      for (const x of b.c) direct.apply(x);
      h.batch(b);
    }
    h.drainAll();
    assert.deepEqual(Object.fromEntries(h.p.nodes), Object.fromEntries(direct.nodes), `seed ${seed}`);
  }
});

test('a hidden screen waits with what it holds until it is shown; one gone before it is shown leaves nothing', () => {
  const h = held();
  h.batch({ d: [], c: [{ i: 1, p: 0, k: 'screen', v: 0 }, { i: 2, p: 1, k: 'label', v: 1, t: '甲' }] });
  assert.equal(h.p.nodes.has(1), false, 'not drawn while hidden');
  h.batch({ d: [], c: [{ i: 2, t: '乙' }, { i: 1, v: 1 }] });
  assert.deepEqual(h.p.nodes.get(2), { p: 1, k: 'label', v: 1, t: '乙' });
  assert.equal(h.p.nodes.get(1).v, 1);

  h.batch({ d: [], c: [{ i: 3, p: 0, k: 'screen', v: 0 }, { i: 4, p: 3, k: 'label', v: 1 }] });
  h.batch({ d: [3], c: [] });
  h.batch({ d: [], c: [{ i: 4, t: 'late' }] });
  h.drainAll();
  assert.equal(h.p.nodes.has(3) || h.p.nodes.has(4), false);
});
