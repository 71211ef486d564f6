pelvano_test(search_highlight SOURCES test_highlight.cpp LIBS pelvano_search Qt6::Gui LABELS search)
