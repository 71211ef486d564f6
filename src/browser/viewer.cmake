target_sources(pelvano_browser PRIVATE
  document_viewer.h document_viewer.cpp
)
