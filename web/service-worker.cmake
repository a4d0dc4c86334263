# Writes the site's service worker from its template: the files to keep when it is installed and a
# version that changes whenever any of them does.
# Run as: cmake -DSITE=dir -DTEMPLATE=sw.js.in -DFILES=a;b [-DOUT=file] -P this
# (OUT is where the worker is written, SITE/sw.js unless given).
if(NOT OUT)
  set(OUT ${SITE}/sw.js)
endif()
set(digests "")
set(list "")
foreach(f ${FILES})
  file(SHA256 ${SITE}/${f} d)
  string(APPEND digests "${f}:${d}\n")
  # The page itself is cached under the site's address ('./'), which every navigation opens.
  if(NOT f STREQUAL "index.html")
    string(APPEND list "  './${f}',\n")
  endif()
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 JN_CACHE_VERSION)
set(JN_CACHE_FILES "  './',\n${list}")
configure_file(${TEMPLATE} ${OUT} @ONLY)
