#pragma once

#include <QFont>
#include <QList>
#include <QString>

namespace pelvano::rtf {

class RtfOutput;

// The fonts a document uses, numbered in order of first use; the first one is \deff0.
class FontTable {
public:
    // The entry of the font's first family.
    int index(const QFont& font);
    // Symbol with the symbol character set, which draws the bullet of bulleted paragraphs.
    int symbolIndex();
    void write(RtfOutput& out) const;

private:
    struct Entry {
        QString family;
        int charset;
        bool operator==(const Entry&) const = default;
    };
    int indexOf(const Entry& entry);

    QList<Entry> entries;
};

} // namespace pelvano::rtf
