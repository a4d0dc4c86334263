// Runs inside the game module before it starts. The saves live in IndexedDB, one record per file, in
// the layout Emscripten's IDBFS used (so saves kept by older builds load as they are). Before the start
// screen shows, the page reads them into a plain store of its own (s.files: the same records by the
// same keys, in memory), which the game reads and writes through the few calls in web/storage.js;
// afterwards it writes back only the files the game wrote or removed, each batch in one IndexedDB
// transaction, and never mirrors the store over what another tab wrote. One tab writes at a time: a
// newly opened tab of the game takes over (Web Locks, or a BroadcastChannel where locks are missing)
// and the older one stops writing and says so. Without IndexedDB (or when it does not answer within a
// few seconds) the game plays on without lasting saves and tells the player once.
// Every write joins the batch that the next transaction carries, and the game asks how its batch
// fared before it says a save was made. A transaction the browser drops because the page went away
// is not lost either: what it carries is also written at once into a journal in localStorage, which
// the next start applies.
// The page asks for the lock and opens the database before its scripts arrive (index.html); the saves
// are read from there while the module is still compiling, and go into the store before the game
// starts.
Module['preRun'] = Module['preRun'] || [];
(function () {
  var early = self['jnEarly'] || {};
  var mount = '/jn-data';
  var storeName = 'FILE_DATA';
  var root = document.documentElement;
  var s = (Module['jnStore'] = {
    db: null,
    // Full path -> record, for every file and folder of the saves: {timestamp, mode, contents} with the
    // bytes of a file, {timestamp, mode} for a folder. Records are replaced, never changed in place, so
    // one may go to IndexedDB or serve as a copy's bytes while the game writes on.
    files: new Map(),
    pending: new Map(), // full path -> record to put, or null to delete
    // Every record sent to the database whose transaction has not committed yet (what the journal holds).
    unsettled: new Map(),
    last: 0, // the last batch opened
    current: 0, // the batch writes join now, 0 when none is open (the next write opens one)
    joined: 0, // the batch the latest write joined
    batches: new Map(), // batch -> 0 stored, 1 pending, 2 failed, 3 lost
    answeredLate: false, // the database answered after the game had started without it
    scheduled: false,
    inFlight: 0,
    failing: false,
    failures: 0, // failing streaks so far; the game warns once for each
    takenOver: false,
    mayBeCleared: false,
  });
  Module['jnStoragePersistent'] = false;

  // data-storage on the page's root says where the saves stand (the browser tests wait on it).
  s.state = function () {
    if (s.takenOver) return 3;
    if (s.failing) return 2;
    return s.inFlight || s.pending.size ? 1 : 0;
  };
  s.show = function () {
    var state = !s.db ? 'off' : ['saved', 'saving', 'failed', 'taken'][s.state()];
    if (root.dataset['storage'] !== state) root.dataset['storage'] = state;
  };

  // The game wrote or removed this file or folder: its new record (null once removed) goes to the database.
  s.changed = function (full, entry) {
    if (!s.db || s.takenOver) return;
    s.pending.set(full, entry);
    if (!s.current) s.current = ++s.last;
    s.joined = s.current;
    // One transaction for everything one save writes (the slot, its backups, its side files), opened
    // once the frame that shows the month is painted: the journal's encoding and the database's puts
    // are milliseconds a slow phone would otherwise spend before that frame. Nothing the game says
    // waits on less: a save is called made only once its transaction has committed, and a page
    // hidden or closed meanwhile writes everything out at once (below).
    if (!s.scheduled) {
      s.scheduled = true;
      afterFrame(s.flush);
    }
    s.show();
  };

  // Runs fn once the next frame has been painted and the page has a moment to spare, or at once in a
  // microtask when no frame will come (a hidden page draws none); a timer makes sure it runs even
  // where frames or idle moments are held back.
  var afterFrame = function (fn) {
    if (document.hidden) return queueMicrotask(fn);
    var ran = false;
    var once = function () {
      if (ran) return;
      ran = true;
      fn();
    };
    requestAnimationFrame(function () {
      if (self['requestIdleCallback']) requestIdleCallback(once, { 'timeout': 100 });
      else setTimeout(once, 0);
    });
    setTimeout(once, 250);
  };

  // The journal: one localStorage key holding, in one text, every record sent to the database and not
  // yet committed. It is written synchronously as each transaction starts, so it is there even when
  // the page goes away in the next instant and the browser drops the transaction; the next start
  // applies it. Bytes go 15 bits to a character from U+4000 up (no surrogate halves, which the storage
  // may not keep, and barely more room than the bytes), and bytes several records share (a slot and
  // its backup) go in once. One that does not fit is not written: the saves still go to the database.
  var journal = (function () {
    var key = 'jinnian-saves-journal';
    var head = 'JN1;';
    var mark = head + Math.random().toString(36).slice(2) + ';'; // which tab wrote it
    var encode = function (bytes, parts) {
      var codes = new Uint16Array(Math.ceil((bytes.length * 8) / 15));
      var acc = 0;
      var bits = 0;
      var n = 0;
      for (var i = 0; i < bytes.length; i++) {
        acc = (acc << 8) | bytes[i];
        bits += 8;
        if (bits >= 15) {
          bits -= 15;
          codes[n++] = 0x4000 + ((acc >>> bits) & 0x7fff);
          acc &= (1 << bits) - 1;
        }
      }
      if (bits > 0) codes[n++] = 0x4000 + ((acc << (15 - bits)) & 0x7fff);
      for (var j = 0; j < n; j += 8192) parts.push(String.fromCharCode.apply(null, codes.subarray(j, Math.min(n, j + 8192))));
    };
    var decode = function (text, at, size) {
      var out = new Uint8Array(size);
      var acc = 0;
      var bits = 0;
      var o = 0;
      while (o < size) {
        var c = text.charCodeAt(at++) - 0x4000;
        if (!(c >= 0 && c < 0x8000)) throw new Error('not journal text');
        acc = (acc << 15) | c;
        bits += 15;
        while (bits >= 8 && o < size) {
          bits -= 8;
          out[o++] = (acc >>> bits) & 0xff;
        }
        acc &= (1 << bits) - 1;
      }
      return out;
    };
    // Reached by name: the optimiser that shrinks this file knows nothing of localStorage.
    var store = function () {
      return self['localStorage'];
    };
    var remove = function () {
      try {
        store()['removeItem'](key);
      } catch (ignored) {}
    };
    return {
      write: function () {
        if (!s.unsettled.size) return;
        var ops = [];
        var sizes = [];
        var parts = [];
        var index = new Map();
        s.unsettled.forEach(function (entry, full) {
          if (!entry) return ops.push([full]);
          var bytes = entry['contents'];
          var at = -1;
          if (bytes) {
            at = index.get(bytes);
            if (at === undefined) {
              at = sizes.length;
              index.set(bytes, at);
              sizes.push(bytes.length);
              encode(bytes, parts);
            }
          }
          ops.push([full, entry['mode'], +entry['timestamp'], at]);
        });
        try {
          store()['setItem'](key, mark + JSON.stringify([ops, sizes]) + '\n' + parts.join(''));
        } catch (e) {
          // An older journal left in its place would bring back files this one replaces.
          remove();
        }
      },
      // Once everything it held has committed; a journal another tab wrote since is left alone.
      clear: function () {
        try {
          var text = store()['getItem'](key);
          if (text !== null && text.lastIndexOf(mark, 0) === 0) store()['removeItem'](key);
        } catch (ignored) {}
      },
      // [full path, record or null to delete] of every record the journal holds, or null for none.
      read: function () {
        var text = null;
        try {
          text = store()['getItem'](key);
        } catch (ignored) {}
        if (!text) return null;
        try {
          if (text.lastIndexOf(head, 0) !== 0) throw new Error('not a journal');
          var start = text.indexOf(';', head.length) + 1;
          var end = text.indexOf('\n', start);
          if (!start || end < 0) throw new Error('no contents');
          var parsed = JSON.parse(text.substring(start, end));
          var sizes = parsed[1];
          var blobs = [];
          var at = end + 1;
          for (var i = 0; i < sizes.length; i++) {
            if (!(sizes[i] >= 0 && sizes[i] <= text.length * 2)) throw new Error('bad size');
            blobs.push(decode(text, at, sizes[i]));
            at += Math.ceil((sizes[i] * 8) / 15);
          }
          if (at !== text.length) throw new Error('bad length');
          return parsed[0].map(function (op) {
            var full = String(op[0]);
            if (full.indexOf(mount + '/') !== 0) throw new Error('outside the saves');
            if (op.length === 1) return [full, null];
            var entry = { 'timestamp': new Date(op[2]), 'mode': op[1] };
            if (op[3] >= 0) {
              if (!blobs[op[3]]) throw new Error('no such bytes');
              entry['contents'] = blobs[op[3]];
            }
            return [full, entry];
          });
        } catch (e) {
          // It can never be applied; the saves in the database stand as they are.
          console.warn('the saves journal could not be read', e);
          remove();
          return null;
        }
      },
    };
  })();

  // The store as the game sees it, with the rules of the folder it replaces: a file is written only
  // into a folder that exists and never over a folder, a folder never over a file, and only files are
  // removed. The modes are those the folder gave: 0600 for a file the game wrote, 0666 for a copy,
  // 0755 for a folder the game made, 0777 for one made to hold a loaded file.
  var FILE_WRITTEN = 33152;
  var FILE_COPIED = 33206;
  var DIR_MADE = 16877;
  var DIR_LOADED = 16895;
  s.path = function (path, length) {
    return mount + '/' + UTF8ToString(path, length);
  };
  s.file = function (full) {
    var entry = s.files.get(full);
    return entry && entry['contents'] ? entry['contents'] : null;
  };
  var isFolder = function (full) {
    if (full === mount) return true;
    var entry = s.files.get(full);
    return !!entry && !entry['contents'];
  };
  // A tab that was taken over writes nothing: the other tab's saves are the ones that count.
  s.put = function (full, bytes, mode) {
    if (s.takenOver) return false;
    if (!isFolder(full.substring(0, full.lastIndexOf('/'))) || isFolder(full)) return false;
    var entry = { 'timestamp': new Date(), 'mode': mode, 'contents': bytes };
    s.files.set(full, entry);
    s.changed(full, entry);
    return true;
  };
  s.write = function (full, bytes) {
    return s.put(full, bytes, FILE_WRITTEN);
  };
  // A copy shares the source's bytes: neither record's bytes change afterwards.
  s.copy = function (from, to) {
    var bytes = s.file(from);
    return !!bytes && s.put(to, bytes, FILE_COPIED);
  };
  s.remove = function (full) {
    if (s.takenOver || !s.file(full)) return false;
    s.files.delete(full);
    s.changed(full, null);
    return true;
  };
  // Every missing folder on the way, as mkdir -p; only the one asked for goes to the database (a
  // folder above it is made again when its records load).
  var makeFolders = function (full, mode) {
    var parts = full === mount ? [] : full.substring(mount.length + 1).split('/');
    var at = mount;
    for (var i = 0; i < parts.length; i++) {
      at += '/' + parts[i];
      var entry = s.files.get(at);
      if (entry && entry['contents']) return false;
      if (!entry) s.files.set(at, { 'timestamp': new Date(), 'mode': mode });
    }
    return true;
  };
  s.mkdir = function (full) {
    if (s.takenOver) return false;
    if (!makeFolders(full, DIR_MADE)) return false;
    s.changed(full, s.files.get(full));
    return true;
  };

  s.batchState = function (batch) {
    if (!batch) return 0;
    if (batch === s.current) return 1;
    var state = s.batches.get(batch);
    return state === undefined ? 3 : state;
  };
  var settle = function (batch, state) {
    s.batches.set(batch, state);
    s.batches.delete(batch - 256); // the game asks about a batch within a few frames
  };

  s.flush = function () {
    s.scheduled = false;
    var batch = s.current || ++s.last;
    s.current = 0;
    if (!s.db || s.takenOver || !s.pending.size) return s.show();
    var ops = s.pending;
    s.pending = new Map();
    settle(batch, 1);
    ops.forEach(function (entry, key) {
      s.unsettled.set(key, entry);
    });
    journal.write();
    var tx;
    try {
      tx = s.db.transaction([storeName], 'readwrite');
      var store = tx.objectStore(storeName);
      ops.forEach(function (entry, key) {
        if (entry) store.put(entry, key);
        else store.delete(key);
      });
      // For the browser tests: a page that sets this sees the database refuse its writes.
      if (self['jnFailStorageWrites']) tx.abort();
      // ... and with this one the transaction never commits while the page lives, as when the page
      // goes away before the browser got to it.
      if (self['jnHoldStorageWrites']) {
        var hold = function () {
          store.count().onsuccess = hold;
        };
        hold();
      }
    } catch (e) {
      if (tx) {
        try {
          tx.abort();
        } catch (ignored) {}
      }
      return s.failed(ops, batch);
    }
    s.inFlight++;
    tx.oncomplete = function () {
      s.inFlight--;
      settle(batch, 0);
      ops.forEach(function (entry, key) {
        if (s.unsettled.has(key) && s.unsettled.get(key) === entry) s.unsettled.delete(key);
      });
      if (!s.unsettled.size) journal.clear();
      if (!s.inFlight && !s.pending.size) s.failing = false;
      s.show();
    };
    tx.onabort = function () {
      s.inFlight--;
      s.failed(ops, batch);
    };
    s.show();
  };

  // The writes stay pending (unless the game changed the file again since) and go with the next save,
  // or when the page is hidden.
  s.failed = function (ops, batch) {
    settle(batch, 2);
    ops.forEach(function (entry, key) {
      if (!s.pending.has(key)) s.pending.set(key, entry);
    });
    if (!s.failing) s.failures++;
    s.failing = true;
    s.show();
  };

  if (!early['db']) {
    root.dataset['storage'] = 'off';
    return;
  }

  var read = []; // [path, record] of every file kept, until the game is about to start
  var finished = false;
  var mounted = false;
  var waiting = false; // the start is held for them
  var db = null;
  var done = function (opened) {
    if (finished) {
      // It answered after the game started without it: the game offers a reload, and this tab keeps
      // the database closed rather than write what the player has not seen it hold.
      if (opened) {
        s.answeredLate = true;
        opened.close();
      }
      return;
    }
    finished = true;
    db = opened;
    if (mounted) ready();
  };
  // The game starts only once the saves are in the store; they have usually been read by the time the
  // module is compiled.
  Module['preRun'].push(function () {
    mounted = true;
    if (finished) return ready();
    waiting = true;
    addRunDependency('jn-storage');
  });
  var ready = function () {
    // What the last run sent to the database and may not have seen committed wins over what it holds.
    var journaled = db ? journal.read() : null;
    if (journaled) {
      var byKey = new Map();
      read.forEach(function (file) {
        byKey.set(file[0], file[1]);
      });
      journaled.forEach(function (op) {
        if (op[1]) byKey.set(op[0], op[1]);
        else byKey.delete(op[0]);
      });
      read = [];
      byKey.forEach(function (entry, key) {
        read.push([key, entry]);
      });
    }
    read.forEach(function (file) {
      copy(file[0], file[1]);
    });
    read = null;
    s.db = db;
    // ... and goes to the database in one transaction, which clears the journal once it commits.
    if (journaled) {
      journaled.forEach(function (op) {
        if (!op[1]) s.changed(op[0], null);
        else if (s.files.get(op[0]) === op[1]) s.changed(op[0], op[1]);
      });
    }
    Module['jnStoragePersistent'] = !!db;
    s.show();
    if (waiting) removeRunDependency('jn-storage');
    if (db) askToPersist();
  };

  // A record kept as it was read: a file (its parent folders made where they have no record of their
  // own) or a folder. One that cannot be placed, a file under a file, say, is left out, as the folder
  // it replaces did.
  var copy = function (key, entry) {
    var contents = entry['contents'];
    if (contents) {
      var parent = key.substring(0, key.lastIndexOf('/'));
      if (!makeFolders(parent, DIR_LOADED) || isFolder(key)) {
        return console.warn('a save file could not be loaded', key);
      }
      entry['contents'] = contents instanceof Uint8Array ? contents : new Uint8Array(contents);
      s.files.set(key, entry);
    } else if ((entry['mode'] & 61440) === 16384 && !s.file(key)) {
      if (!makeFolders(key, DIR_LOADED)) return console.warn('a save folder could not be loaded', key);
      s.files.set(key, entry);
    }
  };

  var load = function (db) {
    var closeOnUpgrade = function () {
      db.onversionchange = function () {
        db.close();
      };
    };
    // Read already, or being read, by early.js.
    if (early['read']) {
      return early['read'].then(
        function (files) {
          read = files;
          closeOnUpgrade();
          done(db);
        },
        function () {
          done(null);
        },
      );
    }
    var tx = db.transaction([storeName], 'readonly');
    tx.objectStore(storeName).openCursor().onsuccess = function (e) {
      var cursor = e.target.result;
      if (!cursor) return;
      var key = String(cursor.key);
      if (key.indexOf(mount + '/') === 0 && cursor.value) read.push([key, cursor.value]);
      cursor.continue();
    };
    tx.oncomplete = function () {
      closeOnUpgrade();
      done(db);
    };
    tx.onabort = function () {
      done(null);
    };
  };

  // This tab is no longer the one that writes: what it has not written yet is dropped, and the game
  // tells the player that it continues in the other tab.
  var stop = function () {
    s.takenOver = true;
    if (s.current) s.batches.set(s.current, 3);
    s.current = 0;
    s.pending.clear();
    s.show();
  };
  // The files are read once the database is open and this tab holds the lock.
  var opened = null;
  var started = false;
  var loadWhenReady = function () {
    if (!opened || !started) return;
    try {
      load(opened);
    } catch (e) {
      done(null);
    }
  };
  var start = function () {
    if (started) return;
    started = true;
    loadWhenReady();
  };
  // A database that does not answer (a damaged or busy profile) must not keep the game from starting:
  // a few seconds after the page began, it starts without lasting saves and says so.
  setTimeout(
    function () {
      if (finished) return;
      Module['jnStorageTimedOut'] = true;
      done(null);
    },
    Math.max(0, 3500 - (self.performance ? performance.now() : 0)),
  );
  early['db'].then(
    function (db) {
      if (finished) return done(db);
      opened = db;
      loadWhenReady();
    },
    function () {
      done(null);
    },
  );
  var lock = early['lock'];
  if (lock) {
    lock['held'].then(start);
    lock['lost'].then(function () {
      if (started) stop();
      else start(); // no lock to be had: play on as the only writer we know of
    });
  } else {
    if (typeof BroadcastChannel !== 'undefined') {
      var channel = new BroadcastChannel('jinnian-saves');
      channel.onmessage = function (e) {
        if (e.data === 'take-over') stop();
      };
      channel.postMessage('take-over');
    }
    start();
  }

  // Ask the browser not to evict the saves. Where it refuses and the game is not installed, the load
  // screen says what that means and that an exported copy keeps a save safe.
  var askToPersist = function () {
    if (!navigator.storage || !navigator.storage.persist) return;
    var installed =
      (window.matchMedia && window.matchMedia('(display-mode: standalone)').matches) || navigator['standalone'] === true;
    navigator.storage
      .persisted()
      .then(function (p) {
        return p || navigator.storage.persist();
      })
      .then(function (granted) {
        s.mayBeCleared = !granted && !installed;
      })
      .catch(function () {});
  };

  // A tab being hidden may be the last moment the page runs: write out whatever a failure left pending.
  // The writes still waiting for their frame go then too.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && s.pending.size) s.flush();
  });
  window.addEventListener('pagehide', function () {
    if (s.pending.size) s.flush();
  });
})();
