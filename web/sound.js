// The game's sound, made in the page: a falling blip for a tap and a slow plucked tune, both
// synthesised with the Web Audio API (no sound files to download).
mergeInto(LibraryManager.library, {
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
});
