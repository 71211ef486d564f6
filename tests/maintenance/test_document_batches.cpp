#include "support/rtf_fixtures.h"

#include "maintenance/core/document_batches.h"
#include "rtf/rtf_document.h"

#include <QTest>

using namespace pelvano::maintenance;
using pelvano::testing::rtfText;

// The edited documents a rewrite takes, whichever order it asks in, made a batch at a time.
class DocumentBatchesTest final : public QObject {
    Q_OBJECT

private slots:
    void eachTitleGetsItsOwnEditInAnyOrder();
};

void DocumentBatchesTest::eachTitleGetsItsOwnEditInAnyOrder() {
    QStringList titles;
    for (int i = 0; i < 2 * int(kDocumentBatch) + 5; ++i)
        titles.push_back(QStringLiteral("Madde %1").arg(i));
    const QString unreadable = titles[kDocumentBatch + 3];
    int extracted = 0;
    const EditRequest request{{{QStringLiteral("vergi"), QStringLiteral("harç")}}, std::nullopt};
    EditedBatches batches(
        titles,
        [&](const QString& title, QString* error) -> std::optional<QByteArray> {
            ++extracted;
            if (title == unreadable) {
                *error = QStringLiteral("wrong password");
                return std::nullopt;
            }
            return rtfText(title + QStringLiteral(" vergi vergi"));
        },
        request);

    // The last title first, out of the batches' order, then every other one in order.
    QStringList asked{titles.back()};
    asked += titles.mid(0, titles.size() - 1);
    for (const QString& title : asked) {
        QString error;
        const auto edited = batches.take(title, &error);
        if (title == unreadable) {
            QVERIFY(!edited);
            QCOMPARE(error, QStringLiteral("wrong password"));
            continue;
        }
        QVERIFY2(edited, qPrintable(title + ": " + error));
        QCOMPARE(edited->counts.perPair, QList<qint64>{2});
        QCOMPARE(pelvano::rtf::plainText(edited->data).trimmed(),
                 title + QStringLiteral(" harç harç"));
    }
    // Every document read once, however it was asked for.
    QCOMPARE(extracted, titles.size());
}

QTEST_MAIN(DocumentBatchesTest)
#include "test_document_batches.moc"
