add_library(pelvano_rtf_writer_fixtures STATIC writer_fixtures.cpp writer_fixtures.h)
target_include_directories(pelvano_rtf_writer_fixtures PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(pelvano_rtf_writer_fixtures PUBLIC Qt6::Gui)

pelvano_test(test_rtf_writer
  SOURCES test_rtf_writer.cpp
  LIBS pelvano_rtf pelvano_rtf_writer_fixtures)

add_library(pelvano_rtf_flat_document STATIC
  flat_differences.cpp
  flat_document.cpp
  flat_document.h)
target_include_directories(pelvano_rtf_flat_document PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(pelvano_rtf_flat_document PUBLIC Qt6::Gui PRIVATE pelvano_rtf)

pelvano_test(test_rtf_roundtrip
  SOURCES test_rtf_roundtrip.cpp
  LIBS pelvano_rtf pelvano_rtf_writer_fixtures pelvano_rtf_flat_document)

pelvano_test(test_rtf_libreoffice
  SOURCES test_rtf_libreoffice.cpp fodt_reader.cpp fodt_reader.h fodt_styles.cpp fodt_styles.h
          libreoffice.cpp libreoffice.h
  LIBS pelvano_rtf pelvano_rtf_writer_fixtures pelvano_rtf_flat_document
  LABELS libreoffice)
