/*
 * Holds the two page layouts as constants and builds the texts a report prints around the
 * document: pageGeometry picks the layout for a template, and reportTexts fills the header and
 * footer strings at the moment it is called.
 */
#include "report_template.h"

#include "content/install/program_version.h"

#include <QDate>

namespace pelvano::output {

namespace {

constexpr const char* kProductLine = "Nivora Pelvano Programı ";

// Both designs place their bands on an A4 sheet 752 units wide inside; objects keep the
// designed positions, the bands only group them.
const PageGeometry kFull{
    .hasHeader = true,
    .programLine = {52, 46, 516, 18},
    .date = {588, 46, 120, 18},
    .listHeader = {52, 72, 656, 18},
    .body = {52, 110, 656, 858},
    .bodyRuled = true,
    .hasBanner = true,
    .banner = {52, 1004, 552, 22},
    .pageNumber = {604, 1004, 104, 22},
    .footerRuled = true,
};

// Without a header the body starts higher, at 74, and runs 914 down to 988, above the page number
// at 1000; in the full layout it ends at 110 + 858 = 968, above the footer band at 1004.
const PageGeometry kShort{
    .hasHeader = false,
    .programLine = {},
    .date = {},
    .listHeader = {},
    .body = {52, 74, 656, 914},
    .bodyRuled = false,
    .hasBanner = false,
    .banner = {},
    .pageNumber = {604, 1000, 104, 22},
    .footerRuled = false,
};

} // namespace

ReportTexts reportTexts(const QString& listHeader, const QString& banner) {
    // The product line ends in a space, which separates it from the version text.
    return {.programLine =
                QString::fromUtf8(kProductLine) + QString::fromUtf8(content::kVersionText),
            .date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
            .listHeader = listHeader,
            .banner = banner};
}

const PageGeometry& pageGeometry(ReportTemplate which) {
    // Any value other than Full gets the short layout.
    return which == ReportTemplate::Full ? kFull : kShort;
}

} // namespace pelvano::output
