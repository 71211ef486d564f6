pelvano_test(search_highlight SOURCES test_highlight.cpp LIBS pelvano_search pelvano_rtf Qt6::Gui LABELS search)
