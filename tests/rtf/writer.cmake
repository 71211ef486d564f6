add_library(pelvano_rtf_writer_fixtures STATIC writer_fixtures.cpp writer_fixtures.h)
target_include_directories(pelvano_rtf_writer_fixtures PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(pelvano_rtf_writer_fixtures PUBLIC Qt6::Gui)

pelvano_test(test_rtf_writer
  SOURCES test_rtf_writer.cpp
  LIBS pelvano_rtf pelvano_rtf_writer_fixtures)

