// Runs inside the game module before it starts: mounts the save folder on IndexedDB and holds the
// start until the saves kept there have been loaded, so the start screen's slot labels are right from
// the first frame. Without IndexedDB (or when the browser refuses it) the game plays on without
// lasting saves and tells the player once.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var mount = '/jn-data';
  Module['jnStoragePersistent'] = false;
  FS.mkdir(mount);
  if (typeof indexedDB === 'undefined') {
    document.documentElement.dataset.storage = 'off';
    return;
  }
  try {
    FS.mount(IDBFS, {}, mount);
  } catch (e) {
    document.documentElement.dataset.storage = 'off';
    return;
  }
  addRunDependency('jn-storage');
  FS.syncfs(true, function (err) {
    Module['jnStoragePersistent'] = !err;
    document.documentElement.dataset.storage = err ? 'off' : 'saved';
    removeRunDependency('jn-storage');
  });
  // Ask the browser not to evict the saves under storage pressure; a refusal changes nothing else.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  // A tab being hidden may be the last moment the page runs: copy out whatever is pending.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module['jnRequestSync']) Module['jnRequestSync']();
  });
});
