// Reading as a user does in every window: links open with the desktop's opener on a click
// and on Enter, the modified mark stays off through failed loads, and each top-bar button
// shows a picture of what it does.
#include "window_fixture.h"
#include "window_probe.h"

#include "browser/section_commands.h"
#include "browser/section_window.h"
#include "collections/window/working_files_commands.h"
#include "collections/window/working_files_window.h"
#include "content/catalogue/catalogue.h"
#include "reading/viewer/document_viewer.h"
#include "reading/viewer/format_button_icons.h"

#include <QDesktopServices>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QStyle>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include <memory>
#include <span>

using namespace pelvano;
using namespace pelvano::browser;
using namespace pelvano::browser::testing;
using namespace pelvano::testing;
using content::Section;

namespace {

// Stands in for the desktop's default programs: records what it is asked to open.
class RecordingOpener final : public QObject {
    Q_OBJECT
public:
    // Registers this object for web and mail schemes, so QDesktopServices::openUrl calls openUrl
    // here instead of the desktop's programs. The slot is found by its name string, so it must
    // stay a slot named openUrl.
    RecordingOpener() {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
    }
    // Unregisters each scheme so no handler still points at this object after it is destroyed.
    ~RecordingOpener() override {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    // Every URL asked for, in order, duplicates included.
    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl& url) { opened << url; }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "mailto"};
};

// Neither address carries a scheme. The viewer is expected to open the web address with http and
// the mail address with mailto, as kWebTarget and kMailTarget show.
const QString kLinkPage =
    QStringLiteral("Bkz. www.gib.gov.tr sitesi ya da bilgi@ornek.com.tr adresi");
const QUrl kWebTarget(QStringLiteral("http://www.gib.gov.tr"));
const QUrl kMailTarget(QStringLiteral("mailto:bilgi@ornek.com.tr"));

// Index order for openAnyWindow and commandsOf; indices 0 to 3 are these windows, and 4 is the
// working-files window.
const Section kReadingSections[] = {Section::Tax, Section::CompanyLaw, Section::SocialSecurity,
                                    Section::Accountancy};

// The four reading windows in their table order, then the working-files window.
std::unique_ptr<QMainWindow> openAnyWindow(FixtureLibrary& library, int index) {
    // Indices below 4 open a reading window; any other index opens the working-files window on the
    // library's context.
    if (index < 4)
        return std::unique_ptr<QMainWindow>(openWindow(library, kReadingSections[index]));
    return std::make_unique<collections::WorkingFilesWindow>(library.context());
}

std::span<const reading::CommandLook> commandsOf(int index) {
    // The same index rule picks the command table whose top-bar entries the window's buttons must
    // match.
    if (index < 4)
        return sectionCommands(sectionProfile(kReadingSections[index]));
    return collections::workingFilesCommands();
}

void addAllWindowRows() {
    addReadingWindowRows("window");
    // Index 4 is the working-files window, which only the link and button tests cover.
    QTest::newRow("TForm7") << 4;
}

QImage pictureOf(const QIcon& icon) {
    // Renders at a fixed 32×32, so two icons can be compared as images.
    return icon.pixmap(32, 32).toImage();
}

reading::DocumentViewer* viewerOf(QWidget* window) {
    return window->findChild<reading::DocumentViewer*>(QStringLiteral("RichEdit1"));
}

// A point inside the character at the position.
QPoint pointAt(reading::DocumentViewer& viewer, int position) {
    QTextCursor cursor(viewer.document());
    cursor.setPosition(position);
    // The cursor rectangle sits at the caret before the character; 2 pixels to the right lands
    // inside the character.
    return viewer.cursorRect(cursor).center() + QPoint(2, 0);
}

int positionOf(reading::DocumentViewer& viewer, const QString& text) {
    // The first occurrence in the plain text, or -1 when absent.
    return static_cast<int>(viewer.toPlainText().indexOf(text));
}

} // namespace

class SectionWindowReadingTest : public QObject {
    Q_OBJECT

private slots:
    void linksOpenOnClickAndEnter_data() { addAllWindowRows(); }

    // The start page every window opens on carries a web and a mail address. Only the
    // working-files window is editable.
    void linksOpenOnClickAndEnter() {
        QFETCH(int, window);
        // Rows 0 to 3 are the reading windows, which must be read-only.
        const bool readOnly = window < 4;
        FixtureLibrary library;
        // Only the start page archive exists; every window opens on it.
        library.writeArchive(QStringLiteral("basla.dan"), content::PasswordRole::StartPage,
                             {{QStringLiteral("basla"), rtfText(kLinkPage)}});
        // Built before the window, so the scheme handlers are in place before any click.
        const RecordingOpener opener;
        const std::unique_ptr<QMainWindow> opened = openAnyWindow(library, window);
        opened->showNormal();
        opened->resize(1000, 700);
        QVERIFY(QTest::qWaitForWindowActive(opened.get()));
        reading::DocumentViewer& viewer = *viewerOf(opened.get());
        QCOMPARE(viewer.toPlainText(), kLinkPage);
        QCOMPARE(viewer.isReadOnly(), readOnly);
        viewer.setFocus();
        QTRY_VERIFY(viewer.hasFocus());

        // Two characters into "sitesi" is plain text, so nothing opens.
        QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {},
                          pointAt(viewer, positionOf(viewer, QStringLiteral("sitesi")) + 2));
        QVERIFY(opener.opened.isEmpty());
        QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {},
                          pointAt(viewer, positionOf(viewer, QStringLiteral("gib"))));
        QCOMPARE(opener.opened, QList<QUrl>{kWebTarget});
        QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {},
                          pointAt(viewer, positionOf(viewer, QStringLiteral("ornek"))));
        QCOMPARE(opener.opened, (QList<QUrl>{kWebTarget, kMailTarget}));
        // Clicks on links must not change the text.
        QCOMPARE(viewer.toPlainText(), kLinkPage);

        // Enter opens the link just clicked, then the one the caret was moved into.
        QTest::keyClick(&viewer, Qt::Key_Return);
        // Moves the caret into the web address; Return above followed the mail link just clicked,
        // and keypad Enter now follows the caret.
        QTextCursor caret = viewer.textCursor();
        caret.setPosition(positionOf(viewer, QStringLiteral("www")));
        viewer.setTextCursor(caret);
        QTest::keyClick(&viewer, Qt::Key_Enter);
        if (readOnly) {
            QCOMPARE(opener.opened,
                     (QList<QUrl>{kWebTarget, kMailTarget, kMailTarget, kWebTarget}));
            QCOMPARE(viewer.toPlainText(), kLinkPage);
        } else {
            // An editor takes Enter as a new paragraph.
            QCOMPARE(opener.opened.size(), 2);
            // Return and Enter each add a paragraph, 1 block becomes 3, and no further link opens.
            QCOMPARE(viewer.document()->blockCount(), 3);
        }
    }

    void failedLoadLeavesNoModifiedMark_data() { addReadingWindowRows("window"); }

    // No archive but the start page exists, so every category load fails.
    void failedLoadLeavesNoModifiedMark() {
        QFETCH(int, window);
        FixtureLibrary library;
        const std::unique_ptr<QMainWindow> opened = openAnyWindow(library, window);
        // These rows come from addReadingWindowRows, so every index is below 4 and the window is a
        // SectionWindow.
        auto* section = static_cast<SectionWindow*>(opened.get());
        QCOMPARE(statusPanelText(section, 3), QString());

        // Loads the section's first category, whose archive is absent; the viewer stays empty and
        // panel 3 shows no modified mark.
        section->loadCategory(content::categories(section->section()).front());
        QVERIFY(viewerText(section).isEmpty());
        QCOMPARE(statusPanelText(section, 3), QString());

        // The mark still follows an edit by the user.
        reading::DocumentViewer& viewer = *viewerOf(section);
        // Made editable only so that typing reaches the document and the mark can be checked.
        viewer.setReadOnly(false);
        QTest::keyClicks(&viewer, QStringLiteral("a"));
        QCOMPARE(statusPanelText(section, 3), QStringLiteral("Değiştirildi"));
    }

    void topBarButtonsShowWhatTheyDo_data() { addAllWindowRows(); }

    void topBarButtonsShowWhatTheyDo() {
        QFETCH(int, window);
        FixtureLibrary library;
        const std::unique_ptr<QMainWindow> opened = openAnyWindow(library, window);
        // The standard information icon; the print preview button must not show it.
        const QImage information =
            pictureOf(opened->style()->standardIcon(QStyle::SP_FileDialogInfoView));
        int buttons = 0;
        // Only top-bar commands need a button, found by the command's name and carrying an icon;
        // print preview is also checked for its tooltip and picture.
        for (const reading::CommandLook& look : commandsOf(window)) {
            if (look.place != reading::CommandPlace::TopBar)
                continue;
            const auto* button = opened->findChild<QToolButton*>(QString::fromUtf8(look.name));
            QVERIFY2(button, look.name);
            QVERIFY2(!button->icon().isNull(), look.name);
            if (look.command == reading::WindowCommand::PrintPreview) {
                QCOMPARE(button->toolTip(), QStringLiteral("Yazıcı Önizlemeyi Göster"));
                QCOMPARE(pictureOf(button->icon()),
                         pictureOf(reading::commandIcon(reading::WindowCommand::PrintPreview)));
                QVERIFY(pictureOf(button->icon()) != information);
            }
            ++buttons;
        }
        // Reading windows carry 8 top-bar buttons and the working-files window 5.
        QCOMPARE(buttons, window < 4 ? 8 : 5);
    }
};

QTEST_MAIN(SectionWindowReadingTest)
#include "test_section_window_reading.moc"
