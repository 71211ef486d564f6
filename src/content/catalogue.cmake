target_sources(pelvano_content PRIVATE
  section.h section.cpp section_table.h
  catalogue.h catalogue.cpp
  catalogue_row.h catalogue_tables.h
  catalogue_tax.cpp catalogue_company.cpp catalogue_social.cpp catalogue_accountancy.cpp
  catalogue_tax_tree.cpp catalogue_trees.cpp
  catalogue_navigation.cpp catalogue_lists.cpp
  title_order.h title_order.cpp
)
