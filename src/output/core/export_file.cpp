/*
 * Writes export files through the content saved-file helpers: a whole byte array in one call, or
 * PDF pages painted one by one into a SavedFile that is committed only once the PDF is finished.
 */
#include "export_file.h"

#include "content/install/saved_file.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace pelvano::output {

namespace {

// The PDF writer's resolution; paintPage scales its layout units to it.
constexpr int kPdfDotsPerInch = 1200;

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* reason) {
    return content::saveWholeFile(path, bytes, reason, std::nullopt,
                                  content::LinkHandling::Replace);
}

bool writePdfFile(const QString& path, int pageCount, const PagePainter& paint, QString* reason) {
    content::SavedFile file(path, content::LinkHandling::Replace);
    if (!file.open(reason))
        return false;
    {
        // In its own scope, so the painter and the writer are destroyed, finishing the PDF on the
        // device, before commit publishes the file.
        QPdfWriter writer(&file.device());
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        writer.setResolution(kPdfDotsPerInch);
        QPainter painter(&writer);
        for (int index = 0; index < pageCount; ++index) {
            // The writer starts on its first page, so only the later pages need newPage.
            if (index > 0)
                writer.newPage();
            paint(painter, index);
        }
    }
    return file.commit(reason);
}

QString cannotCreateText(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace pelvano::output
