// The saves: web/storage-pre.js keeps them in a store of its own, loaded from IndexedDB, and writes
// each file the game changes back there. Paths come relative to the saves' folder, checked by the game.
mergeInto(LibraryManager.library, {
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
});
