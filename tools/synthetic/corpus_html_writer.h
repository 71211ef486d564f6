#pragma once

#include "corpus_words.h"

#include <QString>

namespace pelvano::synthetic {

// Writes the corpus's blocks as HTML (UTF-8 once encoded): the title as the top heading,
// articles as justified paragraphs, red runs as coloured spans, lists as <ul>.
class CorpusHtmlWriter {
public:
    CorpusHtmlWriter(const QString& title, qint64 expectedSize);

    qint64 size() const { return out_.size(); }
    void heading(const Sentence& words);
    void bulletItem(const Sentence& words);
    void beginArticle(int number);
    void sentence(const Sentence& words, bool red);
    void link();
    void endParagraph();
    QString finish();

private:
    void closeList();
    void words(const Sentence& words);

    QString out_;
    bool inList_ = false;
};

} // namespace pelvano::synthetic
