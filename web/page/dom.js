// Small helpers for the elements the renderer makes.

let uid = 0;

export function element(tag, className) {
  const el = document.createElement(tag);
  if (className) el.className = className;
  return el;
}

export function ensureId(el) {
  if (!el.id) el.id = 'n' + ++uid;
  return el.id;
}

export function fillOptions(select, options) {
  select.replaceChildren(
    ...options.map((text) => {
      const o = document.createElement('option');
      o.textContent = text;
      return o;
    }),
  );
}
