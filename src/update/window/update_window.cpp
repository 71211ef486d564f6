/*
 * Builds the frameless update window and drives it from an UpdateJob's signals. The start button
 * starts the job, or shows the request error when there is no job. The started, bytesReceived and
 * fileFinished signals move the gauge and the current-file label. The finished signal shows the
 * summary dialog and puts the full report in place of the instruction. While a run goes on,
 * setRunning disables start and close and shows Durdur. The width of the two status-bar panels
 * sets the window's width.
 */
#include "update_window.h"

#include "content/install/program_version.h"
#include "dialogs/user_dialogs.h"
#include "reading/window/panel_status_bar.h"
#include "update/core/report_text.h"
#include "update/core/update_job.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace pelvano::update {

namespace {

constexpr char kTitle[] = "PELVANO GÜNCELLEME İŞLEMLERİ";
constexpr char kInstruction[] =
    "Güncellemeyi Başlatmak için 'GÜNCELLEMEYİ BAŞLAT' tuşuna basınız.  Güncellenmiş dosyalar "
    "internete bağlanılarak otomatik olarak Ana dosyalarınıza aktarılacaktır.  Yükleme bittikten "
    "sonra 'KAPAT' tuşuyla güncelleme işleminden çıkınız.";
const QColor kBackground(46, 83, 114);
const QColor kText(210, 255, 249);
// Room a status panel takes around its text: frame, margins and the bar's spacing.
constexpr int kPanelPadding = 24;
constexpr int kSideMargin = 8;

// Creates a push button that the parent owns, with the given object name and its font made bold.
QPushButton* boldButton(const char* objectName, const char* text, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QLatin1String(objectName));
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

// Each panel as wide as its text; the window grows past its width when the two texts need more,
// up to the screen's width, so the version text at the end is never cut.
std::pair<int, int> statusPanelWidths(const QFontMetrics& metrics, const QString& first,
                                      const QString& second) {
    const int firstWidth = metrics.horizontalAdvance(first) + kPanelPadding;
    const int secondWidth = metrics.horizontalAdvance(second) + kPanelPadding;
    // When its text is shorter, the second panel takes the rest of the default width. For example,
    // with 200 px and 150 px texts, firstWidth is 224 and secondWidth grows from 174 to max(174,
    // 536 - 16 - 224) = 296, so the panels and margins fill exactly 536.
    return {firstWidth,
            std::max(secondWidth, UpdateWindow::kClientWidth - 2 * kSideMargin - firstWidth)};
}

int availableScreenWidth(const QWidget& window) {
    // Falls back to the primary screen before the window is placed on a screen, and to
    // kClientWidth when there is no screen at all.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : UpdateWindow::kClientWidth;
}

QString byteProgress(const QString& file, qint64 received, qint64 total) {
    // Rounds up to whole kilobytes: 1 byte shows as 1 KB, 1024 bytes as 1 KB and 1025 bytes as 2
    // KB.
    const auto kilobytes = [](qint64 bytes) { return QString::number((bytes + 1023) / 1024); };
    // A total of zero or less means the size is unknown, so only the received amount is shown.
    return total > 0
               ? QStringLiteral("%1: %2 / %3 KB").arg(file, kilobytes(received), kilobytes(total))
               : QStringLiteral("%1: %2 KB").arg(file, kilobytes(received));
}

} // namespace

UpdateWindow::UpdateWindow(std::optional<UpdateRequest> request, QString requestError,
                           const content::InstallSettings& settings, dialogs::UserDialogs& dialogs,
                           QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), dialogs_(dialogs),
      requestError_(std::move(requestError)) {
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QString::fromUtf8(kTitle));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    colours.setColor(QPalette::WindowText, kText);
    setPalette(colours);
    setAutoFillBackground(true);

    auto* title = new QLabel(QString::fromUtf8(kTitle), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    instruction_ = new QLabel(QString::fromUtf8(kInstruction), this);
    instruction_->setObjectName(QStringLiteral("Label2"));
    instruction_->setAlignment(Qt::AlignCenter);
    instruction_->setWordWrap(true);
    report_ = new QPlainTextEdit(this);
    report_->setObjectName(QStringLiteral("ReportText"));
    report_->setReadOnly(true);
    report_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The report view and the instruction share the layout with the same stretch, and only one of
    // them is visible at a time. The report takes over once a run has finished.
    report_->hide();
    currentFileLabel_ = new QLabel(this);
    currentFileLabel_->setObjectName(QStringLiteral("CurrentFile"));
    gauge_ = new QProgressBar(this);
    gauge_->setObjectName(QStringLiteral("Gauge1"));
    gauge_->setOrientation(Qt::Horizontal);
    gauge_->setFormat(QStringLiteral("%p%"));
    gauge_->setValue(0);
    start_ = boldButton("Button1", "GÜNCELLEMEYİ BAŞLAT", this);
    stop_ = boldButton("StopButton", "Durdur", this);
    stop_->hide();
    close_ = boldButton("Button3", "KAPAT", this);
    const QString firstPanel = settings.bannerText();
    // The version text goes at the end of the second panel, which is the text whose width
    // statusPanelWidths keeps whole.
    const QString secondPanel =
        settings.bannerTextWithPhone() + u' ' + QString::fromUtf8(content::kVersionText);
    const auto [firstWidth, secondWidth] =
        statusPanelWidths(fontMetrics(), firstPanel, secondPanel);
    status_ = new reading::PanelStatusBar({firstWidth, secondWidth}, this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    status_->setSizeGripEnabled(false);
    status_->setPanelText(0, firstPanel);
    status_->setPanelText(1, secondPanel);
    // The upper bound is never below kClientWidth, which keeps the clamp's range valid. For
    // example, a 664 px need gives 664 on a 1920 px screen, 600 on a 600 px screen, and 536 on a
    // 500 px screen.
    setFixedSize(std::clamp(firstWidth + secondWidth + 2 * kSideMargin, int(kClientWidth),
                            std::max(int(kClientWidth), availableScreenWidth(*this))),
                 kClientHeight);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addStretch();
    buttons->addWidget(stop_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kSideMargin, 6, kSideMargin, 0);
    layout->addWidget(title);
    layout->addWidget(instruction_, 1);
    layout->addWidget(report_, 1);
    layout->addWidget(currentFileLabel_);
    layout->addWidget(gauge_);
    layout->addLayout(buttons);
    layout->addWidget(status_);

    // Without a request there is no job: start only informs the user of requestError_, Durdur does
    // nothing, and isRunning stays false.
    if (request) {
        job_ = std::make_unique<UpdateJob>(std::move(*request));
        connect(job_.get(), &UpdateJob::started, this, &UpdateWindow::runStarted);
        connect(job_.get(), &UpdateJob::bytesReceived, this, &UpdateWindow::showBytes);
        connect(job_.get(), &UpdateJob::fileFinished, this, &UpdateWindow::fileDone);
        connect(job_.get(), &UpdateJob::finished, this, &UpdateWindow::runFinished);
    }
    connect(start_, &QPushButton::clicked, this, &UpdateWindow::startDownload);
    // Durdur only asks the job to stop. The buttons change back only when runFinished arrives.
    connect(stop_, &QPushButton::clicked, this, [this] {
        if (job_)
            job_->stop();
    });
    connect(close_, &QPushButton::clicked, this, &UpdateWindow::closeRequested);
}

UpdateWindow::~UpdateWindow() = default;

void UpdateWindow::keyPressEvent(QKeyEvent* event) {
    // The window has no title bar: Escape leaves it as KAPAT does, and only when KAPAT may.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape is consumed here even while KAPAT is disabled, so it never reaches the base
        // class.
        close_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool UpdateWindow::isRunning() const {
    return job_ && job_->isRunning();
}

void UpdateWindow::startDownload() {
    if (!job_) {
        dialogs_.inform(this, requestError_);
        return;
    }
    // Start is disabled before the job reports started, so a second click in between cannot start
    // the job again.
    start_->setEnabled(false);
    job_->start();
}

void UpdateWindow::runStarted(const QString& address) {
    setRunning(true);
    ran_ = true;
    // The range holds three connection steps plus one step per file. With 4 files the range is 0
    // to 7: the value is 3 after connecting, fileDone sets it to 3 through 6, and a clean finish
    // sets it to 7.
    gauge_->setRange(0, int(job_->request().files.size()) + 3);
    gauge_->setValue(0);
    status_->showMessage(QStringLiteral("Bağlantı ") + address);
    gauge_->setValue(1);
    gauge_->setValue(3);
    report_->clear();
}

void UpdateWindow::showBytes(int index, qint64 received, qint64 total) {
    // The file's name with its progress in kilobytes, for the index the job sent. fileDone later
    // puts back the outcome's name alone.
    currentFileLabel_->setText(
        byteProgress(job_->request().files.at(size_t(index)).name, received, total));
}

void UpdateWindow::fileDone(int index, const FileOutcome& outcome) {
    currentFileLabel_->setText(outcome.name);
    gauge_->setValue(index + 3);
}

void UpdateWindow::runFinished(const RunReport& report) {
    // A run that went through the list stays at 100 % beneath its report; one that ended
    // early goes back to 0.
    gauge_->setValue(report.runError.isEmpty() && !report.stopped ? gauge_->maximum() : 0);
    dialogs_.inform(this, summaryText(report));
    currentFileLabel_->clear();
    // A finished signal without started leaves the instruction in place and shows no report.
    if (ran_) {
        report_->setPlainText(reportText(report));
        instruction_->hide();
        report_->show();
    }
    setRunning(false);
}

// The only place that switches the buttons between their running and idle states.
void UpdateWindow::setRunning(bool running) {
    start_->setEnabled(!running);
    close_->setEnabled(!running);
    stop_->setVisible(running);
}

} // namespace pelvano::update
