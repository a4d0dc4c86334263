// The guide's pages for the game. The renderer supplies jnLoadGuide when it creates the module.
mergeInto(LibraryManager.library, {
  // Each page of the guide is a file of the site. The renderer fetches it once (jnLoadGuide(page) gives
  // its bytes when they are here, else the fetch on its way); they are copied into the module here.
  // Only the latest ask of each page is answered, and none after the game that asked has ended.
  jn_js_load_guide: function (target, page) {
    var asks = Module['jnGuideAsks'] || (Module['jnGuideAsks'] = {});
    var ask = (asks[page] = { target: target });
    var answer = function (bytes) {
      if (asks[page] !== ask) return;
      asks[page] = null;
      var at = 0;
      if (bytes) {
        at = Module['_malloc'](Math.max(1, bytes.length));
        HEAPU8.set(bytes, at);
      }
      try {
        Module['_jn_guide_arrived'](target, page, at, bytes ? bytes.length : 0);
      } finally {
        if (at) Module['_free'](at);
      }
    };
    var got = Module['jnLoadGuide'] ? Module['jnLoadGuide'](page) : null;
    if (got instanceof Uint8Array) answer(got);
    else if (got) got.then(answer, function () { answer(null); });
    else answer(null);
  },
  jn_js_cancel_guide: function (target) {
    var asks = Module['jnGuideAsks'] || {};
    for (var page in asks) {
      if (asks[page] && asks[page].target === target) asks[page] = null;
    }
  },
});
