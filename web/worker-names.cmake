# Writes compile-worker.js (TEMPLATE) to OUT with the names of the start's exports as the linked glue
# (GLUE) calls them: a release build shortens every export's name, and the worker runs the start on
# its own instance of the module (see compile-worker.js). The glue binds each on first use as
# `Module._jn_create = … (Module._jn_create = <asm>.<name>)`; a glue that no longer does fails the build
# rather than leaving the worker to find nothing.
file(READ ${GLUE} glue)
file(READ ${TEMPLATE} worker)
foreach(pair "constructors:___wasm_call_ctors:__wasm_call_ctors" "create:_jn_create:jn_create" "frame:_jn_frame:jn_frame")
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 key)
  list(GET pair 1 glued)
  list(GET pair 2 readable)
  if(glue MATCHES "\\.${glued}=[A-Za-z_$][A-Za-z0-9_$]*\\.asm\\.([A-Za-z_$][A-Za-z0-9_$]*)\\)")
    set(name ${CMAKE_MATCH_1})
  elseif(glue MATCHES "asm\\[\"${readable}\"\\]")
    set(name ${readable})
  else()
    message(FATAL_ERROR "${GLUE}: no export found for ${glued}; compile-worker.js would not run the start")
  endif()
  string(FIND "${worker}" "${key}: '${readable}'" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${TEMPLATE}: no default name for ${key} to write ${name} over")
  endif()
  string(REPLACE "${key}: '${readable}'" "${key}: '${name}'" worker "${worker}")
endforeach()
file(WRITE ${OUT} "${worker}")
