add_library(pelvano_browser_window_fixture STATIC
  window_fixture.h window_fixture.cpp
  window_probe.h window_probe.cpp)
target_link_libraries(pelvano_browser_window_fixture PUBLIC pelvano_browser Qt6::Test)
target_include_directories(pelvano_browser_window_fixture PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

foreach(part catalogue navigation behaviour parts)
  pelvano_test(browser_section_window_${part}
    SOURCES test_section_window_${part}.cpp
    LIBS pelvano_browser_window_fixture
    LABELS browser gui)
endforeach()
