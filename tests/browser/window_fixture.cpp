#include "window_fixture.h"

#include "browser/section_window.h"
#include "content/codepage/codepage.h"

#include <QTest>

namespace pelvano::browser::testing {

SectionWindow* openWindow(pelvano::testing::FixtureLibrary& library, content::Section section) {
    return new SectionWindow(section, library.context());
}

QByteArray rtfText(const QString& text) {
    return QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1254 ") + content::toCp1254(text) +
           QByteArrayLiteral("\\par}");
}

void addReadingWindowRows(const char* column) {
    QTest::addColumn<int>(column);
    int index = 0;
    for (const content::Section section :
         {content::Section::Tax, content::Section::CompanyLaw, content::Section::SocialSecurity,
          content::Section::Accountancy})
        QTest::newRow(qPrintable(content::formName(section))) << index++;
}

} // namespace pelvano::browser::testing
