add_executable(bench_section_window
  bench_section_window.cpp
  bench_rtf_corpus.h bench_rtf_corpus.cpp
)
target_link_libraries(bench_section_window PRIVATE pelvano_browser pelvano_test_support)
