# Writes CTest's list of the unit tests, one CTest test per suite, after every link of jinnian_tests.
# A process of the sanitized test binary takes a tenth of a second to start, longer than most tests
# take to run, so one process per suite keeps CTest's parallel run and its names while starting a
# hundred processes rather than one for each of several hundred tests. A failing suite's output (shown
# by the preset) names each failed test; `jinnian_tests --gtest_filter=Suite.Test` runs one alone.
#
#   cmake -DTESTS=<binary> -DWORKDIR=<dir> -DOUT=<file> -P tests/suites.cmake

execute_process(COMMAND ${TESTS} --gtest_list_tests
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TESTS} --gtest_list_tests failed (${result}):\n${listing}")
endif()

# The listing names a suite on a line of its own ("Suite." or "Suite/0.  # TypeParam = …") and
# indents its tests under it.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "# Written by tests/suites.cmake after jinnian_tests was linked.\n")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND script "add_test([==[${suite}]==] [==[${TESTS}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==])\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${TESTS} listed no test suites:\n${listing}")
endif()

# Written only when it changes, so a relink that adds no suite leaves CTest's file as it was.
file(WRITE ${OUT}.new "${script}")
configure_file(${OUT}.new ${OUT} COPYONLY)
file(REMOVE ${OUT}.new)
