# Checks the guide's text and writes it where a build needs it. The game shows the file's bytes as they
# stand: line breaks are "\r\n", there is no byte-order mark, no line break after the last line and no
# escape of any kind. An editor or a checkout that changes any of that stops the build here, rather
# than changing what the player reads. (Its UTF-8 is checked by the unit tests, against the game's own
# check.)
# Run as: cmake -DTEXT=guide.txt -DOUT=file -DFORM=source|copy [-DNAME=identifier] -P guide-text.cmake
#   source: OUT is a C++ fragment defining the text for the native build (a string_view of its bytes,
#           named NAME, 攻略内容 unless given);
#   copy:   OUT is the file itself, byte for byte, for the web site.
file(READ ${TEXT} hex HEX)
string(LENGTH "${hex}" digits)
if(digits EQUAL 0)
  message(FATAL_ERROR "${TEXT} is empty")
endif()
# One byte per "xx " group, so that the patterns below only ever match whole bytes.
string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
string(REGEX REPLACE "0d 0a " "" without_breaks "${bytes}")
if(bytes MATCHES "^ef bb bf ")
  message(FATAL_ERROR "${TEXT} opens with a byte-order mark: save it as UTF-8 without one")
elseif(without_breaks MATCHES "(^| )(0a|0d) ")
  message(FATAL_ERROR "${TEXT} has a line break other than \\r\\n: keep its line endings as CRLF")
elseif(bytes MATCHES "0d 0a $")
  message(FATAL_ERROR "${TEXT} ends with a line break the game would show: remove it")
elseif(bytes MATCHES "(^| )00 ")
  message(FATAL_ERROR "${TEXT} holds a NUL byte")
elseif(bytes MATCHES "(^| )5c ")
  message(FATAL_ERROR "${TEXT} holds a backslash: write the text as it reads, with no escapes")
endif()

if(FORM STREQUAL "copy")
  configure_file(${TEXT} ${OUT} COPYONLY)
elseif(FORM STREQUAL "source")
  if(NOT NAME)
    set(NAME 攻略内容)
  endif()
  math(EXPR size "${digits} / 2")
  math(EXPR last "${digits} - 1")
  # Every byte as a \x escape, 32 to a line: no character of the text can be read as C++.
  set(lines "")
  foreach(at RANGE 0 ${last} 64)
    string(SUBSTRING "${hex}" ${at} 64 part)
    string(REGEX REPLACE "(..)" "\\\\x\\1" part "${part}")
    string(APPEND lines "    \"${part}\"\n")
  endforeach()
  file(WRITE ${OUT}.tmp
    "// Written by the build from ${TEXT}: edit that file, not this one.\n"
    "constexpr std::string_view ${NAME}{\n${lines}    , ${size}};\n")
  file(RENAME ${OUT}.tmp ${OUT})
else()
  message(FATAL_ERROR "FORM must be source or copy")
endif()
