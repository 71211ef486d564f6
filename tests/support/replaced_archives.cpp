/*
 * Writes an archive whose entries all hold the same RTF paragraph under the test password. It can
 * then read an archive back and report the leading characters every entry shares, so a test can
 * check an archive's content as one string.
 */
#include "support/replaced_archives.h"

#include "archive_test_support.h"
#include "support/rtf_fixtures.h"

#include "content/archive/archive_reader.h"
#include "content/archive/content_archive.h"
#include "rtf/rtf_document.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include <utility>
#include <vector>

namespace pelvano::testing {

void writeUniformArchive(const QString& folder, const QString& name, int count) {
    std::vector<std::pair<QString, QByteArray>> entries;
    for (int i = 0; i < count; ++i)
        entries.emplace_back(QStringLiteral("Madde %1").arg(i),
                             rtfParagraph("KDV oran\\'fd " + QByteArray(400, 'x')));
    // Any earlier file of that name is removed first, so the archive holds exactly `count`
    // entries.
    QFile::remove(QDir(folder).filePath(name));
    content::ContentArchive archive(folder);
    QVERIFY(archive.openArchive(name));
    QVERIFY(archive.addEntries(entries, content::test::testPassword()));
}

QString uniformWord(const QString& path, int count) {
    auto reader = content::ArchiveReader::open(path);
    // A missing archive, a wrong entry count or an entry that fails to extract each give
    // "unreadable".
    if (!reader || reader->titles().size() != count)
        return QStringLiteral("unreadable");
    QSet<QString> words;
    for (const QString& title : reader->titles()) {
        const auto entry = reader->extract(title, content::test::testPassword());
        if (!entry)
            return QStringLiteral("unreadable");
        // The first three characters of each entry's plain text; the set collapses duplicates.
        words.insert(rtf::plainText(*entry).left(3));
    }
    // One distinct prefix is returned as it is; any disagreement gives "mixed".
    return words.size() == 1 ? *words.begin() : QStringLiteral("mixed");
}

} // namespace pelvano::testing
