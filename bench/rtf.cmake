add_executable(bench_rtf_reader
  bench_rtf_reader.cpp
  bench_rtf_corpus.h bench_rtf_corpus.cpp
)
target_link_libraries(bench_rtf_reader PRIVATE pelvano_rtf Qt6::Gui)
