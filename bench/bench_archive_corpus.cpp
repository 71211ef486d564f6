/*
 * Builds a synthetic benchmark archive: a title and a generated RTF body are made for each index,
 * all pairs are collected first, and they go into a content archive in a single addEntries call.
 */
#include "bench_archive_corpus.h"

#include "archive_test_support.h"
#include "content/content_archive.h"

#include <QFileInfo>

#include <array>
#include <utility>
#include <vector>

namespace pelvano::bench {

namespace {

constexpr std::array kSubjects{
    u"Vergi Usul Kanunu",
    u"Gelir Vergisi",
    u"Kurumlar Vergisi",
    u"Katma Değer Vergisi",
    u"Özel Tüketim Vergisi",
    u"Damga Vergisi",
    u"Harçlar",
    u"Türk Ticaret Kanunu",
    u"Sosyal Güvenlik İşlemleri",
    u"Ödeme Kaydedici Cihazlar",
};

// With ten subjects, number 23 gives subject 3, Madde 3 and Sıra No 23; the trailing number keeps
// every title distinct.
QString title(int number) {
    return QStringLiteral("%1 Madde %2 - Genel Tebliğ Sıra No %3")
        .arg(QString::fromUtf16(kSubjects[number % kSubjects.size()]))
        .arg(number / int(kSubjects.size()) + 1)
        .arg(number);
}

} // namespace

bool writeCorpus(const QString& path, int entries, int size,
                 const content::ArchivePassword& password) {
    std::vector<std::pair<QString, QByteArray>> documents;
    documents.reserve(size_t(entries));
    for (int i = 0; i < entries; ++i)
        documents.emplace_back(title(i), content::test::rtfDocument(size, i));
    content::ContentArchive archive(QFileInfo(path).absolutePath());
    // addEntries runs only if openPath succeeded.
    return archive.openPath(path) && archive.addEntries(documents, password);
}

} // namespace pelvano::bench
