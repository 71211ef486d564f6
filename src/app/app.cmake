target_sources(pelvano_app PRIVATE
  about_box.h about_box.cpp
  help_contents.h help_contents.cpp
  help_index_panel.h help_index_panel.cpp
  help_window.h help_window.cpp
  launcher.h launcher.cpp
  launcher_commands.h launcher_commands.cpp
  logo.h logo.cpp
  navigation_page.h navigation_page.cpp
  program.h program.cpp
  qt_section_window_factory.h qt_section_window_factory.cpp
  section_window_factory.h
  shell.h shell.cpp
  single_instance.h single_instance.cpp
  startup_messages.h startup_messages.cpp
  window_replace_runs.h window_replace_runs.cpp
)
