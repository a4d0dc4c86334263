// Save files leaving and entering the game: an export (a zip) is offered as a download, or through the
// share sheet on a phone that can share files; an import opens the browser's file picker and hands the
// bytes of the picked file to the game, which checks the whole file before it writes anything.
mergeInto(LibraryManager.library, {
  // The game hears when the browser has the file (a download began, a share went through) or the player
  // cancelled the share, and says it was exported only in the first case.
  jn_js_offer_file: function (target, id, name, nameLength, bytes, length) {
    Module['jnOfferTarget'] = target;
    var handed = function (ok) {
      if (Module['jnOfferTarget'] === target) Module['_jn_file_offered'](target, id, ok ? 1 : 0);
    };
    var fileName = UTF8ToString(name, nameLength);
    var data = HEAPU8.slice(bytes, bytes + length);
    // An export is a zip; the type lets the phone offer the right app for it.
    var type = /\.zip$/i.test(fileName) ? 'application/zip' : 'application/octet-stream';
    var download = function () {
      var url = URL.createObjectURL(new Blob([data], { type: type }));
      var a = document.createElement('a');
      a.href = url;
      a.download = fileName;
      a.hidden = true;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () {
        URL.revokeObjectURL(url);
      }, 60000);
      handed(true);
    };
    try {
      var file = new File([data], fileName, { type: type });
      var touch = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
      if (touch && navigator.canShare && navigator.share && navigator.canShare({ 'files': [file] })) {
        navigator.share({ 'files': [file], 'title': fileName }).then(
          function () {
            handed(true);
          },
          function (e) {
            if (!e || e.name !== 'AbortError') download();
            else handed(false);
          },
        );
        return;
      }
    } catch (e) {}
    download();
  },

  // Only the latest pick answers, and none after the game that asked has ended.
  jn_js_pick_file: function (target) {
    var input = document.createElement('input');
    input.type = 'file';
    // An export (.zip), a bare slot file (.sav) from an older game or a shared life (.jnreplay); the
    // game tells them apart.
    input.accept = '.zip,.sav,.jnreplay,application/zip,application/x-zip-compressed,application/octet-stream';
    input.hidden = true;
    Module['jnPickTarget'] = target;
    input.addEventListener('change', function () {
      var file = input.files && input.files[0];
      input.remove();
      if (!file) return;
      // Far larger than any save: handed over empty, so the game refuses it like any other bad file.
      var read = file.size > 64 * 1024 * 1024 ? Promise.resolve(new ArrayBuffer(0)) : file.arrayBuffer();
      read.then(function (buffer) {
        if (Module['jnPickTarget'] !== target) return;
        Module['jnPickTarget'] = 0;
        var bytes = new Uint8Array(buffer);
        var at = Module['_malloc'](Math.max(1, bytes.length));
        HEAPU8.set(bytes, at);
        try {
          Module['_jn_file_picked'](target, at, bytes.length);
        } finally {
          Module['_free'](at);
        }
      });
    });
    input.addEventListener('cancel', function () {
      input.remove();
    });
    document.body.appendChild(input);
    input.click();
  },
  jn_js_cancel_pick: function (target) {
    if (Module['jnPickTarget'] === target) Module['jnPickTarget'] = 0;
    if (Module['jnOfferTarget'] === target) Module['jnOfferTarget'] = 0;
  },
});
