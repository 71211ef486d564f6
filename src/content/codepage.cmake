# Single-byte code pages taken from the platform's converters (the one conversion module of
# the content store and of the RTF reader and writer) and the one case folding of search and find.
add_library(pelvano_codepage STATIC
  single_byte_code_page.h single_byte_code_page.cpp
  codepage.h codepage.cpp
  text_folding.h text_folding.cpp
)
target_include_directories(pelvano_codepage PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pelvano_codepage PUBLIC Qt6::Core)
