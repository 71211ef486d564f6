// The search history list and its file: the commit rules, the exact bytes written, the line
// ends read, and files that cannot be a history.
#include "content/codepage/codepage.h"
#include "search/history/history_file.h"
#include "search/history/search_history.h"
#include "support/special_files.h"
#include "support/writable_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace pelvano;
using search::SearchHistory;

namespace {

// Tests SearchHistory, which keeps recent search words newest first, and the functions that write
// that list to a file and read it back. A history is filled with replace, grown with commit and
// read through entries. writeHistoryFile and readHistoryFile turn a list into bytes on disk and
// back, and on refusal they report a reason through an optional error string. numbered builds
// distinct entries kelime 0, kelime 1 and so on to fill a history to a given size.
QStringList numbered(int count) {
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << QStringLiteral("kelime %1").arg(i);
    return words;
}

// Writes raw bytes so a test can read files that writeHistoryFile would never produce; a failed
// open records a failure and returns from this helper only.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class SearchHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void commitRules_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("after");
        // A new word goes to the front.
        QTest::newRow("new word first")
            << QStringList{"kdv"} << "gelir" << QStringList{"gelir", "kdv"};
        QTest::newRow("empty ignored") << QStringList{"kdv"} << "" << QStringList{"kdv"};
        // Words that differ only in A-Z case count as one word, and the stored spelling keeps its
        // place instead of moving to the front.
        QTest::newRow("A-Z case ignored")
            << QStringList{"vergi"} << "Vergi" << QStringList{"vergi"};
        QTest::newRow("existing keeps its place")
            << QStringList{"a", "b"} << "B" << QStringList{"a", "b"};
        QTest::newRow("Turkish letters exact")
            << QStringList{"ihracat"} << "İhracat" << QStringList{"İhracat", "ihracat"};
        QTest::newRow("dotless i exact")
            << QStringList{"ıslah"} << "Islah" << QStringList{"Islah", "ıslah"};
    }
    void commitRules() {
        QFETCH(QStringList, before);
        QFETCH(QString, word);
        QFETCH(QStringList, after);
        SearchHistory history;
        history.replace(before);
        history.commit(word);
        QCOMPARE(history.entries(), after);
    }

    // At the capacity the oldest goes; a longer loaded history is cut to the capacity by the
    // next new word.
    void capacity() {
        // Whether 100 or 150 were loaded, one new word leaves 100 entries: yeni, then kelime 0 to
        // kelime 98.
        for (const int loaded : {100, 150}) {
            SearchHistory history;
            history.replace(numbered(loaded));
            QVERIFY(history.commit(QStringLiteral("yeni")));
            QCOMPARE(history.entries().size(), 100);
            QCOMPARE(history.entries().first(), QStringLiteral("yeni"));
            QCOMPARE(history.entries().last(), QStringLiteral("kelime 98"));
        }
    }

    // Entries are written in code page 1254, each ending in CR LF; an entry with no code page 1254
    // form is left out, and a newline inside an entry becomes a space.
    void writtenBytes() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aramaliste"));
        QVERIFY(search::writeHistoryFile(path,
                                         {QStringLiteral("gelir+vergi"), QStringLiteral("İŞ ÇĞÜÖ"),
                                          QStringLiteral("日本"), QStringLiteral("iki\nsatır")}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("gelir+vergi\r\n") +
                                     content::toCp1254(QStringLiteral("İŞ ÇĞÜÖ")) + "\r\n" +
                                     content::toCp1254(QStringLiteral("iki satır")) + "\r\n");
    }

    void readLineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entries");
        // CR LF, LF and CR each end a line, and a last line without an end still counts.
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("no final end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // Bytes are read as code page 1254, not as UTF-8.
        QTest::newRow("code page 1254") << QByteArray("\xdd\xfeLER") << QStringList{"İşLER"};
    }
    void readLineEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, entries);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aramaliste"));
        writeBytes(path, bytes);
        QCOMPARE(search::readHistoryFile(path), std::optional<QStringList>(entries));
    }

    // Missing is an empty history; a folder, a NUL byte or an oversized file is refused with
    // a reason.
    void filesThatAreNoHistory() {
        QTemporaryDir dir;
        QCOMPARE(search::readHistoryFile(dir.filePath(QStringLiteral("yok"))),
                 std::optional<QStringList>(QStringList{}));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("klasor")));
        writeBytes(dir.filePath(QStringLiteral("nul")), QByteArray("a\0b", 3));
        // The oversized file is one byte over 1 MiB.
        writeBytes(dir.filePath(QStringLiteral("buyuk")), QByteArray(1024 * 1024 + 1, 'a'));
        for (const char* name : {"klasor", "nul", "buyuk"}) {
            QString error;
            QVERIFY2(!search::readHistoryFile(dir.filePath(QString::fromLatin1(name)), &error),
                     name);
            QVERIFY(!error.isEmpty());
        }
    }

    // A write into a folder that refuses it fails with a reason and keeps the old file.
    void failedWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aramaliste"));
        QVERIFY(search::writeHistoryFile(path, {QStringLiteral("eski")}));
        // Writability is restored before any check, since a failed QVERIFY returns at once and
        // would leave the temporary folder read-only.
        QVERIFY(testing::setFolderWritable(dir.path(), false));
        QString error;
        const bool written = search::writeHistoryFile(path, {QStringLiteral("yeni")}, &error);
        QVERIFY(testing::setFolderWritable(dir.path(), true));
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(search::readHistoryFile(path), std::optional<QStringList>(QStringList{"eski"}));
    }

    // The save at window close refuses what the read refuses, and leaves it as it is.
    void saveRefusesSpecialFiles() {
        // For a FIFO and for a link to a device, the write must fail with a reason ending in not a
        // regular file.
        for (const testing::SpecialFile kind :
             {testing::SpecialFile::Fifo, testing::SpecialFile::DeviceLink}) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("aramaliste"));
            QVERIFY(testing::makeSpecialFile(kind, path));
            QString error;
            QVERIFY(!search::writeHistoryFile(path, {QStringLiteral("yeni")}, &error));
            QVERIFY2(error.endsWith(QStringLiteral(", not a regular file")), qPrintable(error));
            const QFileInfo left(path);
            QVERIFY(kind == testing::SpecialFile::Fifo ? !left.isFile() : left.isSymLink());
            // System makes FIFOs and links show in the listing, so the check also catches any
            // other entry the write left, such as a temporary file.
            QCOMPARE(
                QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                QStringList{"aramaliste"});
        }
    }
};

QTEST_GUILESS_MAIN(SearchHistoryTest)
#include "test_search_history.moc"
