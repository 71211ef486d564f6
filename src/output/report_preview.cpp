/*
 * Shows prepared pages in a QPrintPreviewWidget that asks for them through paintPages, and offers
 * zoom, opening a saved PDF in their place, saving as PDF, printing and finding text. The preview,
 * the print and the saved file all replay the same recorded pages_, and opening a report swaps
 * them and has the preview redraw.
 */
#include "output/report_preview.h"

#include "content/text_folding.h"
#include "dialogs/user_dialogs.h"
#include "output/export_file.h"
#include "output/export_format.h"
#include "output/pdf_pages.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace pelvano::output {

namespace {

QString pdfFilter() {
    // The second of the export filters, used for both opening and saving.
    return exportFilters().at(1);
}

// Zoom choices: the two fits, then percentages.
constexpr int kFitWidth = 0;
constexpr int kFitPage = 1;
constexpr int kPercentages[] = {50, 75, 100, 150, 200};

} // namespace

ReportPreview::ReportPreview(PreparedPages pages, dialogs::UserDialogs& dialogs,
                             std::function<void()> help, QWidget* parent)
    : QDialog(parent), pages_(std::move(pages)), dialogs_(dialogs), help_(std::move(help)),
      printer_(QPrinter::HighResolution), preview_(nullptr), zoom_(new QComboBox(this)),
      findText_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageOrientation(QPageLayout::Portrait);
    // A full-page printer puts the painter's origin at the sheet's corner, where the recorded
    // pages start.
    printer_.setFullPage(true);
    preview_ = new QPrintPreviewWidget(&printer_, this);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPages);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The tool bar is added before the preview, so it sits above it, and it needs the layout made
    // just before.
    buildToolBar();
    column->addWidget(preview_, 1);
    resize(900, 1000);
}

void ReportPreview::buildToolBar() {
    auto* bar = new QToolBar(this);
    layout()->addWidget(bar);
    zoom_->setObjectName(QStringLiteral("zoom"));
    zoom_->addItems({QStringLiteral("Sayfa Genişliği"), QStringLiteral("Tam Sayfa")});
    for (const int percent : kPercentages)
        zoom_->addItem(QStringLiteral("%%1").arg(percent));
    connect(zoom_, &QComboBox::currentIndexChanged, this, &ReportPreview::zoomChosen);
    bar->addWidget(zoom_);

    // Each action gets an object name and runs slot when triggered; slot may be a member function
    // or a lambda.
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
    connect(findText_, &QLineEdit::returnPressed, this, &ReportPreview::findNext);
    bar->addWidget(findText_);
    add("find", QStringLiteral("Bul"), &ReportPreview::findNext);
    add("help", QStringLiteral("Yardım"), [this] {
        if (help_)
            help_();
    });
    add("close", QStringLiteral("Kapat"), &QDialog::close);
}

int ReportPreview::currentPage() const {
    return preview_->currentPage();
}

void ReportPreview::zoomChosen(int index) {
    if (index == kFitWidth)
        preview_->fitToWidth();
    else if (index == kFitPage)
        preview_->fitInView();
    else
        preview_->setZoomFactor(kPercentages[index - 2] / 100.0);
}

void ReportPreview::paintPages(QPrinter* printer) {
    QPainter painter(printer);
    for (int index = 0; index < pageCount(); ++index) {
        // newPage comes before every page but the first, since the printer already stands on a
        // fresh page when painting starts.
        if (index > 0)
            printer->newPage();
        playPage(painter, pages_.pages.at(index));
    }
}

void ReportPreview::openReport() {
    const QString path =
        dialogs_.chooseFileToOpen(this, QStringLiteral("Rapor Aç"), {}, pdfFilter());
    if (path.isEmpty())
        return;
    QString reason;
    std::optional<PreparedPages> opened = openPdfPages(path, &reason);
    if (!opened) {
        dialogs_.inform(this, reason);
        return;
    }
    // A report that fails to open leaves the shown pages as they were; one that opens replaces
    // them, and updatePreview has the preview ask for pages again.
    pages_ = std::move(*opened);
    preview_->updatePreview();
}

void ReportPreview::saveReport() {
    const auto target =
        dialogs_.chooseSaveTarget(this, QStringLiteral("Raporu Kaydet"), {}, {pdfFilter()});
    if (target.path.isEmpty())
        return;
    const QString path = exportPath(target.path, ExportFormat::Pdf);
    // The overwrite question is asked only for a file that exists, and any answer but yes stops.
    if (QFileInfo::exists(path) && dialogs_.askYesNo(this, QString::fromUtf8(kOverwriteQuestion)) !=
                                       dialogs::UserDialogs::Answer::Yes)
        return;
    QString reason;
    const auto play = [this](QPainter& painter, int index) {
        playPage(painter, pages_.pages.at(index));
    };
    if (!writePdfFile(path, pageCount(), play, &reason))
        dialogs_.inform(this, cannotCreateText(path, reason));
}

void ReportPreview::printReport() {
    auto* choice = new QPrintDialog(&printer_, this);
    choice->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog only sets up printer_; accepting it prints through the preview, which draws the
    // pages again with paintPages. The dialog deletes itself when closed.
    connect(choice, qOverload<>(&QDialog::accepted), preview_, &QPrintPreviewWidget::print);
    choice->open();
}

void ReportPreview::findNext() {
    const QString text = findText_->text();
    if (text.isEmpty())
        return;
    // Folded as the search folds, so that "vergi" finds "VERGİ".
    const QString folded = content::foldText(text);
    const int count = pageCount();
    for (int step = 1; step <= count; ++step) {
        // The search starts on the page after the current one and wraps: with 5 pages and page 5
        // shown, step 1 gives index 0, page 1, and step 5 checks page 5 last. With no pages the
        // loop does not run and the message follows.
        const int index = (currentPage() - 1 + step) % count;
        if (content::foldText(pages_.texts.value(index)).contains(folded)) {
            preview_->setCurrentPage(index + 1);
            return;
        }
    }
    dialogs_.inform(this, QStringLiteral("\"%1\" bulunamadı.").arg(text));
}

} // namespace pelvano::output
