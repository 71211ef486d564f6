add_executable(bench_update bench_update.cpp)
target_link_libraries(bench_update PRIVATE pelvano_update_core)
target_compile_definitions(bench_update PRIVATE
  PELVANO_DAN="$<TARGET_FILE:pelvano-dan>"
  PELVANO_UPDATE_SERVER="${PROJECT_SOURCE_DIR}/tests/update/update_server.py")
add_dependencies(bench_update pelvano-dan)
