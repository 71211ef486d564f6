#pragma once

#include <QByteArray>
#include <QString>

namespace pelvano::synthetic {

struct Sentence;

// Turkish-looking legislation drawn from a seeded stream: under the title, articles
// ("Madde 3 - ...") of several sentences, now and then one in red or a closing link, red
// headings and bullet lists. The same seed gives the same text on every machine.
class CorpusText {
public:
    explicit CorpusText(quint64 seed);

    // A unique title for the document with this index.
    QString title(int index, int indexDigits);
    // The document in the rich-edit control's dialect, the title as its heading: about size
    // bytes, past it by less than a sentence.
    QByteArray document(const QString& title, qint64 size);
    // The same kind of document as HTML, about size characters, for other programs to
    // convert into RTF of their own dialect.
    QString htmlDocument(const QString& title, qint64 size);

private:
    template <typename Writer> void compose(Writer& writer, qint64 size);
    quint64 next();
    Sentence sentence(int minimumWords, int maximumWords);

    quint64 state_;
};

} // namespace pelvano::synthetic
