# Qt's headers are most of what every source file of the project compiles. They are
# compiled once, into one precompiled header that every C++ target of the build reuses;
# the headers a file includes itself still decide what it may use.
#
# The compiler refuses a precompiled header made with a macro its user lacks, so the
# header is made with Qt Core's macros only (every target has those) and reaches the Gui
# and Widgets headers by their folders, not by linking their modules.
add_library(pelvano_precompiled_qt STATIC "${PROJECT_SOURCE_DIR}/cmake/precompiled_qt.cpp")
target_link_libraries(pelvano_precompiled_qt PRIVATE Qt6::Core)
target_include_directories(pelvano_precompiled_qt SYSTEM PRIVATE
  $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
# The headers most files include, not whole modules: a larger header costs every file that
# loads it more than it saves the few that use the rest.
target_precompile_headers(pelvano_precompiled_qt PRIVATE
  <QObject> <QString> <QStringList> <QByteArray> <QList> <QHash> <QPointer> <QTimer>
  <QDir> <QFile> <QFileInfo> <QTemporaryDir> <QProcess> <QUrl>
  <QTextDocument> <QTextCursor> <QTextBlock> <QImage> <QPainter>
  <QWidget> <QApplication> <QMainWindow> <QAction> <QMenu> <QMenuBar> <QLabel> <QLineEdit>
  <QComboBox> <QPushButton> <QToolButton> <QCheckBox> <QBoxLayout> <QTreeWidget>)

# Every executable and library target defined under `directory`, its subfolders included.
function(pelvano_targets_under directory out)
  get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    pelvano_targets_under("${subdirectory}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(pelvano_reuse_precompiled_qt)
  pelvano_targets_under("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(target STREQUAL "pelvano_precompiled_qt" OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$")
      continue()
    endif()
    target_precompile_headers(${target} REUSE_FROM pelvano_precompiled_qt)
  endforeach()
endfunction()
