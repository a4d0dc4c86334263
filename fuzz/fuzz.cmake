# The readers' libFuzzer targets (clang only). fuzz/run configures, builds and runs every one.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "JN_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

set(JN_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
find_package(GTest REQUIRED)  # the test doubles a target's game is built on

# jn_fuzz(<name> <target source> [reader sources…]) adds the target jinnian_fuzz_<name>, which fuzz/run
# then runs, seeded from tests/persistence/golden/sidefiles/<name>-v*.bin. The reader's own sources are
# compiled into the target, so that libFuzzer's coverage instrumentation sees them; the rest of the
# game comes from the library.
set(JN_FUZZ_NAMES "" CACHE INTERNAL "")
function(jn_fuzz name)
  add_executable(jinnian_fuzz_${name} ${ARGN})
  target_include_directories(jinnian_fuzz_${name} PRIVATE src tests fuzz)
  target_compile_options(jinnian_fuzz_${name} PRIVATE ${JN_FUZZ_FLAGS} -g)
  target_link_options(jinnian_fuzz_${name} PRIVATE ${JN_FUZZ_FLAGS})
  target_link_libraries(jinnian_fuzz_${name} PRIVATE jinnian)
  set(JN_FUZZ_NAMES ${JN_FUZZ_NAMES} ${name} CACHE INTERNAL "")
endfunction()

set(JN_SAVE_CODEC_SOURCES src/persistence/NrbfWriter.cpp src/persistence/NrbfReader.cpp
  src/persistence/NrbfReader_Classes.cpp src/persistence/NrbfReader_Utf8.cpp src/persistence/SaveSchema.cpp)
set(JN_SIDE src/persistence/SideFile.cpp)
set(JN_RECORDS src/achievements/HuoDeJiLu.cpp)

# One line a target.
jn_fuzz(save fuzz/SaveFuzz.cpp ${JN_SAVE_CODEC_SOURCES})
jn_fuzz(chronicle fuzz/ChronicleFuzz.cpp ${JN_SIDE} src/chronicle/JiaShiData.cpp)
jn_fuzz(ledger fuzz/LedgerFuzz.cpp ${JN_SIDE} src/fastforward/ZhangBenData.cpp tests/support/TestServices.cpp)
jn_fuzz(fastforward fuzz/FastForwardFuzz.cpp ${JN_SIDE} src/fastforward/KuaiJinSheZhi.cpp)
jn_fuzz(treasure fuzz/TreasureFuzz.cpp ${JN_SIDE} ${JN_RECORDS} src/achievements/ZhenBaoData.cpp)
jn_fuzz(profile fuzz/ProfileFuzz.cpp ${JN_SIDE} ${JN_RECORDS} src/achievements/ChengJiuData.cpp)
jn_fuzz(replay fuzz/ReplayFuzz.cpp ${JN_SIDE} src/replay/HuiFangData.cpp tests/support/TestServices.cpp)
target_link_libraries(jinnian_fuzz_ledger PRIVATE GTest::gtest)
target_link_libraries(jinnian_fuzz_replay PRIVATE GTest::gtest)

# The set file names its side files; its reader and writer live with the backups.
jn_fuzz(set fuzz/SetFuzz.cpp ${JN_SIDE} src/persistence/SlotBackups.cpp src/persistence/ContentHash.cpp)
jn_fuzz(export fuzz/ExportFuzz.cpp src/persistence/DaoChuBao.cpp)
# Any operation with any arguments, as a shared replay file could hold them.
jn_fuzz(operations fuzz/OperationsFuzz.cpp)

add_executable(jinnian_fuzz_seeds fuzz/MakeSeeds.cpp src/persistence/DaoChuBao.cpp ${JN_SAVE_CODEC_SOURCES})
target_include_directories(jinnian_fuzz_seeds PRIVATE src tests)

# Every target, for fuzz/run: built together and listed once every line above (and any added later
# in this folder) has run.
cmake_language(DEFER CALL jn_fuzz_list)
function(jn_fuzz_list)
  set(all "")
  foreach(n IN LISTS JN_FUZZ_NAMES)
    list(APPEND all jinnian_fuzz_${n})
  endforeach()
  add_custom_target(jinnian_fuzz_all DEPENDS ${all} jinnian_fuzz_seeds)
  string(REPLACE ";" "\n" lines "${JN_FUZZ_NAMES}")
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz-targets.txt "${lines}\n")
endfunction()
