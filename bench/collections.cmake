add_executable(bench_favourites bench_favourites.cpp bench_files.h)
target_link_libraries(bench_favourites PRIVATE pelvano_collection_stores
                                               pelvano_synthetic_test_support)
