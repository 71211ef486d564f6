#include "highlight.h"

#include "content/codepage/text_folding.h"
#include "rtf/writer/view_marks.h"
#include "search_terms.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <vector>

namespace pelvano::search {
namespace {

const std::array<QColor, kMaxSearchTerms> kTermColours = {QColor(255, 0, 0), QColor(0, 0, 255),
                                                          QColor(0, 128, 0), QColor(128, 0, 128),
                                                          QColor(0, 128, 128)};

QTextCharFormat markFormat(int term) {
    QTextCharFormat format;
    format.setForeground(kTermColours[term - 1]);
    format.setFontWeight(QFont::Bold);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    return format;
}

// Occurrences of one term left to right, each search going on after the previous match.
// Knuth-Morris-Pratt, so that a long term over long runs of one character stays linear
// (QStringView::indexOf is quadratic there); between partial matches it jumps to the
// term's first unit with indexOf, which keeps ordinary text as fast as indexOf alone.
void findTerm(QStringView text, QStringView term, int number, QList<HighlightHit>& hits) {
    const qsizetype length = term.size();
    if (length == 0)
        return;
    // border[k]: length of the longest proper border of the term's first k + 1 units.
    std::vector<qsizetype> border(size_t(length), 0);
    for (qsizetype i = 1, k = 0; i < length; ++i) {
        while (k > 0 && term[i] != term[k])
            k = border[size_t(k - 1)];
        if (term[i] == term[k])
            ++k;
        border[size_t(i)] = k;
    }
    qsizetype matched = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (matched == 0) {
            i = text.indexOf(term[0], i);
            if (i < 0)
                return;
            matched = 1;
        } else {
            while (matched > 0 && text[i] != term[matched])
                matched = border[size_t(matched - 1)];
            if (text[i] == term[matched])
                ++matched;
        }
        if (matched == length) {
            hits.append({int(i + 1 - length), int(length), number});
            matched = 0;
        }
    }
}

// Undo off for the marks (which also drops the document's history), the previous setting
// and modified flag back afterwards.
class QuietEdit {
public:
    explicit QuietEdit(QTextDocument& document)
        : document_(document), undo_(document.isUndoRedoEnabled()),
          modified_(document.isModified()) {
        document_.setUndoRedoEnabled(false);
    }
    ~QuietEdit() {
        document_.setUndoRedoEnabled(undo_);
        document_.setModified(modified_);
    }
    QuietEdit(const QuietEdit&) = delete;
    QuietEdit& operator=(const QuietEdit&) = delete;

private:
    QTextDocument& document_;
    bool undo_;
    bool modified_;
};

} // namespace

QList<HighlightHit> highlightTerms(QTextDocument& document, const QStringList& terms) {
    // The raw text holds one unit per document position: block breaks, frame and table
    // boundaries and objects included, which toPlainText does not promise.
    QString text = document.toRawText();
    content::foldInPlace(text);

    QList<HighlightHit> hits;
    const int used = int(std::min<qsizetype>(terms.size(), kMaxSearchTerms));
    for (int index = 0; index < used; ++index)
        findTerm(text, terms[index], index + 1, hits);
    if (hits.isEmpty())
        return hits;

    {
        const QuietEdit quiet(document);
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        std::array<QTextCharFormat, kMaxSearchTerms> formats;
        for (int term = 1; term <= kMaxSearchTerms; ++term)
            formats[term - 1] = markFormat(term);
        for (const HighlightHit& hit : hits) {
            cursor.setPosition(hit.position);
            cursor.setPosition(hit.position + hit.length, QTextCursor::KeepAnchor);
            rtf::addViewMark(cursor, formats[hit.term - 1]);
        }
        cursor.endEditBlock();
    }

    std::stable_sort(hits.begin(), hits.end(), [](const HighlightHit& a, const HighlightHit& b) {
        return a.position < b.position;
    });
    return hits;
}

} // namespace pelvano::search
