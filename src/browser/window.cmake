target_sources(pelvano_browser PRIVATE
  navigator.h
  section_context.h
  section_window.h section_window.cpp
)
