#pragma once

#include "browser/section_profile.h"
#include "reading/window/section_context.h"

#include <QToolBar>

#include <vector>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace pelvano::reading {
class CommandBinder;
}

namespace pelvano::browser {

class WrappingRowLayout;

// The editors' tool bar, hidden from readers. It shows the window's archive-name field and
// title field (the archive on screen and the document last opened), the editors' commands
// of the window's table and the replacement's fields, in the window's order. Its controls
// come in groups that wrap onto a further row where the window is too narrow for one, so
// that every command and the counter stay in sight.
class MaintenanceToolBar final : public QToolBar {
    Q_OBJECT
public:
    MaintenanceToolBar(const ControlNames& names, const reading::CommandBinder& commands,
                       QWidget* parent = nullptr);
    MaintenanceToolBar(const MaintenanceToolBar&) = delete;
    MaintenanceToolBar& operator=(const MaintenanceToolBar&) = delete;

    QLineEdit* archiveNameField() const { return archiveNameField_; }
    QLineEdit* titleField() const { return titleField_; }
    QLineEdit* findField() const { return findField_; }
    QLineEdit* replacementField() const { return replacementField_; }
    QCheckBox* textOnlyBox() const { return textOnlyBox_; }
    QLabel* counterLabel() const { return counterLabel_; }
    // A replacement run's progress and "Durdur", shown only while a run works.
    QProgressBar* runProgress() const { return runProgress_; }
    QAbstractButton* runStopButton() const { return runStopButton_; }
    void showRunProgress(bool shown);
    // Every control of the bar but the run's progress and "Durdur".
    std::vector<QWidget*> controlsBesideRun() const;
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
    QWidget* addGroup(const std::vector<QWidget*>& controls);
    QWidget* addRunPanel();
    QMargins rowMargins() const;

    QWidget* rows_;
    WrappingRowLayout* rowLayout_;
    QLineEdit* archiveNameField_;
    QLineEdit* titleField_;
    QLineEdit* findField_;
    QLineEdit* replacementField_;
    QCheckBox* textOnlyBox_;
    QLabel* counterLabel_;
    QWidget* runPanel_;
    QProgressBar* runProgress_;
    QAbstractButton* runStopButton_;
    std::vector<QWidget*> controls_;
    reading::EditorMarks::Marks ownMarks_;
};

} // namespace pelvano::browser
