pelvano_test(collections_working_files_window
  SOURCES test_working_files_window.cpp
  LIBS pelvano_collections pelvano_browser_window_fixture
  LABELS collections gui)
