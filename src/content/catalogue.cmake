# The sections, the category tables and trees, and the order of titles in a list.
add_library(pelvano_catalogue STATIC
  section.h section.cpp section_table.h
  catalogue.h catalogue.cpp
  catalogue_row.h catalogue_tables.h
  catalogue_tax.cpp catalogue_company.cpp catalogue_social.cpp catalogue_accountancy.cpp
  catalogue_tax_tree.cpp catalogue_trees.cpp
  catalogue_navigation.cpp catalogue_lists.cpp
  title_order.h title_order.cpp
)
target_include_directories(pelvano_catalogue PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pelvano_catalogue PUBLIC Qt6::Core PRIVATE pelvano_codepage)
