// The pieces both window kinds read with: the read path, its passwords and busy guard, and
// the measured and drawn items of the document list.
#include "content/archive/content_archive.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/document_item_delegate.h"
#include "reading/window/document_list.h"
#include "reading/window/document_list_model.h"
#include "reading/window/read_path.h"
#include "reading/window/title_wrap.h"
#include "reading/window/window_state.h"
#include "support/fixture_library.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

using namespace pelvano;
using namespace pelvano::testing;

class ReadingPartsTest : public QObject {
    Q_OBJECT

private slots:
    // Every read takes the password of the archive's role in the window: the start page
    // with its own, the working files with the section password, content with its own
    // section's, in whichever window it is opened.
    void readPathPasswords_data() {
        QTest::addColumn<content::Section>("section");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("tax content") << content::Section::Tax << "kdvmd.dan" << true;
        QTest::newRow("tax archive elsewhere")
            << content::Section::CompanyLaw << "kdvmd.dan" << true;
        QTest::newRow("start page, tax") << content::Section::Tax << "basla.dan" << true;
        QTest::newRow("start page, accountancy")
            << content::Section::Accountancy << "basla.dan" << true;
        QTest::newRow("working files, tax") << content::Section::Tax << "aa.dan" << true;
        QTest::newRow("working files") << content::Section::WorkingFiles << "aa.dan" << true;
        QTest::newRow("missing archive") << content::Section::Tax << "yok.dan" << false;
    }

    void readPathPasswords() {
        QFETCH(content::Section, section);
        QFETCH(QString, archive);
        QFETCH(bool, loaded);
        FixtureLibrary library;
        library.writeArchive("kdvmd.dan", content::PasswordRole::TaxArchive,
                             {{"basla", fixtureDocument("kdvmd.dan", "basla")}});
        library.writeArchive("aa.dan", content::PasswordRole::SectionArchive,
                             {{"basla", fixtureDocument("aa.dan", "basla")}});
        content::ContentArchive contents(library.folder());
        reading::WindowState state;
        reading::DocumentViewer viewer({});
        reading::ReadPath path(contents, library.settings(), section, state, viewer);

        QCOMPARE(path.readIntoViewer(archive, "basla") == reading::ReadPath::Result::Loaded,
                 loaded);
        QCOMPARE(viewer.toPlainText().isEmpty(), !loaded);
        QVERIFY(!path.isArchiveBusy());
    }

    // A read started while another one loads the viewer does nothing, and the outer read
    // still ends with its document and the flag cleared.
    void nestedReadIsRefused() {
        FixtureLibrary library;
        library.writeArchive(
            "dvmd.dan", content::PasswordRole::TaxArchive,
            {{"A", fixtureDocument("dvmd.dan", "A")}, {"B", fixtureDocument("dvmd.dan", "B")}});
        content::ContentArchive archive(library.folder());
        reading::DocumentViewer viewer({});
        reading::WindowState state;
        reading::ReadPath path(archive, library.settings(), content::Section::Tax, state, viewer);
        QList<reading::ReadPath::Result> nested;
        QList<bool> busyDuringLoad;
        connect(&viewer, &QTextEdit::textChanged, this, [&] {
            busyDuringLoad << path.isArchiveBusy();
            if (nested.isEmpty())
                nested << path.readIntoViewer("dvmd.dan", "B");
        });

        QCOMPARE(path.readIntoViewer("dvmd.dan", "A"), reading::ReadPath::Result::Loaded);
        QCOMPARE(nested, QList<reading::ReadPath::Result>{reading::ReadPath::Result::Busy});
        QVERIFY(busyDuringLoad.contains(true));
        QCOMPARE(viewer.toPlainText(), QStringLiteral("Belge dvmd.dan / A"));
        QVERIFY(!path.isArchiveBusy());
    }

    // Heights are at least 34 pixels, more for a title that wraps, and measured again when
    // the list is resized.

    void itemHeights() {
        reading::DocumentList list;
        list.setFixedWidth(225);
        const QString longTitle = QStringLiteral(
            "2011/45 Sayılı Vergi Usul Kanunu Sirküleri: Elektronik Defter Uygulamasına İlişkin "
            "Usul ve Esaslar Hakkında Açıklamalar ile Geçiş Dönemi Hükümleri");
        list.showTitles({QStringLiteral("Kısa"), longTitle});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const int shortHeight = list.visualRect(list.model()->index(0, 0)).height();
        const int longHeight = list.visualRect(list.model()->index(1, 0)).height();
        QCOMPARE(shortHeight, 34);
        QVERIFY2(longHeight > 2 * QFontMetrics(list.font()).lineSpacing(),
                 qPrintable(QString::number(longHeight)));

        list.setFixedWidth(600);
        QTRY_COMPARE(list.viewport()->width(), 600);
        QTRY_VERIFY(list.visualRect(list.model()->index(1, 0)).height() < longHeight);
    }

    // Selected items are blue with white text, darker with the focus; icon and title sit at
    // the left edge, or at the right edge of a right-to-left list.
    void itemDrawing_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QColor>("background");
        const int selected = QStyle::State_Selected;
        const int focused = selected | QStyle::State_HasFocus;
        QTest::newRow("plain") << 0 << Qt::LeftToRight << QColor(Qt::white);
        QTest::newRow("selected") << selected << Qt::LeftToRight << QColor(107, 166, 231);
        QTest::newRow("focused") << focused << Qt::LeftToRight << QColor(11, 80, 196);
        QTest::newRow("right to left") << focused << Qt::RightToLeft << QColor(11, 80, 196);
    }

    void itemDrawing() {
        QFETCH(int, state);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QColor, background);
        const QFont font(QStringLiteral("MS Sans Serif"), 8);
        const reading::TitleWrap wrap(font);
        reading::DocumentItemDelegate delegate(wrap);
        reading::DocumentListModel model;
        model.setTitles({QStringLiteral("Madde")}, {34});

        constexpr int width = 200;
        QImage image(width, 34, QImage::Format_RGB32);
        image.fill(Qt::black);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State(state) | QStyle::State_Enabled;
        option.direction = direction;
        option.font = font;
        option.palette.setColor(QPalette::Base, Qt::white);
        option.palette.setColor(QPalette::Text, Qt::black);
        {
            QPainter painter(&image);
            delegate.paint(&painter, option, model.index(0, 0));
        }
        // Columns counted from the icon's edge.
        const bool mirrored = direction == Qt::RightToLeft;
        const auto colours = [&](int from, int to) {
            QSet<QRgb> found;
            for (int x = from; x < to; ++x)
                for (int y = 0; y < image.height(); ++y)
                    found << image.pixel(mirrored ? width - 1 - x : x, y);
            return found;
        };
        const QSet<QRgb> backgroundOnly{background.rgb()};
        QCOMPARE(colours(0, 2), backgroundOnly);
        QVERIFY(colours(2, 34).size() > 1);   // the icon
        QVERIFY(colours(36, 100).size() > 1); // the title
        QCOMPARE(colours(150, width), backgroundOnly);
        const QColor textColour = state ? QColor(Qt::white) : QColor(Qt::black);
        QVERIFY(colours(36, 100).contains(textColour.rgb()));
    }
};

QTEST_MAIN(ReadingPartsTest)
#include "test_reading_parts.moc"
