// The order in which a category's titles are listed.
#include "content/catalogue/title_order.h"

#include <QTest>

using namespace pelvano::content;

class CategoryListingTest : public QObject {
    Q_OBJECT

private slots:
    void listOrder_data() {
        QTest::addColumn<ListOrder>("order");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("openedRow");
        // "b" sorts before "C" alphabetically, but after it in byte order.
        QTest::newRow("sorted") << ListOrder::Sorted << QStringList{"2010/1", "2011/1", "b", "C"}
                                << 0;
        QTest::newRow("descending")
            << ListOrder::Descending << QStringList{"b", "C", "2011/1", "2010/1"} << 0;
        // Same titles as the descending row, but the opened row is 3 instead of 0.
        QTest::newRow("open first")
            << ListOrder::OpenFirstThenDescending << QStringList{"b", "C", "2011/1", "2010/1"} << 3;
    }

    void listOrder() {
        QFETCH(ListOrder, order);
        QFETCH(QStringList, titles);
        QFETCH(int, openedRow);
        // Every row orders the same input, given in none of the three orders, so each expected
        // list follows only from the order argument.
        const CategoryListing listing = orderCategoryTitles({"C", "2011/1", "b", "2010/1"}, order);
        QCOMPARE(listing.titles, titles);
        QCOMPARE(listing.openedRow, openedRow);
        // Each row also checks that an empty list gives openedRow -1 under its order.
        QCOMPARE(orderCategoryTitles({}, order).openedRow, -1);
    }
};

QTEST_GUILESS_MAIN(CategoryListingTest)
#include "test_category_listing.moc"
