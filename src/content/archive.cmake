# Content archives: reading, the shared directory cache, writing through libzip.
add_library(pelvano_archive STATIC
  error_reason.h
  log.h
  archive_password.h
  zip_layout.h
  central_directory.h central_directory.cpp
  entry_name.h entry_name.cpp
  entry_compression.h entry_compression.cpp
  atomic_file_write.h atomic_file_write.cpp
  archive_lock.h archive_lock.cpp
  write_buffer.h write_buffer.cpp
  archive_file_source.h archive_file_source.cpp
  name_flag_fix.h name_flag_fix.cpp
  written_archive_check.h written_archive_check.cpp
  file_identity.h file_identity.cpp
  regular_file.h regular_file.cpp
  archive_directory.h archive_directory.cpp
  directory_cache.h directory_cache.cpp
  archive_snapshot.h archive_snapshot.cpp
  entry_reader.h entry_reader.cpp
  entry_writer.h entry_writer.cpp
  archive_reader.h archive_reader.cpp
  content_archive.h content_archive.cpp
  archive_rewrite.h archive_rewrite.cpp
  local_time_zone.h local_time_zone.cpp
)
target_include_directories(pelvano_archive PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pelvano_archive PUBLIC Qt6::Core pelvano_codepage PRIVATE PkgConfig::LIBZIP)
