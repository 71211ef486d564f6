#pragma once

#include "reader_state.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What the document declares once and its text refers to by number: fonts, colours, list
// definitions and the targets of its hyperlinks.
namespace pelvano::rtf {

struct FontEntry {
    QString family;
    int charset = 1;
};

struct DocumentTables {
    QHash<int, FontEntry> fonts;
    // Invalid colours stand for the automatic colour.
    QList<QColor> colors;
    // \listid -> the \levelnfc of each level.
    QHash<int, QList<int>> listLevels;
    // \ls -> \listid.
    QHash<int, int> listOverrides;
    QStringList links;
    int ansiCodePage = 1254;
    int defaultFont = -1;

    QColor color(int index) const;
    // A QTextListFormat::Style, or 0 when the paragraph is no list item.
    int listStyle(const ListRef& list) const;
};

// The family to ask the font system for: Windows' per-script names ("Arial TUR",
// "Times New Roman CE") name the same face as the plain family.
QString fontFamily(QString name);

} // namespace pelvano::rtf
