/*
 * Widget tests of the update window. Each test builds the window over an UpdateFixture whose three
 * archives all differ from what the shared test server serves. The test clicks the window's
 * buttons, then waits until the recording dialogs hold exactly one message, which marks the end of
 * a run. It then checks the progress gauge, the report, the stop button and how Escape behaves.
 * The last test opens the window through the launcher's menu and the shell instead of building it
 * directly.
 */
#include "update_fixture.h"

#include "app/about_box.h"
#include "app/launcher.h"
#include "app/shell.h"
#include "app_fixture.h"
#include "reading/window/panel_status_bar.h"
#include "support/recording_dialogs.h"
#include "update/window/update_window.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace pelvano;

namespace {

// The order matters: the first archive is the one made slow and the last is the one made to fail
// with 500.
const QStringList kNames{QStringLiteral("as.dan"), QStringLiteral("sskmd.dan"),
                         QStringLiteral("vukmd.dan")};
constexpr int kRunMs = 60000;

// Looks a widget up by object name; qFatal aborts the whole test binary, not just the current
// test, so a renamed widget stops every later test.
template <typename T> T* child(QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

} // namespace

// Drives the update window with the mouse and keyboard against a local update server.
class UpdateWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void texts();
    void cleanRunFromTheWindow();
    void buttonsDuringARunAndDurdur();
    void failedRunIsNotCalledComplete();
    void escapeClosesLikeKapat();
    void launcherStaysDisabledUntilKapat();

private:
    // The window on three archives that all differ on the server.
    std::unique_ptr<update::UpdateWindow> makeWindow(testing::UpdateFixture& fixture);

    // Started once for the whole test case and shared by every fixture, so faults set in one test
    // are set again by each test that needs them.
    std::unique_ptr<testing::TestUpdateServer> server_;
    // Records messages instead of showing dialogs; several tests count on its list being empty at
    // the start of a run.
    testing::RecordingDialogs dialogs_;
};

// A failed start here stops Qt Test from running any test function.
void UpdateWindowTest::initTestCase() {
    server_ = std::make_unique<testing::TestUpdateServer>();
    QVERIFY(server_->start());
}

std::unique_ptr<update::UpdateWindow>
UpdateWindowTest::makeWindow(testing::UpdateFixture& fixture) {
    // Local "eski" and served "yeni ve daha uzun" differ for every name, so a clean run changes
    // all three archives, as the report's "3 değişti" expects.
    for (const QString& name : kNames) {
        fixture.writeLocal(name, {{QStringLiteral("Belge"), "eski"}});
        fixture.writeServed(name, {{QStringLiteral("Belge"), "yeni ve daha uzun"}});
    }
    // Cleared here so that waiting for a size of 1 means this window's run ended, not an earlier
    // test's run.
    dialogs_.messages.clear();
    auto window = std::make_unique<update::UpdateWindow>(fixture.request(kNames), QString(),
                                                         fixture.settings(), dialogs_);
    window->show();
    return window;
}

void UpdateWindowTest::texts() {
    testing::UpdateFixture fixture(*server_);
    const auto window = makeWindow(fixture);
    QCOMPARE(window->objectName(), QStringLiteral("TForm6"));
    QCOMPARE(window->windowTitle(), QStringLiteral("PELVANO GÜNCELLEME İŞLEMLERİ"));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    // The height is checked exactly, but the width only as a minimum.
    QCOMPARE(window->height(), 218);
    QVERIFY(window->width() >= 536);
    QCOMPARE(window->palette().color(QPalette::Window), QColor(46, 83, 114));
    QCOMPARE(window->palette().color(QPalette::WindowText), QColor(210, 255, 249));
    QCOMPARE(child<QLabel>(*window, "Label1")->text(),
             QStringLiteral("PELVANO GÜNCELLEME İŞLEMLERİ"));
    QVERIFY(child<QLabel>(*window, "Label1")->font().bold());
    QCOMPARE(child<QLabel>(*window, "Label2")->text(),
             QStringLiteral("Güncellemeyi Başlatmak için 'GÜNCELLEMEYİ BAŞLAT' tuşuna basınız.  "
                            "Güncellenmiş dosyalar internete bağlanılarak otomatik olarak Ana "
                            "dosyalarınıza aktarılacaktır.  Yükleme bittikten sonra 'KAPAT' "
                            "tuşuyla güncelleme işleminden çıkınız."));
    for (const auto& [name, text] :
         {std::pair{"Button1", "GÜNCELLEMEYİ BAŞLAT"}, std::pair{"Button3", "KAPAT"}}) {
        auto* button = child<QPushButton>(*window, name);
        QCOMPARE(button->text(), QString::fromUtf8(text));
        QVERIFY(button->font().bold());
        QVERIFY(button->isEnabled());
    }
    // Hidden while idle; it appears only during a run, as buttonsDuringARunAndDurdur checks.
    QVERIFY(!child<QPushButton>(*window, "StopButton")->isVisible());
    auto* status = child<reading::PanelStatusBar>(*window, "StatusBar1");
    QCOMPARE(status->panelText(0), fixture.settings().bannerText());
    // The second panel is the banner with phone plus the fixed version and update-count suffix.
    QCOMPARE(status->panelText(1), fixture.settings().bannerTextWithPhone() +
                                       QStringLiteral("  Version: 5.6 Guncelleme: 0"));
    // Each panel label must be at least as wide as its text's advance, so neither panel clips its
    // text.
    for (const char* name : {"Panel0", "Panel1"}) {
        auto* panel = child<QLabel>(*status, name);
        QVERIFY2(panel->contentsRect().width() >=
                     panel->fontMetrics().horizontalAdvance(panel->text()),
                 name);
    }
}

void UpdateWindowTest::escapeClosesLikeKapat() {
    testing::UpdateFixture fixture(*server_);
    const auto window = makeWindow(fixture);
    QSignalSpy closing(window.get(), &update::UpdateWindow::closeRequested);
    // A 30-unit slow fault on the first archive keeps the run going long enough for the test to
    // press keys mid-run.
    fixture.server.setFaults(
        {{kNames.first(), QJsonObject{{QStringLiteral("fault"), QStringLiteral("slow")},
                                      {QStringLiteral("delay"), 30}}}});
    QTest::mouseClick(child<QPushButton>(*window, "Button1"), Qt::LeftButton);
    // A non-empty CurrentFile label is the sign that the run has started.
    QTRY_VERIFY_WITH_TIMEOUT(!child<QLabel>(*window, "CurrentFile")->text().isEmpty(), kRunMs);
    // Escape during a run must neither request closing nor stop the run.
    QTest::keyClick(child<QPushButton>(*window, "StopButton"), Qt::Key_Escape);
    QCOMPARE(closing.size(), 0);
    QVERIFY(window->isRunning());

    QTest::mouseClick(child<QPushButton>(*window, "StopButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(dialogs_.messages.size(), 1, kRunMs);
    // Once the run has ended, Escape emits closeRequested exactly once, as KAPAT does.
    QTest::keyClick(child<QPlainTextEdit>(*window, "ReportText"), Qt::Key_Escape);
    QCOMPARE(closing.size(), 1);
}

void UpdateWindowTest::cleanRunFromTheWindow() {
    testing::UpdateFixture fixture(*server_);
    const auto window = makeWindow(fixture);
    auto* gauge = child<QProgressBar>(*window, "Gauge1");
    QList<int> positions;
    // Records every value the gauge moves through, to check the order of progress steps.
    connect(gauge, &QProgressBar::valueChanged, this,
            [&positions](int value) { positions << value; });

    QTest::mouseClick(child<QPushButton>(*window, "Button1"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(dialogs_.messages.size(), 1, kRunMs);

    QCOMPARE(dialogs_.messages, QStringList{QStringLiteral("Yenileme Tamamlandı")});
    // The maximum is the archive count plus three: 3 + 3 = 6. The recorded steps skip 2 and end at
    // that maximum.
    QCOMPARE(gauge->maximum(), int(kNames.size()) + 3);
    QCOMPARE(positions, QList<int>({1, 3, 4, 5, 6}));
    QCOMPARE(gauge->value(), gauge->maximum());
    // The status bar keeps the connection message naming the server's base URL after the run.
    QCOMPARE(child<reading::PanelStatusBar>(*window, "StatusBar1")->currentMessage(),
             QStringLiteral("Bağlantı ") + fixture.server.base().toString());
    auto* report = child<QPlainTextEdit>(*window, "ReportText");
    QVERIFY(report->isVisible());
    // The header gives the per-archive and per-document totals: all 3 archives updated, each with
    // one changed "Belge".
    QVERIFY2(report->toPlainText().startsWith(QStringLiteral(
                 "Yenileme Tamamlandı\n"
                 "3 arşiv güncellendi, 0 arşiv zaten güncel, 0 arşiv güncellenemedi.\n"
                 "Belgeler: 0 eklendi, 0 kaldırıldı, 3 değişti.\n")),
             qPrintable(report->toPlainText()));
    // Each archive gets its own section that lists its changed documents.
    QVERIFY(report->toPlainText().contains(QStringLiteral("vukmd.dan (yerel")));
    QVERIFY(report->toPlainText().contains(QStringLiteral("    Değişen: Belge")));
    QVERIFY(child<QPushButton>(*window, "Button1")->isEnabled());
    QVERIFY(child<QPushButton>(*window, "Button3")->isEnabled());
}

void UpdateWindowTest::buttonsDuringARunAndDurdur() {
    testing::UpdateFixture fixture(*server_);
    const auto window = makeWindow(fixture);
    fixture.server.setFaults(
        {{kNames.first(), QJsonObject{{QStringLiteral("fault"), QStringLiteral("slow")},
                                      {QStringLiteral("delay"), 30}}}});
    // Snapshot taken before the run, used to prove that stopping leaves no archive partly written.
    const QMap<QString, QByteArray> before = fixture.localFiles();
    auto* stop = child<QPushButton>(*window, "StopButton");

    QTest::mouseClick(child<QPushButton>(*window, "Button1"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!child<QLabel>(*window, "CurrentFile")->text().isEmpty(), kRunMs);
    // During a run both main buttons are disabled and only the stop button can be used.
    QVERIFY(!child<QPushButton>(*window, "Button1")->isEnabled());
    QVERIFY(!child<QPushButton>(*window, "Button3")->isEnabled());
    QVERIFY(stop->isVisible() && stop->isEnabled());
    QVERIFY(window->isRunning());
    QTest::mouseClick(stop, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(dialogs_.messages.size(), 1, kRunMs);

    QVERIFY2(dialogs_.messages.first().contains(QStringLiteral("durduruldu")),
             qPrintable(dialogs_.messages.first()));
    QCOMPARE(fixture.localFiles(), before);
    // After the stop, the stop button is hidden again and KAPAT works again.
    QVERIFY(!stop->isVisible());
    QVERIFY(child<QPushButton>(*window, "Button3")->isEnabled());
}

void UpdateWindowTest::failedRunIsNotCalledComplete() {
    testing::UpdateFixture fixture(*server_);
    const auto window = makeWindow(fixture);
    // A 500 on the last archive makes one of the three fail while the other two still update.
    fixture.server.setFaults({{kNames.last(), QStringLiteral("500")}});
    QTest::mouseClick(child<QPushButton>(*window, "Button1"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(dialogs_.messages.size(), 1, kRunMs);
    // A partial failure must not produce the "Yenileme Tamamlandı" message; it gives the failed
    // and updated counts instead.
    QCOMPARE(dialogs_.messages.first(),
             QStringLiteral("Güncelleme tamamlanamadı: 1 dosya güncellenemedi, 2 dosya "
                            "güncellendi."));
    QVERIFY(child<QPlainTextEdit>(*window, "ReportText")
                ->toPlainText()
                .contains(QStringLiteral("vukmd.dan (yerel")));
}

void UpdateWindowTest::launcherStaysDisabledUntilKapat() {
    QTemporaryDir folder;
    // A full shell on a temporary folder, with the recording dialogs, so the update window opens
    // through the launcher's menu as a user would open it.
    const auto settings = content::InstallSettings::fromValues(app::testing::fixtureSettings());
    app::testing::FakeWindowFactory windows;
    app::Launcher launcher(settings.bannerText());
    app::AboutBox about(settings);
    app::Shell shell(launcher, about, windows, {folder.path(), &settings, nullptr, &dialogs_});
    launcher.show();
    QAction* command = nullptr;
    // Matches the exact menu text, padding spaces included; if several actions match, the last one
    // wins.
    for (QAction* action : launcher.menuBar()->actions())
        command =
            action->text() == QStringLiteral("  Güncelleme İşlemleri          ") ? action : command;
    QVERIFY(command && command->isEnabled());

    // Opening the window twice checks that closing it fully restores the launcher, so a second
    // opening behaves the same as the first.
    for (int opening = 0; opening < 2; ++opening) {
        command->trigger();
        const auto updateWindows = [] {
            QList<update::UpdateWindow*> found;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* window = qobject_cast<update::UpdateWindow*>(widget))
                    found << window;
            }
            return found;
        };
        QCOMPARE(updateWindows().size(), 1);
        // QPointer becomes null when the window is destroyed, so QTRY_VERIFY below waits for the
        // deletion, not just for the window to hide.
        QPointer<update::UpdateWindow> window = updateWindows().first();
        QVERIFY(window->isVisible());
        // The launcher stays disabled for as long as the update window is open.
        QVERIFY(!launcher.isEnabled());
        // The window opens centred on the launcher's frame.
        QCOMPARE(window->geometry().center(), launcher.frameGeometry().center());
        QTest::mouseClick(child<QPushButton>(*window, "Button3"), Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        QVERIFY(launcher.isEnabled());
    }
}

QTEST_MAIN(UpdateWindowTest)
#include "test_update_window.moc"
