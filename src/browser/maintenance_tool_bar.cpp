#include "browser/maintenance_tool_bar.h"

#include <QLineEdit>

namespace pelvano::browser {
namespace {

QLineEdit* addField(QToolBar* bar, const QString& name, int width) {
    auto* field = new QLineEdit(bar);
    field->setObjectName(name);
    field->setFixedWidth(width);
    field->setEnabled(false);
    bar->addWidget(field);
    return field;
}

void addDisabledButton(QToolBar* bar, const QString& name, const QString& caption) {
    QAction* action = bar->addAction(caption);
    action->setObjectName(name);
    action->setEnabled(false);
}

} // namespace

MaintenanceToolBar::MaintenanceToolBar(const ControlNames& names, QWidget* parent)
    : QToolBar(parent) {
    setObjectName(QString::fromUtf8(names.maintenanceToolBar));
    setMovable(false);
    archiveNameField_ = addField(this, QStringLiteral("Edit2"), 120);
    titleField_ = addField(this, QString::fromUtf8(names.titleField), 240);
    addDisabledButton(this, QStringLiteral("JvgBitBtn1"), QStringLiteral("Sakla"));
    addDisabledButton(this, QString::fromUtf8(names.deleteButton), QStringLiteral("Sil"));
    hide();
}

} // namespace pelvano::browser
