pelvano_test(rtf_reader_corpus SOURCES test_rtf_reader_corpus.cpp reader_text.h
  LIBS pelvano_rtf Qt6::Gui)
pelvano_test(rtf_reader_document SOURCES test_rtf_reader_document.cpp LIBS pelvano_rtf Qt6::Gui)
pelvano_test(rtf_reader_robustness SOURCES test_rtf_reader_robustness.cpp reader_text.h
  LIBS pelvano_rtf Qt6::Gui)
pelvano_test(rtf_hostile SOURCES test_rtf_hostile.cpp LIBS pelvano_rtf Qt6::Gui)
pelvano_test(rtf_kept_content SOURCES test_rtf_kept_content.cpp reader_text.h
  LIBS pelvano_rtf Qt6::Gui)
