// Runs inside the game module before it starts. The saves live in IndexedDB, one record per file, in
// the layout Emscripten's IDBFS used (so saves kept by older builds load as they are). Before the start
// screen shows, the page reads them into a plain store of its own (s.files: the same records by the
// same keys, in memory), which the game reads and writes through the few calls in web/platform.js;
// afterwards it writes back only the files the game wrote or removed, each batch in one IndexedDB
// transaction, and never mirrors the store over what another tab wrote. One tab writes at a time: a
// newly opened tab of the game takes over (Web Locks, or a BroadcastChannel where locks are missing)
// and the older one stops writing and says so. Without IndexedDB the game plays on without lasting
// saves and tells the player once.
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

  // The game wrote or removed this file or folder: its new record (null once removed) goes to the database.
  s.changed = function (full, entry) {
    if (!s.db || s.takenOver) return;
    s.pending.set(full, entry);
    // One transaction for everything one save writes (the slot, its backups, its side files).
    if (!s.scheduled) {
      s.scheduled = true;
      queueMicrotask(s.flush);
    }
    s.show();
  };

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
  s.put = function (full, bytes, mode) {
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
    if (!s.file(full)) return false;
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
    if (!makeFolders(full, DIR_MADE)) return false;
    s.changed(full, s.files.get(full));
    return true;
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
    root.dataset['storage'] = 'off';
    return;
  }

  var read = []; // [path, record] of every file kept, until the game is about to start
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
  // The game starts only once the saves are in the store; they have usually been read by the time the
  // module is compiled.
  Module['preRun'].push(function () {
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
