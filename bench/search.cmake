add_executable(bench_search bench_search.cpp bench_corpus.h)
target_link_libraries(bench_search PRIVATE pelvano_search pelvano_rtf_reader)
target_compile_definitions(bench_search PRIVATE PELVANO_DAN="$<TARGET_FILE:pelvano-dan>")
add_dependencies(bench_search pelvano-dan)
add_executable(bench_highlight bench_highlight.cpp)
target_link_libraries(bench_highlight PRIVATE pelvano_search pelvano_rtf_reader
                                              pelvano_synthetic_test_support Qt6::Gui)
