target_sources(pelvano_rtf PRIVATE
  rtf_writer.cpp
)
