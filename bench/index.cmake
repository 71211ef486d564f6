add_executable(bench_index bench_index.cpp bench_corpus.h)
target_link_libraries(bench_index PRIVATE pelvano_search_index pelvano_archive)
target_compile_definitions(bench_index PRIVATE PELVANO_DAN="$<TARGET_FILE:pelvano-dan>")
add_dependencies(bench_index pelvano-dan)
