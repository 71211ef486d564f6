#include "document_text.h"

#include "content/archive/archive_reader.h"
#include "rtf/rtf_document.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>

namespace pelvano::search::index {
namespace {

// Fast enough not to slow indexing, and most of zlib's gain on prose.
constexpr int kCompressionLevel = 3;

} // namespace

QByteArray indexUtf8(const QString& plainText) {
    QString text = plainText;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (unit.isSurrogate())
            text[i] = QChar(QChar::ReplacementCharacter);
    }
    return text.toUtf8();
}

QByteArray packText(const QByteArray& utf8) {
    return qCompress(utf8, kCompressionLevel);
}

QByteArray unpackText(const QByteArray& packed) {
    return qUncompress(packed);
}

std::vector<DocumentText> extractTexts(const QString& folder, const QString& name,
                                       const content::ArchivePassword& password,
                                       const QStringList& titles, int threads) {
    std::vector<DocumentText> texts(std::size_t(titles.size()));
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        auto reader = content::ArchiveReader::openInFolder(folder, name);
        for (qsizetype i = next++; reader && i < titles.size(); i = next++) {
            if (const auto data = reader->extract(titles.at(i), password))
                texts[std::size_t(i)] = indexUtf8(rtf::plainText(*data));
        }
    };
    const int wanted = threads > 0 ? threads : QThread::idealThreadCount();
    const int count = int(std::clamp<qsizetype>(titles.size(), 1, std::max(wanted, 1)));
    std::vector<std::unique_ptr<QThread>> helpers;
    for (int n = 1; n < count; ++n) {
        helpers.emplace_back(QThread::create(work));
        helpers.back()->start();
    }
    work();
    for (const auto& helper : helpers)
        helper->wait();
    return texts;
}

} // namespace pelvano::search::index
