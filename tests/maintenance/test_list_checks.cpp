/*
 * Tests the list dialog's field and row checks with table-driven Qt cases. Each _data slot lists
 * named cases. The matching slot fetches one case, runs checkFields or checkRows into a fresh
 * ListProblems and compares the collected message lists exactly, so the order and wording of
 * messages are part of what is checked.
 */
#include "maintenance/core/list_checks.h"

#include <QTest>

using namespace pelvano::maintenance;

class ListChecksTest final : public QObject {
    Q_OBJECT

private slots:
    void fields_data();
    void fields();
    void rows_data();
    void rows();
};

void ListChecksTest::fields_data() {
    QTest::addColumn<ListFields>("fields");
    QTest::addColumn<QStringList>("errors");

    // ListFields hold, in order, the find column, replacement column, count column, first row and
    // last row, as the messages in the cases below show.
    QTest::newRow("as the dialog starts") << ListFields{"1", "2", "3", "1", "1"} << QStringList{};
    QTest::newRow("accountancy's count column")
        << ListFields{"1", "2", "6", "5", "250"} << QStringList{};
    // Every bad field is reported, not only the first: "a" and "1,5" each give a message, in field
    // order.
    QTest::newRow("not whole numbers")
        << ListFields{"a", "2", "3", "1,5", "1"}
        << QStringList{"Değiştirilecek Sütunu: \"a\" tam sayı değil.",
                       "Baş. Satır: \"1,5\" tam sayı değil."};
    QTest::newRow("columns outside 1-99")
        << ListFields{"0", "100", "3", "1", "1"}
        << QStringList{"Değiştirilecek Sütunu: 0, 1–99 aralığının dışında.",
                       "Değişecek Sütunu: 100, 1–99 aralığının dışında."};
    // A count column equal to the replacement column is refused, even though each number lies
    // inside 1–99.
    QTest::newRow("count column over the pairs")
        << ListFields{"1", "2", "2", "1", "1"}
        << QStringList{"Adet Yazılacak Sütün 2 kelime çiftlerinin sütunu; sayılar kelimelerin "
                       "üzerine yazılırdı."};
}

void ListChecksTest::fields() {
    QFETCH(ListFields, fields);
    QFETCH(QStringList, errors);
    ListProblems problems;
    const auto range = checkFields(fields, problems);
    QCOMPARE(problems.errors, errors);
    // A range comes back exactly when no error was recorded.
    QCOMPARE(range.has_value(), errors.isEmpty());
}

void ListChecksTest::rows_data() {
    QTest::addColumn<QList<ListRow>>("rows");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("warnings");

    // Row 2, with both cells empty, gives nothing, and row 3, with a find text but no replacement,
    // is accepted.
    QTest::newRow("pairs and empty rows")
        << QList<ListRow>{{1, "KDV", "ÖTV"}, {2, "", ""}, {3, "harç", ""}} << QStringList{}
        << QStringList{};
    QTest::newRow("replacement without find text, line break in find text")
        << QList<ListRow>{{4, "", "x"}, {5, "iki\nsatır", "y"}}
        << QStringList{"Satır 4: yeni kelime var, değiştirilecek kelime yok.",
                       "Satır 5: değiştirilecek kelimede satır sonu var."}
        << QStringList{};
    // Messages use the row numbers carried in ListRow, not list positions: the duplicate at row 7
    // points back to row 1, and "Kanunu" contains "Kanun", so it is warned about as growing.
    QTest::newRow("duplicate find text, replacement that grows")
        << QList<ListRow>{{1, "KDV", "X"}, {2, "Kanun", "Kanunu"}, {7, "KDV", "Y"}} << QStringList{}
        << QStringList{
               "Satır 2: yeni kelime \"Kanunu\", değiştirilecek kelime \"Kanun\" kelimesini "
               "içeriyor; her çalıştırmada büyür.",
               "Satır 7: \"KDV\" kelimesi 1. satırda da var."};
}

void ListChecksTest::rows() {
    QFETCH(QList<ListRow>, rows);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, warnings);
    ListProblems problems;
    checkRows(rows, problems);
    QCOMPARE(problems.errors, errors);
    QCOMPARE(problems.warnings, warnings);
}

QTEST_GUILESS_MAIN(ListChecksTest)
#include "test_list_checks.moc"
