/*
 * Draws report pages from a QTextDocument laid out on an off-screen LayoutDevice at a fixed
 * resolution. Each page is the template's frame (header texts, rules, banner and page number,
 * placed by pageGeometry) plus one page-high slice of the document. kScale turns template units
 * into layout units, and paintPage then scales layout units to the painter's own device, so one
 * layout serves every target. pageLines repeats the same layout to give each printed line's text
 * and box in points, which is what finding in the preview searches.
 */
#include "page_renderer.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSize>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace pelvano::output {

namespace {

// Layout units (device dots) per template unit.
constexpr double kScale = LayoutDevice::kDotsPerInch / kTemplateUnitsPerInch;
// Converts layout units to points, the unit of PageLine boxes and sheetSize, at 72 points per
// inch.
constexpr double kPointsPerDot = 72.0 / LayoutDevice::kDotsPerInch;
// Space between the body's frame and its text, in template units.
constexpr double kBodyPadding = 4;
// Times New Roman 12 pt, in layout units: a pixel size, so that it draws the same on every
// device the pages are played on.
constexpr int kFramePixelSize = 12 * LayoutDevice::kDotsPerInch / 72;

// Converts template units to layout units; every coordinate and size is multiplied by kScale.
QRectF scaled(const QRectF& rect) {
    return {rect.x() * kScale, rect.y() * kScale, rect.width() * kScale, rect.height() * kScale};
}

QFont frameFont(bool bold) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(kFramePixelSize);
    font.setBold(bold);
    return font;
}

void drawText(QPainter& painter, const QRectF& rect, const QString& text, bool bold,
              Qt::Alignment alignment) {
    painter.setFont(frameFont(bold));
    // Top alignment and word wrap are added to the caller's horizontal alignment; addFrameLines
    // wraps with the same options, so the boxes it finds match what is drawn.
    painter.drawText(scaled(rect), int(alignment | Qt::AlignTop | Qt::TextWordWrap), text);
}

void drawTopLine(QPainter& painter, const QRectF& rect) {
    const QRectF line = scaled(rect);
    painter.drawLine(line.topLeft(), line.topRight());
}

QString pageNumberText(int index) {
    return QStringLiteral("Sayfa %1").arg(index + 1);
}

// A line of a layout placed at `origin` (layout units) on the sheet, in points.
PageLine placedLine(const QTextLine& line, const QString& text, const QPointF& origin) {
    // line.x and line.y are relative to the layout; the box spans the text's natural width, not
    // the full line width.
    const QRectF box(origin + QPointF(line.x(), line.y()),
                     QSizeF(line.naturalTextWidth(), line.height()));
    PageLine placed{.text = text.mid(line.textStart(), line.textLength()),
                    .box = QRectF(box.topLeft() * kPointsPerDot, box.size() * kPointsPerDot),
                    .edges = {}};
    // One edge for each character boundary, textLength + 1 in all, taken from cursorToX, moved by
    // origin and converted to points.
    for (int at = 0; at <= line.textLength(); ++at)
        placed.edges << (origin.x() + line.cursorToX(line.textStart() + at)) * kPointsPerDot;
    return placed;
}

// The lines of a header or footer text, wrapped in its box as drawText wraps it.
void addFrameLines(QList<PageLine>& lines, const QRectF& rect, const QString& text, bool bold,
                   Qt::Alignment alignment) {
    const QRectF place = scaled(rect);
    // Laid out at the resolution the pages are drawn from, as drawText lays it out.
    LayoutDevice device;
    QTextLayout layout(text, frameFont(bold), &device);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    // Each line takes the box's full width and stacks under the previous one, starting from y 0 at
    // the box's top.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(place.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i)
        lines << placedLine(layout.lineAt(i), text, place.topLeft());
}

} // namespace

int LayoutDevice::metric(PaintDeviceMetric metric) const {
    // The A4 sheet measured in layout dots, so the document lays out as it would on the printed
    // page.
    const QSizeF sheet = QPageSize(QPageSize::A4).size(QPageSize::Inch) * kDotsPerInch;
    switch (metric) {
    case PdmWidth:
        return qRound(sheet.width());
    case PdmHeight:
        return qRound(sheet.height());
    case PdmWidthMM:
        return 210;
    case PdmHeightMM:
        return 297;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return kDotsPerInch;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

PageRenderer::PageRenderer(std::unique_ptr<QTextDocument> document, ReportTemplate which,
                           ReportTexts texts)
    : document_(std::move(document)), geometry_(pageGeometry(which)), texts_(std::move(texts)) {
    // Bound first: fonts are measured and pages are broken at the device's resolution, which
    // pageCount, paintBody and pageLines all rely on.
    document_->documentLayout()->setPaintDevice(&device_);
    // Margins are in 1/96 inch, which the layout scales to its device itself; the page
    // size is in device dots.
    document_->setDocumentMargin(kBodyPadding);
    // The body box in layout units; its height is the pageHeight by which paintBody and pageLines
    // slice the document.
    document_->setPageSize(scaled(geometry_.body).size());
}

PageRenderer::~PageRenderer() = default;

QSizeF PageRenderer::sheetSize() {
    return QPageSize(QPageSize::A4).size(QPageSize::Point);
}

int PageRenderer::pageCount() const {
    return document_->pageCount();
}

void PageRenderer::paintPage(QPainter& painter, int index) const {
    painter.save();
    const QPaintDevice* target = painter.device();
    // Maps layout units to the target's units: a device at kDotsPerInch draws unscaled, while the
    // 1200-dpi PDF writer is scaled by 1200 / kDotsPerInch.
    painter.scale(target->logicalDpiX() / double(LayoutDevice::kDotsPerInch),
                  target->logicalDpiY() / double(LayoutDevice::kDotsPerInch));
    paintFrame(painter, index);
    paintBody(painter, index);
    painter.restore();
}

void PageRenderer::paintFrame(QPainter& painter, int index) const {
    painter.setPen(QPen(Qt::black, kScale));
    if (geometry_.hasHeader) {
        drawText(painter, geometry_.programLine, texts_.programLine, true, Qt::AlignLeft);
        drawText(painter, geometry_.date, texts_.date, false, Qt::AlignRight);
        drawText(painter, geometry_.listHeader, texts_.listHeader, true, Qt::AlignLeft);
    }
    if (geometry_.bodyRuled)
        drawTopLine(painter, geometry_.body);
    if (geometry_.hasBanner)
        drawText(painter, geometry_.banner, texts_.banner, false, Qt::AlignLeft);
    drawText(painter, geometry_.pageNumber, pageNumberText(index), false, Qt::AlignRight);
    if (geometry_.footerRuled) {
        // The footer rules run along the top edges of the banner box and the page-number box,
        // whether or not a banner is drawn.
        drawTopLine(painter, geometry_.banner);
        drawTopLine(painter, geometry_.pageNumber);
    }
}

void PageRenderer::paintBody(QPainter& painter, int index) const {
    const QRectF body = scaled(geometry_.body);
    const double pageHeight = document_->pageSize().height();
    painter.save();
    // Moves page index's slice to the body's top: with pageHeight 1000 and index 2, document y
    // 2000 lands on body.top().
    painter.translate(body.left(), body.top() - index * pageHeight);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, index * pageHeight, body.width(), pageHeight);
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(context.clip);
    document_->documentLayout()->draw(&painter, context);
    painter.restore();
}

QList<PageLine> PageRenderer::pageLines(int index) const {
    QList<PageLine> lines;
    if (geometry_.hasHeader) {
        addFrameLines(lines, geometry_.programLine, texts_.programLine, true, Qt::AlignLeft);
        addFrameLines(lines, geometry_.date, texts_.date, false, Qt::AlignRight);
        addFrameLines(lines, geometry_.listHeader, texts_.listHeader, true, Qt::AlignLeft);
    }
    const QRectF body = scaled(geometry_.body);
    const double pageHeight = document_->pageSize().height();
    const QAbstractTextDocumentLayout* layout = document_->documentLayout();
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
        const QRectF blockBox = layout->blockBoundingRect(block);
        const QTextLayout* textLayout = block.layout();
        for (int i = 0; i < textLayout->lineCount(); ++i) {
            const QTextLine line = textLayout->lineAt(i);
            // A line belongs to the page its top falls on: with pageHeight 1000, a block at 1800
            // and a line at 550 give 2350, which is page 2.
            if (int((blockBox.top() + line.y()) / pageHeight) != index)
                continue;
            // The block's corner is placed in the body and moved up by the pages above it;
            // placedLine then adds the line's own offset.
            const QPointF origin =
                body.topLeft() + blockBox.topLeft() - QPointF(0, index * pageHeight);
            lines << placedLine(line, block.text(), origin);
        }
    }
    // Added after the body lines, so the list holds the header first, then the body, the banner
    // and the page number.
    if (geometry_.hasBanner)
        addFrameLines(lines, geometry_.banner, texts_.banner, false, Qt::AlignLeft);
    addFrameLines(lines, geometry_.pageNumber, pageNumberText(index), false, Qt::AlignRight);
    return lines;
}

} // namespace pelvano::output
