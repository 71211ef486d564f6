// The search box as the window's history: loaded at creation, a word committed on leaving
// the box, written at closing, cleared on command.
#include "window_fixture.h"
#include "window_probe.h"

#include "browser/section_window.h"
#include "content/codepage/codepage.h"
#include "reading/viewer/document_viewer.h"
#include "support/writable_folder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

using namespace pelvano;
using namespace pelvano::browser;
using namespace pelvano::browser::testing;
using namespace pelvano::testing;
using content::Section;

namespace {

struct WindowHistory {
    Section section;
    const char* file;
    const char* box;
    QStringList clearPath;
};

const WindowHistory kWindows[] = {
    {Section::Tax, "aramaliste", "Edit1", {"Arama Geçmişi     ", "Arama Geçmişini Sil"}},
    {Section::CompanyLaw, "aramalisteS", "Edit4", {"Arama Geçmişi     ", "Arama Geçmişini Sil"}},
    {Section::SocialSecurity,
     "aramalisteSs",
     "Edit4",
     {"  Arama Geçmişi     ", "Arama Geçmişi Sil"}},
    {Section::Accountancy, "aramalisteM", "Edit4", {"  Arama Geçmişi     ", "Arama Geçmişini Sil"}},
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void leave(QComboBox* box) {
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &event);
}

} // namespace

class SectionWindowHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void init() { library_ = std::make_unique<FixtureLibrary>(); }

    void perWindow_data() { addReadingWindowRows("window"); }

    // The newest word shows; leaving the box commits the typed word; closing writes the
    // history newest first; clearing removes the file and shows the placeholder again.
    void perWindow() {
        QFETCH(int, window);
        const WindowHistory& shape = kWindows[window];
        const QString path = QDir(library_->folder()).filePath(QString::fromLatin1(shape.file));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content::toCp1254(QStringLiteral("gelir vergisi\nkdv\n")));
        }
        QPointer<SectionWindow> opened = openWindow(*library_, shape.section);
        auto* box = opened->findChild<QComboBox*>(QString::fromLatin1(shape.box));
        QCOMPARE(box->currentText(), QStringLiteral("gelir vergisi"));
        QCOMPARE(box->count(), 2);

        box->setEditText(QStringLiteral("İstisna"));
        leave(box);
        box->setEditText(QStringLiteral("KDV"));
        leave(box);
        QCOMPARE(box->count(), 3);
        opened->close();
        QCOMPARE(fileBytes(path),
                 content::toCp1254(QStringLiteral("İstisna\r\ngelir vergisi\r\nkdv\r\n")));
        QVERIFY(library_->dialogs.messages.isEmpty());

        std::unique_ptr<SectionWindow> again(openWindow(*library_, shape.section));
        box = again->findChild<QComboBox*>(QString::fromLatin1(shape.box));
        QCOMPARE(box->currentText(), QStringLiteral("İstisna"));
        QAction* clear = menuAction(again->menuBar(), shape.clearPath);
        QVERIFY(clear && clear->isEnabled());
        clear->trigger();
        QVERIFY(!QFile::exists(path));
        QCOMPARE(box->count(), 0);
        QCOMPARE(box->currentText(), QStringLiteral("kelime"));
        again->close();
        QVERIFY2(!QFile::exists(path), "an empty history writes no file");
    }

    // Entering the box widens it over its label to the panel's left, keeping its right edge;
    // leaving puts it back in its place beside the label, however wide the window is.
    void boxWidensOverItsLabel() {
        for (const int width : {1400, 1000}) {
            std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Tax));
            window->showNormal();
            window->resize(width, 700);
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            auto* box = window->findChild<QComboBox*>(QStringLiteral("Edit1"));
            const QRect place = box->geometry();
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(box, &in);
            QCOMPARE(box->geometry().left(), 2);
            QCOMPARE(box->geometry().right(), place.right());
            leave(box);
            QCOMPARE(box->geometry(), place);
        }
    }

    // A click into the placeholder selects it, so the typed word replaces it; a click into a
    // word of the user's puts the caret where it was clicked.
    void typingReplacesThePlaceholder() {
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Tax));
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* box = window->findChild<QComboBox*>(QStringLiteral("Edit1"));
        QLineEdit* edit = box->lineEdit();
        // The frameless line edit draws its text 2 pixels in from its left edge.
        const auto clickAt = [edit](int position) {
            const int x = 2 + edit->fontMetrics().horizontalAdvance(edit->text().left(position));
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
        };
        QCOMPARE(box->currentText(), QStringLiteral("kelime"));
        clickAt(3);
        QVERIFY(box->hasFocus());
        QTest::keyClicks(box, QStringLiteral("vergi"));
        QCOMPARE(box->currentText(), QStringLiteral("vergi"));

        window->viewer().setFocus();
        clickAt(2);
        QTest::keyClicks(box, QStringLiteral("x"));
        QCOMPARE(box->currentText(), QStringLiteral("vexrgi"));
    }

    // A history that cannot be written is reported once a run, however many windows fail
    // to write theirs, and every window closes all the same.
    void unwritableHistoryIsReportedOnce() {
        QVERIFY(setFolderWritable(library_->folder(), false));
        for (const Section section : {Section::Tax, Section::CompanyLaw, Section::Tax}) {
            QPointer<SectionWindow> opened = openWindow(*library_, section);
            auto* box = opened->findChild<QComboBox*>(QStringLiteral("Edit1"));
            if (!box)
                box = opened->findChild<QComboBox*>(QStringLiteral("Edit4"));
            box->setEditText(QStringLiteral("vergi"));
            leave(box);
            opened->close();
            QVERIFY(!opened->isVisible());
        }
        QVERIFY(setFolderWritable(library_->folder(), true));
        QCOMPARE(library_->dialogs.messages.size(), 1);
        QVERIFY(library_->dialogs.messages[0].startsWith(
            QStringLiteral("Arama geçmişi kaydedilemedi: ")));
    }

private:
    std::unique_ptr<FixtureLibrary> library_;
};

QTEST_MAIN(SectionWindowHistoryTest)
#include "test_section_window_history.moc"
