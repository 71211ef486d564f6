#include "browser/maintenance_tool_bar.h"

#include "reading/command_binder.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <functional>

namespace pelvano::browser {
namespace {

constexpr int kArchiveFieldWidth = 120;
constexpr int kTitleFieldWidth = 240;
constexpr int kReplaceFieldWidth = 120;
constexpr int kRunProgressWidth = 160;

QLineEdit* makeField(QToolBar* bar, const QString& name, int width) {
    auto* field = new QLineEdit(bar);
    field->setObjectName(name);
    field->setFixedWidth(width);
    return field;
}

QAction* findAction(const QList<QObject*>& made, const char* name) {
    for (QObject* object : made) {
        if (object->objectName() == QLatin1String(name))
            return qobject_cast<QAction*>(object);
    }
    return nullptr;
}

// Before the action named `before`, or at the end when the window has no such command.
void insertBefore(QToolBar* bar, const QList<QObject*>& made, const char* before, QWidget* widget) {
    if (QAction* action = findAction(made, before))
        bar->insertWidget(action, widget);
    else
        bar->addWidget(widget);
}

void addHiddenItem(QWidget* box, const HiddenItem& item, std::function<void()> run) {
    auto* action = new QAction(QString::fromUtf8(item.caption), box);
    action->setObjectName(QString::fromUtf8(item.name));
    action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(action, &QAction::triggered, box, std::move(run));
    // On the box, not in a menu: its shortcut works while the box (or its line edit) has
    // the focus, and no menu ever shows it.
    box->addAction(action);
}

} // namespace

MaintenanceToolBar::MaintenanceToolBar(const ControlNames& names,
                                       const reading::CommandBinder& commands, QWidget* parent)
    : QToolBar(parent) {
    setObjectName(QString::fromUtf8(names.maintenanceToolBar));
    setMovable(false);
    archiveNameField_ = makeField(this, QStringLiteral("Edit2"), kArchiveFieldWidth);
    archiveNameField_->setEnabled(false);
    addWidget(archiveNameField_);
    titleField_ = makeField(this, QString::fromUtf8(names.titleField), kTitleFieldWidth);
    titleField_->setEnabled(false);
    addWidget(titleField_);
    const QList<QObject*> made = commands.addAll(reading::CommandPlace::MaintenanceBar, this);

    findField_ = makeField(this, QString::fromUtf8(names.findField), kReplaceFieldWidth);
    insertBefore(this, made, "JvgBitBtn3", findField_);
    replacementField_ =
        makeField(this, QString::fromUtf8(names.replacementField), kReplaceFieldWidth);
    insertBefore(this, made, "JvgBitBtn3", replacementField_);
    textOnlyBox_ = new QCheckBox(QStringLiteral("Sadece Kelime"), this);
    textOnlyBox_->setObjectName(QStringLiteral("CheckBox4"));
    insertBefore(this, made, "JvgBitBtn4", textOnlyBox_);
    counterLabel_ = new QLabel(QStringLiteral("Sayı"), this);
    counterLabel_->setObjectName(QStringLiteral("Label2"));
    insertBefore(this, made, "BitBtn1", counterLabel_);
    addRunPanel();
    hide();
}

// First on the bar, so that a narrow window never pushes it into the bar's overflow; it
// takes no room until a run shows it.
void MaintenanceToolBar::addRunPanel() {
    runPanel_ = new QWidget(this);
    auto* row = new QHBoxLayout(runPanel_);
    row->setContentsMargins(4, 0, 0, 0);
    runProgress_ = new QProgressBar(runPanel_);
    runProgress_->setObjectName(QStringLiteral("runProgress"));
    runProgress_->setFixedWidth(kRunProgressWidth);
    auto* stop = new QPushButton(QStringLiteral("Durdur"), runPanel_);
    stop->setObjectName(QStringLiteral("runStop"));
    runStopButton_ = stop;
    row->addWidget(runProgress_);
    row->addWidget(runStopButton_);
    runPanelAction_ = insertWidget(actions().value(0), runPanel_);
    runPanelAction_->setVisible(false);
}

void MaintenanceToolBar::showRunProgress(bool shown) {
    runPanelAction_->setVisible(shown);
}

std::vector<QWidget*> MaintenanceToolBar::controlsBesideRun() const {
    std::vector<QWidget*> controls;
    for (QAction* action : actions()) {
        QWidget* control = widgetForAction(action);
        if (control != nullptr && control != runPanel_)
            controls.push_back(control);
    }
    return controls;
}

void MaintenanceToolBar::listenForEditorKeys(QWidget* wordBox, const EditorKeys& keys,
                                             reading::EditorMarks::Marks* marks) {
    reading::EditorMarks::Marks* kept = marks ? marks : &ownMarks_;
    addHiddenItem(wordBox, keys.armA, [kept] { kept->armedA = true; });
    addHiddenItem(wordBox, keys.armB, [kept] { kept->armedB = true; });
    addHiddenItem(wordBox, keys.open, [this, kept] {
        if (kept->armedA && kept->armedB)
            openEditorMode();
    });
}

void MaintenanceToolBar::openEditorMode() {
    archiveNameField_->setEnabled(true);
    titleField_->setEnabled(true);
    show();
    emit editorModeOpened();
}

} // namespace pelvano::browser
