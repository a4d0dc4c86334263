//# allFunctionsCalledOnLoad
// Draws the game's UI model into the page and sends the player's input back. It knows the model's
// node kinds and roles, never the game: every caption and text comes from the model, and nothing
// here decides what a button does.
// The first line asks the browser to compile every function here while the file downloads, rather
// than each one on the page's thread when the start screen first calls it.

import { nameControl, nameDialog, sayLabel, setAria } from './page/aria.js';
import { asciiDigits, takeDigits } from './page/digits.js';
import { element, ensureId, fillOptions } from './page/dom.js';
import { anyDrawings, forgetDrawings, handDrawings, noteDrawing } from './page/drawings.js';
import { guideFiles, loadGuide } from './page/guide.js';
import { canFocus, isPageRow, keepFocusIn, makeToolbar, setTabStop, toolbars, topDialog } from './page/keyboard.js';
import { markButtons } from './page/buttons.js';
import { forgetHeads, isHeads, joinWaitingHeads, keyboardScroll, placeHeads } from './page/lists.js';
import { HiddenScreens } from './page/hidden.js';
import { keepOffline } from './page/offline.js';
import { forgetLogs, frameLog, writeLog } from './page/log.js';
import { richText, withoutDirectionMarks } from './page/richtext.js';
import { atEnd, overflows, scrollTo } from './page/scroll.js';
import { forgetLayoutWaits, idle, lastWhenLaidOut, whenIdle, whenLaidOut } from './page/timing.js';

const app = document.getElementById('app');
const shell = {
  loading: document.getElementById('loading'),
  failed: document.getElementById('failed'),
  ended: document.getElementById('ended'),
  restart: document.getElementById('restart'),
};

let mod = null; // the WebAssembly module
let offline = false; // the service worker was asked for
let game = 0; // handle of the running game
let frameRequest = 0;
const nodes = new Map(); // node id -> record

// Per batch: what has to be settled once all changes are in the DOM.
const pendingScroll = new Set(); // scroll areas whose position must follow their scroll bar
const created = []; // nodes drawn in this batch
const changedScreens = new Set(); // screens whose buttons were added, shown or hidden
let layersChanged = false;
let openedDialog = null;
let focusBeforeDialogs = null;
let topScreen = null;
let lastShown = new Set(); // the screens shown when the layers were last arranged
const openers = new WeakMap(); // screen element -> what had the focus when it was opened
let banner = null; // the strip along the bottom, whose room the screens leave free

// ---------------------------------------------------------------- start, frames, end

function boot() {
  if (typeof createGame !== 'function') return failed();
  createGame({ onQuit: () => queueMicrotask(endGame), instantiateWasm, jnLoadGuide: loadGuide }).then((m) => {
    mod = m;
    startGame();
    shell.loading.hidden = true;
  }, failed);
  // A touch anywhere tells the game (it stops a fast-forward), before any button's own click.
  app.addEventListener('pointerdown', () => game && mod._jn_tap(game), true);
  // The tree's or the chart's picture went to the browser as a file: the game says so.
  document.addEventListener('jn-picture-handed', (e) => typeof e.detail === 'string' && pictureHanded(e.detail));
  // The browser tests end by asking whether the lives played replay exactly: the answer goes into
  // the event ('' when they all do).
  document.addEventListener('jn-replay-check', (e) => {
    if (!game || !e.detail || typeof e.detail !== 'object') return;
    e.detail['result'] = mod.UTF8ToString(mod._jn_replay_check(game));
  });
  shell.restart.addEventListener('click', () => {
    shell.ended.hidden = true;
    app.hidden = false;
    startGame();
  });
}


// The page began compiling the module as it arrived (see index.html); where that could not be
// done (a browser without streaming compilation, a server that sends another content type), the
// module is downloaded and compiled here.
function instantiateWasm(imports, receive) {
  const early = self.jnEarly && self.jnEarly.module;
  const compiled = early || Promise.reject(new Error('not compiled yet'));
  compiled
    .catch(() =>
      fetch('game.wasm', { credentials: 'same-origin' })
        .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error('game.wasm: ' + r.status))))
        .then((bytes) => WebAssembly.compile(bytes)),
    )
    .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
    .catch((e) => {
      console.error(e);
      failed();
    });
  return {}; // the exports arrive through receive
}

function failed() {
  shell.loading.hidden = true;
  shell.failed.hidden = false;
}

// A run is replayed with ?seed=N; otherwise every game draws its own seed.
function seedHalves() {
  const text = new URLSearchParams(location.search).get('seed');
  if (text && /^\d{1,20}$/.test(text) && BigInt(text) < 1n << 64n) {
    const seed = BigInt(text);
    return [Number(seed >> 32n), Number(seed & 0xffffffffn)];
  }
  const halves = new Uint32Array(2);
  crypto.getRandomValues(halves);
  return [halves[0], halves[1]];
}

function startGame() {
  const [high, low] = seedHalves();
  console.info('seed=' + ((BigInt(high) << 32n) | BigInt(low)));
  game = mod._jn_create(high, low);
  pump();
  frameRequest = requestAnimationFrame(tick);
  afterFirstInput(() => {
    whenIdle(drawWaiting);
    // The guide's text first, then the offline copy, which then finds the text in the browser's
    // cache, so it is downloaded once; a fetch that hangs holds the copy up for a few seconds at most.
    if (!offline) {
      whenIdle(() => {
        const fetched = Promise.all(
          guideFiles.map((f, page) => Promise.resolve(loadGuide(page)).catch(() => {})),
        );
        Promise.race([fetched, new Promise((r) => setTimeout(r, 3000))]).then(keepOffline);
      });
    }
    offline = true;
  });
}

// Background work waits for the player's first touch or key (or a few seconds), so that the first
// screen answers its first tap at once.
function afterFirstInput(fn) {
  let timer = 0;
  const go = () => {
    clearTimeout(timer);
    document.removeEventListener('pointerdown', go, true);
    document.removeEventListener('keydown', go, true);
    fn();
  };
  timer = setTimeout(go, 3000);
  document.addEventListener('pointerdown', go, true);
  document.addEventListener('keydown', go, true);
}

function tick() {
  frameRequest = 0;
  if (!game) return;
  pump();
  frameRequest = requestAnimationFrame(tick);
}

// Advances the game to the page clock and draws what changed. An idle frame returns no changes
// and touches nothing.
function pump() {
  const changes = mod._jn_frame(game, performance.now());
  if (changes) apply(JSON.parse(mod.UTF8ToString(changes)));
}

// The game asked to quit: it is torn down once its own call has returned.
function endGame() {
  if (!game) return;
  if (frameRequest) cancelAnimationFrame(frameRequest);
  frameRequest = 0;
  mod._jn_destroy(game);
  game = 0;
  nodes.clear();
  pendingScroll.clear();
  changedScreens.clear();
  forgetHeads();
  hidden.clear();
  forgetDrawings();
  openedDialog = null;
  focusBeforeDialogs = null;
  topScreen = null;
  lastShown = new Set();
  toolbars.clear();
  forgetLogs();
  forgetLayoutWaits();
  focusWish = null;
  banner = null;
  app.replaceChildren();
  app.classList.remove('with-banner');
  app.hidden = true;
  shell.ended.hidden = false;
  shell.restart.focus();
}

// ---------------------------------------------------------------- input

function send(fn) {
  if (!game) return;
  pump(); // timers the input starts count from this moment, not from the last frame
  fn();
  pump(); // the answer is on screen in this very frame
}

function press(id) {
  send(() => mod._jn_press(game, id));
}

function type(id, text) {
  send(() => {
    const bytes = mod.lengthBytesUTF8(text);
    const buffer = mod._jn_input_buffer(game, bytes);
    mod.stringToUTF8(text, buffer, bytes + 1);
    mod._jn_type(game, id, bytes);
  });
}


function pictureHanded(name) {
  send(() => {
    const bytes = mod.lengthBytesUTF8(name);
    mod.stringToUTF8(name, mod._jn_input_buffer(game, bytes), bytes + 1);
    mod._jn_picture_handed(game, bytes);
  });
}

function choose(id, index) {
  send(() => mod._jn_choose(game, id, index));
}

function slide(id, value) {
  send(() => mod._jn_slide(game, id, value));
}

// ---------------------------------------------------------------- rich text

// ---------------------------------------------------------------- applying changes

function apply(batch) {
  for (const id of batch.d) if (!held(id, id)) destroy(id);
  for (const c of batch.c) {
    if (held(c.k ? c.p : c.i, c)) continue;
    if (c.k) create(c);
    else update(c);
  }
  settle();
}

// ---------------------------------------------------------------- screens not yet shown

const hidden = new HiddenScreens({
  boxOf: (id) => (id ? nodes.get(id)?.box : app),
  comment: () => document.createComment(''),
  apply: (c) => {
    if (typeof c === 'number') destroy(c);
    else if (c.k) create(c);
    else update(c);
  },
});
const held = (id, change) => hidden.held(id, change);

// One hidden screen after another while the page has time to spare, at least one each time and
// never more than a few milliseconds' worth, so that a tap is not kept waiting.
function drawWaiting(deadline) {
  const until = performance.now() + Math.min(4, deadline.timeRemaining());
  let drawn = false;
  const queues = hidden.queues;
  while (queues.length) {
    const q = queues[0];
    if (q.changes && game) {
      if (drawn && performance.now() > until) break;
      mod._jn_release(game, q.id);
      pump(); // what the screen holds joins its queue (or the screen was shown meanwhile and drawn)
      if (q.changes) hidden.draw(q);
      drawn = true;
    }
    queues.shift();
  }
  if (drawn) settle();
  if (queues.length) idle(drawWaiting);
}


function create(c) {
  const parent = nodes.get(c.p) || null;
  if (c.p && !parent) return; // its parent was never drawn
  const rec = {
    id: c.i,
    kind: c.k,
    role: c.r || '',
    name: c.n,
    parent,
    el: null,
    box: null,
    title: null,
    value: c.x ?? 0,
    scroll: null, // a scroll bar: the scroll area it positions
    bar: null, // a scroll area: its scroll bar
    animated: c.a === 1,
    aria: '',
  };
  build(rec, c);
  rec.el.dataset.node = c.n;
  if (c.w) rec.el.dataset.id = String(c.w);
  rec.outer = rec.outer || rec.el; // what stands in the parent: the element or its frame
  if (c.v === 0) rec.outer.hidden = true;
  rec.el.__node = rec;
  nodes.set(rec.id, rec);
  created.push(rec);
  const mark = hidden.takeMark(rec.id);
  if (mark) {
    mark.replaceWith(rec.outer);
  } else if (rec.role === 'toast' && parent && parent.notices) parent.notices.append(rec.outer);
  else if (parent) parent.box.append(rec.outer);
  else if (rec.el !== app) app.append(rec.outer);
  if (c.aria) setAria(rec, c.aria);
  if (rec.role === 'drawing') noteDrawing(rec, c);
  if (rec.kind === 'panel' && isPageRow(rec)) makeToolbar(rec);
  if (rec.kind === 'screen' || rec.role === 'dialog') layersChanged = true;
  if (rec.kind === 'button' || rec.kind === 'panel') noteScreenOf(rec);
  if (rec.role === 'dialog') openedDialog = rec;
}

// The text of a page's scroll area is its log (the main screen's); sheets and prompts scroll texts
// that are read as a whole.
function isLog(rec) {
  const area = scrollAreaOf(rec.parent);
  return !!area && !!area.parent && area.parent.kind === 'screen' && area.parent.role === 'page';
}

function screenOf(rec) {
  for (let p = rec; p; p = p.parent) if (p.kind === 'screen') return p;
  return null;
}

// The screen's main action and way back are settled once its buttons are all in.
function noteScreenOf(rec) {
  const screen = screenOf(rec);
  if (screen && screen.role === 'sheet') changedScreens.add(screen);
}

function insideButton(parent) {
  for (let p = parent; p; p = p.parent) if (p.kind === 'button') return true;
  return false;
}

function scrollAreaOf(parent) {
  for (let p = parent; p; p = p.parent) if (p.role === 'scroll') return p;
  return null;
}

function build(rec, c) {
  const id = rec.id;
  switch (c.k) {
    case 'screen': {
      const sheet = rec.role === 'sheet';
      rec.el = element('section', 'screen ' + (sheet ? 'sheet' : 'page'));
      if (sheet) {
        rec.box = element('div', 'sheet-card');
        rec.title = element('h2', 'screen-title');
        rec.box.append(rec.title);
        rec.el.append(rec.box);
      } else {
        rec.box = rec.el;
        rec.title = element('h1', 'screen-title');
        rec.el.append(rec.title);
      }
      rec.title.textContent = withoutDirectionMarks(c.t || '');
      rec.el.setAttribute('aria-labelledby', ensureId(rec.title));
      break;
    }
    case 'label':
      rec.el = element(insideButton(rec.parent) ? 'span' : 'div', 'label');
      if (isLog(rec)) {
        // Read out as lines arrive: only what a month adds, never the whole log again.
        rec.log = true;
        rec.el.setAttribute('role', 'log');
        rec.el.setAttribute('aria-live', 'polite');
        rec.el.setAttribute('aria-relevant', 'additions');
        rec.text = '';
        rec.open = 0;
        rec.open = writeLog(rec, c.t || '');
      } else {
        rec.open = richText(rec.el, c.t || '');
      }
      rec.text = c.t || '';
      break;
    case 'button':
      rec.el = element('button', 'btn');
      rec.el.type = 'button';
      rec.caption = element('span', 'caption');
      rec.el.append(rec.caption);
      richText(rec.caption, c.t || '');
      rec.caption.hidden = !c.t;
      rec.el.addEventListener('click', () => press(id));
      break;
    case 'input': {
      const input = element('input', 'field-input');
      input.type = 'text';
      input.autocomplete = 'off';
      input.spellcheck = false;
      if (c.h) {
        input.placeholder = c.h;
        input.setAttribute('aria-label', c.h);
      }
      if (c.m) input.maxLength = c.m;
      const digits = c.g === 'digits';
      if (digits) {
        input.inputMode = 'numeric';
        input.pattern = '[0-9]*';
      }
      input.value = c.t || '';
      rec.accepted = input.value; // what the game was last given, or gave
      // Typing through an input method (pinyin) is sent once the characters are chosen.
      const sendText = () => {
        if (digits && !takeDigits(rec)) return;
        rec.accepted = input.value;
        type(id, input.value);
      };
      if (digits) {
        // A key or a paste that would put anything but digits in is refused before it lands.
        input.addEventListener('beforeinput', (e) => {
          const text = e.data ?? (e.dataTransfer ? e.dataTransfer.getData('text/plain') : null);
          if (e.cancelable && text && /\D/.test(asciiDigits(text))) e.preventDefault();
        });
      }
      input.addEventListener('input', (e) => {
        if (!e.isComposing) sendText();
      });
      input.addEventListener('compositionend', sendText);
      input.addEventListener('keydown', (e) => {
        if (e.key === 'Enter' && !e.isComposing) input.blur();
      });
      rec.el = input;
      // The field keeps saying what it is for once it has been filled in.
      rec.outer = element('label', 'field');
      if (c.h) {
        const caption = element('span', 'field-caption');
        caption.textContent = c.h;
        caption.setAttribute('aria-hidden', 'true');
        rec.outer.append(caption);
      }
      rec.outer.append(input);
      break;
    }
    case 'dropdown': {
      const select = element('select', 'field');
      fillOptions(select, c.o || []);
      rec.selected = c.s ?? 0;
      select.selectedIndex = rec.selected;
      select.classList.toggle('unchosen', select.selectedIndex <= 0);
      select.addEventListener('change', () => {
        select.classList.toggle('unchosen', select.selectedIndex <= 0);
        rec.selected = select.selectedIndex;
        choose(id, select.selectedIndex);
      });
      rec.el = select;
      break;
    }
    case 'slider': {
      const range = element('input', 'slider');
      range.type = 'range';
      range.min = '0';
      range.max = '1';
      // Any value: a slider over the months of a long life must reach each month, which steps of
      // 0.01 would not. The keys still move by a hundredth of the way, as they did.
      range.step = 'any';
      range.value = String(c.x ?? 0);
      range.addEventListener('input', () => slide(id, Number(range.value)));
      rec.el = range;
      break;
    }
    case 'scrollbar': {
      // Drawn as the scroll position of its area, not as a control of its own.
      rec.el = element('div', 'scrollbar');
      rec.el.hidden = true;
      rec.scroll = scrollAreaOf(rec.parent);
      if (rec.scroll) {
        rec.scroll.bar = rec;
        pendingScroll.add(rec.scroll);
      }
      break;
    }
    case 'list':
      rec.el = element('div', 'list');
      rec.el.setAttribute('role', 'list');
      break;
    default:
      buildPanel(rec);
  }
  if (!rec.box) rec.box = rec.el;
}

function buildPanel(rec) {
  if (!rec.parent) {
    rec.el = app; // the model's root
    return;
  }
  switch (rec.role) {
    case 'canvas':
      // Prompts appear here and take the focus; notices gather in one stack that stays in the page,
      // so a screen reader reads each new one as a status message.
      rec.el = element('div', 'canvas');
      rec.notices = element('div', 'notices');
      rec.notices.setAttribute('role', 'status');
      rec.notices.setAttribute('aria-live', 'polite');
      rec.notices.setAttribute('aria-relevant', 'additions');
      rec.el.append(rec.notices);
      break;
    case 'dialog':
      rec.el = element('div', 'dialog');
      rec.el.setAttribute('role', 'dialog');
      rec.el.setAttribute('aria-modal', 'true');
      rec.el.tabIndex = -1;
      break;
    case 'toast':
      rec.el = element('div', 'toast');
      break;
    case 'row':
      rec.el = element('div', 'row');
      rec.el.setAttribute('role', 'listitem');
      break;
    case 'scroll': {
      const area = element('div', 'scroll');
      area.tabIndex = 0; // scrollable by keyboard
      area.addEventListener('scroll', () => followUserScroll(rec), { passive: true });
      rec.el = area;
      if (rec.parent.kind === 'screen' && rec.parent.role === 'page') frameLog(rec);
      break;
    }
    case 'header':
      rec.el = element('div', 'hud');
      break;
    case 'bar':
      rec.el = element('div', 'bar');
      rec.el.setAttribute('role', 'group');
      break;
    case 'banner':
      rec.el = element('aside', 'banner');
      banner = rec;
      layersChanged = true;
      break;
    default:
      rec.el = element('div', 'panel');
  }
}


function update(c) {
  const rec = nodes.get(c.i);
  if (!rec) return;
  const el = rec.el;
  if (c.t !== undefined) setText(rec, c.t);
  if (c.aria !== undefined) setAria(rec, c.aria);
  if (c.v !== undefined) {
    setHidden(rec.outer, c.v === 0);
    layersChanged = true;
    if (rec.kind === 'button' || rec.kind === 'panel') noteScreenOf(rec);
    if (c.v) revealScrollAreas(rec);
  }
  if (c.o !== undefined) {
    fillOptions(el, c.o);
    el.selectedIndex = rec.selected;
    if (rec.nameFromOption) nameControl(rec);
  }
  if (c.s !== undefined) {
    rec.selected = c.s;
    el.selectedIndex = c.s;
    el.classList.toggle('unchosen', el.selectedIndex <= 0);
  }
  if (c.x !== undefined) {
    rec.value = c.x;
    if (rec.kind === 'slider') el.value = String(c.x);
    if (rec.scroll) pendingScroll.add(rec.scroll);
  }
  if (rec.role === 'drawing') noteDrawing(rec, c);
}

function setText(rec, text) {
  switch (rec.kind) {
    case 'label': {
      // A log that shows its newest line keeps showing it as lines are added.
      // Where the log stands is known from its last scroll, not read from the page mid-change.
      const area = scrollAreaOf(rec.parent);
      if (area && area.bar && (area.bar.value === 0 || area.atEnd)) {
        area.bar.value = 0;
        pendingScroll.add(area);
      }
      rec.open = rec.log ? writeLog(rec, text) : richText(rec.el, text);
      rec.text = text;
      if (rec.spoken) sayLabel(rec);
      break;
    }
    case 'button':
      richText(rec.caption, text);
      setHidden(rec.caption, !text);
      break;
    case 'input':
      // The model only echoes text it had to change (cut to length, cleared, tidied); never fight
      // an input method.
      if (rec.el.value !== text) rec.el.value = text;
      rec.accepted = text;
      break;
    case 'screen': {
      const title = withoutDirectionMarks(text);
      if (rec.title.textContent !== title) rec.title.textContent = title;
      break;
    }
  }
}

function destroy(id) {
  const rec = nodes.get(id);
  if (!rec) return; // made and gone within one frame
  const el = rec.outer;
  for (const child of el.querySelectorAll('*')) if (child.__node) forget(child.__node);
  forget(rec);
  if (rec.spoken) rec.spoken.remove();
  if (rec.role === 'dialog') layersChanged = true;
  if (rec.role === 'toast') {
    // Fades out; no longer part of the model, so no longer named after a node.
    delete el.dataset.node;
    el.classList.add('leaving');
    el.setAttribute('aria-hidden', 'true');
    const remove = () => el.remove();
    el.addEventListener('animationend', remove, { once: true });
    setTimeout(remove, 400);
  } else {
    el.remove();
  }
}


function forget(rec) {
  nodes.delete(rec.id);
  toolbars.delete(rec);
  pendingScroll.delete(rec);
  if (openedDialog === rec) openedDialog = null;
  if (banner === rec) {
    banner = null;
    layersChanged = true;
  }
}

// ---------------------------------------------------------------- after each batch

function settle() {
  let noticesAdded = null;
  for (const rec of created) {
    if (!nodes.has(rec.id)) continue; // gone within the batch
    if (rec.kind === 'screen') {
      if (rec.role === 'page') markOwnTitle(rec);
      changedScreens.add(rec);
    }
    if (rec.role === 'toast' && rec.animated) rec.el.classList.add('enter');
    if (rec.role === 'toast') noticesAdded = rec.outer.parentElement;
    if (rec.role === 'dialog') nameDialog(rec);
    if (rec.kind === 'input' || rec.kind === 'dropdown' || rec.kind === 'slider') nameControl(rec);
    if (isHeads(rec)) placeHeads(rec);
    else if (rec.role === 'row' && rec.parent && rec.parent.kind === 'list') keyboardScroll(rec.parent);
    if (rec.kind === 'list') joinWaitingHeads(rec);
  }
  created.length = 0;
  for (const screen of changedScreens) if (nodes.has(screen.id)) markButtons(screen);
  changedScreens.clear();
  for (const bar of toolbars) setTabStop(bar);
  if (layersChanged) {
    layersChanged = false;
    arrangeLayers();
  }
  if (noticesAdded) whenLaidOut(() => placeNotices(noticesAdded));
  if (pendingScroll.size) whenLaidOut(followScrollBars);
  if (anyDrawings()) whenLaidOut(handDrawings);
  // The focus moves after what reads the layout, which a move would make the browser work out again.
  if (focusWish) lastWhenLaidOut(grantFocus);
}

// Scroll areas go where their scroll bars say once they are on screen.
function followScrollBars() {
  for (const area of pendingScroll) {
    if (!area.el.isConnected || area.el.getClientRects().length === 0) continue; // not on screen yet
    scrollTo(area);
    pendingScroll.delete(area);
  }
}

// Over the main screen notices stand at the top of its log, leaving its header (the figures a
// notice is often about) in view; over a sheet, at the top of the screen, out of the sheet's way.
function placeNotices(stack) {
  if (!stack || !stack.classList.contains('notices')) return;
  const log = topScreen && !topScreen.classList.contains('sheet') ? topScreen.querySelector('.log-frame') : null;
  const top = log && log.getClientRects().length ? log.getBoundingClientRect().top - app.getBoundingClientRect().top : 0;
  const want = top > 0 && top < app.clientHeight * 0.6 ? Math.round(top + 6) + 'px' : '';
  if (stack.style.top !== want) stack.style.top = want;
}

// A page whose first label repeats its title (a title screen) draws that label as its heading.
function markOwnTitle(rec) {
  const first = rec.el.querySelector(':scope > .label');
  const own = !!first && first.textContent === rec.title.textContent && rec.title.textContent !== '';
  rec.el.classList.toggle('own-title', own);
  rec.title.hidden = own;
  if (own) rec.el.setAttribute('aria-labelledby', ensureId(first));
}

// Only the topmost layer takes input: the last shown screen, or the last open prompt above all.
function arrangeLayers() {
  const screens = [];
  let canvas = null;
  for (const el of app.children) {
    const rec = el.__node;
    if (!rec) continue;
    if (rec.kind === 'screen') screens.push(el);
    else if (rec.role === 'canvas') canvas = el;
  }
  const dialogs = canvas ? [...canvas.children].filter((el) => el.__node && el.__node.role === 'dialog') : [];
  const shown = screens.filter((el) => !el.hidden);
  const top = shown[shown.length - 1];
  // Inert and hidden are written only where they change: set even to what they were, they restyle
  // all the element holds.
  for (const el of screens) {
    setInert(el, dialogs.length > 0 || el !== top);
    // Sheets stack like a phone's navigation: only the top one is drawn over the page.
    el.classList.toggle('under', el.__node.role === 'sheet' && !el.hidden && el !== top);
  }
  dialogs.forEach((el, i) => setInert(el, i !== dialogs.length - 1));
  if (canvas) canvas.classList.toggle('modal', dialogs.length > 0);
  // The screens end above the banner, so it never covers their controls.
  app.classList.toggle('with-banner', !!banner && !banner.outer.hidden);
  if (banner) setInert(banner.el, dialogs.length > 0);
  // What opens a screen: the control with the focus, or the one that asked the prompt that opened it.
  const opener = focusBeforeDialogs && dialogs.length === 0 ? focusBeforeDialogs : document.activeElement;

  if (dialogs.length > 0) {
    if (!focusBeforeDialogs) focusBeforeDialogs = document.activeElement;
    if (openedDialog) {
      // The prompt itself takes the focus, so its name and text are read out first; Tab goes on
      // to its buttons.
      const dialog = openedDialog.el;
      focusLater(() => dialog.isConnected && dialog.focus({ preventScroll: true }));
      openedDialog = null;
    }
  } else if (focusBeforeDialogs) {
    const back = focusBeforeDialogs;
    focusBeforeDialogs = null;
    focusLater(() => (canFocus(back) ? back.focus({ preventScroll: true }) : focusScreen(top)));
  }

  // A screen that comes to the top takes the focus, so the keyboard is where the eyes are; one
  // uncovered again by closing what was over it gives it back to the control that opened that.
  const wasShown = lastShown;
  lastShown = new Set(shown);
  if (top !== topScreen) {
    const first = topScreen === null;
    const prev = topScreen;
    topScreen = top || null;
    const prevStays = !!prev && lastShown.has(prev);
    if (top && !wasShown.has(top)) {
      // Opened over the screen below, or in its place (then the way back is that one's opener).
      openers.set(top, prevStays || !prev ? opener : openers.get(prev) || opener);
    }
    const back = prev && !prevStays && wasShown.has(top) ? openers.get(prev) : null;
    if (prev && !prevStays) openers.delete(prev);
    if (!first && dialogs.length === 0) {
      focusLater(() => {
        if (back && top && top.contains(back) && canFocus(back)) back.focus({ preventScroll: true });
        else focusScreen(top);
      });
    }
  }
}

function setInert(el, inert) {
  if (el.inert !== inert) el.inert = inert;
}

function setHidden(el, hidden) {
  if (el.hidden !== hidden) el.hidden = hidden;
}

// Moving the focus makes the browser work out the page's style there and then, and whether a
// control is drawn needs its layout: both wait for the frame's layout, still before its paint, so
// the focus lands in the frame that shows the screen (settle asks for it, last). The last wish of a
// batch is the one kept.
let focusWish = null;
function focusLater(fn) {
  focusWish = fn;
}

function grantFocus() {
  const fn = focusWish;
  focusWish = null;
  if (fn && game) fn();
}


function focusScreen(el) {
  if (!el || el.contains(document.activeElement)) return;
  const rec = el.__node;
  const heading = rec.title && !rec.title.hidden ? rec.title : el.querySelector('.label');
  if (!heading) return;
  heading.tabIndex = -1;
  heading.focus({ preventScroll: true });
}

function revealScrollAreas(rec) {
  if (rec.role === 'scroll' && rec.bar) pendingScroll.add(rec);
  for (const el of rec.el.querySelectorAll('.scroll')) {
    const area = el.__node;
    if (area && area.bar) pendingScroll.add(area);
  }
}


// The player scrolled: tell the model where its scroll bar now stands.
function followUserScroll(area) {
  const bar = area.bar;
  if (!bar) return;
  const el = area.el;
  area.atEnd = overflows(el) && atEnd(el);
  const max = el.scrollHeight - el.clientHeight;
  if (max <= 0) return;
  const value = Math.min(1, Math.max(0, 1 - el.scrollTop / max));
  const rounded = value < 0.01 ? 0 : value > 0.99 ? 1 : value;
  if (rounded === bar.value) return;
  bar.value = rounded;
  if (game) mod._jn_slide(game, bar.id, rounded);
}

// ---------------------------------------------------------------- keyboard


// Escape takes the way out of what is on top: the topmost prompt's 取消 or 关闭, or else the top
// screen's own close or back button, pressed so that the game does what that button does.
function escape(e) {
  const dialog = topDialog();
  let out = null;
  if (dialog) {
    out = dialog.querySelector(':scope > button[data-node="取消"], :scope > button[data-node="关闭"]');
  } else if (topScreen && !topScreen.inert) {
    out = [...topScreen.querySelectorAll('button.back')].find((b) => b.getClientRects().length > 0);
  }
  if (out) {
    e.preventDefault();
    out.click();
  }
}

document.addEventListener('keydown', (e) => {
  if (e.isComposing) return;
  if (e.key === 'Tab') {
    const dialog = topDialog();
    if (dialog) keepFocusIn(dialog, e);
  } else if (e.key === 'Escape') {
    escape(e);
  }
});

boot();
