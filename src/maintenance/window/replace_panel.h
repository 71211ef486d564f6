#pragma once

#include "content/catalogue/section.h"
#include "maintenance/core/replace_engine.h"

#include <QtGlobal>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QWidget;

namespace pelvano::reading {
class WindowParts;
}

namespace pelvano::maintenance {

// The replacement's parts of a reading window and the values they hold: the find and
// replacement fields, "Sadece Kelime" and the counter in a group of the editors' tool bar
// with the window's replacement commands, and a run's progress with "Durdur", first on the
// bar and shown only while a run works. The window owns the widgets.
class ReplacePanel {
public:
    ReplacePanel(content::Section section, reading::WindowParts& parts, std::function<void()> stop);
    ReplacePanel(const ReplacePanel&) = delete;
    ReplacePanel& operator=(const ReplacePanel&) = delete;

    ReplacePair pair() const;
    // "Sadece Kelime": the text alone changes, its format stays.
    bool textOnly() const;
    void setTextOnly(bool textOnly);
    void showCount(qint32 count);

    // Counting has no known end: the bar shows that it works until the writing starts.
    void showCounting();
    void showWriting(int documents);
    void showWritten(int documents);
    void hideProgress();

private:
    QLineEdit* findField_;
    QLineEdit* replacementField_;
    QCheckBox* textOnlyBox_;
    QLabel* counterLabel_;
    QWidget* progressPanel_;
    QProgressBar* progress_;
};

} // namespace pelvano::maintenance
