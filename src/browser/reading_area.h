#pragma once

#include "browser/section_profile.h"

#include <QWidget>

class QFrame;
class QLabel;

namespace pelvano::reading {
class CommandBinder;
class DocumentViewer;
} // namespace pelvano::reading

namespace pelvano::collections {
class WorkingFilesStore;
}

namespace pelvano::browser {

// The right-hand area: the header bar with the list header (and, where the window has it,
// the working-files store), and the viewer under it.
class ReadingArea final : public QWidget {
    Q_OBJECT
public:
    ReadingArea(const SectionProfile& profile, const reading::CommandBinder& commands,
                reading::DocumentViewer* viewer, QWidget* parent = nullptr);
    ReadingArea(const ReadingArea&) = delete;
    ReadingArea& operator=(const ReadingArea&) = delete;

    QLabel* listHeader() const { return listHeader_; }
    // The bar holding the list header.
    QFrame* headerBar() const { return headerBar_; }
    // Puts a panel between the header bar and the viewer (the search's progress).
    void addPanelAboveViewer(QWidget* panel);
    // Null where the window has none.
    collections::WorkingFilesStore* workingFilesStore() const { return store_; }

private:
    QFrame* headerBar_;
    QLabel* listHeader_;
    collections::WorkingFilesStore* store_ = nullptr;
};

} // namespace pelvano::browser
