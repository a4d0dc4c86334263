// Browser services the C++ game calls: opening a link and quitting. The renderer supplies onQuit
// when it creates the module.
mergeInto(LibraryManager.library, {
  jn_js_open_link: function (url, length) {
    window.open(UTF8ToString(url, length), '_blank', 'noopener,noreferrer');
  },
  jn_js_quit: function () {
    if (Module['onQuit']) Module['onQuit']();
  },
});
