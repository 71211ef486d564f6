#include "browser/maintenance_tool_bar.h"

#include "browser/wrapping_row_layout.h"
#include "reading/window/command_binder.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QResizeEvent>
#include <QToolButton>

#include <functional>

namespace pelvano::browser {
namespace {

constexpr int kArchiveFieldWidth = 120;
constexpr int kTitleFieldWidth = 240;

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
    commandControls_ = commands.addAll(reading::CommandPlace::MaintenanceBar, rows_);

    archiveNameField_ = makeField(rows_, QStringLiteral("Edit2"), kArchiveFieldWidth);
    archiveNameField_->setEnabled(false);
    titleField_ = makeField(rows_, QString::fromUtf8(names.titleField), kTitleFieldWidth);
    titleField_->setEnabled(false);

    // The entry's fields and commands, then the picture; the features' groups come between.
    insertGroup(0, {archiveNameField_, titleField_, commandButton("JvgBitBtn1"),
                    commandButton(names.deleteButton)});
    insertGroup(1, {commandButton("BitBtn1")});
    hide();
}

QToolButton* MaintenanceToolBar::commandButton(const char* actionName) {
    QAction* action = findAction(commandControls_, actionName);
    if (action == nullptr)
        return nullptr;
    auto* button = new QToolButton(rows_);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

void MaintenanceToolBar::addGroup(const std::vector<QWidget*>& controls) {
    insertGroup(groups_.size() - 1, controls);
}

void MaintenanceToolBar::addPanel(QWidget* panel) {
    panel->setParent(rows_);
    rowLayout_->insertWidget(panelCount_++, panel);
}

// A group wraps onto the next row as a whole.
void MaintenanceToolBar::insertGroup(std::size_t index, const std::vector<QWidget*>& controls) {
    auto* group = new QWidget(rows_);
    QHBoxLayout* row = groupRow(group);
    std::vector<QWidget*> kept;
    for (QWidget* control : controls) {
        if (control == nullptr)
            continue;
        control->setParent(group);
        row->addWidget(control);
        kept.push_back(control);
    }
    rowLayout_->insertWidget(panelCount_ + int(index), group);
    groups_.insert(groups_.begin() + std::ptrdiff_t(index), std::move(kept));
    // Tab walks the controls as they stand, not in the order they were made.
    const std::vector<QWidget*> all = groupControls();
    for (std::size_t i = 1; i < all.size(); ++i)
        setTabOrder(all[i - 1], all[i]);
}

std::vector<QWidget*> MaintenanceToolBar::groupControls() const {
    std::vector<QWidget*> all;
    for (const std::vector<QWidget*>& group : groups_)
        all.insert(all.end(), group.begin(), group.end());
    return all;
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
