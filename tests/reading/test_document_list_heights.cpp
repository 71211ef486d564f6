// Document-list item heights against what is drawn: every item is as high as its wrapped title
// at the width it is drawn at, plus margins, with and without a scroll bar and after a resize.
#include "reading/window/document_icon.h"
#include "reading/window/document_list.h"
#include "reading/window/title_wrap.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>

using namespace pelvano;

namespace {

// Two-line legislation titles of the kind that were given a third, empty line; a short one and
// one of several lines.
const QStringList kTitles = {
    QStringLiteral("2010/49 Seri No.lu Vergi Usul Kanunu Sirküleri"),
    QStringLiteral("2011/26 Sayılı Danıştay Kararı: İşveren Hisseleri"),
    QStringLiteral("2010/94 Esas Sayılı Karar ve Prim Borçları"),
    QStringLiteral("2011/77 Sayılı Genelge - Sigortalılık İşlemleri"),
    QStringLiteral("Kısa"),
    QStringLiteral("5510 Sayılı Sosyal Sigortalar ve Genel Sağlık Sigortası Kanunu Uyarınca "
                   "Yapılacak İşlemler ile Prim Borçlarının Yapılandırılması Hakkında Tebliğ"),
};

constexpr int kTextLeft = reading::kDocumentIconSize + 4;
constexpr int kLowest = reading::kDocumentIconSize + 2;

// The first item whose height is not its wrapped title's at its drawn width plus 4 (at least
// kLowest), or which is not as wide as the viewport; empty when every item is right.
QString wrongHeight(const reading::DocumentList& list) {
    const reading::TitleWrap wrap(list.font());
    for (int row = 0; row < list.count(); ++row) {
        const QModelIndex index = list.model()->index(row, 0);
        const QRect item = list.visualRect(index);
        const auto lines = wrap.lines(index.data().toString(), item.width() - kTextLeft).size();
        const int expected = std::max(static_cast<int>(lines) * wrap.lineHeight() + 4, kLowest);
        if (item.height() != expected || item.width() != list.viewport()->width())
            return QStringLiteral("row %1: %2x%3, expected %4x%5")
                .arg(row)
                .arg(item.width())
                .arg(item.height())
                .arg(list.viewport()->width())
                .arg(expected);
    }
    return {};
}

// The first item on screen taller than the minimum whose last line band holds no text.
QString emptyBand(const reading::DocumentList& list) {
    const QImage drawn = list.viewport()->grab().toImage();
    const QColor base = list.palette().base().color();
    const int band = reading::TitleWrap(list.font()).lineHeight();
    for (int row = 0; row < list.count(); ++row) {
        const QRect item = list.visualRect(list.model()->index(row, 0));
        if (item.height() == kLowest || item.bottom() >= drawn.height())
            continue;
        bool ink = false;
        for (int y = item.bottom() - 4 - band + 1; y <= item.bottom() && !ink; ++y)
            for (int x = item.left() + kTextLeft; x <= item.right() && !ink; ++x)
                ink = drawn.pixelColor(x, y) != base;
        if (!ink)
            return QStringLiteral("row %1 ends in an empty band").arg(row);
    }
    return {};
}

} // namespace

class DocumentListHeightsTest final : public QObject {
    Q_OBJECT

private slots:
    void heightsFollowTheDrawnWidth_data();
    void heightsFollowTheDrawnWidth();
};

void DocumentListHeightsTest::heightsFollowTheDrawnWidth_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("scrollBar");
    QTest::newRow("without scroll bar") << 1 << false;
    QTest::newRow("with scroll bar") << 20 << true;
}

void DocumentListHeightsTest::heightsFollowTheDrawnWidth() {
    QFETCH(int, copies);
    QFETCH(bool, scrollBar);
    QStringList titles;
    for (int i = 0; i < copies; ++i)
        titles << kTitles;
    reading::DocumentList list;
    list.resize(209, 400);
    list.showTitles(titles);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTRY_COMPARE(list.verticalScrollBar()->isVisible(), scrollBar);
    QTRY_COMPARE(wrongHeight(list), QString());
    QCOMPARE(emptyBand(list), QString());

    for (const int width : {320, 150}) {
        list.resize(width, 400);
        QTRY_COMPARE(wrongHeight(list), QString());
        QCOMPARE(emptyBand(list), QString());
    }
}

QTEST_MAIN(DocumentListHeightsTest)
#include "test_document_list_heights.moc"
