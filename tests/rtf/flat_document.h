#pragma once

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QTextDocument;

// A document reduced to what the RTF must carry, paragraph by paragraph and character by
// character, so that documents from different sources (our reader, LibreOffice's flat ODF)
// compare field by field.
namespace pelvano::rtf::test {

struct FlatCharacter {
    QChar character;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QColor color;      // invalid: automatic
    QColor background; // invalid: none
    qreal points = 0;
    QString family;
    int position = 0; // 1 superscript, -1 subscript
    QString link;
    QSize imageTwips; // shown size of a picture
};

enum class ListKind { None, Bullet, Number };

struct FlatParagraph {
    // Where the paragraph stands: empty in the body, "t0r1c2/" in table 0, row 1, column 2
    // (tables counted in document order), one step per nesting level.
    QString cell;
    QString text;
    QList<FlatCharacter> characters;
    Qt::Alignment alignment = Qt::AlignLeft;
    ListKind list = ListKind::None;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstLineTwips = 0;
    int beforeTwips = 0;
    int afterTwips = 0;
};

using FlatDocument = QList<FlatParagraph>;

FlatDocument flatten(const QTextDocument& document);

struct Comparison {
    bool margins = true;
    bool backgrounds = true;
    bool images = true;
};

// Readable differences, the first few of them; empty when the documents agree. Empty
// paragraphs at the end of the body and one before a table that starts it do not count, automatic
// colour equals black, sizes agree within a quarter point and measures within two twips.
QStringList differences(const FlatDocument& expected, const FlatDocument& actual,
                        const Comparison& comparison = {});

} // namespace pelvano::rtf::test
