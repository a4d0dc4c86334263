// Draws the game's UI model into the page and sends the player's input back. It knows the model's
// node kinds and roles, never the game: every caption and text comes from the model, and nothing
// here decides what a button does.
'use strict';

(() => {
  const app = document.getElementById('app');
  const shell = {
    loading: document.getElementById('loading'),
    failed: document.getElementById('failed'),
    ended: document.getElementById('ended'),
    restart: document.getElementById('restart'),
  };

  let mod = null; // the WebAssembly module
  let game = 0; // handle of the running game
  let frameRequest = 0;
  const nodes = new Map(); // node id -> record

  // Per batch: what has to be settled once all changes are in the DOM.
  const pendingScroll = new Set(); // scroll areas whose position must follow their scroll bar
  const created = []; // nodes drawn in this batch
  let layersChanged = false;
  let openedDialog = null;
  let focusBeforeDialogs = null;
  let topScreen = null;
  let banner = null; // the strip along the bottom, whose room the screens leave free

  // ---------------------------------------------------------------- start, frames, end

  function boot() {
    if (typeof createGame !== 'function') return failed();
    createGame({ onQuit: () => queueMicrotask(endGame) }).then((m) => {
      mod = m;
      startGame();
      shell.loading.hidden = true;
    }, failed);
    shell.restart.addEventListener('click', () => {
      shell.ended.hidden = true;
      app.hidden = false;
      startGame();
    });
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('./sw.js').catch(() => {});
    }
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
    openedDialog = null;
    focusBeforeDialogs = null;
    topScreen = null;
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

  function choose(id, index) {
    send(() => mod._jn_choose(game, id, index));
  }

  function slide(id, value) {
    send(() => mod._jn_slide(game, id, value));
  }

  // ---------------------------------------------------------------- rich text

  // <color=NAME>…</color> becomes a coloured span and "\r\n" a line break; everything else,
  // markup a player typed included, is text.
  const MARKUP = /<color=([^<>]*)>|<\/color>|\r\n|\n/g;
  const PALETTE = new Set(['blue', 'red', 'green', 'yellow', 'orange', 'purple', 'grey', 'gray', 'black', 'white']);

  function colourSpan(name) {
    const span = document.createElement('span');
    const n = name.trim().toLowerCase();
    if (PALETTE.has(n)) span.className = 'c-' + n;
    else if (/^#[0-9a-f]{3,8}$/.test(n) || /^[a-z]+$/.test(n)) span.style.color = n;
    return span;
  }

  function richText(el, text) {
    el.replaceChildren();
    const stack = [el];
    let last = 0;
    for (const m of text.matchAll(MARKUP)) {
      const top = stack[stack.length - 1];
      if (m.index > last) top.append(text.slice(last, m.index));
      if (m[0] === '</color>') {
        if (stack.length > 1) stack.pop();
        else top.append(m[0]);
      } else if (m[1] !== undefined) {
        const span = colourSpan(m[1]);
        top.append(span);
        stack.push(span);
      } else {
        top.append(document.createElement('br'));
      }
      last = m.index + m[0].length;
    }
    if (last < text.length) stack[stack.length - 1].append(text.slice(last));
  }

  // ---------------------------------------------------------------- applying changes

  function apply(batch) {
    for (const id of batch.d) destroy(id);
    for (const c of batch.c) {
      if (c.k) create(c);
      else update(c);
    }
    settle();
    handDrawings(batch);
  }

  // ---------------------------------------------------------------- drawings

  // A drawing panel's text is the data of a picture (the family tree, the chart of a life). When one
  // is on screen with data it has not drawn yet, the page module that draws such pictures is loaded
  // (the first time only) and given the element and the data.
  const drawings = new Set();
  function handDrawings(batch) {
    for (const c of batch.c) {
      const rec = nodes.get(c.i);
      if (!rec || rec.role !== 'drawing') continue;
      if (!drawings.has(rec)) {
        rec.el.className = 'drawing';
        drawings.add(rec);
      }
      if (c.t !== undefined) rec.data = c.t;
    }
    for (const rec of drawings) {
      if (!rec.el.isConnected) {
        drawings.delete(rec);
        continue;
      }
      if (!rec.data) rec.drawn = '';
      if (!rec.data || rec.data === rec.drawn || rec.el.getClientRects().length === 0) continue;
      rec.drawn = rec.data;
      const data = JSON.parse(rec.data);
      import('./chronicle.js').then((m) => m.draw(rec.el, data));
    }
  }

  function element(tag, className) {
    const el = document.createElement(tag);
    if (className) el.className = className;
    return el;
  }

  let uid = 0;
  function ensureId(el) {
    if (!el.id) el.id = 'n' + ++uid;
    return el.id;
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
    };
    build(rec, c);
    rec.el.dataset.node = c.n;
    if (c.w) rec.el.dataset.id = String(c.w);
    rec.outer = rec.outer || rec.el; // what stands in the parent: the element or its frame
    if (c.v === 0) rec.outer.hidden = true;
    rec.el.__node = rec;
    nodes.set(rec.id, rec);
    created.push(rec);
    if (parent) parent.box.append(rec.outer);
    else if (rec.el !== app) app.append(rec.outer);
    if (rec.kind === 'screen' || rec.role === 'dialog') layersChanged = true;
    if (rec.role === 'dialog') openedDialog = rec;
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
        rec.title.textContent = c.t || '';
        rec.el.setAttribute('aria-labelledby', ensureId(rec.title));
        break;
      }
      case 'label':
        rec.el = element(insideButton(rec.parent) ? 'span' : 'div', 'label');
        richText(rec.el, c.t || '');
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
        // Typing through an input method (pinyin) is sent once the characters are chosen.
        const sendText = () => {
          if (digits && /\D/.test(input.value)) input.value = input.value.replace(/\D+/g, '');
          type(id, input.value);
        };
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
        if (c.o && c.o.length) select.setAttribute('aria-label', c.o[0]);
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
        range.step = '0.01';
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
        // Notices and prompts that appear here are read out as they come.
        rec.el = element('div', 'canvas');
        rec.el.setAttribute('aria-live', 'polite');
        rec.el.setAttribute('aria-relevant', 'additions');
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

  function fillOptions(select, options) {
    select.replaceChildren(
      ...options.map((text) => {
        const o = document.createElement('option');
        o.textContent = text;
        return o;
      }),
    );
  }

  function update(c) {
    const rec = nodes.get(c.i);
    if (!rec) return;
    const el = rec.el;
    if (c.t !== undefined) setText(rec, c.t);
    if (c.v !== undefined) {
      rec.outer.hidden = c.v === 0;
      layersChanged = true;
      if (c.v) revealScrollAreas(rec);
    }
    if (c.o !== undefined) {
      fillOptions(el, c.o);
      el.selectedIndex = rec.selected;
      if (c.o.length) el.setAttribute('aria-label', c.o[0]);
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
  }

  function setText(rec, text) {
    switch (rec.kind) {
      case 'label': {
        // A log that shows its newest line keeps showing it as lines are added.
        const area = scrollAreaOf(rec.parent);
        if (area && area.bar && (area.bar.value === 0 || (overflows(area.el) && atEnd(area.el)))) {
          area.bar.value = 0;
          pendingScroll.add(area);
        }
        richText(rec.el, text);
        break;
      }
      case 'button':
        richText(rec.caption, text);
        rec.caption.hidden = !text;
        break;
      case 'input':
        // The model only echoes text it had to change (cut to length); never fight an input method.
        if (rec.el.value !== text) rec.el.value = text;
        break;
      case 'screen':
        rec.title.textContent = text;
        break;
    }
  }

  function destroy(id) {
    const rec = nodes.get(id);
    if (!rec) return; // made and gone within one frame
    const el = rec.outer;
    for (const child of el.querySelectorAll('*')) if (child.__node) forget(child.__node);
    forget(rec);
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
    pendingScroll.delete(rec);
    if (openedDialog === rec) openedDialog = null;
    if (banner === rec) {
      banner = null;
      layersChanged = true;
    }
  }

  // ---------------------------------------------------------------- after each batch

  function settle() {
    for (const rec of created) {
      if (rec.kind === 'screen' && rec.role === 'page') markOwnTitle(rec);
      if (rec.role === 'toast' && rec.animated) rec.el.classList.add('enter');
    }
    created.length = 0;
    if (layersChanged) {
      layersChanged = false;
      arrangeLayers();
    }
    for (const area of pendingScroll) {
      if (!area.el.isConnected || area.el.getClientRects().length === 0) continue; // not on screen yet
      scrollTo(area);
      pendingScroll.delete(area);
    }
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
    const shownScreens = screens.filter((el) => !el.hidden);
    const top = shownScreens[shownScreens.length - 1];
    for (const el of screens) {
      el.inert = dialogs.length > 0 || el !== top;
      // Sheets stack like a phone's navigation: only the top one is drawn over the page.
      el.classList.toggle('under', el.__node.role === 'sheet' && !el.hidden && el !== top);
    }
    dialogs.forEach((el, i) => (el.inert = i !== dialogs.length - 1));
    if (canvas) canvas.classList.toggle('modal', dialogs.length > 0);
    // The screens end above the banner, so it never covers their controls.
    app.classList.toggle('with-banner', !!banner && !banner.outer.hidden);
    if (banner) banner.el.inert = dialogs.length > 0;

    if (dialogs.length > 0) {
      if (!focusBeforeDialogs) focusBeforeDialogs = document.activeElement;
      if (openedDialog) {
        openedDialog.el.focus({ preventScroll: true });
        openedDialog = null;
      }
    } else if (focusBeforeDialogs) {
      const back = focusBeforeDialogs;
      focusBeforeDialogs = null;
      if (back.isConnected && back.getClientRects().length && !back.closest('[inert]')) back.focus({ preventScroll: true });
      else focusScreen(top);
    }

    // A screen that comes to the top takes the focus, so the keyboard is where the eyes are.
    if (top !== topScreen) {
      const first = topScreen === null;
      topScreen = top || null;
      if (!first && dialogs.length === 0) focusScreen(top);
    }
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

  function overflows(el) {
    return el.scrollHeight > el.clientHeight;
  }

  function atEnd(el) {
    if (el.clientHeight === 0) return false; // not laid out: nothing to follow
    return el.scrollHeight - el.clientHeight - el.scrollTop < 4;
  }

  // Scroll bar value 1 is the top, 0 the end where the newest line is.
  function scrollTo(area) {
    const el = area.el;
    const value = area.bar ? area.bar.value : 1;
    const max = el.scrollHeight - el.clientHeight;
    el.scrollTop = value <= 0 ? el.scrollHeight : Math.round((1 - value) * max);
  }

  // The player scrolled: tell the model where its scroll bar now stands.
  function followUserScroll(area) {
    const bar = area.bar;
    if (!bar) return;
    const el = area.el;
    const max = el.scrollHeight - el.clientHeight;
    if (max <= 0) return;
    const value = Math.min(1, Math.max(0, 1 - el.scrollTop / max));
    const rounded = value < 0.01 ? 0 : value > 0.99 ? 1 : value;
    if (rounded === bar.value) return;
    bar.value = rounded;
    if (game) mod._jn_slide(game, bar.id, rounded);
  }

  // ---------------------------------------------------------------- keyboard

  // Escape answers the topmost prompt with its way out (the prompts' 取消 or 关闭 button).
  document.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape') return;
    const dialogs = document.querySelectorAll('.canvas > .dialog');
    const top = dialogs[dialogs.length - 1];
    if (!top) return;
    const out = top.querySelector(':scope > button[data-node="取消"], :scope > button[data-node="关闭"]');
    if (out) {
      e.preventDefault();
      out.click();
    }
  });

  boot();
})();
