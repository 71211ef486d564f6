target_sources(pelvano_rtf PRIVATE
  rtf_document.h
  rtf_reader.cpp
)
