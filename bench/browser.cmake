add_executable(bench_section_window bench_section_window.cpp)
target_link_libraries(bench_section_window PRIVATE pelvano_browser pelvano_test_support
                                                   pelvano_synthetic_rtf)
