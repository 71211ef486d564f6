/*
 * Builds a sample rich-text document, and reads PDF files back through the external pdftotext and
 * pdftoppm programs found on PATH.
 */
#include "report_fixtures.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace pelvano::output::testing {

std::unique_ptr<QTextDocument> sampleDocument(int paragraphs) {
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setForeground(Qt::red);
    cursor.insertText(QString::fromUtf8(kTurkish), heading);
    for (int n = 1; n <= paragraphs; ++n) {
        cursor.insertBlock();
        // A default QTextCharFormat keeps each paragraph from taking the heading's bold red.
        cursor.insertText(QStringLiteral("Paragraf %1 vergi usul kanunu hükümleri.").arg(n),
                          QTextCharFormat());
    }
    return document;
}

QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                   QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QImage pdfFirstPage(const QString& path) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                   QStringLiteral("-singlefile"), path, path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QImage(path + QStringLiteral(".png"));
}

int pdfPageCount(const QString& text) {
    return int(text.count(QLatin1Char('\f')));
}

} // namespace pelvano::output::testing
