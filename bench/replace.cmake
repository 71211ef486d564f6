add_executable(bench_replace bench_replace.cpp bench_corpus.h)
target_link_libraries(bench_replace PRIVATE pelvano_maintenance_core pelvano_content
                                            pelvano_rtf_reader PkgConfig::LIBZIP Qt6::Gui)
target_compile_definitions(bench_replace PRIVATE PELVANO_DAN="$<TARGET_FILE:pelvano-dan>")
add_dependencies(bench_replace pelvano-dan)
