#pragma once

#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QStringView>

namespace pelvano::reading {

// Word wrap of document titles as an edit control breaks lines: after blanks, and between
// characters where one word is wider than the line. Measuring and drawing share it, so a
// drawn title always fits the height measured for it. Character advances are cached, which
// keeps measuring ten thousand titles cheap.
class TitleWrap {
public:
    struct Line {
        qsizetype start;
        qsizetype length;
    };

    explicit TitleWrap(const QFont& font);

    QList<Line> lines(QStringView title, int width) const;
    // Height of one line, external leading included.
    int lineHeight() const { return metrics_.lineSpacing(); }

private:
    int advance(QChar character) const;

    QFontMetrics metrics_;
    mutable QHash<char16_t, int> advances_;
};

} // namespace pelvano::reading
