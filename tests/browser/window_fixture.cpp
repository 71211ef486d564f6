/*
 * Opens a section window on a fixture library's context and adds one QTest data row per reading
 * section, named by its form name and carrying its zero-based index.
 */
#include "window_fixture.h"

#include "browser/section_window.h"

#include <QTest>

namespace pelvano::browser::testing {

SectionWindow* openWindow(pelvano::testing::FixtureLibrary& library, content::Section section) {
    return new SectionWindow(section, library.context());
}

void addReadingWindowRows(const char* column) {
    QTest::addColumn<int>(column);
    int index = 0;
    for (const content::Section section : content::kReadingSections)
        QTest::newRow(qPrintable(content::formName(section))) << index++;
}

} // namespace pelvano::browser::testing
