/*
 * Shows prepared pages in a QPrintPreviewWidget on an A4 full-page printer. Whenever the widget
 * asks, paintPages replays each page picture and, when not printing, fills the find mark beneath
 * it. Opening a PDF replaces the pages and drops the mark. Saving writes the pictures to PDF, and
 * printing goes through the same paint path with printing_ suppressing the mark. Find keeps the
 * hit and its text so the next find continues after it, and zoom and find both scroll via the
 * scene items the widget makes per page.
 */
#include "report_preview.h"

#include "dialogs/user_dialogs.h"
#include "output/core/export_file.h"
#include "output/core/export_format.h"
#include "pdf_pages.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace pelvano::output {

namespace {

QString pdfFilter() {
    // Relies on the order of exportFilters(): both opening and saving take its second entry as the
    // PDF filter.
    return exportFilters().at(1);
}

// Zoom choices: the two fits, then percentages.
constexpr int kFitWidth = 0;
// Combo indices 0 and 1 are the fits, and percentages start at index 2. Index 4 thus maps to
// kPercentages[2], which is 100%.
constexpr int kFitPage = 1;
constexpr int kPercentages[] = {50, 75, 100, 150, 200};

// The size the preview asks for, and the room it leaves for the window manager's frame and
// title bar within the screen's free area.
constexpr QSize kWantedSize(900, 1000);
constexpr QSize kFrameRoom(16, 48);

// What is found is marked as a highlighter would, under the text.
const QColor kMarkColour(255, 226, 64);

// The preview widget draws each page as an item of its view, in page order from the top,
// in the printer's device pixels.
QList<QGraphicsItem*> pageItems(const QGraphicsView& view) {
    // Sorting by y, then x, gives page order even when pages sit side by side; item i is page i +
    // 1.
    QList<QGraphicsItem*> items = view.scene()->items();
    std::ranges::sort(items, [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return items;
}

} // namespace

ReportPreview::ReportPreview(PreparedPages pages, dialogs::UserDialogs& dialogs,
                             std::function<void()> help, QWidget* parent)
    : QDialog(parent), pages_(std::move(pages)), dialogs_(dialogs), help_(std::move(help)),
      printer_(QPrinter::HighResolution), preview_(nullptr), zoom_(new QComboBox(this)),
      findText_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setWindowModality(Qt::WindowModal);
    // The preview is created with new by its opener and freed here when closed.
    setAttribute(Qt::WA_DeleteOnClose);
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageOrientation(QPageLayout::Portrait);
    // A full-page printer puts the painter's origin at the sheet's corner, as playPage expects.
    printer_.setFullPage(true);
    // Made after the printer is set to A4 portrait, so the widget lays out those sheets from the
    // start.
    preview_ = new QPrintPreviewWidget(&printer_, this);
    // The widget's inner view is needed to map page places to the screen and to scroll to them.
    view_ = preview_->findChild<QGraphicsView*>();
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPages);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The toolbar is added to the layout before the preview, so it sits above the pages.
    buildToolBar();
    column->addWidget(preview_, 1);
    fitToScreen(parent);
}

// A sheet's proportions where the screen has room for them, else the screen's free height.
void ReportPreview::fitToScreen(QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect free = screen->availableGeometry();
    // A free area of 1920 × 1040 gives min(900, 1904) × min(1000, 992), which is 900 × 992.
    resize(std::min(kWantedSize.width(), free.width() - kFrameRoom.width()),
           std::min(kWantedSize.height(), free.height() - kFrameRoom.height()));
}

void ReportPreview::buildToolBar() {
    auto* bar = new QToolBar(this);
    layout()->addWidget(bar);
    zoom_->setObjectName(QStringLiteral("zoom"));
    zoom_->addItems({QStringLiteral("Sayfa Genişliği"), QStringLiteral("Tam Sayfa")});
    for (const int percent : kPercentages)
        zoom_->addItem(QStringLiteral("%%1").arg(percent));
    // The preview opens showing the whole page.
    zoom_->setCurrentIndex(kFitPage);
    // Connected after the initial index is set, so that choice does not call zoomChosen while the
    // dialog is still being built.
    connect(zoom_, &QComboBox::currentIndexChanged, this, &ReportPreview::zoomChosen);
    bar->addWidget(zoom_);

    // Creates a named action on the bar and connects it. The helper accepts member functions and
    // lambdas alike.
    const auto add = [this, bar](const char* name, const QString& text, auto slot) {
        QAction* action = bar->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add("open", QStringLiteral("Aç"), &ReportPreview::openReport);
    add("save", QStringLiteral("Kaydet"), &ReportPreview::saveReport);
    add("print", QStringLiteral("Yazdır"), &ReportPreview::printReport);
    findText_->setObjectName(QStringLiteral("findText"));
    findText_->setPlaceholderText(QStringLiteral("Aranacak metin"));
    findText_->setMaximumWidth(200);
    // Return in the find box does the same as the Find button.
    connect(findText_, &QLineEdit::returnPressed, this, &ReportPreview::findNext);
    bar->addWidget(findText_);
    add("find", QStringLiteral("Bul"), &ReportPreview::findNext);
    add("help", QStringLiteral("Yardım"), [this] {
        if (help_)
            help_();
    });
    // Closing triggers the delete-on-close set in the constructor.
    add("close", QStringLiteral("Kapat"), &QDialog::close);
}

int ReportPreview::currentPage() const {
    return preview_->currentPage();
}

QWidget* ReportPreview::pageView() const {
    return view_->viewport();
}

QRect ReportPreview::viewRectOf(int page, const QRectF& box) const {
    const QList<QGraphicsItem*> items = pageItems(*view_);
    // Pages count from 1; any page outside the scene's items yields an empty rectangle.
    if (page < 1 || page > items.size())
        return {};
    // Converts points to printer device pixels; a 600 dpi printer gives about 8.33 pixels per
    // point.
    const double scale = printer_.resolution() / 72.0;
    const QRectF onPage(box.topLeft() * scale, box.size() * scale);
    // Goes from page-item coordinates to the scene, then to viewport pixels; the bounding
    // rectangle covers any view transform.
    return view_->mapFromScene(items.at(page - 1)->mapRectToScene(onPage)).boundingRect();
}

// The page shown stays in view at the new scale.
void ReportPreview::zoomChosen(int index) {
    // The page is read before rescaling, because the new zoom may make a different page current.
    const int page = currentPage();
    // Indices from 2 onward fall through to the percentage table.
    if (index == kFitWidth)
        preview_->fitToWidth();
    else if (index == kFitPage)
        preview_->fitInView();
    else
        preview_->setZoomFactor(kPercentages[index - 2] / 100.0);
    keepPlaceInView(page);
}

void ReportPreview::keepPlaceInView(int page) {
    const QList<QGraphicsItem*> items = pageItems(*view_);
    if (page < 1 || page > items.size())
        return;
    const double scale = printer_.resolution() / 72.0;
    // hit_.page counts from 0, while page counts from 1.
    const bool marked = hit_.page == page - 1 && !hit_.box.isEmpty();
    const QRectF place =
        marked ? QRectF(hit_.box.topLeft() * scale, hit_.box.size() * scale) : QRectF(0, 0, 1, 1);
    // The 40-pixel margins keep a little context around the place scrolled to.
    view_->ensureVisible(items.at(page - 1)->mapRectToScene(place), 40, 40);
}

void ReportPreview::paintPages(QPrinter* printer) {
    QPainter painter(printer);
    const double scale = printer->resolution() / 72.0;
    // A new sheet starts only between pages; starting one before the first would leave a blank
    // first sheet.
    for (int index = 0; index < pageCount(); ++index) {
        if (index > 0)
            printer->newPage();
        // The mark is the preview's, never the printout's.
        if (!printing_ && hit_.page == index && !hit_.box.isEmpty())
            painter.fillRect(QRectF(hit_.box.topLeft() * scale, hit_.box.size() * scale),
                             kMarkColour);
        // The picture is played after the mark is filled, so the highlight lies under the text.
        playPage(painter, pages_.pages.at(index));
    }
}

void ReportPreview::openReport() {
    const QString path =
        dialogs_.chooseFileToOpen(this, QStringLiteral("Rapor Aç"), {}, pdfFilter());
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    QString reason;
    std::optional<PreparedPages> opened = openPdfPages(path, &reason);
    // On failure, the current pages and mark stay as they were.
    if (!opened) {
        dialogs_.inform(this, reason);
        return;
    }
    pages_ = std::move(*opened);
    // The mark and its text refer to the old pages; clearing them makes the next find start fresh.
    hit_ = {};
    hitText_.clear();
    // This makes the widget ask paintPages to draw the new pages.
    preview_->updatePreview();
}

void ReportPreview::saveReport() {
    const auto target =
        dialogs_.chooseSaveTarget(this, QStringLiteral("Raporu Kaydet"), {}, {pdfFilter()});
    if (target.path.isEmpty())
        return;
    // The overwrite question concerns the path exportPath produces for PDF, which is the file
    // actually written.
    const QString path = exportPath(target.path, ExportFormat::Pdf);
    if (QFileInfo::exists(path) && dialogs_.askYesNo(this, QString::fromUtf8(kOverwriteQuestion)) !=
                                       dialogs::UserDialogs::Answer::Yes)
        return;
    QString reason;
    // Replays the pictures already made, so saving needs no new layout. The mark is never painted
    // here.
    const auto play = [this](QPainter& painter, int index) {
        playPage(painter, pages_.pages.at(index));
    };
    if (!writePdfFile(path, pageCount(), play, &reason))
        dialogs_.inform(this, cannotCreateText(path, reason));
}

void ReportPreview::printReport() {
    // The dialog edits printer_ itself, so its choices apply to the same printer the preview
    // paints on. open() does not block.
    auto* choice = new QPrintDialog(&printer_, this);
    choice->setAttribute(Qt::WA_DeleteOnClose);
    connect(choice, qOverload<>(&QDialog::accepted), this, [this] {
        // print() paints through paintPages within this call, so the flag hides the mark for
        // exactly the printed pass.
        printing_ = true;
        preview_->print();
        printing_ = false;
    });
    choice->open();
}

void ReportPreview::findNext() {
    const QString text = findText_->text();
    if (text.isEmpty())
        return;
    // The same text continues after the last hit; a new text searches from the top of the page
    // shown.
    const PageHit after = text == hitText_ ? hit_ : PageHit{};
    // currentPage() counts from 1, while the search expects a page counted from 0.
    const PageHit next = findNextHit(pages_.findable(), text, after, currentPage() - 1);
    if (!next.found()) {
        dialogs_.inform(this, QStringLiteral("\"%1\" bulunamadı.").arg(text));
        return;
    }
    hit_ = next;
    hitText_ = text;
    preview_->updatePreview();
    preview_->setCurrentPage(next.page + 1);
    // next.page counts from 0, while the preview's pages count from 1.
    keepPlaceInView(next.page + 1);
}

} // namespace pelvano::output
