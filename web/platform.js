// Browser services the C++ game calls: opening a link and quitting. The renderer supplies onQuit
// when it creates the module.
mergeInto(LibraryManager.library, {
  jn_js_open_link: function (url, length) {
    window.open(UTF8ToString(url, length), '_blank', 'noopener,noreferrer');
  },
  jn_js_quit: function () {
    if (Module['onQuit']) Module['onQuit']();
  },

  jn_js_storage_persistent: function () {
    return Module['jnStoragePersistent'] ? 1 : 0;
  },

  // Copies the save folder out to IndexedDB. Requests that arrive while a copy runs are merged into
  // one more copy after it, so the last save always reaches the database. The page's root element
  // carries data-storage="saving" until then, "saved" after.
  jn_js_request_sync__deps: ['$FS'],
  jn_js_request_sync: function () {
    if (!Module['jnStoragePersistent']) return;
    if (!Module['jnRequestSync']) {
      var syncing = false;
      var again = false;
      var run = function () {
        syncing = true;
        again = false;
        document.documentElement.dataset.storage = 'saving';
        FS.syncfs(false, function (err) {
          if (err) console.warn('saving to IndexedDB failed', err);
          if (again) return run();
          syncing = false;
          document.documentElement.dataset.storage = err ? 'failed' : 'saved';
        });
      };
      Module['jnRequestSync'] = function () {
        if (syncing) again = true;
        else run();
      };
    }
    Module['jnRequestSync']();
  },
});
