pelvano_test(content_catalogue
  SOURCES
    test_catalogue.cpp
    test_catalogue_parse.h test_catalogue_parse.cpp
    test_catalogue_reference.h test_catalogue_reference.cpp
  LIBS pelvano_catalogue
  LABELS content)
pelvano_test(content_catalogue_title_order
  SOURCES test_catalogue_title_order.cpp
  LIBS pelvano_catalogue
  LABELS content)
pelvano_test(content_category_listing
  SOURCES test_category_listing.cpp
  LIBS pelvano_catalogue
  LABELS content)
