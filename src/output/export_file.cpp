/*
 * Writes export files through QSaveFile, so a target is replaced only when the whole file was
 * written. Raw bytes go through the shared whole-file save, while a PDF is drawn page by page by a
 * caller's painter function and then committed.
 */
#include "output/export_file.h"

#include "content/saved_file.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace pelvano::output {

namespace {

constexpr int kPdfDotsPerInch = 1200;

// The error text is taken before cancelling, so the reason given is the write's and the target is
// left unreplaced.
bool fail(QSaveFile& file, QString* reason) {
    if (reason)
        *reason = file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* reason) {
    return content::saveWholeFile(path, bytes, reason);
}

bool writePdfFile(const QString& path, int pageCount, const PagePainter& paint, QString* reason) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file, reason);
    {
        // The inner scope ends the painter and the writer before the commit, so the PDF is
        // complete when it is committed.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // No margins put the painter's origin at the sheet's corner, and 1200 dots per inch match
        // the layout device.
        writer.setPageMargins(QMarginsF());
        writer.setResolution(kPdfDotsPerInch);
        QPainter painter(&writer);
        for (int index = 0; index < pageCount; ++index) {
            if (index > 0)
                writer.newPage();
            paint(painter, index);
        }
    }
    return content::commitSaveFile(file, reason);
}

QString cannotCreateText(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace pelvano::output
