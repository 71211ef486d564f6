# The installation settings, the password each archive is read with, the program folder.
add_library(pelvano_install_settings STATIC
  install_settings.h install_settings.cpp
  ini_text.h ini_text.cpp
  password_roles.h password_roles.cpp
  update_file_role.h update_file_role.cpp
  program_folder.h program_folder.cpp
  saved_file.h saved_file.cpp
  process_hardening.h process_hardening.cpp
)
target_include_directories(pelvano_install_settings PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pelvano_install_settings
  PUBLIC Qt6::Core pelvano_archive pelvano_catalogue PRIVATE pelvano_codepage)
