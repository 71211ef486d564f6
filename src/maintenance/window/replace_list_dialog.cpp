/*
 * Builds and runs the replacement-list dialog: a coloured panel with five number fields and four
 * buttons, above a table view over ReplaceListModel. "Değiştir" checks the fields with checkFields
 * and the rows in range with checkRows. It then collects each row that has text to find as a pair
 * and hands the pairs to the ReplaceListRunner for the section set by showFor. When the run
 * reports back, each pair's count goes into the count column and the first-row field moves past
 * the range. An import reads the list file on a worker thread and fills the model when the
 * QFutureWatcher finishes. running_ and import_ allow one run or import at a time, and setBusy
 * holds the table and fields meanwhile.
 */
#include "replace_list_dialog.h"

#include "dialogs/user_dialogs.h"
#include "replace_list_caption_button.h"
#include "replace_list_model.h"
#include "replace_list_runner.h"
#include "replace_list_table.h"
#include "window_replace_run.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <array>

namespace pelvano::maintenance {

namespace {

// The dialog's starting size and the width of each number field, in pixels.
constexpr int kWidth = 369;
constexpr int kHeight = 509;
constexpr int kFieldWidth = 48;
const QColor kPanelColour(126, 167, 228);

constexpr const char* kIdleText = "Durdurmak için tıklayın";
constexpr const char* kStoppingText = "Bekleyin duracak.";
constexpr const char* kClosedText =
    "Listenin bölüm penceresi kapatılmış; değiştirme yapılmadı. Listeyi o bölümün "
    "\"Listeden Değiştir\" düğmesiyle yeniden açın.";
constexpr const char* kWarningQuestion = "Yine de değiştirilsin mi?";

// One form row: its label, the line edit's object name, its starting text and the most characters
// it accepts.
struct FieldLook {
    const char* label;
    const char* name;
    const char* initial;
    int maxLength;
};

// The first-row field takes six characters, one more than the others' five, so that it can
// hold the row after a run that ended at the last row a list may have.
constexpr std::array<FieldLook, 5> kFields = {{
    {"Değiştirilecek Sütunu", "JvDotNetEdit19", "1", 2},
    {"Değişecek Sütunu", "JvDotNetEdit2", "2", 2},
    {"Baş. Satır", "JvDotNetEdit20", "1", 6},
    {"Bitiş Satır", "JvDotNetEdit21", "1", 5},
    {"Adet Yazılacak Sütün", "JvDotNetEdit1", "3", 5},
}};

// The count column of each reading section, so that one table collects the counts of all
// four side by side.
QString countColumnOf(content::Section section) {
    switch (section) {
    case content::Section::Tax:
        return QStringLiteral("3");
    case content::Section::CompanyLaw:
        return QStringLiteral("4");
    case content::Section::SocialSecurity:
        return QStringLiteral("5");
    case content::Section::Accountancy:
        return QStringLiteral("6");
    case content::Section::WorkingFiles:
        break;
    }
    // WorkingFiles gets an empty text, which leaves the count-column field blank.
    return {};
}

QPushButton* makeButton(QPushButton* button, const char* name) {
    button->setObjectName(QString::fromLatin1(name));
    // With auto-default off, Enter pressed in a field does not click one of these buttons, as
    // QDialog does with an auto-default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

ReplaceListDialog::ReplaceListDialog(dialogs::UserDialogs& dialogs, ReplaceListRunner& runner,
                                     QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), runner_(runner), model_(new ReplaceListModel(this)),
      view_(new ReplaceListTable(this)), lastFolder_(QDir::homePath()) {
    setObjectName(QStringLiteral("TdegistirF"));
    setWindowTitle(QStringLiteral("Değişecek kelimeleri Girin"));
    // The dialog is non-modal and stays on top, so the section window can still be used while the
    // list remains in view.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(false);
    // A face with Arial's metrics at the designed size keeps "Sa/Sü" within the header column.
    setFont(QFont(QStringLiteral("Arial"), 8));
    auto* panel = new QWidget(this);
    buildPanel(panel);
    view_->setModel(model_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(view_, 1);
    resize(kWidth, kHeight);
    // The watcher emits finished on the dialog's thread, where importRead can take the result and
    // update the widgets.
    connect(&import_, &QFutureWatcher<ListFile>::finished, this, &ReplaceListDialog::importRead);
}

void ReplaceListDialog::buildPanel(QWidget* panel) {
    panel->setObjectName(QStringLiteral("fieldPanel"));
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, kPanelColour);
    panel->setPalette(colours);

    auto* form = new QFormLayout;
    std::array<QLineEdit*, kFields.size()> made{};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        auto* field = new QLineEdit(QString::fromUtf8(kFields[i].initial), panel);
        field->setObjectName(QString::fromLatin1(kFields[i].name));
        field->setMaxLength(kFields[i].maxLength);
        field->setFixedWidth(kFieldWidth);
        form->addRow(QString::fromUtf8(kFields[i].label), field);
        made[i] = field;
    }
    // The fields come back in kFields order, and these assignments depend on it: index 0 is the
    // find column, 1 the replacement column, 2 the first row, 3 the last row and 4 the count
    // column.
    findColumn_ = made[0];
    replacementColumn_ = made[1];
    firstRow_ = made[2];
    lastRow_ = made[3];
    countColumn_ = made[4];

    importButton_ = makeButton(
        new WrappedCaptionButton(QStringLiteral(" Excelden        Al"), panel), "JvXPButton1");
    runButton_ = makeButton(new QPushButton(QStringLiteral("Değiştir"), panel), "JvXPButton5");
    newButton_ = makeButton(new QPushButton(QStringLiteral("Yeni Dosya"), panel), "JvXPButton7");
    // The stop button is kept out of setBusy's list, so it stays enabled while a run works.
    auto* stopButton = makeButton(new QPushButton(QStringLiteral("Durdur"), panel), "JvXPButton2");
    status_ = new QLabel(QString::fromUtf8(kIdleText), panel);
    status_->setObjectName(QStringLiteral("statusLabel"));
    status_->setWordWrap(true);
    connect(importButton_, &QPushButton::clicked, this, &ReplaceListDialog::importSpreadsheet);
    connect(runButton_, &QPushButton::clicked, this, &ReplaceListDialog::runPairs);
    connect(newButton_, &QPushButton::clicked, this, &ReplaceListDialog::startNewTable);
    connect(stopButton, &QPushButton::clicked, this, &ReplaceListDialog::stopRun);

    auto* buttons = new QVBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{importButton_, runButton_, newButton_,
                                                           stopButton, status_})
        buttons->addWidget(widget);
    auto* layout = new QHBoxLayout(panel);
    layout->addLayout(form, 1);
    layout->addLayout(buttons);
}

void ReplaceListDialog::showFor(content::Section section) {
    show();
    raise();
    activateWindow();
    section_ = section;
    // Each call overwrites the count-column field with the section's column, for example 3 for Tax
    // and 6 for Accountancy.
    countColumn_->setText(countColumnOf(section));
}

QString ReplaceListDialog::replaceListSection() const {
    // This is empty until showFor has been called once.
    return section_ ? content::sectionText(*section_) : QString();
}

ListFields ReplaceListDialog::fields() const {
    return {.findColumn = findColumn_->text(),
            .replacementColumn = replacementColumn_->text(),
            .countColumn = countColumn_->text(),
            .firstRow = firstRow_->text(),
            .lastRow = lastRow_->text()};
}

bool ReplaceListDialog::rowsPass(const QList<ListRow>& rows) {
    ListProblems problems;
    checkRows(rows, problems);
    // Errors refuse the run without a question. Warnings alone are joined into one question, and
    // the run goes on only on Yes.
    if (!problems.errors.isEmpty()) {
        dialogs_.inform(this, problems.errors.join(u'\n'));
        return false;
    }
    if (problems.warnings.isEmpty())
        return true;
    const QString question = problems.warnings.join(u'\n') + QStringLiteral("\n\n") +
                             QString::fromUtf8(kWarningQuestion);
    return dialogs_.askYesNo(this, question) == dialogs::UserDialogs::Answer::Yes;
}

void ReplaceListDialog::runPairs() {
    // A click while a run or an import is still working is ignored.
    if (running_ || import_.isRunning())
        return;
    if (!section_ || !runner_.windowOpen(*section_)) {
        dialogs_.inform(this, QString::fromUtf8(kClosedText));
        return;
    }
    ListProblems problems;
    // checkFields turns the field texts into numbers; when it fails, its errors are shown and
    // nothing runs.
    const std::optional<ListRange> range = checkFields(fields(), problems);
    if (!range) {
        dialogs_.inform(this, problems.errors.join(u'\n'));
        return;
    }
    // A range whose last row comes before its first, for example 7 to 5, does nothing and says
    // nothing.
    if (range->lastRow < range->firstRow)
        return;
    const QList<ListRow> rows = model_->rowsBetween(range->firstRow, range->lastRow,
                                                    range->findColumn, range->replacementColumn);
    if (!rowsPass(rows))
        return;
    QList<ReplacePair> pairs;
    QList<int> pairRows;
    for (const ListRow& row : rows) {
        // Rows with nothing to find are skipped, and pairRows keeps each pair's table row so its
        // count lands on that row later.
        if (row.find.isEmpty())
            continue;
        pairs.append({row.find, row.replacement});
        pairRows.append(row.row);
    }
    if (pairs.isEmpty()) {
        // The first-row field moves on even when there is nothing to run; for example, the range 1
        // to 20 sets it to 21.
        firstRow_->setText(QString::number(range->lastRow + 1));
        return;
    }
    running_ = true;
    setBusy(true);
    // The QPointer lets the callback see whether the dialog still exists, and the range is
    // captured by value because the optional here goes out of scope.
    const QPointer<ReplaceListDialog> self(this);
    const auto started = runner_.start(
        *section_, pairs, this, [self, range = *range, pairRows](const WindowRunReport& report) {
            if (self)
                self->runFinished(range, pairRows, report);
        });
    if (started == ReplaceListRunner::Start::Started)
        return;
    // Any result other than Started undoes the busy state. Only WindowClosed is reported here, so
    // a Refused result gives no message from this dialog.
    running_ = false;
    setBusy(false);
    if (started == ReplaceListRunner::Start::WindowClosed)
        dialogs_.inform(this, QString::fromUtf8(kClosedText));
}

void ReplaceListDialog::runFinished(const ListRange& range, const QList<int>& rows,
                                    const WindowRunReport& report) {
    running_ = false;
    setBusy(false);
    status_->setText(QString::fromUtf8(kIdleText));
    // A stopped, declined or failed run writes no counts and leaves the first-row field as it was,
    // so the same range can be run again.
    if (report.stopped || report.declined || !report.failure.isEmpty())
        return;
    // Counts are written in pair order and the loop ends at the shorter list; for example, pairs
    // from rows 2 and 5 with perPair {3, 0} write 3 into row 2 and 0 into row 5.
    for (qsizetype i = 0; i < rows.size() && i < report.perPair.size(); ++i)
        model_->setCell(rows[i], range.countColumn, QString::number(report.perPair[i]));
    firstRow_->setText(QString::number(range.lastRow + 1));
}

void ReplaceListDialog::stopRun() {
    if (!running_)
        return;
    // The waiting text stays until runFinished puts back the idle text.
    status_->setText(QString::fromUtf8(kStoppingText));
    runner_.stop();
}

void ReplaceListDialog::importSpreadsheet() {
    if (running_ || import_.isRunning())
        return;
    const QString path = dialogs_.chooseFileToOpen(this, QString(), lastFolder_, listFileFilter());
    if (path.isEmpty())
        return;
    lastFolder_ = QFileInfo(path).absolutePath();
    setBusy(true);
    // readListFile runs on a thread-pool thread and is given only the path, so it touches no
    // widget.
    import_.setFuture(QtConcurrent::run(readListFile, path));
}

void ReplaceListDialog::importRead() {
    setBusy(false);
    // takeResult moves the ListFile out of the future; a missing table means the read failed, and
    // its error is shown.
    ListFile file = import_.future().takeResult();
    if (!file.table) {
        dialogs_.inform(this, file.error);
        return;
    }
    // The row count is taken before the table is moved into the model, and it becomes the last-row
    // field, so 250 rows give 250.
    const auto lastRow = file.table->rows.size();
    model_->fill(std::move(*file.table));
    lastRow_->setText(QString::number(lastRow));
    dialogs_.inform(this, QStringLiteral("Tablo aktarıldı!"));
}

void ReplaceListDialog::startNewTable() {
    if (running_ || import_.isRunning())
        return;
    // No question is asked before the table's contents are cleared.
    model_->clear();
    dialogs_.inform(this, QStringLiteral("Yeni Tablo oluşturuldu!"));
}

void ReplaceListDialog::setBusy(bool busy) {
    for (QPushButton* button : {importButton_, runButton_, newButton_})
        button->setEnabled(!busy);
    for (QLineEdit* field : {findColumn_, replacementColumn_, firstRow_, lastRow_, countColumn_})
        field->setReadOnly(busy);
    model_->setEditable(!busy);
}

} // namespace pelvano::maintenance
