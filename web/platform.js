// Browser services the C++ game calls: opening a link, quitting, the console, sound, the saves and the
// guide's text. The renderer supplies onQuit and jnLoadGuide when it creates the module.
mergeInto(LibraryManager.library, {
  jn_js_open_link: function (url, length) {
    window.open(UTF8ToString(url, length), '_blank', 'noopener,noreferrer');
  },
  jn_js_quit: function () {
    if (Module['onQuit']) Module['onQuit']();
  },
  jn_js_reload: function () {
    location.reload();
  },
  // A diagnostic line for developers, straight to the console: the module then needs no stdio.
  jn_js_log: function (line, length) {
    console.warn(UTF8ToString(line, length));
  },

  // Music and effects. Browsers let sound start only after the player has touched the page, so the
  // audio context is made after the first touch; until then volumes are only remembered. It is made
  // once that touch's click has been answered, not during the touch: making it holds the page's
  // thread for several milliseconds on a slow phone, which the first button's answer should not wait
  // for. A tap asked for meanwhile sounds as soon as the context is there. A browser that lets sound
  // start only within a touch (the context is then made suspended) has it resumed at the next one.
  jn_js_set_volume: function (which, volume) {
    var a = Module['jnAudio'] || (Module['jnAudio'] = { music: 0, effects: 0, ctx: null });
    if (which === 0) a.music = volume;
    else a.effects = volume;
    if (a.musicGain) a.musicGain.gain.setTargetAtTime(a.music * 0.22, a.ctx.currentTime, 0.1);
    if (a.music > 0 && a.ctx && !a.playing) a.startMusic();
    if (a.ctx || a.armed) return;
    a.armed = true;
    var start = function () {
      var AC = window['AudioContext'] || window['webkitAudioContext'];
      if (!AC || a.ctx) return;
      a.ctx = new AC();
      if (a.ctx.state === 'suspended') {
        var resume = function () {
          a.ctx.resume();
        };
        window.addEventListener('pointerdown', resume, { 'once': true, 'capture': true });
        window.addEventListener('keydown', resume, { 'once': true, 'capture': true });
      }
      a.musicGain = a.ctx.createGain();
      a.musicGain.gain.value = a.music * 0.22;
      a.musicGain.connect(a.ctx.destination);
      // A plucked string: a bright attack that fades over a second and a half.
      a.pluck = function (freq, when) {
        var o = a.ctx.createOscillator();
        var f = a.ctx.createBiquadFilter();
        var g = a.ctx.createGain();
        o.type = 'triangle';
        o.frequency.value = freq;
        f.type = 'lowpass';
        f.frequency.setValueAtTime(freq * 6, when);
        f.frequency.exponentialRampToValueAtTime(freq * 1.5, when + 1.2);
        g.gain.setValueAtTime(0.0001, when);
        g.gain.exponentialRampToValueAtTime(1, when + 0.01);
        g.gain.exponentialRampToValueAtTime(0.0001, when + 1.8);
        o.connect(f).connect(g).connect(a.musicGain);
        o.start(when);
        o.stop(when + 1.9);
      };
      // The tap: a short falling blip.
      a.playTap = function () {
        var t = a.ctx.currentTime;
        var o = a.ctx.createOscillator();
        var g = a.ctx.createGain();
        o.type = 'sine';
        o.frequency.setValueAtTime(900, t);
        o.frequency.exponentialRampToValueAtTime(420, t + 0.06);
        g.gain.setValueAtTime(a.effects * 0.25, t);
        g.gain.exponentialRampToValueAtTime(0.0001, t + 0.09);
        o.connect(g).connect(a.ctx.destination);
        o.start(t);
        o.stop(t + 0.1);
      };
      // Gong, shang, jue, zhi, yu over two octaves.
      var scale = [220, 246.9, 277.2, 329.6, 370, 440, 493.9, 554.4, 659.3, 740];
      var step = 4;
      a.startMusic = function () {
        a.playing = true;
        var next = function () {
          if (a.music <= 0 || document.hidden) {
            a.playing = false;
            return;
          }
          step = Math.max(0, Math.min(scale.length - 1, step + Math.floor(Math.random() * 5) - 2));
          a.pluck(scale[step], a.ctx.currentTime + 0.02);
          setTimeout(next, 700 + Math.random() * 1400);
        };
        next();
      };
      document.addEventListener('visibilitychange', function () {
        if (!document.hidden && a.music > 0 && !a.playing) a.startMusic();
      });
      if (a.music > 0) a.startMusic();
      if (a.tapWaiting) {
        a.tapWaiting = false;
        a.playTap();
      }
    };
    // After the click (or the key) the touch brings, or a little later when it brings none.
    var touched = function (e) {
      var later = function () {
        setTimeout(start, 0);
      };
      var end = e.type === 'keydown' ? ['keyup'] : ['click', 'pointercancel'];
      end.forEach(function (type) {
        window.addEventListener(type, later, { 'once': true, 'capture': true });
      });
      setTimeout(start, 1000);
    };
    window.addEventListener('pointerdown', touched, { 'once': true, 'capture': true });
    window.addEventListener('keydown', touched, { 'once': true, 'capture': true });
  },
  // Started once the frame that answers the tap is painted: making the sound's nodes is a good part
  // of a slow phone's millisecond, and the ear does not tell a frame's difference.
  jn_js_tap: function () {
    var a = Module['jnAudio'];
    if (!a || a.effects <= 0) return;
    if (!a.ctx) {
      // The first touch's sound waits for the context its click makes.
      if (a.armed) a.tapWaiting = true;
      return;
    }
    requestAnimationFrame(function () {
      setTimeout(a.playTap, 0);
    });
  },
  // The saves: web/storage-pre.js keeps them in a store of its own, loaded from IndexedDB, and writes
  // each file the game changes back there. Paths come relative to the saves' folder, checked by the game.
  jn_js_storage_persistent: function () {
    return Module['jnStoragePersistent'] ? 1 : 0;
  },
  // The database was there but did not answer in time, so the game started without it.
  jn_js_storage_timed_out: function () {
    return Module['jnStorageTimedOut'] ? 1 : 0;
  },
  // The size of a file, or -1 when there is no such file; jn_js_storage_read then copies it out.
  jn_js_storage_size: function (path, length) {
    var bytes = Module['jnStore'].file(Module['jnStore'].path(path, length));
    return bytes ? bytes.length : -1;
  },
  jn_js_storage_read: function (path, length, into) {
    var s = Module['jnStore'];
    HEAPU8.set(s.file(s.path(path, length)), into);
  },
  jn_js_storage_write: function (path, length, bytes, size) {
    var s = Module['jnStore'];
    return s.write(s.path(path, length), HEAPU8.slice(bytes, bytes + size)) ? 1 : 0;
  },
  // One save file copied over another (a slot becoming its backup): the target then holds the same
  // bytes, which never pass through the game's memory.
  jn_js_storage_copy: function (from, fromLength, to, toLength) {
    var s = Module['jnStore'];
    return s.copy(s.path(from, fromLength), s.path(to, toLength)) ? 1 : 0;
  },
  jn_js_storage_remove: function (path, length) {
    var s = Module['jnStore'];
    return s.remove(s.path(path, length)) ? 1 : 0;
  },
  jn_js_storage_exists: function (path, length) {
    var s = Module['jnStore'];
    return s.files.has(s.path(path, length)) ? 1 : 0;
  },
  jn_js_storage_mkdir: function (path, length) {
    var s = Module['jnStore'];
    return s.mkdir(s.path(path, length)) ? 1 : 0;
  },
  // 0 saved, 1 saving, 2 failed, 3 taken over by another tab.
  jn_js_storage_state: function () {
    var s = Module['jnStore'];
    return s ? s.state() : 0;
  },
  // The batch the latest write joined, and where a batch stands: 0 stored, 1 pending, 2 failed, 3 lost.
  jn_js_storage_batch: function () {
    var s = Module['jnStore'];
    return s ? s.joined : 0;
  },
  jn_js_storage_batch_state: function (batch) {
    var s = Module['jnStore'];
    return s ? s.batchState(batch) : 0;
  },
  jn_js_storage_answered_late: function () {
    var s = Module['jnStore'];
    return s && s.answeredLate ? 1 : 0;
  },
  jn_js_storage_failures: function () {
    var s = Module['jnStore'];
    return s ? s.failures : 0;
  },
  jn_js_storage_may_be_cleared: function () {
    var s = Module['jnStore'];
    return s && s.mayBeCleared ? 1 : 0;
  },

  // Each page of the guide is a file of the site. The renderer fetches it once (jnLoadGuide(page) gives
  // its bytes when they are here, else the fetch on its way); they are copied into the module here.
  // Only the latest ask of each page is answered, and none after the game that asked has ended.
  jn_js_load_guide: function (target, page) {
    var asks = Module['jnGuideAsks'] || (Module['jnGuideAsks'] = {});
    var ask = (asks[page] = { target: target });
    var answer = function (bytes) {
      if (asks[page] !== ask) return;
      asks[page] = null;
      var at = 0;
      if (bytes) {
        at = Module['_malloc'](Math.max(1, bytes.length));
        HEAPU8.set(bytes, at);
      }
      try {
        Module['_jn_guide_arrived'](target, page, at, bytes ? bytes.length : 0);
      } finally {
        if (at) Module['_free'](at);
      }
    };
    var got = Module['jnLoadGuide'] ? Module['jnLoadGuide'](page) : null;
    if (got instanceof Uint8Array) answer(got);
    else if (got) got.then(answer, function () { answer(null); });
    else answer(null);
  },
  jn_js_cancel_guide: function (target) {
    var asks = Module['jnGuideAsks'] || {};
    for (var page in asks) {
      if (asks[page] && asks[page].target === target) asks[page] = null;
    }
  },
});
