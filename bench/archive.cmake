add_executable(bench_archive
  bench_archive.cpp
  bench_archive_corpus.h bench_archive_corpus.cpp
)
target_link_libraries(bench_archive PRIVATE pelvano_content pelvano_archive_test_support)
