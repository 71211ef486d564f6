target_sources(pelvano_collections PRIVATE
  working_files_window.h working_files_window.cpp
  working_files_listing.h working_files_listing.cpp
  working_files_menus.h working_files_menus.cpp
  working_files_top_bar.h working_files_top_bar.cpp
)
