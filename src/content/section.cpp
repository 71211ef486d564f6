/*
 * Gives each section its form class name and its lowercase text. WorkingFiles has a form name but
 * no text.
 */
#include "content/section.h"

namespace pelvano::content {

QString formName(Section section) {
    switch (section) {
    case Section::Tax:
        return QStringLiteral("TForm1");
    case Section::CompanyLaw:
        return QStringLiteral("TForm3");
    case Section::SocialSecurity:
        return QStringLiteral("TForm4");
    case Section::Accountancy:
        return QStringLiteral("TForm9");
    case Section::WorkingFiles:
        return QStringLiteral("TForm7");
    }
    // Reached only for a value outside the five enumerators, which then has no form name.
    return {};
}

QString sectionText(Section section) {
    switch (section) {
    case Section::Tax:
        return QStringLiteral("vergi");
    case Section::CompanyLaw:
        return QStringLiteral("sirket");
    case Section::SocialSecurity:
        return QStringLiteral("sosyal");
    case Section::Accountancy:
        return QStringLiteral("smmm");
    case Section::WorkingFiles:
        // WorkingFiles shares the empty result with values outside the enumerators.
        break;
    }
    return {};
}

} // namespace pelvano::content
