// What takes longest at the start is begun here, while the page's scripts are still on their way:
// the game's module is compiled as it arrives (renderer.js picks it up), and the tab asks for the
// lock on the saves and opens their database (storage-pre.js reads them once it holds both). A
// classic script in the page's <head>, ahead of the others, so it runs before anything else.
self.jnEarly = (() => {
  const early = {};
  if (self.WebAssembly && WebAssembly.compileStreaming) {
    early.module = WebAssembly.compileStreaming(fetch('game.wasm', { credentials: 'same-origin' }));
    early.module.catch(() => {}); // the renderer falls back to compiling the downloaded bytes
  }
  // One tab writes the saves at a time: the newest takes the lock over from any other.
  if (navigator.locks && navigator.locks.request) {
    early.lock = {};
    early.lock.lost = new Promise((lost) => {
      early.lock.held = new Promise((held) => {
        const forever = () => (held(), new Promise(() => {})); // held for as long as the page lives
        navigator.locks.request('jinnian-saves', { steal: true }, forever).catch(lost);
      });
    });
  }
  // The layout Emscripten's IDBFS used, so saves kept by older builds load as they are.
  if (typeof indexedDB !== 'undefined') {
    early.db = new Promise((opened, failed) => {
      const req = indexedDB.open('/jn-data', 21);
      req.onupgradeneeded = () => {
        const db = req.result;
        const store = db.objectStoreNames.contains('FILE_DATA')
          ? req.transaction.objectStore('FILE_DATA')
          : db.createObjectStore('FILE_DATA');
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
      };
      req.onsuccess = () => opened(req.result);
      req.onerror = () => failed(req.error);
    });
    early.db.catch(() => {}); // the game plays on without lasting saves and says so
  }
  return early;
})();
