#pragma once

#include "corpus_words.h"
#include "rich_edit_rtf.h"

#include <QByteArray>
#include <QString>

namespace pelvano::synthetic {

// Writes the corpus's blocks as the rich-edit control does: paragraph and character
// properties only where they change, ahead of the first text that needs them.
class CorpusRtfWriter {
public:
    CorpusRtfWriter(const QString& title, qint64 expectedSize);

    qint64 size() const { return out_.size(); }
    void heading(const Sentence& words);
    void bulletItem(const Sentence& words);
    // Opens a justified paragraph with its bold label "Madde number -".
    void beginArticle(int number);
    void sentence(const Sentence& words, bool red);
    void link();
    void endParagraph();
    QByteArray finish();

private:
    enum class Paragraph { Centred, Justified, Bullet };

    void startParagraph(Paragraph paragraph);
    void setCharacters(bool bold, RtfColour colour);
    void controlWord(QByteArrayView word);
    void text(QByteArrayView rtfText);
    void words(const Sentence& words);

    QByteArray out_;
    Paragraph paragraph_ = Paragraph::Centred;
    bool bold_ = true;
    RtfColour colour_ = RtfColour::Navy;
    bool titleSize_ = true;
    bool needsDelimiter_ = false;
};

} // namespace pelvano::synthetic
