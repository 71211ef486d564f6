#include "collections/working_files_window.h"
#include "content/codepage.h"
#include "reading/command_handlers.h"
#include "reading/document_list.h"
#include "reading/document_viewer.h"
#include "reading/format_bar.h"
#include "reading/panel_status_bar.h"
#include "reading/window_access.h"
#include "reading/window_state.h"
#include "support/fixture_library.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace pelvano;
using namespace pelvano::reading;
using namespace pelvano::testing;
using pelvano::collections::WorkingFilesWindow;

namespace {

QByteArray workingFile(const QString& name) {
    return QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1254 {\\b ") + content::toCp1254(name) +
           QByteArrayLiteral("} dilek\\'e7e metni\\par}");
}

reading::SectionContext withCommands(reading::SectionContext context,
                                     const reading::CommandHandlers* commands) {
    context.commands = commands;
    return context;
}

// A working-files window on the library; the window deletes itself when closed.
struct Opened {
    QPointer<WorkingFilesWindow> window;

    explicit Opened(FixtureLibrary& library, const reading::CommandHandlers* commands = nullptr)
        : window(new WorkingFilesWindow(withCommands(library.context(), commands))) {
        window->resize(1000, 700);
        window->show();
    }
    ~Opened() { delete window.data(); }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

    template <typename T> T* child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    DocumentList* list() const { return child<DocumentList>("ListBox1"); }
    DocumentViewer* viewer() const { return child<DocumentViewer>("RichEdit1"); }
    QString field(const char* name) const { return child<QLineEdit>(name)->text(); }
    QAction* menuItem(const QString& text) const {
        for (QAction* action : window->menuBar()->actions()) {
            if (action->text() == text)
                return action;
            if (action->menu() != nullptr) {
                for (QAction* item : action->menu()->actions()) {
                    if (item->text() == text)
                        return item;
                }
            }
        }
        return nullptr;
    }
    void click(int row) const {
        DocumentList* documents = list();
        const QRect item = documents->visualRect(documents->model()->index(row, 0));
        QTest::mouseClick(documents->viewport(), Qt::LeftButton, {}, item.center());
    }
};

} // namespace

class TestWorkingFilesWindow : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheStartPageWithTheListedFiles();
    void clickOpensAWorkingFile();
    void unreadableArchiveIsReported_data();
    void unreadableArchiveIsReported();
    void layoutButtonsShowAndHideTheList();
    void menusNavigate_data();
    void menusNavigate();
    void handledCommandsRunWithTheWindowState();
};

void TestWorkingFilesWindow::opensOnTheStartPageWithTheListedFiles() {
    FixtureLibrary library;
    library.writeArchive(QStringLiteral("aa.dan"), content::PasswordRole::SectionArchive,
                         {{QStringLiteral("Zeta dilekçe"), workingFile(QStringLiteral("Z"))},
                          {QStringLiteral("İhtarname"), workingFile(QStringLiteral("İ"))},
                          {QStringLiteral("ahmet"), workingFile(QStringLiteral("a"))},
                          {QStringLiteral("Çek örneği"), workingFile(QStringLiteral("Ç"))},
                          {QStringLiteral("b"), workingFile(QStringLiteral("b"))}});
    const Opened opened(library);
    WorkingFilesWindow& window = *opened.window;

    QCOMPARE(window.objectName(), QStringLiteral("TForm7"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Nivora Pelvano - Çalışma Dosyaları"));
    QCOMPARE(
        opened.list()->titles(),
        (QStringList{QStringLiteral("ahmet"), QStringLiteral("b"), QStringLiteral("Çek örneği"),
                     QStringLiteral("İhtarname"), QStringLiteral("Zeta dilekçe")}));
    QCOMPARE(opened.list()->currentRow(), 0);
    QCOMPARE(opened.child<QLabel>("StaticText1")->text(), QStringLiteral("ÇALIŞMA DOSYALARI "));
    QCOMPARE(opened.viewer()->toPlainText(), QString::fromUtf8(FixtureLibrary::kStartPageText));
    QVERIFY(!opened.viewer()->isReadOnly());
    QVERIFY(opened.child<FormatBar>("FormatBar")->isVisible());

    // No working file is open yet.
    QCOMPARE(opened.field("Edit2"), QStringLiteral("aa.dan"));
    QCOMPARE(opened.field("Edit6"), QString());
    QCOMPARE(opened.field("Edit1"), QStringLiteral("Saklanacak dosya adını buraya giriniz"));
    QVERIFY(!opened.child<QLineEdit>("Edit1")->isEnabled());
    QVERIFY(!opened.child<QToolButton>("ToolButton3")->isEnabled());
    QVERIFY(!opened.menuItem(QStringLiteral("  Dosya Sil   "))->isEnabled());

    const auto* status = opened.child<PanelStatusBar>("StatusBar1");
    QCOMPARE(status->panelText(1), QString::fromUtf8(FixtureLibrary::kBannerWithPhone) +
                                       QStringLiteral("  Version: 5.6 Guncelleme: 0"));
    QCOMPARE(status->panelText(2), QStringLiteral("Satır:   1  Kolon:   1"));
    QVERIFY(library.dialogs.messages.isEmpty());
}

void TestWorkingFilesWindow::clickOpensAWorkingFile() {
    FixtureLibrary library;
    library.writeArchive(QStringLiteral("aa.dan"), content::PasswordRole::SectionArchive,
                         {{QStringLiteral("Kira sözleşmesi"), workingFile(QStringLiteral("Kira"))},
                          {QStringLiteral("Vekâletname"), workingFile(QStringLiteral("Vekil"))}});
    const Opened opened(library);

    opened.click(1);
    QCOMPARE(opened.viewer()->toPlainText(), QStringLiteral("Vekil dilekçe metni"));
    QCOMPARE(opened.field("Edit6"), QStringLiteral("Vekâletname"));
    QCOMPARE(opened.field("Edit1"), QStringLiteral("Vekâletname"));
    QCOMPARE(opened.child<PanelStatusBar>("StatusBar1")->panelText(3), QString());

    // The keyboard moves the current item and opens it as a click does.
    opened.list()->setFocus();
    QTest::keyClick(opened.list(), Qt::Key_Up);
    QCOMPARE(opened.viewer()->toPlainText(), QStringLiteral("Kira dilekçe metni"));
    QCOMPARE(opened.field("Edit6"), QStringLiteral("Kira sözleşmesi"));

    // The opened document is edited in place.
    opened.viewer()->setFocus();
    QTest::keyClicks(opened.viewer(), QStringLiteral("Ek "));
    QVERIFY(opened.viewer()->toPlainText().startsWith(QStringLiteral("Ek Kira")));
    QCOMPARE(opened.child<PanelStatusBar>("StatusBar1")->panelText(3),
             QStringLiteral("Değiştirildi"));
    QVERIFY(library.dialogs.messages.isEmpty());
}

void TestWorkingFilesWindow::unreadableArchiveIsReported_data() {
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("missing") << false << QStringList{};
    QTest::newRow("not a ZIP file")
        << true << QStringList{QStringLiteral("Could not open \"aa.dan\"!")};
}

void TestWorkingFilesWindow::unreadableArchiveIsReported() {
    QFETCH(bool, damaged);
    QFETCH(QStringList, messages);
    FixtureLibrary library;
    if (damaged)
        library.writeDamagedArchive(QStringLiteral("aa.dan"));
    const Opened opened(library);
    QCOMPARE(library.dialogs.messages, messages);
    QCOMPARE(opened.list()->count(), 0);
    QCOMPARE(opened.list()->currentRow(), -1);
    QCOMPARE(opened.viewer()->toPlainText(), QString::fromUtf8(FixtureLibrary::kStartPageText));
}

void TestWorkingFilesWindow::layoutButtonsShowAndHideTheList() {
    FixtureLibrary library;
    const Opened opened(library);
    QVERIFY(opened.list()->isVisible());
    opened.child<QToolButton>("FullPageButton")->click();
    QVERIFY(!opened.list()->isVisible());
    QCOMPARE(opened.child<QToolButton>("FullPageButton")->toolTip(),
             QStringLiteral("Tam Sayfa Göster"));
    opened.child<QToolButton>("SpeedButton1")->click();
    QVERIFY(opened.list()->isVisible());
}

void TestWorkingFilesWindow::menusNavigate_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("closes");
    QTest::newRow("back to the launcher")
        << QStringLiteral("Ana Menü'ye Dön") << QStringList{QStringLiteral("launcher")} << false;
    QTest::newRow("tax") << QStringLiteral("Vergi Mevzuatı")
                         << QStringList{QStringLiteral("switch TForm1")} << false;
    QTest::newRow("social security") << QStringLiteral("Sosyal Güvenlik")
                                     << QStringList{QStringLiteral("switch TForm4")} << false;
    QTest::newRow("company law") << QStringLiteral("Şirketler Hukuku")
                                 << QStringList{QStringLiteral("switch TForm3")} << false;
    QTest::newRow("accountancy") << QStringLiteral("Mali Müşavir")
                                 << QStringList{QStringLiteral("switch TForm9")} << false;
    QTest::newRow("leave the program closes only this window")
        << QStringLiteral("Programdan Çık") << QStringList{} << true;
    QTest::newRow("help") << QStringLiteral("Yardım") << QStringList{QStringLiteral("help")}
                          << false;
    QTest::newRow("about") << QStringLiteral("Hakkında") << QStringList{QStringLiteral("about")}
                           << false;
    QTest::newRow("exit menu") << QStringLiteral("  Çıkış     ")
                               << QStringList{QStringLiteral("launcher")} << false;
}

void TestWorkingFilesWindow::menusNavigate() {
    QFETCH(QString, item);
    QFETCH(QStringList, calls);
    QFETCH(bool, closes);
    FixtureLibrary library;
    const Opened opened(library);
    QSignalSpy closed(opened.window.data(), &WorkingFilesWindow::closed);
    QVERIFY(!opened.menuItem(QStringLiteral("Devlet Kurumları"))->isVisible());

    QAction* action = opened.menuItem(item);
    QVERIFY(action != nullptr);
    action->trigger();
    QCOMPARE(library.navigator.calls, calls);
    QCOMPARE(closed.size(), closes ? 1 : 0);
    if (closes) {
        QTRY_VERIFY(opened.window.isNull());
    }
}

// The store button, the name field and the delete menu follow the features' handlers, which
// run with the window's state: "aa.dan" and the working file opened last.
void TestWorkingFilesWindow::handledCommandsRunWithTheWindowState() {
    FixtureLibrary library;
    library.writeArchive(QStringLiteral("aa.dan"), content::PasswordRole::SectionArchive,
                         {{QStringLiteral("Dilekçe"), workingFile(QStringLiteral("D"))}});
    QStringList ran;
    reading::CommandHandlers handlers;
    for (const auto command :
         {reading::WindowCommand::StoreWorkingFile, reading::WindowCommand::DeleteWorkingFile}) {
        handlers.add(command, [&ran, command](reading::WindowAccess& window) {
            ran << QStringLiteral("%1 %2 %3")
                       .arg(int(command))
                       .arg(window.state().archiveName(), window.state().currentTitle());
        });
    }
    const Opened opened(library, &handlers);
    opened.click(0);

    QVERIFY(opened.child<QLineEdit>("Edit1")->isEnabled());
    opened.child<QToolButton>("ToolButton3")->click();
    opened.menuItem(QStringLiteral("  Dosya Sil   "))->trigger();
    QCOMPARE(
        ran,
        (QStringList{
            QStringLiteral("%1 aa.dan Dilekçe").arg(int(reading::WindowCommand::StoreWorkingFile)),
            QStringLiteral("%1 aa.dan Dilekçe").arg(int(reading::WindowCommand::DeleteWorkingFile)),
        }));
    QVERIFY(!opened.child<QToolButton>("PrintPreviewButton")->isEnabled());
}

QTEST_MAIN(TestWorkingFilesWindow)
#include "test_working_files_window.moc"
