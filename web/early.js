// What takes longest at the start is begun here, while the page's scripts are still on their way:
// the game's module is compiled as it arrives (renderer.js picks it up), and the tab asks for the
// lock on the saves, opens their database and reads them once it holds both (storage-pre.js puts
// them in its store). A classic script in the page's <head>, ahead of the others, so it runs before
// anything else.
self.jnEarly = (() => {
  const early = {};
  if (self.WebAssembly && WebAssembly.compileStreaming) {
    // The download begins at once (the page's preload answers it); the bytes are compiled in
    // compile-worker.js as they come. A browser that cannot hand a stream to a worker, or an answer
    // that is not the module (an error page, another content type), is compiled here as before.
    // The worker starts at once too, so that it is running when the first bytes come.
    const worker = typeof Worker === 'function' ? new Worker('compile-worker.js') : null;
    early.module = fetch('game.wasm', { credentials: 'same-origin' }).then((response) => {
      const isModule = response.ok && /^application\/wasm\b/.test(response.headers.get('Content-Type') || '');
      if (!isModule || !worker) {
        if (worker) worker.terminate();
        return WebAssembly.compileStreaming(response);
      }
      try {
        worker.postMessage(response.body, [response.body]);
      } catch {
        worker.terminate();
        return WebAssembly.compileStreaming(response);
      }
      // After the module the worker runs the game's start once on its own instance, which compiles
      // the functions the page's start calls (see compile-worker.js), and says when it is done; it is
      // ended then, or after a few seconds if it never says.
      const end = () => worker.terminate();
      return new Promise((compiled, failed) => {
        worker.onmessage = (e) => {
          if (e.data === 'started') return end();
          if (!e.data) return end(), failed(new Error('game.wasm did not compile'));
          compiled(e.data);
          setTimeout(end, 5000);
        };
        worker.onerror = (e) => (end(), failed(new Error('compile-worker.js: ' + (e.message || 'did not run'))));
      });
    }, (error) => {
      if (worker) worker.terminate();
      throw error;
    });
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
    let created = false; // this open made the database: it holds no saves yet
    early.db = new Promise((opened, failed) => {
      const req = indexedDB.open('/jn-data', 21);
      req.onupgradeneeded = (e) => {
        const db = req.result;
        created = e.oldVersion === 0;
        const store = db.objectStoreNames.contains('FILE_DATA')
          ? req.transaction.objectStore('FILE_DATA')
          : db.createObjectStore('FILE_DATA');
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
      };
      req.onsuccess = () => opened(req.result);
      req.onerror = () => failed(req.error);
    });
    early.db.catch(() => {}); // the game plays on without lasting saves and says so
    // The saves are read as soon as the database is open and this tab may write them (it holds the
    // lock, or there is none to be had), while the module is still compiling: every record under
    // the saves' folder, as [key, record]. Without Web Locks storage-pre.js reads them once it has
    // told the other tabs it takes over.
    if (early.lock) {
      const mayWrite = Promise.race([early.lock.held, early.lock.lost]);
      early.read = Promise.all([early.db, mayWrite]).then(
        ([db]) =>
          new Promise((read, failed) => {
            const files = [];
            if (created) return read(files);
            const tx = db.transaction(['FILE_DATA'], 'readonly');
            tx.objectStore('FILE_DATA').openCursor().onsuccess = (e) => {
              const cursor = e.target.result;
              if (!cursor) return;
              const key = String(cursor.key);
              if (key.startsWith('/jn-data/') && cursor.value) files.push([key, cursor.value]);
              cursor.continue();
            };
            tx.oncomplete = () => read(files);
            tx.onabort = () => failed(tx.error);
          }),
      );
      early.read.catch(() => {});
    }
  }
  return early;
})();
