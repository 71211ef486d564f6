target_sources(pelvano_collections PRIVATE
  working_files_window.h working_files_window.cpp
)
