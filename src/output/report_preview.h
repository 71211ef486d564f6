#pragma once

#include "output/prepared_pages.h"

#include <QDialog>
#include <QPrinter>

#include <functional>

class QComboBox;
class QLineEdit;
class QPrintPreviewWidget;

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::output {

// The preview of a report's prepared pages, modal to the window it belongs to: zoom, open a
// saved report, save the pages as PDF, print, find the next page holding a text, help and
// close. Deletes itself when closed.
class ReportPreview final : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Nivora Rapor Önizleme - Pelvano";

    ReportPreview(PreparedPages pages, dialogs::UserDialogs& dialogs, std::function<void()> help,
                  QWidget* parent);
    ReportPreview(const ReportPreview&) = delete;
    ReportPreview& operator=(const ReportPreview&) = delete;

    int pageCount() const { return int(pages_.pages.size()); }
    // The page shown, from 1.
    int currentPage() const;

    void openReport();
    void saveReport();
    void printReport();
    // Shows the next page after the current one, round to the start, whose text holds the
    // find box's text, compared as the search compares; a message when none does.
    void findNext();

private:
    void buildToolBar();
    void zoomChosen(int index);
    void paintPages(QPrinter* printer);

    PreparedPages pages_;
    dialogs::UserDialogs& dialogs_;
    std::function<void()> help_;
    QPrinter printer_;
    QPrintPreviewWidget* preview_;
    QComboBox* zoom_;
    QLineEdit* findText_;
};

} // namespace pelvano::output
