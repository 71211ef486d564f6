target_sources(pelvano_browser PRIVATE
  navigator.h
  section_context.h
  panel_status_bar.h panel_status_bar.cpp
  section_profile.h section_profile.cpp profile_parts.h
  profile_tax.cpp profile_company_law.cpp profile_social_security.cpp profile_accountancy.cpp
  navigation_command.h navigation_command.cpp
  status_texts.h status_texts.cpp
  hint_settings.h hint_settings.cpp
  category_listing.h category_listing.cpp
  read_path.h read_path.cpp
  document_icon.h document_icon.cpp
  document_list_model.h document_list_model.cpp
  title_wrap.h title_wrap.cpp
  document_item_delegate.h document_item_delegate.cpp
  document_list.h document_list.cpp
  category_tree.h category_tree.cpp
  section_menus.h section_menus.cpp
  pane_layout.h
  pane_splitter.h pane_splitter.cpp
  search_bar.h search_bar.cpp
  top_bar.h top_bar.cpp
  maintenance_tool_bar.h maintenance_tool_bar.cpp
  working_files_store.h working_files_store.cpp
  reading_area.h reading_area.cpp
  section_window.h section_window.cpp section_window_reading.cpp
)
