target_sources(pelvano_content PRIVATE
  codepage.h codepage.cpp
  archive_password.h
  content_archive.h content_archive.cpp
)
