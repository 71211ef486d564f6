/*
 * Reads the heading blocks of a rich-text help document into a title and a list of topics, each
 * holding its subtopics. It can then flatten those into one index sorted in Turkish alphabetical
 * order. Every heading keeps its document position, so the views built from these lists can jump
 * to it.
 */
#include "help_contents.h"

#include <QCollator>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace pelvano::app {

HelpContents readHelpContents(const QTextDocument& document) {
    HelpContents contents;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const HelpHeading heading{block.text().trimmed(), block.position()};
        // Only the first level-1 heading becomes the title. Later level-1 headings, and blocks of
        // any other level, are skipped.
        if (level == 1 && contents.title.isEmpty())
            contents.title = heading.title;
        else if (level == 2 || (level == 3 && contents.topics.isEmpty()))
            contents.topics.append(HelpTopic{heading, {}});
        else if (level == 3)
            contents.topics.last().subtopics.append(heading);
    }
    return contents;
}

QList<HelpHeading> helpIndex(const HelpContents& contents) {
    QList<HelpHeading> index;
    for (const HelpTopic& topic : contents.topics) {
        index.append(topic.heading);
        index.append(topic.subtopics);
    }
    QCollator turkish{QLocale(QLocale::Turkish, QLocale::Turkey)};
    // Case-insensitive Turkish collation, so letters such as ç, ğ, ş and ı sort in Turkish
    // alphabetical order.
    turkish.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort keeps equal titles in document order, so a topic still comes before a subtopic
    // with the same title.
    std::ranges::stable_sort(index, [&turkish](const HelpHeading& a, const HelpHeading& b) {
        return turkish.compare(a.title, b.title) < 0;
    });
    return index;
}

} // namespace pelvano::app
