// Browser services the C++ game calls: opening a link, quitting, reloading, the console. The sound
// (sound.js), the saves (storage.js), the guide's pages (guide-pages.js) and save files leaving and entering
// the game (savefiles.js) are libraries of their own. The renderer supplies onQuit when it creates the
// module.
mergeInto(LibraryManager.library, {
  jn_js_open_link: function (url, length) {
    window.open(UTF8ToString(url, length), '_blank', 'noopener,noreferrer');
  },
  jn_js_quit: function () {
    if (Module['onQuit']) Module['onQuit']();
  },
  jn_js_reload: function () {
    location.reload();
  },
  // A diagnostic line for developers, straight to the console: the module then needs no stdio.
  jn_js_log: function (line, length) {
    console.warn(UTF8ToString(line, length));
  },
});
