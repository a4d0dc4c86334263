// Compiles the game's module on a thread of its own while it downloads, so that the page's thread is
// left to the page: at the start it has the page, its style and its scripts to do, and on a slow phone
// decoding the module there was several milliseconds of that. early.js hands over the download's body
// as it streams in and gets the module back, or null when it could not be compiled (the page then
// fetches and compiles it itself).
//
// The browser compiles each of the module's functions only when it is first called, on the thread
// that calls it, and the page's start calls some 270 of them (about 9 ms of the page's thread on a
// slow phone). The compiled code belongs to the module, which this worker and the page share: so once
// the page has the module, the worker runs the game's start once on an instance of its own, with
// every import a no-op and its own memory, and the page's start then finds most of its functions
// compiled already. Nothing of that instance leaves the worker; where it stops early (a trap, an
// import it needed), the page compiles the rest itself as before. Then it says so and early.js ends it.

// The module's exports the start calls first; the build writes in the names the linked module gives
// them (they are shortened in a release build), and these stand where it does not.
const startNames = { constructors: '__wasm_call_ctors', create: 'jn_create', frame: 'jn_frame' };

function runStart(module) {
  try {
    const imports = {};
    for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
      if (kind !== 'function') return; // nothing else to stand in for: the page compiles it all
      (imports[from] ??= {})[name] = () => 0;
    }
    const exports = new WebAssembly.Instance(module, imports).exports;
    const call = (name, ...args) => (typeof exports[name] === 'function' ? exports[name](...args) : 0);
    call(startNames.constructors);
    const game = call(startNames.create, 0, 1);
    if (game) call(startNames.frame, game, 0);
  } catch {
    // the functions called so far stay compiled; the page compiles the rest
  }
}

self.onmessage = (e) => {
  const body = new Response(e.data, { headers: { 'Content-Type': 'application/wasm' } });
  WebAssembly.compileStreaming(body).then(
    (module) => {
      self.postMessage(module);
      runStart(module);
      self.postMessage('started');
    },
    () => self.postMessage(null),
  );
};
