#pragma once

#include <QRectF>
#include <QString>

namespace pelvano::output {

// The two page designs: the reading windows print a header with the program line, the date
// and the list header and a footer with the maker's banner; the working-files window prints
// the document and the page number only.
enum class ReportTemplate { Full, Short };

// What a report prints besides the document. Unused by the short template.
struct ReportTexts {
    QString programLine; // product line and version text
    QString date;        // dd.MM.yyyy
    QString listHeader;
    QString banner;
};

// Texts for a report printed now: the program line, today's date and the maker's banner.
ReportTexts reportTexts(const QString& listHeader, const QString& banner);

// Where each part of a page goes, in template units (1/96 inch) from the page's top left
// corner of an A4 portrait sheet.
struct PageGeometry {
    bool hasHeader;
    QRectF programLine, date, listHeader;
    QRectF body;
    bool bodyRuled; // a line along the body's top edge
    bool hasBanner;
    QRectF banner, pageNumber;
    bool footerRuled;
};

const PageGeometry& pageGeometry(ReportTemplate which);

inline constexpr double kTemplateUnitsPerInch = 96.0;

} // namespace pelvano::output
