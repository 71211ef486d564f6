/*
 * Builds the refusal messages for a document past a window's limits. One check runs on the size an
 * entry declares, before it is inflated. The other runs on the counts of the bytes once read,
 * tested in the order characters, paragraphs, pages, so the first limit passed is the one named.
 */
#include "document_limits.h"

#include <QLocale>

namespace pelvano::reading {
namespace {

QString refusal(const QString& title, const QString& limit) {
    return QString::fromUtf8(kDocumentTooLargeText).arg(title, limit);
}

// A count with its unit, grouped as Turkish writes numbers: "100.000 paragraf".
QString countText(qsizetype count, const char* unit) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(qlonglong(count)) + u' ' +
           QString::fromUtf8(unit);
}

} // namespace

std::optional<QString> entrySizeRefusal(const QString& title, qint64 declaredBytes) {
    if (declaredBytes <= kMaxDocumentBytes)
        return std::nullopt;
    // The byte limit is shown in whole megabytes: 32 << 20 shifted back by 20 gives "32 MB".
    return refusal(title, QStringLiteral("%1 MB").arg(kMaxDocumentBytes >> 20));
}

std::optional<QString> documentSizeRefusal(const QString& title, const QByteArray& data) {
    const rtf::DocumentSize size = rtf::measureDocument(data, kMaxDocumentSize);
    if (size.characters > kMaxDocumentSize.characters)
        return refusal(title, countText(kMaxDocumentSize.characters, "karakter"));
    if (size.paragraphs > kMaxDocumentSize.paragraphs)
        return refusal(title, countText(kMaxDocumentSize.paragraphs, "paragraf"));
    if (size.pages > kMaxDocumentSize.pages)
        return refusal(title, countText(kMaxDocumentSize.pages, "sayfa"));
    return std::nullopt;
}

} // namespace pelvano::reading
