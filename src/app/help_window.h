#pragma once

#include "app/help_contents.h"

#include <QWidget>

class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace pelvano::app {

class HelpIndexPanel;

// The help file in a browser, beside its contents (topics and subtopics) and its index.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kHelpFileName = "pelvano.html";

    explicit HelpWindow(QWidget* parent = nullptr);
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // Loads an HTML help file and rebuilds contents and index; false when it cannot be read.
    bool load(const QString& path);
    // Brings the contents page to the front.
    void showContents();

private:
    void goTo(int position);
    void fillContents(const HelpContents& contents);

    QTabWidget* tabs_;
    QTreeWidget* contents_;
    HelpIndexPanel* index_;
    QTextBrowser* browser_;
};

} // namespace pelvano::app
