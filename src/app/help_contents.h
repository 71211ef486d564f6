#pragma once

#include <QList>
#include <QString>

class QTextDocument;

namespace pelvano::app {

// A heading of the help document and where it starts in the document.
struct HelpHeading {
    QString title;
    int position = 0;
};

struct HelpTopic {
    HelpHeading heading;
    QList<HelpHeading> subtopics;
};

// The contents of a help document: its level-1 heading as the title, every level-2 heading
// as a topic holding the level-3 headings that follow it. A level-3 heading before the
// first topic stands as a topic of its own.
struct HelpContents {
    QString title;
    QList<HelpTopic> topics;
};

HelpContents readHelpContents(const QTextDocument& document);

// Every topic and subtopic heading in Turkish alphabetical order.
QList<HelpHeading> helpIndex(const HelpContents& contents);

} // namespace pelvano::app
