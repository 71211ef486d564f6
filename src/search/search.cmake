# Terms, folding and the archive scan; no widgets, so the command-line tool links it too.
add_library(pelvano_search STATIC
  log.h
  search_terms.h search_terms.cpp
  highlight.h highlight.cpp
  scan_types.h
  scan_ledger.h scan_ledger.cpp
  scan_runner.h scan_runner.cpp
  archive_scan.h archive_scan.cpp
)
target_include_directories(pelvano_search PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pelvano_search PUBLIC pelvano_archive Qt6::Core PRIVATE pelvano_rtf_reader pelvano_rtf_writer)
