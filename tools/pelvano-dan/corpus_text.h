#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace pelvano::tool {

// Turkish-looking documents of legislation vocabulary in the rich-edit dialect, the same for
// the same seed on every machine.
class CorpusText {
public:
    explicit CorpusText(quint64 seed);

    // A unique title for the document with this index.
    QString title(int index, int indexDigits);
    // A document of about size bytes with the title as its heading.
    QByteArray document(const QString& title, qint64 size);

private:
    quint64 next();
    const QByteArray& word(bool capitalised);
    void appendSentence(QByteArray& out);

    quint64 state_;
    std::vector<QByteArray> words_;            // RTF-escaped
    std::vector<QByteArray> capitalisedWords_; // RTF-escaped
    std::vector<QString> titleWords_;
};

} // namespace pelvano::tool
