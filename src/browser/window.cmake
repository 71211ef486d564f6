target_sources(pelvano_browser PRIVATE
  navigator.h
  section_context.h
  panel_status_bar.h panel_status_bar.cpp
  section_window.h section_window.cpp
)
