#pragma once

#include "rtf/rtf_document.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// What a reading window opens. The largest legislation documents are a few MB of RTF: under a
// million characters in some ten thousand paragraphs, a few hundred pages. The limits stand
// well above them, and below what a window builds and lays out in a moment; the text layout's
// fixed-point lengths overflow past some 30 million pixels, which the page limit keeps far
// off. The command line has only the archive layer's own bounds (content/entry_reader.h).
namespace pelvano::reading {

// Bytes of an entry: an entry that declares more is not inflated at all.
inline constexpr qint64 kMaxDocumentBytes = qint64(32) << 20;
// The document as read: characters, paragraphs (table cells included) and estimated pages.
inline constexpr rtf::DocumentSize kMaxDocumentSize{
    .characters = 4'000'000,
    .paragraphs = 100'000,
    .pages = 5'000,
};

// %1 the document's title, %2 the limit it passes ("32 MB", "100.000 paragraf").
inline constexpr const char* kDocumentTooLargeText = "\"%1\" açılamadı: belge %2 sınırını aşıyor.";

// The message for an entry declaring more bytes than a window reads; nothing when it fits.
std::optional<QString> entrySizeRefusal(const QString& title, qint64 declaredBytes);
// The message for a document that passes a limit once read; nothing when it fits. Counts only
// until a limit is passed, without building the document.
std::optional<QString> documentSizeRefusal(const QString& title, const QByteArray& data);

} // namespace pelvano::reading
