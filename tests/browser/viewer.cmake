add_library(pelvano_viewer_fixture STATIC viewer_fixture.h viewer_fixture.cpp)
target_link_libraries(pelvano_viewer_fixture PUBLIC pelvano_browser)

pelvano_test(test_document_viewer
  SOURCES test_document_viewer.cpp
  LIBS pelvano_viewer_fixture)
pelvano_test(test_viewer_commands
  SOURCES test_viewer_commands.cpp
  LIBS pelvano_viewer_fixture)
pelvano_test(test_format_bar
  SOURCES test_format_bar.cpp
  LIBS pelvano_viewer_fixture pelvano_browser_window_fixture)
