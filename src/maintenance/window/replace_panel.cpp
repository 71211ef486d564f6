/*
 * Builds a reading window's replacement controls and hands them to WindowParts. The tool group
 * holds the find and replacement fields, the window's Replace, ReplaceAll and ReplaceList buttons,
 * the "Sadece Kelime" box and the counter. A hidden progress panel holds a bar and a stop button
 * that calls the given stop callback. The section selects the object names of the two fields from
 * kFieldNames. After construction the panel only reads the fields and the box and updates the
 * counter and the bar: showCounting starts a busy bar, showWriting sets its range, showWritten
 * moves it and hideProgress hides the panel again.
 */
#include "replace_panel.h"

#include "reading/window/window_parts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <array>

namespace pelvano::maintenance {
namespace {

constexpr int kFieldWidth = 120;
constexpr int kProgressWidth = 160;
// Room for the counter's text at seven digits, so that counting does not reflow the bar.
constexpr const char* kWidestCounter = "Bulunan:0000000";

// The names of the find and replacement fields in each section's window.
struct FieldNames {
    content::Section section;
    const char* find;
    const char* replacement;
};
// These names become the fields' object names; CompanyLaw and SocialSecurity share the same pair.
constexpr std::array<FieldNames, 4> kFieldNames = {{
    {content::Section::Tax, "Edit5", "Edit6"},
    {content::Section::CompanyLaw, "Edit5", "Edit7"},
    {content::Section::SocialSecurity, "Edit5", "Edit7"},
    {content::Section::Accountancy, "Edit7", "Edit8"},
}};

const FieldNames& fieldNames(content::Section section) {
    for (const FieldNames& names : kFieldNames) {
        if (names.section == section)
            return names;
    }
    // An unlisted section stops debug builds here; where the assert compiles to nothing, the first
    // entry's names are used.
    Q_ASSERT_X(false, "fieldNames", "a section without a reading window");
    return kFieldNames.front();
}

QLineEdit* makeField(const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromUtf8(name));
    field->setFixedWidth(kFieldWidth);
    return field;
}

} // namespace

ReplacePanel::ReplacePanel(content::Section section, reading::WindowParts& parts,
                           std::function<void()> stop)
    : findField_(makeField(fieldNames(section).find)),
      replacementField_(makeField(fieldNames(section).replacement)),
      textOnlyBox_(new QCheckBox(QStringLiteral("Sadece Kelime"))),
      counterLabel_(new QLabel(QStringLiteral("Sayı"))), progressPanel_(new QWidget),
      progress_(new QProgressBar(progressPanel_)) {
    textOnlyBox_->setObjectName(QStringLiteral("CheckBox4"));
    counterLabel_->setObjectName(QStringLiteral("Label2"));
    counterLabel_->setMinimumWidth(
        counterLabel_->fontMetrics().horizontalAdvance(QLatin1String(kWidestCounter)));

    progress_->setObjectName(QStringLiteral("runProgress"));
    progress_->setFixedWidth(kProgressWidth);
    auto* stopButton = new QPushButton(QStringLiteral("Durdur"), progressPanel_);
    stopButton->setObjectName(QStringLiteral("runStop"));
    // The button is the connection's context object, so the stop callback is dropped together with
    // the button.
    QObject::connect(stopButton, &QPushButton::clicked, stopButton, std::move(stop));
    auto* row = new QHBoxLayout(progressPanel_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(progress_);
    row->addWidget(stopButton);
    // addToolPanel receives the panel already hidden; it appears only when showCounting is called.
    progressPanel_->hide();

    using reading::WindowCommand;
    parts.addToolPanel(progressPanel_);
    parts.addToolGroup({findField_, replacementField_, parts.commandButton(WindowCommand::Replace),
                        textOnlyBox_, parts.commandButton(WindowCommand::ReplaceAll),
                        parts.commandButton(WindowCommand::ReplaceList), counterLabel_});
}

ReplacePair ReplacePanel::pair() const {
    return {findField_->text(), replacementField_->text()};
}

bool ReplacePanel::textOnly() const {
    return textOnlyBox_->isChecked();
}

void ReplacePanel::setTextOnly(bool textOnly) {
    textOnlyBox_->setChecked(textOnly);
}

void ReplacePanel::showCount(qint32 count) {
    counterLabel_->setText(QStringLiteral("Bulunan:") + QString::number(count));
}

void ReplacePanel::showCounting() {
    // A range of 0..0 makes QProgressBar show a busy indicator instead of a percentage.
    progress_->setRange(0, 0);
    progressPanel_->show();
}

void ReplacePanel::showWriting(int documents) {
    // This switches from busy to a bounded bar: with 12 documents the range is 0..12, and
    // showWritten(3) then shows a quarter.
    progress_->setRange(0, documents);
    progress_->setValue(0);
}

void ReplacePanel::showWritten(int documents) {
    progress_->setValue(documents);
}

void ReplacePanel::hideProgress() {
    progressPanel_->hide();
}

} // namespace pelvano::maintenance
