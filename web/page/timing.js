// When the page does what can wait: after the frame's layout, or in a moment to spare.

// What has to read the page's layout (where a log's end is, what is on screen) waits until the
// browser has laid out the frame anyway: a new observation of the page's root is reported right
// after the frame's layout, before its paint. Read while changes are being applied, the layout would
// be worked out twice in one frame, once out of turn and in full.
const laidOut = []; // what runs once the frame is laid out
let last = null; // what runs after all of them: what changes the page rather than reads it
const layoutDone = new ResizeObserver(() => {
  layoutDone.disconnect();
  const first = laidOut.splice(0);
  const then = last;
  last = null;
  for (const fn of first) fn();
  if (then) then();
});

export function whenLaidOut(fn) {
  if (laidOut.includes(fn)) return;
  if (laidOut.push(fn) === 1 && !last) layoutDone.observe(document.getElementById('app'));
}

// Once everything waiting for the layout has read it: a move of the focus, say, which makes the
// browser work out the page's style again, so a read after it would cost a second layout.
export function lastWhenLaidOut(fn) {
  if (!last && !laidOut.length) layoutDone.observe(document.getElementById('app'));
  last = fn;
}

// Runs fn(deadline) when the page has a moment to spare; whenIdle waits for the next frame first.
export function idle(fn) {
  if (window.requestIdleCallback) requestIdleCallback(fn, { timeout: 1000 });
  else setTimeout(() => fn({ timeRemaining: () => 8 }), 1);
}

export function whenIdle(fn) {
  requestAnimationFrame(() => setTimeout(() => idle(fn), 0));
}

// A game that ends leaves nothing waiting for its frames.
export function forgetLayoutWaits() {
  layoutDone.disconnect();
  laidOut.length = 0;
  last = null;
}
