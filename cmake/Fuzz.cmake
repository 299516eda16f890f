# One libFuzzer program for each file of tools/fuzz/targets.

# Only the readers guide the fuzzer. All else is built as for the tests, and so comes from ccache.
glob_sources(guiding_sources
    src/foundation/record src/foundation/time src/platform/core src/platform/gesture
    src/services/promo tools/fuzz)
list(APPEND guiding_sources src/platform/scene/Reader.cpp src/platform/render/TextureCodecs.cpp)
set_source_files_properties(${guiding_sources} PROPERTIES COMPILE_OPTIONS
    -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)

glob_sources(fuzz_targets tools/fuzz/targets)
foreach(source ${fuzz_targets})
    cmake_path(GET source STEM name)
    add_program(dewdrop_fuzz_${name} SOURCES ${source} tools/fuzz/Entry.cpp LINK dewdrop_scripted)
    target_link_options(dewdrop_fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach()
