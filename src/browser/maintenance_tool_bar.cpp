#include "browser/maintenance_tool_bar.h"

#include "reading/command_binder.h"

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

} // namespace

MaintenanceToolBar::MaintenanceToolBar(const ControlNames& names,
                                       const reading::CommandBinder& commands, QWidget* parent)
    : QToolBar(parent) {
    setObjectName(QString::fromUtf8(names.maintenanceToolBar));
    setMovable(false);
    archiveNameField_ = addField(this, QStringLiteral("Edit2"), 120);
    titleField_ = addField(this, QString::fromUtf8(names.titleField), 240);
    commands.addAll(reading::CommandPlace::MaintenanceBar, this);
    hide();
}

} // namespace pelvano::browser
