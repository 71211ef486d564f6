#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace pelvano::synthetic {

// A word of the legislation vocabulary in every form the writers need; the RTF forms are
// code page 1254 with the rich-edit control's escapes, ready to append.
struct CorpusWord {
    QString text;
    QString capitalised;
    QByteArray rtf;
    QByteArray capitalisedRtf;
};

// The vocabulary, built on first use.
const std::vector<CorpusWord>& corpusWords();

// The link that closes some articles.
inline constexpr char16_t kLinkUrl[] = u"https://www.gib.gov.tr/";
inline constexpr char16_t kLinkText[] = u"Gelir İdaresi Başkanlığı";

inline constexpr int kMaxSentenceWords = 17;

// Words drawn for one sentence, heading or list item; the first is written capitalised.
struct Sentence {
    std::array<const CorpusWord*, kMaxSentenceWords> words{};
    int count = 0;
};

} // namespace pelvano::synthetic
