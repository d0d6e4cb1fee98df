# pomuru_fuzz_target(NAME SOURCE): one libFuzzer binary over the decoders, which
# are built once more with coverage instrumentation.
if(NOT TARGET pomuru_fuzz_data)
  file(GLOB POMURU_FUZZ_DATA_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/data/*.cpp)
  add_library(pomuru_fuzz_data STATIC ${POMURU_FUZZ_DATA_SOURCES})
  target_include_directories(pomuru_fuzz_data PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(pomuru_fuzz_data PUBLIC
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(pomuru_fuzz_data PUBLIC -fsanitize=fuzzer,address,undefined)
endif()

function(pomuru_fuzz_target name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE pomuru_fuzz_data)
endfunction()
