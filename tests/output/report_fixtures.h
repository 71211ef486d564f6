#pragma once

#include <QImage>
#include <QString>

#include <memory>

class QTextDocument;

namespace pelvano::output::testing {

inline constexpr const char* kTurkish = "Çalışma ğüşıöç ÇĞİÖŞÜ";

// A document with a bold red heading holding kTurkish and `paragraphs` numbered paragraphs
// ("Paragraf N ..."), enough of them to fill several pages.
std::unique_ptr<QTextDocument> sampleDocument(int paragraphs);

// pdftotext -layout of a PDF file; pages end in a form feed. Empty when it cannot be read.
QString pdfText(const QString& path);
int pdfPageCount(const QString& text);
// The first page of a PDF file drawn by pdftoppm at 50 dots per inch; null on failure.
QImage pdfFirstPage(const QString& path);

} // namespace pelvano::output::testing
