/*
 * Test doubles for the app: fixed install settings, a section window, and a factory for such
 * windows. The window records the visible windows at each close request and can be told to refuse
 * to close. The factory wires each window's closed signal to the given callback and keeps a
 * guarded pointer to each window it made.
 */
#include "app_fixture.h"

#include <QCloseEvent>

namespace pelvano::app::testing {

content::InstallSettings::Values fixtureSettings() {
    return {
        .startPagePassword = QStringLiteral("başlangıç 1"),
        .taxArchivePassword = QStringLiteral("vergi 2"),
        .sectionArchivePassword = QStringLiteral("bölüm 3"),
        .updateBaseAddress = QStringLiteral("http://localhost/"),
        .bannerText = QStringLiteral("Deneme Yayıncılık"),
        .bannerTextWithPhone = QStringLiteral("Deneme Yayıncılık Tel: 0212 000 00 00"),
        .rightsLine = QStringLiteral("Tüm hakları saklıdır © Deneme"),
        .webAddressLine = QStringLiteral("www.deneme.example"),
        .telephoneLine = QStringLiteral("Tel: 0212 000 00 00"),
    };
}

FakeSectionWindow::FakeSectionWindow(content::Section section,
                                     const reading::SectionContext& context)
    : section(section), context(context) {
    setObjectName(content::formName(section));
    setAttribute(Qt::WA_DeleteOnClose);
}

void FakeSectionWindow::closeEvent(QCloseEvent* event) {
    // This is recorded before the refusal check, so refused requests are recorded too.
    windowsAtClose << visibleWindows();
    if (refuseClose) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

QWidget* FakeWindowFactory::create(content::Section section, const reading::SectionContext& context,
                                   std::function<void()> closed) {
    auto* window = new FakeSectionWindow(section, context);
    // The window is the connection's context, so the callback goes with the window.
    // WA_DeleteOnClose deletes the window after an accepted close.
    QObject::connect(window, &FakeSectionWindow::closed, window, std::move(closed));
    made << window;
    return window;
}

} // namespace pelvano::app::testing
