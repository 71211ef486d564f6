#include "browser/maintenance_tool_bar.h"

#include "browser/wrapping_row_layout.h"
#include "reading/window/command_binder.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

#include <functional>

namespace pelvano::browser {
namespace {

constexpr int kArchiveFieldWidth = 120;
constexpr int kTitleFieldWidth = 240;
constexpr int kReplaceFieldWidth = 120;
constexpr int kRunProgressWidth = 160;
// Room for the counter's text at seven digits, so that counting does not reflow the bar.
constexpr const char* kWidestCounter = "Bulunan:0000000";

QLineEdit* makeField(QWidget* parent, const QString& name, int width) {
    auto* field = new QLineEdit(parent);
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

// A flat text button showing the command's action, as a tool bar shows one; null when the
// window has no such command.
QToolButton* commandButton(const QList<QObject*>& made, const char* name, QWidget* parent) {
    QAction* action = findAction(made, name);
    if (action == nullptr)
        return nullptr;
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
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

QHBoxLayout* groupRow(QWidget* group) {
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    return row;
}

} // namespace

MaintenanceToolBar::MaintenanceToolBar(const ControlNames& names,
                                       const reading::CommandBinder& commands, QWidget* parent)
    : QToolBar(parent), rows_(new QWidget(this)), rowLayout_(new WrappingRowLayout(rows_)) {
    setObjectName(QString::fromUtf8(names.maintenanceToolBar));
    setMovable(false);
    rowLayout_->setContentsMargins(0, 0, 0, 0);
    rowLayout_->setSpacing(8);
    // The commands' actions belong to the rows, which show them as buttons: the tool bar's
    // own layout would put them on one line and hide what does not fit behind "»".
    const QList<QObject*> made = commands.addAll(reading::CommandPlace::MaintenanceBar, rows_);

    runPanel_ = addRunPanel();
    archiveNameField_ = makeField(rows_, QStringLiteral("Edit2"), kArchiveFieldWidth);
    archiveNameField_->setEnabled(false);
    titleField_ = makeField(rows_, QString::fromUtf8(names.titleField), kTitleFieldWidth);
    titleField_->setEnabled(false);
    findField_ = makeField(rows_, QString::fromUtf8(names.findField), kReplaceFieldWidth);
    replacementField_ =
        makeField(rows_, QString::fromUtf8(names.replacementField), kReplaceFieldWidth);
    textOnlyBox_ = new QCheckBox(QStringLiteral("Sadece Kelime"), rows_);
    textOnlyBox_->setObjectName(QStringLiteral("CheckBox4"));
    counterLabel_ = new QLabel(QStringLiteral("Sayı"), rows_);
    counterLabel_->setObjectName(QStringLiteral("Label2"));
    counterLabel_->setMinimumWidth(
        counterLabel_->fontMetrics().horizontalAdvance(QLatin1String(kWidestCounter)));

    // Left to right: the entry's fields and commands, the replacement's, the picture.
    addGroup({archiveNameField_, titleField_, commandButton(made, "JvgBitBtn1", rows_),
              commandButton(made, names.deleteButton, rows_)});
    addGroup({findField_, replacementField_, commandButton(made, "JvgBitBtn3", rows_), textOnlyBox_,
              commandButton(made, "JvgBitBtn4", rows_), commandButton(made, "JvgBitBtn5", rows_),
              counterLabel_});
    addGroup({commandButton(made, "BitBtn1", rows_)});
    // Tab walks the controls as they stand, not in the order they were made.
    for (std::size_t i = 1; i < controls_.size(); ++i)
        setTabOrder(controls_[i - 1], controls_[i]);
    hide();
}

// A group wraps onto the next row as a whole; null controls (commands the window lacks)
// are left out.
QWidget* MaintenanceToolBar::addGroup(const std::vector<QWidget*>& controls) {
    auto* group = new QWidget(rows_);
    QHBoxLayout* row = groupRow(group);
    for (QWidget* control : controls) {
        if (control == nullptr)
            continue;
        control->setParent(group);
        row->addWidget(control);
        controls_.push_back(control);
    }
    rowLayout_->addWidget(group);
    return group;
}

// First on the bar; it takes no room until a run shows it.
QWidget* MaintenanceToolBar::addRunPanel() {
    auto* panel = new QWidget(rows_);
    QHBoxLayout* row = groupRow(panel);
    runProgress_ = new QProgressBar(panel);
    runProgress_->setObjectName(QStringLiteral("runProgress"));
    runProgress_->setFixedWidth(kRunProgressWidth);
    auto* stop = new QPushButton(QStringLiteral("Durdur"), panel);
    stop->setObjectName(QStringLiteral("runStop"));
    runStopButton_ = stop;
    row->addWidget(runProgress_);
    row->addWidget(runStopButton_);
    panel->hide();
    rowLayout_->addWidget(panel);
    return panel;
}

void MaintenanceToolBar::showRunProgress(bool shown) {
    runPanel_->setVisible(shown);
}

std::vector<QWidget*> MaintenanceToolBar::controlsBesideRun() const {
    return controls_;
}

QAbstractButton* MaintenanceToolBar::buttonFor(const QAction* action) const {
    for (QToolButton* button : rows_->findChildren<QToolButton*>()) {
        if (button->defaultAction() == action)
            return button;
    }
    return nullptr;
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

// The tool bar's frame and item margins, around the rows.
QMargins MaintenanceToolBar::rowMargins() const {
    return layout()->contentsMargins();
}

int MaintenanceToolBar::rowsHeight(int width) const {
    const QMargins margins = rowMargins();
    return rowLayout_->heightForWidth(width - margins.left() - margins.right()) + margins.top() +
           margins.bottom();
}

// The width of one row, the height of the rows at the width the bar has now: the layout
// holding the bar asks again once a resize has changed that height.
QSize MaintenanceToolBar::sizeHint() const {
    const QMargins margins = rowMargins();
    return QSize(rowLayout_->sizeHint().width() + margins.left() + margins.right(),
                 rowsHeight(width()));
}

QSize MaintenanceToolBar::minimumSizeHint() const {
    return QSize(rowLayout_->minimumSize().grownBy(rowMargins()).width(), rowsHeight(width()));
}

void MaintenanceToolBar::resizeEvent(QResizeEvent* event) {
    QToolBar::resizeEvent(event);
    rows_->setGeometry(rect().marginsRemoved(rowMargins()));
    if (rowsHeight(width()) != height())
        updateGeometry();
}

} // namespace pelvano::browser
