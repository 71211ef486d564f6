/*
 * A QTextEdit that reads archive entry bytes through the RTF reader into a fresh document, marks
 * addresses as links, runs the caller's preparer, then swaps that document in and deletes the
 * previous one it made. Caret position and modified mark leave as text signals, refreshed on
 * cursor moves, text changes and each shown document's modificationChanged. The standard commands
 * are QActions built once from the command table, filtered by the options and run through
 * runCommand; the find dialog is made on first use. Mouse press, move and release together decide
 * whether a left click on a link hands it to the replaceable link opener.
 */
#include "document_viewer.h"

#include "find_dialog.h"
#include "link_detection.h"
#include "rtf/rtf_document.h"
#include "viewer_status_text.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>

namespace pelvano::reading {

// The link opener defaults to the desktop's handler; setLinkOpener replaces it, and an empty
// opener makes link clicks do nothing.
DocumentViewer::DocumentViewer(const ViewerOptions& options, QWidget* parent)
    : QTextEdit(parent), options_(options),
      linkOpener_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("RichEdit1"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    setTabChangesFocus(false);
    setBackgroundColour(defaultBackground());
    // The inactive highlight takes the active colours, so a selection looks the same while another
    // window, such as the find dialog, has focus.
    QPalette colours = palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
    // Mouse tracking lets mouseMoveEvent run with no button held, which is what switches the
    // pointer shape over links.
    viewport()->setMouseTracking(true);
    // Read-only is set before the interaction flags, since applyInteractionFlags only acts on a
    // read-only viewer; changeEvent applies them again after each later switch.
    setReadOnly(options.readOnly);
    applyInteractionFlags();
    createCommandActions();

    // This connects the viewer's first document only; showDocument makes the same connection for
    // every document it swaps in.
    connect(document(), &QTextDocument::modificationChanged, this,
            &DocumentViewer::showModifiedMark);
    connect(this, &QTextEdit::textChanged, this, &DocumentViewer::showModifiedMark);
    connect(this, &QTextEdit::cursorPositionChanged, this, &DocumentViewer::writeCaretPosition);
}

// The entry is read into a fresh document that replaces the shown one: the viewer then lays
// it out once, lazily, instead of following every insertion.
bool DocumentViewer::loadEntryData(const QByteArray& data, const DocumentPreparer& prepare) {
    // Parented to the viewer, which is what lets showDocument delete it once the next entry
    // replaces it.
    auto* loaded = new QTextDocument(this);
    loaded->setDefaultFont(font());
    // Undo stays off through reading and preparing, so neither the load nor the preparer's marks
    // become undo steps.
    loaded->setUndoRedoEnabled(false);
    const bool read = rtf::readDocument(data, *loaded);
    if (read)
        applyLinkFormats(*loaded);
    if (read && prepare)
        prepare(*loaded);
    loaded->setUndoRedoEnabled(true);
    loaded->setModified(false);
    // The new document is shown even when the read failed, so the previous entry's text never
    // stays on screen.
    showDocument(loaded);
    return read;
}

void DocumentViewer::showDocument(QTextDocument* shown) {
    // Only a document parented to the viewer, one made by loadEntryData, is deleted, and only
    // after setDocument has let go of it; any other document stays with its owner.
    const QPointer<QTextDocument> previous = document();
    setDocument(shown);
    if (previous && previous->parent() == this)
        delete previous;
    connect(shown, &QTextDocument::modificationChanged, this, &DocumentViewer::showModifiedMark);
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    writeModifiedMark(false);
    writeCaretPosition();
    emit documentLoaded();
}

QByteArray DocumentViewer::documentRtf() const {
    return rtf::writeDocument(*document());
}

void DocumentViewer::setBackgroundColour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour);
    setPalette(colours);
}

QColor DocumentViewer::backgroundColour() const {
    return palette().color(QPalette::Base);
}

void DocumentViewer::setLinkOpener(LinkOpener opener) {
    linkOpener_ = std::move(opener);
}

void DocumentViewer::writeModifiedMark(bool flag) {
    emit modifiedMarkChanged(modifiedMarkText(flag));
}

// The flag is read from the document after every change rather than taken from its signal:
// clearing the viewer signals "modified" and then resets the flag without a second signal.
void DocumentViewer::showModifiedMark() {
    writeModifiedMark(document()->isModified());
}

void DocumentViewer::writeCaretPosition() {
    const QTextCursor caret = textCursor();
    emit cursorPositionTextChanged(
        cursorPositionText(caret.blockNumber() + 1, caret.positionInBlock() + 1));
}

QAction* DocumentViewer::commandAction(ViewerCommand command) const {
    const auto found = commandActions_.find(command);
    return found == commandActions_.end() ? nullptr : found->second;
}

void DocumentViewer::setContextMenu(QMenu* menu) {
    contextMenu_ = menu;
}

void DocumentViewer::createCommandActions() {
    for (const ViewerCommandSpec& entry : viewerCommands()) {
        // Commands the options leave out get no action, so commandAction returns null for them and
        // no menu shows them.
        if (!hasViewerCommand(options_, entry.command))
            continue;
        auto* action = new QAction(QString::fromUtf8(entry.text), this);
        action->setObjectName(QString::fromLatin1(entry.objectName));
        action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        // The shortcut fires only while focus is in the viewer; addAction is what makes the viewer
        // listen for it at all.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this,
                [this, command = entry.command] { runCommand(command); });
        addAction(action);
        commandActions_.emplace(entry.command, action);
    }
}

void DocumentViewer::runCommand(ViewerCommand command) {
    switch (command) {
    case ViewerCommand::Copy:
        copy();
        break;
    case ViewerCommand::SelectAll:
        selectAll();
        break;
    case ViewerCommand::Paste:
        // The paste shortcut stays live in a read-only viewer, so the command checks again here.
        if (!isReadOnly())
            paste();
        break;
    case ViewerCommand::Find:
        findDialog().present();
        break;
    case ViewerCommand::FindNext:
        findDialog().findNext();
        break;
    }
}

FindDialog& DocumentViewer::findDialog() {
    if (findDialog_ == nullptr)
        findDialog_ = new FindDialog(this, options_.findWholeWords);
    return *findDialog_;
}

// A read-only viewer still moves its caret and selects with the keyboard, as an editor does.
void DocumentViewer::applyInteractionFlags() {
    if (isReadOnly())
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                Qt::LinksAccessibleByMouse);
}

void DocumentViewer::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange)
        applyInteractionFlags();
}

void DocumentViewer::contextMenuEvent(QContextMenuEvent* event) {
    // Paste's enabled state is refreshed on every menu because read-only can change at any time.
    if (QAction* paste = commandAction(ViewerCommand::Paste))
        paste->setEnabled(!isReadOnly());
    // A window's own menu replaces the standard one entirely; contextMenuAboutToShow is then not
    // emitted.
    if (contextMenu_) {
        contextMenu_->popup(event->globalPos());
        return;
    }
    auto* menu = new QMenu(this);
    // Each standard menu frees itself when closed; its actions belong to the viewer and survive
    // it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const ViewerCommandSpec& entry : viewerCommands()) {
        if (QAction* action = commandAction(entry.command))
            menu->addAction(action);
    }
    emit contextMenuAboutToShow(menu, event->pos());
    menu->popup(event->globalPos());
}

void DocumentViewer::mousePressEvent(QMouseEvent* event) {
    // Any press but the left button clears the remembered link, so its release opens nothing.
    pressedAnchor_ =
        event->button() == Qt::LeftButton ? anchorAt(event->position().toPoint()) : QString();
    pressedAt_ = event->position().toPoint();
    QTextEdit::mousePressEvent(event);
}

// Moving the held button past the drag distance makes the press a drag, not a click.
void DocumentViewer::mouseMoveEvent(QMouseEvent* event) {
    QTextEdit::mouseMoveEvent(event);
    const QPoint position = event->position().toPoint();
    // With a drag distance of 10 pixels, moving 6 right and 4 down (Manhattan length 10) cancels
    // the pending link click.
    if (event->buttons().testFlag(Qt::LeftButton) &&
        (position - pressedAt_).manhattanLength() >= QApplication::startDragDistance())
        pressedAnchor_.clear();
    const bool overLink = !anchorAt(position).isEmpty();
    viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

// A click (press and release on the same link without a drag) opens the link. The selection
// is no guide: a read-only viewer selects the link it is clicked on to show its focus.
void DocumentViewer::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    // Taken and cleared in one step, so no press leaks into the next release.
    const QString anchor = std::exchange(pressedAnchor_, QString());
    if (event->button() != Qt::LeftButton || anchor.isEmpty())
        return;
    if (anchorAt(event->position().toPoint()) == anchor)
        openLink(anchor);
}

// Enter opens the focused link of a read-only viewer; an editable one takes Enter as text.
void DocumentViewer::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only a bare Enter opens a link; Shift+Enter and the like go to the base class.
    if (enter && isReadOnly() && event->modifiers() == Qt::NoModifier) {
        if (const QString anchor = anchorAtCaret(*this); !anchor.isEmpty()) {
            openLink(anchor);
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void DocumentViewer::openLink(const QString& href) {
    if (linkOpener_)
        linkOpener_(linkTarget(href));
}

} // namespace pelvano::reading
