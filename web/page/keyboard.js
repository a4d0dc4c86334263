// The keyboard: a page's rows of buttons as toolbars (one Tab stop each, the arrow keys along them),
// and Tab kept inside an open prompt.

export const toolbars = new Set(); // a page's rows of buttons, each a single Tab stop

// A page's rows of buttons (the function row, the fast-forward row, the row at its foot, the
// reminders under the header) are toolbars: Tab enters and leaves each as one stop, the arrow keys
// move along it. So the main action below a row is never more than a Tab or two away.
export function isPageRow(rec) {
  const parent = rec.parent;
  if (!parent || parent.kind !== 'screen' || parent.role !== 'page') return false;
  if (rec.role === 'bar') return true;
  const before = rec.outer.previousElementSibling;
  return !rec.role && !!before && before.classList.contains('hud');
}

export function makeToolbar(rec) {
  const el = rec.el;
  el.setAttribute('role', 'toolbar');
  toolbars.add(rec);
  el.addEventListener('focusin', (e) => {
    if (e.target.parentElement !== el || e.target.tagName !== 'BUTTON') return;
    rec.current = e.target;
    setTabStop(rec);
  });
  el.addEventListener('keydown', (e) => {
    const steps = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 };
    const buttons = toolbarButtons(rec);
    const at = buttons.indexOf(document.activeElement);
    if (at === -1 || e.altKey || e.ctrlKey || e.metaKey) return;
    let next = -1;
    if (Object.hasOwn(steps, e.key)) next = (at + steps[e.key] + buttons.length) % buttons.length;
    else if (e.key === 'Home') next = 0;
    else if (e.key === 'End') next = buttons.length - 1;
    if (next === -1) return;
    e.preventDefault();
    buttons[next].focus();
  });
}

export function toolbarButtons(rec) {
  return [...rec.el.children].filter((b) => b.tagName === 'BUTTON' && !b.hidden && !b.disabled);
}

// Exactly one button of a toolbar takes Tab: the one last used, or else its first.
export function setTabStop(rec) {
  const buttons = toolbarButtons(rec);
  if (!buttons.includes(rec.current)) rec.current = buttons[0] || null;
  for (const b of rec.el.children) {
    const stop = b === rec.current ? 0 : -1;
    if (b.tagName === 'BUTTON' && b.tabIndex !== stop) b.tabIndex = stop;
  }
}

export function topDialog() {
  const dialogs = document.querySelectorAll('.canvas > .dialog');
  return dialogs[dialogs.length - 1] || null;
}

// Tab and Shift+Tab go round the open prompt and never leave it.
export function keepFocusIn(dialog, e) {
  const list = focusables(dialog);
  const at = list.indexOf(document.activeElement);
  let next = null;
  if (list.length === 0) next = dialog;
  else if (e.shiftKey && at <= 0) next = list[list.length - 1];
  else if (!e.shiftKey && (at === -1 || at === list.length - 1)) next = list[0];
  if (next) {
    e.preventDefault();
    next.focus({ preventScroll: true });
  }
}

export function canFocus(el) {
  return el.isConnected && el.getClientRects().length > 0 && !el.closest('[inert]');
}

export function focusables(root) {
  return [...root.querySelectorAll('button, input, select, [tabindex="0"]')].filter(
    (el) => !el.disabled && el.getClientRects().length > 0 && !el.closest('[inert]'),
  );
}
