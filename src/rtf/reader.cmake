# RTF to QTextDocument and to plain text.
add_library(pelvano_rtf_reader STATIC
  block_layout.cpp
  block_layout.h
  code_page.cpp
  code_page.h
  content_sink.h
  control_words.cpp
  control_words.h
  destination.h
  document_sink.cpp
  document_sink.h
  document_tables.cpp
  document_tables.h
  field_instruction.cpp
  field_instruction.h
  hex_digit.h
  log.h
  formats.cpp
  formats.h
  interpreter.cpp
  interpreter.h
  interpreter_structure.cpp
  interpreter_tables.cpp
  interpreter_text.cpp
  interpreter_words.cpp
  hanging_label.h
  kept_group.h
  measure_sink.cpp
  measure_sink.h
  picture.cpp
  picture.h
  reader_state.h
  rtf_document.h
  rtf_reader.cpp
  text_sink.cpp
  text_sink.h
  tokenizer.cpp
  tokenizer.h
  units.h
)
target_include_directories(pelvano_rtf_reader PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pelvano_rtf_reader PUBLIC Qt6::Core Qt6::Gui PRIVATE pelvano_codepage)
