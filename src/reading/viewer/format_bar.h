#pragma once

#include "format_button_table.h"

#include <QToolBar>

#include <vector>

class QComboBox;
class QFontComboBox;
class QToolButton;

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::reading {

class DocumentViewer;

// The formatting bar FormatBar: font, size and the buttons of the format table, applied to
// the viewer's current text and brought in line with it whenever the caret moves.
class FormatBar final : public QToolBar {
    Q_OBJECT
public:
    FormatBar(DocumentViewer* viewer, dialogs::UserDialogs* dialogs, QWidget* parent = nullptr);
    FormatBar(const FormatBar&) = delete;
    FormatBar& operator=(const FormatBar&) = delete;

    // True while the bar is being brought in line with the text; commands then do nothing.
    bool isUpdating() const { return updating_; }
    // The face and the size box's text as they stand, for what reformats with them.
    QString fontNameText() const;
    QString fontSizeText() const;

    // Buttons, font and size follow the current text; then the caret position is written.
    void showCurrentFormat();
    // Undo and redo are enabled exactly when the viewer can undo and redo.
    void enableUndoRedo();

private:
    struct Button {
        const FormatButtonSpec* row;
        QToolButton* widget;
    };

    void addButtons();
    void addFontBoxes();
    void buttonClicked(const Button& button);
    void keepGroupRule(const Button& clicked);
    void runCommand(const Button& button);
    void applyScript();
    void applyFontName(const QString& family);
    void applyFontSizeText(const QString& text);
    void showFontName(const QString& family);
    void showFontSize(qreal pointSize);
    // Each button of the table has a picture of its own.
    QToolButton* button(FormatPicture picture) const;

    DocumentViewer* viewer_;
    dialogs::UserDialogs* dialogs_;
    QFontComboBox* fontName_ = nullptr;
    QComboBox* fontSize_ = nullptr;
    std::vector<Button> buttons_;
    bool updating_ = false;
};

} // namespace pelvano::reading
