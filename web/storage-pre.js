// Runs inside the game module before it starts. The saves live in IndexedDB, one record per file, in
// the layout Emscripten's IDBFS used (so saves kept by older builds load as they are). Before the start
// screen shows, the page copies them into its own folder; afterwards it writes back only the files the
// game wrote or removed, each batch in one IndexedDB transaction, and never mirrors the folder over
// what another tab wrote. One tab writes at a time: a newly opened tab of the game takes over (Web
// Locks, or a BroadcastChannel where locks are missing) and the older one stops writing and says so.
// Without IndexedDB the game plays on without lasting saves and tells the player once.
// The page asks for the lock and opens the database before its scripts arrive (index.html); the saves
// are read from there while the module is still compiling, and go into the game's folder once its
// file system is up.
Module['preRun'] = Module['preRun'] || [];
(function () {
  var early = self['jnEarly'] || {};
  var mount = '/jn-data';
  var storeName = 'FILE_DATA';
  var root = document.documentElement;
  var s = (Module['jnStore'] = {
    db: null,
    pending: new Map(), // full path -> record to put, or null to delete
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
    root.dataset['storage'] = !s.db ? 'off' : ['saved', 'saving', 'failed', 'taken'][s.state()];
  };

  // The game wrote or removed this file or folder: its new state goes to the database.
  s.changed = function (full) {
    if (!s.db || s.takenOver) return;
    var entry = null;
    try {
      var st = FS.stat(full);
      entry = FS.isDir(st.mode)
        ? { 'timestamp': st.mtime, 'mode': st.mode }
        : { 'timestamp': st.mtime, 'mode': st.mode, 'contents': FS.readFile(full) };
    } catch (e) {
      entry = null;
    }
    s.pending.set(full, entry);
    // One transaction for everything one save writes (the slot, its backups, its side files).
    if (!s.scheduled) {
      s.scheduled = true;
      queueMicrotask(s.flush);
    }
    s.show();
  };

  s.flush = function () {
    s.scheduled = false;
    if (!s.db || s.takenOver || !s.pending.size) return s.show();
    var ops = s.pending;
    s.pending = new Map();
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
    } catch (e) {
      if (tx) {
        try {
          tx.abort();
        } catch (ignored) {}
      }
      return s.failed(ops);
    }
    s.inFlight++;
    tx.oncomplete = function () {
      s.inFlight--;
      if (!s.inFlight && !s.pending.size) s.failing = false;
      s.show();
    };
    tx.onabort = function () {
      s.inFlight--;
      s.failed(ops);
    };
    s.show();
  };

  // The writes stay pending (unless the game changed the file again since) and go with the next save,
  // or when the page is hidden.
  s.failed = function (ops) {
    ops.forEach(function (entry, key) {
      if (!s.pending.has(key)) s.pending.set(key, entry);
    });
    if (!s.failing) s.failures++;
    s.failing = true;
    s.show();
  };

  if (!early['db']) {
    Module['preRun'].push(function () {
      FS.mkdir(mount);
    });
    root.dataset['storage'] = 'off';
    return;
  }

  var read = []; // [path, record] of every file kept, until the folder exists to take them
  var finished = false;
  var mounted = false;
  var waiting = false; // the start is held for them
  var db = null;
  var done = function (opened) {
    if (finished) return;
    finished = true;
    db = opened;
    if (mounted) ready();
  };
  // The game starts only once the saves are in its folder; that has usually happened by the time
  // the module is compiled.
  Module['preRun'].push(function () {
    FS.mkdir(mount);
    mounted = true;
    if (finished) return ready();
    waiting = true;
    addRunDependency('jn-storage');
  });
  var ready = function () {
    read.forEach(function (file) {
      copy(file[0], file[1]);
    });
    read = null;
    s.db = db;
    Module['jnStoragePersistent'] = !!db;
    s.show();
    if (waiting) removeRunDependency('jn-storage');
    if (db) askToPersist();
  };

  var mkdirs = function (path) {
    var at = '';
    path
      .split('/')
      .filter(Boolean)
      .forEach(function (part) {
        at += '/' + part;
        try {
          FS.mkdir(at);
        } catch (e) {} // already there
      });
  };

  var copy = function (key, entry) {
    try {
      if (entry['contents']) {
        mkdirs(key.substring(0, key.lastIndexOf('/')));
        FS.writeFile(key, new Uint8Array(entry['contents']));
      } else if (FS.isDir(entry['mode'])) {
        mkdirs(key);
      }
    } catch (err) {
      console.warn('a save file could not be loaded', key, err);
    }
  };

  var load = function (db) {
    var tx = db.transaction([storeName], 'readonly');
    tx.objectStore(storeName).openCursor().onsuccess = function (e) {
      var cursor = e.target.result;
      if (!cursor) return;
      var key = String(cursor.key);
      if (key.indexOf(mount + '/') === 0 && cursor.value) read.push([key, cursor.value]);
      cursor.continue();
    };
    tx.oncomplete = function () {
      db.onversionchange = function () {
        db.close();
      };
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
  early['db'].then(
    function (db) {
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
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && s.pending.size) s.flush();
  });
})();
