/*
 * Reads a PDF file into prepared pages. Each page is rendered to an image at 150 dots per inch and
 * kept as a picture of the page's real size, so it plays like a laid-out page. Each page's text is
 * kept for finding.
 */
#include "pdf_pages.h"

#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>

namespace pelvano::output {

namespace {

// Pages are shown as pictures of this resolution: sharp on screen, modest in memory.
constexpr double kImageDotsPerInch = 150;

QPicture pagePicture(const QImage& image, const QSizeF& pointSize) {
    QPicture picture;
    QPainter painter(&picture);
    // Sized in the picture's own logical units rather than image pixels. At a resolution of 96, a
    // 612-point-wide page would span 816 units whatever the image's pixel count.
    const QSizeF size = pointSize / 72.0 * picture.logicalDpiX();
    painter.drawImage(QRectF(QPointF(), size), image);
    painter.end();
    return picture;
}

} // namespace

std::optional<PreparedPages> openPdfPages(const QString& path, QString* reason) {
    QPdfDocument document;
    // A file that loads but has no pages also counts as unreadable, so callers never get an empty
    // page list from here.
    if (document.load(path) != QPdfDocument::Error::None || document.pageCount() <= 0) {
        *reason = QStringLiteral("\"%1\" bir PDF dosyası olarak okunamadı.").arg(path);
        return std::nullopt;
    }
    PreparedPages prepared;
    for (int page = 0; page < document.pageCount(); ++page) {
        const QSizeF points = document.pagePointSize(page);
        // Points are 1/72 inch, so an A4 page of 595 × 842 points renders at about 1240 × 1754
        // pixels.
        const QImage image = document.render(page, (points / 72.0 * kImageDotsPerInch).toSize());
        prepared.pages << pagePicture(image, points);
        prepared.texts << document.getAllText(page).text();
    }
    return prepared;
}

} // namespace pelvano::output
