// ESLint over the page, the browser tests and the tools (./test runs it through tools/lint/run).
// The page's other scripts are classic scripts; the Emscripten libraries (platform.js, sound.js, storage.js, guide-pages.js, savefiles.js) and the
// module's pre-js (storage-pre.js) run inside the game module, where Module, FS and the library
// helpers are in scope.
import js from './tools/lint/node_modules/@eslint/js/src/index.js';
import globals from './tools/lint/node_modules/globals/index.js';

const emscripten = {
  Module: 'writable',
  FS: 'readonly',
  mergeInto: 'readonly',
  LibraryManager: 'readonly',
  UTF8ToString: 'readonly',
  stringToUTF8: 'readonly',
  lengthBytesUTF8: 'readonly',
  HEAPU8: 'readonly',
  HEAP8: 'readonly',
  HEAP32: 'readonly',
  _malloc: 'readonly',
  _free: 'readonly',
  addRunDependency: 'readonly',
  removeRunDependency: 'readonly',
  wasmMemory: 'readonly',
  callUserCallback: 'readonly',
  getWasmTableEntry: 'readonly',
  dynCall: 'readonly',
};

export default [
  { ignores: ['**/node_modules/**', 'build/**', 'web/compile-hint.js'] },
  js.configs.recommended,
  {
    files: ['web/*.js', 'web/page/*.js'],
    // createGame: the game module's factory, from game.js, loaded before the renderer.
    languageOptions: { ecmaVersion: 2022, sourceType: 'script', globals: { ...globals.browser, createGame: 'readonly' } },
  },
  // The renderer and its modules (bundled into one script for the site), and the chronicle's module.
  { files: ['web/renderer.js', 'web/page/*.js', 'web/chronicle.js'], languageOptions: { sourceType: 'module' } },
  {
    files: ['web/page/*.test.mjs'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: { ...globals.node } },
  },
  {
    files: ['web/platform.js', 'web/sound.js', 'web/storage.js', 'web/guide-pages.js', 'web/savefiles.js', 'web/storage-pre.js'],
    languageOptions: { globals: { ...globals.browser, ...emscripten } },
  },
  {
    files: ['e2e/**/*.mjs', 'tools/**/*.mjs', 'eslint.config.mjs'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: { ...globals.node } },
  },
  {
    // Code passed to page.evaluate runs in the page; a fixture that needs no other takes `{}`.
    files: ['e2e/**/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
    rules: { 'no-empty-pattern': 'off' },
  },
  {
    rules: {
      'no-unused-vars': ['error', { args: 'none', caughtErrors: 'none', ignoreRestSiblings: true }],
      // A storage that refuses is often nothing to act on: the catch says so by being empty.
      'no-empty': ['error', { allowEmptyCatch: true }],
      // Chinese texts hold the ideographic space.
      'no-irregular-whitespace': ['error', { skipStrings: true, skipTemplates: true, skipRegExps: true }],
    },
  },
];
