#pragma once

#include "browser/section_profile.h"
#include "reading/window/section_context.h"

#include <QToolBar>

#include <vector>

class QAbstractButton;
class QAction;
class QLineEdit;
class QToolButton;

namespace pelvano::reading {
class CommandBinder;
}

namespace pelvano::browser {

class WrappingRowLayout;

// The editors' tool bar, hidden from readers. It shows the window's archive-name field and
// title field (the archive on screen and the document last opened), the editors' commands
// of the window's table, and the groups and panels the features put in, in the window's
// order: the features' panels first, then the entry's group, the features' groups and the
// picture's. Groups wrap onto a further row where the window is too narrow for one, so that
// every command stays in sight.
class MaintenanceToolBar final : public QToolBar {
    Q_OBJECT
public:
    MaintenanceToolBar(const ControlNames& names, const reading::CommandBinder& commands,
                       QWidget* parent = nullptr);
    MaintenanceToolBar(const MaintenanceToolBar&) = delete;
    MaintenanceToolBar& operator=(const MaintenanceToolBar&) = delete;

    QLineEdit* archiveNameField() const { return archiveNameField_; }
    QLineEdit* titleField() const { return titleField_; }
    // A flat button showing the bar's command of that action name, for a group; null when
    // the window has no such command.
    QToolButton* commandButton(const char* actionName);
    // A group after the entry's and the features' groups before it, ahead of the picture's.
    // Null controls are left out.
    void addGroup(const std::vector<QWidget*>& controls);
    // A panel after the panels before it, ahead of every group.
    void addPanel(QWidget* panel);
    // Every control of the bar's groups, in their order; the panels are not among them.
    std::vector<QWidget*> groupControls() const;
    // The button that shows one of the bar's commands; null for any other action.
    QAbstractButton* buttonFor(const QAction* action) const;

    // Puts the key sequence on the word box: hidden items arm the marks, the opening item
    // opens the editors' mode once both are set. Null marks live as long as this bar.
    void listenForEditorKeys(QWidget* wordBox, const EditorKeys& keys,
                             reading::EditorMarks::Marks* marks);
    // Shows the bar with its fields and commands usable; editorModeOpened tells the window.
    void openEditorMode();

    // The height of the bar's rows at a width. The bar asks for that height at the width it
    // has: the tool bar's own layout (which holds none of the rows) would otherwise answer
    // the questions of the layout that holds the bar.
    int rowsHeight(int width) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void editorModeOpened();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void insertGroup(std::size_t index, const std::vector<QWidget*>& controls);
    QMargins rowMargins() const;

    QWidget* rows_;
    WrappingRowLayout* rowLayout_;
    QList<QObject*> commandControls_;
    QLineEdit* archiveNameField_;
    QLineEdit* titleField_;
    int panelCount_ = 0;
    // The controls of each group, in the bar's order.
    std::vector<std::vector<QWidget*>> groups_;
    reading::EditorMarks::Marks ownMarks_;
};

} // namespace pelvano::browser
