target_sources(pelvano_browser PRIVATE
  document_viewer.h document_viewer.cpp
  find_dialog.h find_dialog.cpp
  link_detection.h link_detection.cpp
  viewer_commands.h viewer_commands.cpp
  viewer_status_text.h viewer_status_text.cpp
  format_bar.h format_bar.cpp
  format_button_icons.h format_button_icons.cpp
  format_button_table.h format_button_table.cpp
  text_formatting.h text_formatting.cpp
  viewer_status_panels.h viewer_status_panels.cpp
  top_bar_button.h top_bar_button.cpp
)
