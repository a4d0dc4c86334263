// Browser services the C++ game calls: opening a link, quitting, sound, and the save folder. The renderer supplies onQuit
// when it creates the module.
mergeInto(LibraryManager.library, {
  jn_js_open_link: function (url, length) {
    window.open(UTF8ToString(url, length), '_blank', 'noopener,noreferrer');
  },
  jn_js_quit: function () {
    if (Module['onQuit']) Module['onQuit']();
  },

  // Music and effects. Browsers let sound start only after the player has touched the page, so the
  // audio context is made on the first touch; until then volumes are only remembered.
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
    };
    window.addEventListener('pointerdown', start, { 'once': true, 'capture': true });
    window.addEventListener('keydown', start, { 'once': true, 'capture': true });
  },
  jn_js_tap: function () {
    var a = Module['jnAudio'];
    if (!a || !a.ctx || a.effects <= 0) return;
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
  },

  // The save folder: web/storage-pre.js loaded it and writes each changed file back to IndexedDB.
  jn_js_storage_persistent: function () {
    return Module['jnStoragePersistent'] ? 1 : 0;
  },
  jn_js_storage_changed: function (path, length) {
    var s = Module['jnStore'];
    if (s) s.changed('/jn-data/' + UTF8ToString(path, length));
  },
  // One save file copied over another (a slot becoming its backup), inside the page's file system:
  // a temporary file that takes the copied bytes as they are, renamed over the target as every write.
  jn_js_storage_copy__deps: ['$FS'],
  jn_js_storage_copy: function (from, fromLength, to, toLength) {
    var target = UTF8ToString(to, toLength);
    var temp = target + '.tmp-copy';
    try {
      FS.writeFile(temp, FS.readFile(UTF8ToString(from, fromLength)), { canOwn: true });
      FS.rename(temp, target);
      return 1;
    } catch (e) {
      try {
        FS.unlink(temp);
      } catch (ignored) {}
      return 0;
    }
  },
  // 0 saved, 1 saving, 2 failed, 3 taken over by another tab.
  jn_js_storage_state: function () {
    var s = Module['jnStore'];
    return s ? s.state() : 0;
  },
  jn_js_storage_failures: function () {
    var s = Module['jnStore'];
    return s ? s.failures : 0;
  },
  jn_js_storage_may_be_cleared: function () {
    var s = Module['jnStore'];
    return s && s.mayBeCleared ? 1 : 0;
  },
});
