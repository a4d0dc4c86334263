# The libFuzzer targets of the save-file reader and the export's zip reader (clang only). fuzz/run configures, builds and runs it.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "JN_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

# The codec is compiled into the target itself so that libFuzzer's coverage instrumentation sees it.
set(JN_SAVE_CODEC_SOURCES src/persistence/NrbfWriter.cpp src/persistence/NrbfReader.cpp src/persistence/SaveSchema.cpp)
set(JN_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

add_executable(jinnian_fuzz_save fuzz/SaveFuzz.cpp ${JN_SAVE_CODEC_SOURCES})
target_include_directories(jinnian_fuzz_save PRIVATE src)
target_compile_options(jinnian_fuzz_save PRIVATE ${JN_FUZZ_FLAGS} -g)
target_link_options(jinnian_fuzz_save PRIVATE ${JN_FUZZ_FLAGS})

add_executable(jinnian_fuzz_export fuzz/ExportFuzz.cpp src/persistence/DaoChuBao.cpp)
target_include_directories(jinnian_fuzz_export PRIVATE src)
target_compile_options(jinnian_fuzz_export PRIVATE ${JN_FUZZ_FLAGS} -g)
target_link_options(jinnian_fuzz_export PRIVATE ${JN_FUZZ_FLAGS})

add_executable(jinnian_fuzz_seeds fuzz/MakeSeeds.cpp src/persistence/DaoChuBao.cpp ${JN_SAVE_CODEC_SOURCES})
target_include_directories(jinnian_fuzz_seeds PRIVATE src tests)
