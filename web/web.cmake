# The web game: the C++ game compiled to WebAssembly plus the static page that draws it. Everything the
# browser loads ends up in ${CMAKE_BINARY_DIR}/site, ready to be served as it is.

set(JN_SITE ${CMAKE_BINARY_DIR}/site)
set(JN_WEB ${CMAKE_SOURCE_DIR}/web)
find_program(JN_NPM npm REQUIRED)

# jn_npm_ci(FROM INTO FILE...): installs the packages pinned in FROM/package-lock.json into INTO with
# npm ci, the FILEs it brings standing for the install (touched, so they are newer than the lock).
function(jn_npm_ci from into)
  add_custom_command(OUTPUT ${ARGN}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${into}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${from}/package.json ${from}/package-lock.json ${into}
    COMMAND ${JN_NPM} ci --prefix ${into} --no-audit --no-fund --loglevel=error
    COMMAND ${CMAKE_COMMAND} -E touch ${ARGN}
    DEPENDS ${from}/package.json ${from}/package-lock.json
    VERBATIM)
endfunction()

add_executable(jinnian_web
  src/web/WebMain.cpp
  src/web/WebGame.cpp
  src/web/WebAppInfo.cpp
  src/web/WebAudio.cpp
  src/web/ChangeWriter.cpp
  src/web/WebStorage.cpp
  src/web/WebSaveFiles.cpp
  src/web/WebGuide.cpp)
target_link_libraries(jinnian_web PRIVATE jinnian)

# The JavaScript glue is shrunk by the Closure Compiler (em++ --closure 1), which renames everything it
# sees whole: so web/*.js quote the property names that meet objects from outside (IndexedDB records,
# the page's root, options of browser calls). Debian's Emscripten brings no compiler that works, so the
# one pinned in tools/closure (the release Emscripten 3.1.6 was made with, a self-contained program) is
# installed into the build tree and named to em++ for the link.
set(JN_CLOSURE_DIR ${CMAKE_BINARY_DIR}/closure)
set(JN_CLOSURE ${JN_CLOSURE_DIR}/node_modules/google-closure-compiler-linux/compiler)
jn_npm_ci(${CMAKE_SOURCE_DIR}/tools/closure ${JN_CLOSURE_DIR} ${JN_CLOSURE})
add_custom_target(jinnian_closure DEPENDS ${JN_CLOSURE})
add_dependencies(jinnian_web jinnian_closure)

set_target_properties(jinnian_web PROPERTIES
  OUTPUT_NAME game
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${JN_SITE}
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;EM_CLOSURE_COMPILER=${JN_CLOSURE}"
  LINK_DEPENDS "${JN_WEB}/platform.js;${JN_WEB}/sound.js;${JN_WEB}/storage.js;${JN_WEB}/guide-pages.js;${JN_WEB}/storage-pre.js;${JN_WEB}/compile-hint.js;${JN_WEB}/savefiles.js;${JN_CLOSURE}")

set(JN_EXPORTS _jn_create,_jn_destroy,_jn_frame,_jn_press,_jn_input_buffer,_jn_type,_jn_choose,_jn_slide,_jn_tap,_jn_release,_jn_file_picked,_jn_file_offered,_jn_picture_handed,_jn_guide_arrived,_jn_replay_check,_malloc,_free)
target_link_options(jinnian_web PRIVATE
  -sMODULARIZE=1
  -sEXPORT_NAME=createGame
  -sENVIRONMENT=web
  # Saves are loaded from and written to IndexedDB file by file, and kept in between in a store of the
  # page's own that the game reaches through web/storage.js (see storage-pre.js): no file system, so
  # neither its JavaScript nor the module's POSIX file code ships.
  --pre-js ${JN_WEB}/storage-pre.js
  -sFILESYSTEM=0
  # The glue's first line (put there after the Closure Compiler, which drops comments) asks the
  # browser to compile all of it as it downloads: nearly all of it runs before the start screen, and
  # compiling each function on the page's thread when it is first called was several milliseconds.
  --extern-pre-js ${JN_WEB}/compile-hint.js
  # A small start that grows when a long game needs it: 4 MiB, of which 512 KiB of stack (the game
  # never recurses deeply), and emmalloc, the small allocator, in place of dlmalloc.
  -sINITIAL_MEMORY=4MB
  -sTOTAL_STACK=512KB
  -sALLOW_MEMORY_GROWTH=1
  -sMALLOC=emmalloc
  # The glue keeps only what this page uses: a browser with TextDecoder, no eval, no longjmp, and of
  # the options a page may hand createGame() only these (the storage's start-up hook, and the ways to
  # fetch, instantiate and report the module); anything else handed in is ignored, so a new one the
  # page passes must be named here.
  --closure 1
  -sDYNAMIC_EXECUTION=0
  -sSUPPORT_LONGJMP=0
  -sTEXTDECODER=2
  "-sINCOMING_MODULE_JS_API=[preRun,locateFile,instantiateWasm,wasmBinary,onAbort,print,printErr]"
  -sEXPORTED_FUNCTIONS=${JN_EXPORTS}
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8
  # SHELL: keeps the --js-library flags apart (CMake folds repeated options otherwise). One library
  # a concern: the browser's services, the sound, the saves, the guide's pages, save files in and out.
  "SHELL:--js-library ${JN_WEB}/platform.js"
  "SHELL:--js-library ${JN_WEB}/sound.js"
  "SHELL:--js-library ${JN_WEB}/storage.js"
  "SHELL:--js-library ${JN_WEB}/guide-pages.js"
  "SHELL:--js-library ${JN_WEB}/savefiles.js")

# Emscripten optimises the module once with wasm-opt -Oz; a second round run until nothing more
# shrinks takes off another kilobyte. Only the features the link already used are allowed, so the
# module runs in the same browsers. A module linked with --profiling-funcs keeps its function names
# (-g); the shipped one has none, and -g there would add them.
find_program(JN_WASM_OPT wasm-opt REQUIRED)
set(JN_WASM_OPT_NAMES)
if(CMAKE_EXE_LINKER_FLAGS MATCHES "profiling")
  set(JN_WASM_OPT_NAMES -g)
endif()
add_custom_command(TARGET jinnian_web POST_BUILD
  COMMAND ${JN_WASM_OPT} -Oz --converge ${JN_WASM_OPT_NAMES} --mvp-features --enable-mutable-globals
    ${JN_SITE}/game.wasm -o ${JN_SITE}/game.wasm
  VERBATIM)

# The page's own files ship shrunk: comments and spaces out, local names shortened (never a property or
# a global name, which the page and the game meet each other by), each script and the stylesheet with
# a source map beside it that holds its readable source for the browser's tools; the files in web/
# stay as they are written. The minifiers (Terser, clean-css, html-minifier-terser) come from npm,
# pinned in tools/minify, and are installed into the build tree with their script, as Closure is.
# -DJN_MINIFY_SITE=OFF ships them as written, to tell a minifier's fault from the page's own.
option(JN_MINIFY_SITE "Ship the page's own scripts, stylesheet and page minified" ON)
find_program(JN_NODE node REQUIRED)
set(JN_MINIFY_DIR ${CMAKE_BINARY_DIR}/minify)
set(JN_MINIFY_TOOLS ${JN_MINIFY_DIR}/node_modules/.package-lock.json)
set(JN_MINIFY ${JN_MINIFY_DIR}/minify.mjs)
jn_npm_ci(${CMAKE_SOURCE_DIR}/tools/minify ${JN_MINIFY_DIR} ${JN_MINIFY_TOOLS})
# The script sits beside the packages it imports, so Node finds them.
add_custom_command(OUTPUT ${JN_MINIFY}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tools/minify/minify.mjs ${JN_MINIFY}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/minify/minify.mjs ${JN_MINIFY_TOOLS}
  VERBATIM)

# The linked glue is shrunk once more by Terser, as the page's own scripts are: the Closure Compiler
# leaves names and spacing Terser still takes in, about half a kilobyte of gzip. Its first line (the
# browser's compile hint) is kept first, and a source map of the Closure output is written beside it.
if(JN_MINIFY_SITE)
  add_custom_target(jinnian_minify DEPENDS ${JN_MINIFY} ${JN_MINIFY_TOOLS})
  add_dependencies(jinnian_web jinnian_minify)
  add_custom_command(TARGET jinnian_web POST_BUILD
    COMMAND ${JN_NODE} ${JN_MINIFY} script site/game.js site/game.js
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    VERBATIM)
endif()

set(JN_SITE_OUTPUTS)
# jn_minified(KIND SOURCE FILE): writes site/FILE from SOURCE, shrunk as KIND (see minify.mjs) or, with
# JN_MINIFY_SITE off, as it is.
# A bundle (the renderer and the modules of web/page/ it imports) is made one script even then.
file(GLOB JN_PAGE_MODULES CONFIGURE_DEPENDS ${JN_WEB}/page/*.js)
function(jn_minified kind source file)
  set(outputs ${JN_SITE}/${file})
  set(inputs ${source})
  if(kind STREQUAL "bundle")
    list(APPEND inputs ${JN_PAGE_MODULES})
  endif()
  if(NOT JN_MINIFY_SITE AND kind STREQUAL "bundle")
    set(command ${JN_NODE} ${JN_MINIFY} bundle ${source} ${JN_SITE}/${file} plain)
    set(tools ${JN_MINIFY} ${JN_MINIFY_TOOLS})
    list(APPEND outputs ${JN_SITE}/${file}.map)
  elseif(NOT JN_MINIFY_SITE)
    set(command ${CMAKE_COMMAND} -E copy_if_different ${source} ${JN_SITE}/${file})
    set(tools)
  else()
    set(command ${JN_NODE} ${JN_MINIFY} ${kind} ${source} ${JN_SITE}/${file})
    set(tools ${JN_MINIFY} ${JN_MINIFY_TOOLS})
    if(NOT kind STREQUAL "page")
      list(APPEND outputs ${JN_SITE}/${file}.map)
    endif()
  endif()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${JN_SITE}
    COMMAND ${command}
    DEPENDS ${inputs} ${tools}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    VERBATIM)
endfunction()
foreach(f index.html:page early.js:script compile-worker.js:script style.css:style renderer.js:bundle chronicle.js:module chronicle.css:style)
  string(REPLACE ":" ";" f ${f})
  list(GET f 0 file)
  list(GET f 1 kind)
  jn_minified(${kind} ${JN_WEB}/${file} ${file})
  list(APPEND JN_SITE_OUTPUTS ${JN_SITE}/${file})
endforeach()

# The manifest and the tab's icon are copied as they are: neither is part of the first load.
foreach(f manifest.webmanifest icon.svg)
  add_custom_command(OUTPUT ${JN_SITE}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${JN_WEB}/${f} ${JN_SITE}/${f}
    DEPENDS ${JN_WEB}/${f}
    VERBATIM)
  list(APPEND JN_SITE_OUTPUTS ${JN_SITE}/${f})
endforeach()

# The page's libraries come from npm, pinned in web/package-lock.json, installed into the build tree and
# copied into the site, so the game stays whole offline. uPlot draws the chart of a life; the page
# loads it only when the chart sheet opens.
set(JN_NPM_DIR ${CMAKE_BINARY_DIR}/npm)
set(JN_UPLOT ${JN_NPM_DIR}/node_modules/uplot/dist)
jn_npm_ci(${JN_WEB} ${JN_NPM_DIR} ${JN_UPLOT}/uPlot.iife.min.js ${JN_UPLOT}/uPlot.min.css)
foreach(f uPlot.iife.min.js uPlot.min.css)
  add_custom_command(OUTPUT ${JN_SITE}/lib/${f}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${JN_UPLOT}/${f} ${JN_SITE}/lib/${f}
    DEPENDS ${JN_UPLOT}/${f}
    VERBATIM)
  list(APPEND JN_SITE_OUTPUTS ${JN_SITE}/lib/${f})
endforeach()

# The guide's long text is a file of the site rather than part of the module (CMakeLists.txt): the page
# fetches it after the first tap, in idle time, and it is kept for offline play with the rest. It is
# checked and copied byte for byte.
# Its second page, guide-more.txt, the same way.
foreach(page guide guide-more)
  set(text ${JN_GUIDE_TEXT})
  if(page STREQUAL "guide-more")
    set(text ${JN_GUIDE_MORE_TEXT})
  endif()
  add_custom_command(OUTPUT ${JN_SITE}/${page}.txt
    COMMAND ${CMAKE_COMMAND} -DTEXT=${text} -DOUT=${JN_SITE}/${page}.txt -DFORM=copy -P ${JN_GUIDE_SCRIPT}
    DEPENDS ${text} ${JN_GUIDE_SCRIPT}
    VERBATIM)
  list(APPEND JN_SITE_OUTPUTS ${JN_SITE}/${page}.txt)
endforeach()

# Home-screen icons, drawn from the same shapes as icon.svg.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${JN_SITE}/icon-192.png ${JN_SITE}/icon-512.png
  COMMAND ${Python3_EXECUTABLE} ${JN_WEB}/make-icons.py ${JN_SITE}
  DEPENDS ${JN_WEB}/make-icons.py
  VERBATIM)
list(APPEND JN_SITE_OUTPUTS ${JN_SITE}/icon-192.png ${JN_SITE}/icon-512.png)

# The service worker names every file of the site and a version made from their contents, so a new
# build is a cache of its own and an old page never mixes with a new game. Every file the page may ask
# for is kept when the worker is installed, those it asks for late too (the chart's module and library,
# the guide's text, the home-screen icons): the list is the site's own, so a file added to the site is
# kept offline without a second list to remember.
set(JN_CACHED game.js game.wasm)
foreach(f ${JN_SITE_OUTPUTS})
  file(RELATIVE_PATH f ${JN_SITE} ${f})
  list(APPEND JN_CACHED ${f})
endforeach()
# It is written readable into the build tree, then shrunk into the site like the page's other scripts.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${JN_SITE} -DTEMPLATE=${JN_WEB}/sw.js.in "-DFILES=${JN_CACHED}"
    -DOUT=${CMAKE_BINARY_DIR}/sw.js -P ${JN_WEB}/service-worker.cmake
  DEPENDS ${JN_SITE_OUTPUTS} jinnian_web ${JN_WEB}/sw.js.in ${JN_WEB}/service-worker.cmake
  VERBATIM)
jn_minified(script ${CMAKE_BINARY_DIR}/sw.js sw.js)

# A gzip copy beside every file that compresses, for servers that send them as they are (./play does):
# a phone on the network then loads about a third of the bytes.
set(JN_COMPRESSED index.html early.js compile-worker.js style.css renderer.js game.js game.wasm manifest.webmanifest icon.svg sw.js guide.txt guide-more.txt
  chronicle.js chronicle.css lib/uPlot.iife.min.js lib/uPlot.min.css)
set(JN_COMPRESSED_OUTPUTS)
foreach(f ${JN_COMPRESSED})
  list(APPEND JN_COMPRESSED_OUTPUTS ${JN_SITE}/${f}.gz)
endforeach()
add_custom_command(OUTPUT ${JN_COMPRESSED_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${JN_WEB}/precompress.py ${JN_SITE} ${JN_COMPRESSED}
  # After every link too: a relink that gives the same bytes leaves the service worker as it was, but
  # a copy older than its file is not sent by ./play, which would then compress on the fly.
  DEPENDS ${JN_SITE}/sw.js ${JN_SITE_OUTPUTS} jinnian_web ${JN_WEB}/precompress.py
  VERBATIM)
add_custom_target(jinnian_site ALL DEPENDS ${JN_SITE}/sw.js ${JN_COMPRESSED_OUTPUTS})
