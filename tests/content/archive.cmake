add_library(pelvano_archive_test_support STATIC archive_test_support.h archive_test_support.cpp)
target_link_libraries(pelvano_archive_test_support
  PUBLIC pelvano_archive pelvano_synthetic_test_support Qt6::Core)
target_include_directories(pelvano_archive_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

pelvano_test(test_content_archive
  SOURCES test_content_archive.cpp
  LIBS pelvano_archive_test_support PkgConfig::LIBZIP
  LABELS content)

pelvano_test(test_archive_bad_input
  SOURCES test_archive_bad_input.cpp
  LIBS pelvano_archive_test_support pelvano_test_files PkgConfig::LIBZIP
  LABELS content)

pelvano_test(test_archive_interop
  SOURCES test_archive_interop.cpp
  LIBS pelvano_archive_test_support
  LABELS content)

pelvano_test(test_archive_names
  SOURCES test_archive_names.cpp
  LIBS pelvano_archive
  LABELS content)

pelvano_test(test_archive_reader
  SOURCES test_archive_reader.cpp
  LIBS pelvano_archive_test_support PkgConfig::LIBZIP
  LABELS content)

pelvano_test(test_archive_fuzz_cases
  SOURCES test_archive_fuzz_cases.cpp
  LIBS pelvano_archive_test_support
  LABELS content)

pelvano_test(test_archive_zip64
  SOURCES test_archive_zip64.cpp
  LIBS pelvano_archive_test_support PkgConfig::LIBZIP
  LABELS content slow)

pelvano_test(test_entry_bounds
  SOURCES test_entry_bounds.cpp
  LIBS pelvano_archive_test_support PkgConfig::LIBZIP
  LABELS content)

pelvano_test(test_special_files
  SOURCES test_special_files.cpp
  LIBS pelvano_archive_test_support pelvano_install_settings pelvano_test_files
  LABELS content)

pelvano_test(test_archive_lock
  SOURCES test_archive_lock.cpp
  LIBS pelvano_archive_test_support
  LABELS content)
add_dependencies(test_archive_lock pelvano-dan)

pelvano_test(test_archive_replacement
  SOURCES test_archive_replacement.cpp
  LIBS pelvano_archive_test_support
  LABELS content)
add_dependencies(test_archive_replacement pelvano-dan)

pelvano_test(test_direct_entry_reader
  SOURCES test_direct_entry_reader.cpp
  LIBS pelvano_archive_test_support PkgConfig::LIBZIP
  LABELS content)

pelvano_test(test_archive_splice
  SOURCES test_archive_splice.cpp
  LIBS pelvano_archive_test_support
  LABELS content)
