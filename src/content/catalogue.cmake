target_sources(pelvano_content PRIVATE
  section.h section.cpp
  catalogue.h catalogue.cpp
  title_order.h title_order.cpp
)
