target_sources(pelvano_app PRIVATE
  placeholder.cpp
)
