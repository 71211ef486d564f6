#pragma once

#include "content/catalogue/catalogue.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QWidget;

namespace pelvano::content {
class InstallSettings;
}

namespace pelvano::reading {
class WindowAccess;
}

namespace pelvano::maintenance {

// What a bulk replacement reads, shows and holds off in a reading window. The window owns
// every widget; the counter belongs to the section and outlives the window.
struct RunWindowParts {
    reading::WindowAccess* window = nullptr;
    QLineEdit* findField = nullptr;
    QLineEdit* replacementField = nullptr;
    QCheckBox* textOnlyBox = nullptr; // "Sadece Kelime"
    QLabel* counterLabel = nullptr;
    QCheckBox* activeBox = nullptr; // "Aktif"
    QComboBox* fontName = nullptr;
    QComboBox* fontSize = nullptr;
    // Shown while a run works, with "Durdur" beside it.
    QProgressBar* progress = nullptr;
    QAbstractButton* stopButton = nullptr;
    std::function<void(bool shown)> showProgress;
    // Disabled while a run works: every control that reads or writes an archive or changes
    // what the window shows.
    std::vector<QWidget*> locked;
    // Loads a category of the window's catalogue as its menu command does.
    std::function<void(const content::CategoryDescriptor& row)> loadCategory;
    qint32* counter = nullptr;
};

// Where the runs read and write archives.
struct RunSettings {
    QString programFolder;
    const content::InstallSettings* settings = nullptr;
};

} // namespace pelvano::maintenance
