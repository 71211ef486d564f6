# QTextDocument to RTF in the rich-edit control's dialect. rtf_document.h and units.h are
# shared with the reader.
add_library(pelvano_rtf_writer STATIC
  rtf_document.h
  units.h
  color_table.cpp
  color_table.h
  column_edges.cpp
  column_edges.h
  flow_writer.cpp
  flow_writer.h
  font_table.cpp
  font_table.h
  hyperlink_field.cpp
  hyperlink_field.h
  hanging_label.h
  kept_group.h
  list_label_writer.cpp
  list_label_writer.h
  paragraph_writer.cpp
  paragraph_writer.h
  picture_writer.cpp
  picture_writer.h
  rtf_output.cpp
  rtf_output.h
  rtf_writer.cpp
  run_format.cpp
  run_format.h
  run_writer.cpp
  run_writer.h
  table_writer.cpp
  table_writer.h
  view_marks.cpp
  view_marks.h
  writer_context.cpp
  writer_context.h
)
target_include_directories(pelvano_rtf_writer PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pelvano_rtf_writer PUBLIC Qt6::Core Qt6::Gui PRIVATE pelvano_codepage)
