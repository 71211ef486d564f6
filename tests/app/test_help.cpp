/*
 * Checks the help contents read from one sample page, their index in Turkish order, and the help
 * window's contents tree, index list and filter. It also checks that load refuses a missing file
 * and a folder. The sample page is built so that each rule shows: a heading before the h1, an h4
 * below an h3, and titles that begin with C, Ç, I, İ, O, Ö, S and Ş.
 */
#include "app/help_contents.h"
#include "app/help_window.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>

using namespace pelvano;

namespace {

// The h1 becomes the title rather than a topic. The h3 before it stands as a topic of its own, and
// the h4 appears in neither the contents nor the index.
constexpr const char* kHelp = R"(<!DOCTYPE html>
<html lang="tr"><head><meta charset="utf-8"><title>Yardım</title></head><body>
<h3>Önsöz</h3><p>Giriş metni.</p>
<h1>Pelvano Yardım</h1>
<h2 id="bolumler">Şirketler</h2><p>Metin.</p>
<h3 id="a">Limited şirketler</h3><p>Metin.</p>
<h4>Alt başlık</h4><p>Metin.</p>
<h3>Anonim şirketler</h3>
<h2 id="calisma">Çalışma Dosyaları</h2>
<h2 id="c">Ceza</h2>
<h3>İhtirazi kayıt</h3>
<h2 id="i">Işık</h2>
</body></html>)";

QStringList titles(const QList<app::HelpHeading>& headings) {
    QStringList result;
    for (const app::HelpHeading& heading : headings)
        result << heading.title;
    return result;
}

QStringList shownIndex(const QListWidget* list) {
    QStringList shown;
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->isHidden())
            shown << list->item(row)->text();
    }
    return shown;
}

} // namespace

class HelpTest final : public QObject {
    Q_OBJECT

private slots:
    void contentsFollowHeadingLevels();
    void indexIsInTurkishOrder();
    void windowShowsContentsIndexAndFilter();
    void unreadableFileIsRefused();
};

void HelpTest::contentsFollowHeadingLevels() {
    QTextDocument document;
    document.setHtml(QString::fromUtf8(kHelp));
    const app::HelpContents contents = app::readHelpContents(document);
    QCOMPARE(contents.title, QStringLiteral("Pelvano Yardım"));
    QStringList topics;
    for (const app::HelpTopic& topic : contents.topics)
        topics << topic.heading.title + " > " + titles(topic.subtopics).join('|');
    QCOMPARE(topics, QStringList({"Önsöz > ", "Şirketler > Limited şirketler|Anonim şirketler",
                                  "Çalışma Dosyaları > ", "Ceza > İhtirazi kayıt", "Işık > "}));
    // Each heading's position must be the start of the block that holds its text, which is where
    // choosing the topic moves the browser.
    for (const app::HelpTopic& topic : contents.topics) {
        const QTextBlock block = document.findBlock(topic.heading.position);
        QCOMPARE(block.text(), topic.heading.title);
        QCOMPARE(block.position(), topic.heading.position);
    }
}

void HelpTest::indexIsInTurkishOrder() {
    QTextDocument document;
    document.setHtml(QString::fromUtf8(kHelp));
    const QList<app::HelpHeading> index = app::helpIndex(app::readHelpContents(document));
    QCOMPARE(titles(index),
             QStringList({"Anonim şirketler", "Ceza", "Çalışma Dosyaları", "Işık", "İhtirazi kayıt",
                          "Limited şirketler", "Önsöz", "Şirketler"}));
}

void HelpTest::windowShowsContentsIndexAndFilter() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(app::HelpWindow::kHelpFileName));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kHelp);
    file.close();

    app::HelpWindow window;
    QVERIFY(window.load(path));
    window.showContents();
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Yardım - Pelvano Yardım"));
    auto* tabs = window.findChild<QTabWidget*>();
    QCOMPARE(tabs->tabText(0), QStringLiteral("İçindekiler"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Dizin"));
    auto* contents = window.findChild<QTreeWidget*>(QStringLiteral("HelpContents"));
    QCOMPARE(tabs->currentWidget(), contents);
    QCOMPARE(contents->topLevelItemCount(), 5);

    // Choosing a topic brings its heading to the top of the browser.
    auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    // The browser is kept short so that Ceza can reach its top half only by scrolling, which the
    // cursorRect check then confirms.
    browser->resize(400, 60);
    // Row 3 follows the topic order Önsöz, Şirketler, Çalışma Dosyaları, Ceza.
    QTreeWidgetItem* ceza = contents->topLevelItem(3);
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                      contents->visualItemRect(ceza).center());
    QCOMPARE(browser->textCursor().block().text(), QStringLiteral("Ceza"));
    QVERIFY(browser->cursorRect().top() < browser->viewport()->height() / 2);

    auto* filter = window.findChild<QLineEdit*>(QStringLiteral("IndexFilter"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("IndexList"));
    // All eight index headings, which is every topic and subtopic except the title.
    QCOMPARE(list->count(), 8);
    // Upper-case ŞİRKET must find every title that contains şirket, matching case across Turkish
    // letters and anywhere in the title.
    filter->setText(QStringLiteral("ŞİRKET"));
    QCOMPARE(shownIndex(list), QStringList({"Anonim şirketler", "Limited şirketler", "Şirketler"}));
    filter->setText(QStringLiteral("ışık"));
    QCOMPARE(shownIndex(list), QStringList{"Işık"});
    filter->clear();
    QCOMPARE(shownIndex(list).size(), 8);
}

void HelpTest::unreadableFileIsRefused() {
    QTemporaryDir folder;
    app::HelpWindow window;
    // Both a missing file and a folder path are refused.
    QVERIFY(!window.load(folder.filePath(QStringLiteral("pelvano.html"))));
    QVERIFY(!window.load(folder.path()));
}

QTEST_MAIN(HelpTest)
#include "test_help.moc"
