# The search history of a window: the list and its file.
add_library(pelvano_search_history STATIC
  search_history.h search_history.cpp
  history_file.h history_file.cpp
)
target_include_directories(pelvano_search_history PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pelvano_search_history PUBLIC Qt6::Core PRIVATE pelvano_codepage)
