#pragma once

#include "document_preparer.h"
#include "viewer_commands.h"

#include <QByteArray>
#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QTextEdit>
#include <QUrl>

#include <functional>
#include <map>

namespace pelvano::reading {

class FindDialog;

// Per-window differences of the viewer.
struct ViewerOptions {
    bool readOnly = true;
    bool findWholeWords = false; // the find dialog starts with "whole words" ticked
    bool hasFindCommand = true;  // find (Ctrl+F, F3), in the standard context menu too
    bool hasPasteCommand = true; // context menu carries paste
};

// Hands a clicked link to the desktop; the default is QDesktopServices::openUrl.
using LinkOpener = std::function<void(const QUrl&)>;

// The document viewer RichEdit1: rich text from archive entries, links opened with the
// desktop's default program, caret position and modified mark for the status bar.
//
// Lines of the caret position are paragraphs (text blocks), not wrapped screen lines, so the
// position reads the same at every window width.
class DocumentViewer final : public QTextEdit {
    Q_OBJECT
public:
    // Until the appearance settings give another colour.
    static QColor defaultBackground() { return {241, 234, 253}; }

    explicit DocumentViewer(const ViewerOptions& options, QWidget* parent = nullptr);
    DocumentViewer(const DocumentViewer&) = delete;
    DocumentViewer& operator=(const DocumentViewer&) = delete;

    // Replaces the content with entry data (RTF or plain text); caret at the start, view at
    // the top, addresses shown as links, nothing to undo, not modified. Returns false when
    // rich text could not be loaded (the viewer is then empty). document() is a new object
    // afterwards: connect to the viewer's signals, not to the document's.
    bool loadEntryData(const QByteArray& data, const DocumentPreparer& prepare = {});
    // The document as RTF, as it is stored into an archive.
    QByteArray documentRtf() const;

    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const;
    void setLinkOpener(LinkOpener opener);

    // Writes the modified mark ("Değiştirildi" or empty).
    void writeModifiedMark(bool flag);
    // Writes the caret position ("Satır: %3d  Kolon: %3d").
    void writeCaretPosition();

    // The action of a standard context-menu command; null when the window has none.
    QAction* commandAction(ViewerCommand command) const;
    // A window's own menu, shown in place of the standard context menu; null restores the
    // standard one. The viewer does not own it.
    void setContextMenu(QMenu* menu);

signals:
    // "Satır: %3d  Kolon: %3d" for status panel 2.
    void cursorPositionTextChanged(const QString& text);
    // "Değiştirildi" or empty, for status panel 3.
    void modifiedMarkChanged(const QString& text);
    // A document has been loaded and shown, the caret at its start.
    void documentLoaded();
    // The context menu holds the standard commands and is about to pop up at the viewport
    // position; receivers insert their own items above them (before menu->actions().first()).
    void contextMenuAboutToShow(QMenu* menu, const QPoint& position);

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createCommandActions();
    void runCommand(ViewerCommand command);
    void applyInteractionFlags();
    void showDocument(QTextDocument* shown);
    void openLink(const QString& href);
    void showModifiedMark();
    FindDialog& findDialog();

    ViewerOptions options_;
    LinkOpener linkOpener_;
    std::map<ViewerCommand, QAction*> commandActions_;
    FindDialog* findDialog_ = nullptr;
    QPointer<QMenu> contextMenu_;
    QString pressedAnchor_;
    QPoint pressedAt_;
};

} // namespace pelvano::reading
