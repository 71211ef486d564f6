target_sources(pelvano_content PRIVATE
  install_settings.h install_settings.cpp
  ini_text.h ini_text.cpp
  password_roles.h password_roles.cpp
  program_folder.h program_folder.cpp
)
