// The game's rich text: <color=NAME>…</color> becomes a coloured span and "\r\n" a line break;
// everything else, markup a player typed included, is text. Game text is never put in as HTML.

const MARKUP = /<color=([^<>]*)>|<\/color>|\r\n|\n/g;
const PALETTE = new Set(['blue', 'red', 'green', 'yellow', 'orange', 'purple', 'grey', 'gray', 'black', 'white']);

// The invisible marks that set the direction of writing. The game's own texts never hold one, and
// the names it is given lose them, but a name kept in an older save may still carry one: left in,
// it would turn round every line that shows the name.
const DIRECTION_MARKS = /[\u200E\u200F\u202A-\u202E\u2066-\u2069\u061C]/g;
export function withoutDirectionMarks(text) {
  return text.replace(DIRECTION_MARKS, '');
}

// A colour's name as the page shows it: one of the palette's classes, or a colour the stylesheet
// can take as it is (a plain name or #hex); anything else leaves the span uncoloured.
export function colourOf(name) {
  const n = name.trim().toLowerCase();
  if (PALETTE.has(n)) return { className: 'c-' + n };
  if (/^#[0-9a-f]{3,8}$/.test(n) || /^[a-z]+$/.test(n)) return { color: n };
  return {};
}

// The text as a list of pieces, in order: ['text', s], ['open', colour], ['close'], ['br']. A
// closing tag with nothing open is text; colours left open stay open (the next piece of a log may
// close them).
export function parseRich(source) {
  const text = withoutDirectionMarks(source);
  const out = [];
  let open = 0;
  let last = 0;
  for (const m of text.matchAll(MARKUP)) {
    if (m.index > last) out.push(['text', text.slice(last, m.index)]);
    if (m[0] === '</color>') {
      if (open > 0) {
        out.push(['close']);
        --open;
      } else {
        out.push(['text', m[0]]);
      }
    } else if (m[1] !== undefined) {
      out.push(['open', colourOf(m[1])]);
      ++open;
    } else {
      out.push(['br']);
    }
    last = m.index + m[0].length;
  }
  if (last < text.length) out.push(['text', text.slice(last)]);
  return out;
}

// Writes the text into `el` (after what it holds, with `append`). Returns how many colour spans were
// left open, so a log can tell whether its next line may simply be appended.
// A text written again in the same form as before (the same colours and breaks in the same places, as
// a figure's label has month after month) keeps its nodes and changes only the words that differ:
// nothing is taken out of the page and put back, so the browser restyles and lays out only those.
export function richText(el, source, append = false) {
  const pieces = parseRich(source);
  const form = append ? '' : formOf(pieces);
  const kept = el.__rich;
  if (!append && kept && kept.form === form && kept.first === el.firstChild && kept.last === el.lastChild) {
    let n = 0;
    for (const [kind, value] of pieces) {
      if (kind !== 'text') continue;
      const node = kept.texts[n++];
      if (node.data !== value) node.data = value;
    }
    return kept.open;
  }
  const doc = el.ownerDocument;
  if (!append) el.replaceChildren();
  const stack = [el];
  const texts = [];
  for (const [kind, value] of pieces) {
    const top = stack[stack.length - 1];
    if (kind === 'text') {
      const node = doc.createTextNode(value);
      texts.push(node);
      top.append(node);
    } else if (kind === 'open') {
      const span = doc.createElement('span');
      if (value.className) span.className = value.className;
      if (value.color) span.style.color = value.color;
      top.append(span);
      stack.push(span);
    } else if (kind === 'close') {
      stack.pop();
    } else {
      top.append(doc.createElement('br'));
    }
  }
  const open = stack.length - 1;
  // What was appended to is no longer in the form written first.
  el.__rich = append || !el.firstChild ? null : { form, texts, open, first: el.firstChild, last: el.lastChild };
  return open;
}

// The pieces with their words left out.
function formOf(pieces) {
  let form = '';
  for (const [kind, value] of pieces) {
    if (kind === 'open') form += '<' + (value.className || '') + ';' + (value.color || '') + '>';
    else form += kind[0];
  }
  return form;
}
