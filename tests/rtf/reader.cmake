pelvano_test(rtf_reader_corpus SOURCES test_rtf_reader_corpus.cpp reader_text.h
  LIBS pelvano_rtf Qt6::Gui)
