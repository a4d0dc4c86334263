// Runs inside the game module before it starts. The saves live in IndexedDB, one record per file, in
// the layout Emscripten's IDBFS used (so saves kept by older builds load as they are). Before the start
// screen shows, the page copies them into its own folder; afterwards it writes back only the files the
// game wrote or removed, each batch in one IndexedDB transaction, and never mirrors the folder over
// what another tab wrote. One tab writes at a time: a newly opened tab of the game takes over (Web
// Locks, or a BroadcastChannel where locks are missing) and the older one stops writing and says so.
// Without IndexedDB the game plays on without lasting saves and tells the player once.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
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
  FS.mkdir(mount);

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

  if (typeof indexedDB === 'undefined') {
    root.dataset['storage'] = 'off';
    return;
  }
  addRunDependency('jn-storage');

  var finished = false;
  var done = function (db) {
    if (finished) return;
    finished = true;
    s.db = db;
    Module['jnStoragePersistent'] = !!db;
    s.show();
    removeRunDependency('jn-storage');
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

  var load = function (db) {
    var tx = db.transaction([storeName], 'readonly');
    tx.objectStore(storeName).openCursor().onsuccess = function (e) {
      var cursor = e.target.result;
      if (!cursor) return;
      var key = String(cursor.key);
      var entry = cursor.value;
      if (key.indexOf(mount + '/') === 0 && entry) {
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
      }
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

  var open = function () {
    var req;
    try {
      req = indexedDB.open(mount, 21);
    } catch (e) {
      return done(null);
    }
    req.onupgradeneeded = function () {
      var db = req.result;
      var store = db.objectStoreNames.contains(storeName)
        ? req.transaction.objectStore(storeName)
        : db.createObjectStore(storeName);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { 'unique': false });
    };
    req.onsuccess = function () {
      try {
        load(req.result);
      } catch (e) {
        done(null);
      }
    };
    req.onerror = function () {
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
  var started = false;
  var start = function () {
    if (started) return;
    started = true;
    open();
  };
  if (navigator['locks'] && navigator['locks'].request) {
    navigator['locks']
      .request('jinnian-saves', { 'steal': true }, function () {
        start();
        return new Promise(function () {}); // held for as long as this page lives
      })
      .catch(function (e) {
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
});
