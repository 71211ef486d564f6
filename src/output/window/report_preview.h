#pragma once

#include "prepared_pages.h"

#include <QDialog>
#include <QPrinter>

#include <functional>

class QComboBox;
class QLineEdit;
class QGraphicsItem;
class QGraphicsView;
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
    // Marks and shows the next place holding the find box's text, compared as the search
    // compares: after the place marked last, else from the top of the page shown; round to
    // the start. A message when no page holds it.
    void findNext();
    // The place marked by the last find; none before a find or after a new report.
    const PageHit& markedHit() const { return hit_; }
    // Where a place of a page (in points from its top left) is drawn on the preview's view.
    QRect viewRectOf(int page, const QRectF& box) const;
    // The view showing the pages.
    QWidget* pageView() const;

private:
    void buildToolBar();
    void fitToScreen(QWidget* parent);
    void zoomChosen(int index);
    void paintPages(QPrinter* printer);
    // Scrolls the view to the place marked on the page shown, or else to the page's top.
    void keepPlaceInView(int page);

    PageHit hit_;
    QString hitText_;
    bool printing_ = false;

    PreparedPages pages_;
    dialogs::UserDialogs& dialogs_;
    std::function<void()> help_;
    QPrinter printer_;
    QPrintPreviewWidget* preview_;
    QGraphicsView* view_;
    QComboBox* zoom_;
    QLineEdit* findText_;
};

} // namespace pelvano::output
