#pragma once

#include <QByteArray>
#include <QColor>
#include <QTextEdit>

namespace pelvano::browser {

// Per-window differences of the viewer.
struct ViewerOptions {
    bool readOnly = true;
    bool findWholeWords = false; // the find dialog starts with "whole words" ticked
    bool hasFindCommand = true;  // context menu carries find (Ctrl+F, F3)
    bool hasPasteCommand = true; // context menu carries paste
};

// The document viewer RichEdit1: rich text from archive entries, links opened with the
// desktop's default program, caret position and modified mark for the status bar.
class DocumentViewer final : public QTextEdit {
    Q_OBJECT
public:
    explicit DocumentViewer(const ViewerOptions& options, QWidget* parent = nullptr);

    // Replaces the content with entry data (RTF or plain text); caret at the start, view at
    // the top. Returns false when rich text could not be loaded (the viewer is then empty).
    bool loadEntryData(const QByteArray& data);
    // The document as RTF, as it is stored into an archive.
    QByteArray documentRtf() const;

signals:
    // "Satır: %3d  Kolon: %3d" for status panel 2.
    void cursorPositionTextChanged(const QString& text);
    // "Değiştirildi" or empty, for status panel 3.
    void modifiedMarkChanged(const QString& text);

private:
    ViewerOptions options_;
};

} // namespace pelvano::browser
