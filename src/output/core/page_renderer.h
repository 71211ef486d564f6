#pragma once

#include "page_lines.h"
#include "report_template.h"

#include <QPaintDevice>

#include <memory>

class QPainter;
class QTextDocument;

namespace pelvano::output {

// A paint device of a fixed resolution for laying text out, so that pages break at the same
// places whatever screen or printer the pages are drawn on later.
class LayoutDevice final : public QPaintDevice {
public:
    static constexpr int kDotsPerInch = 1200;
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override;
};

// Lays a document out on the pages of a report and draws any page of it. The one source of
// pages for the preview, printing, the saved report and PDF export. Works on any thread;
// the document must not be used elsewhere while the renderer has it.
class PageRenderer {
public:
    // The document's default font is the one the body starts from (the viewer's).
    PageRenderer(std::unique_ptr<QTextDocument> document, ReportTemplate which, ReportTexts texts);
    ~PageRenderer();
    PageRenderer(const PageRenderer&) = delete;
    PageRenderer& operator=(const PageRenderer&) = delete;

    int pageCount() const;
    // Draws page `index` (from 0) with the painter's origin at the sheet's top left corner;
    // the painter's device gives the scale.
    void paintPage(QPainter& painter, int index) const;
    // The lines printed on a page, header and footer included, in reading order.
    QList<PageLine> pageLines(int index) const;

    // An A4 portrait sheet in points.
    static QSizeF sheetSize();

private:
    void paintBody(QPainter& painter, int index) const;
    void paintFrame(QPainter& painter, int index) const;

    LayoutDevice device_;
    std::unique_ptr<QTextDocument> document_;
    const PageGeometry& geometry_;
    ReportTexts texts_;
};

} // namespace pelvano::output
