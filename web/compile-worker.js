// Compiles the game's module on a thread of its own while it downloads, so that the page's thread is
// left to the page: at the start it has the page, its style and its scripts to do, and on a slow phone
// decoding the module there was several milliseconds of that. early.js hands over the download's body
// as it streams in and gets the module back, or null when it could not be compiled (the page then
// fetches and compiles it itself).
self.onmessage = (e) => {
  const body = new Response(e.data, { headers: { 'Content-Type': 'application/wasm' } });
  WebAssembly.compileStreaming(body).then(
    (module) => self.postMessage(module),
    () => self.postMessage(null),
  );
};
