/*
 * Reads a flat ODF text document into the FlatDocument shape that flatten produces, so the two can
 * be compared with differences. readFodt loads the font, style and automatic-style sections into
 * FodtStyles, then passes the text element to FodtBody, which resolves styles as it reads, so the
 * style sections must come before the text. FodtBody walks block elements recursively and keeps a
 * stack of enclosing list styles, the current cell path and a table counter. Each paragraph reads
 * its inline content with an Inline format, and every span or link derives its format from its
 * parent's.
 */
#include "rtf/fodt_reader.h"

#include "rtf/fodt_styles.h"

#include <QXmlStreamReader>

namespace pelvano::rtf::test {

namespace {

// The formatting in effect at a point in a paragraph: the text properties and the target of an
// enclosing link.
struct Inline {
    Properties properties;
    QString link;
};

class FodtBody {
public:
    FodtBody(QXmlStreamReader& xml, const FodtStyles& styles) : xml(xml), styles(styles) {}

    // The children of the current element, block level (paragraphs, lists, tables, sections).
    void readBlocks() {
        // readNextStartElement returns false at the end of the current element, so each call reads
        // exactly the children of the element it started in.
        while (xml.readNextStartElement()) {
            const QStringView name = xml.name();
            // List items, list headers and sections are transparent, so their children are read as
            // if they stood here; any other unknown element is skipped whole.
            if (name == u"p" || name == u"h")
                readParagraph();
            else if (name == u"list")
                readList();
            else if (name == u"table")
                readTable();
            else if (name == u"list-item" || name == u"list-header" || name == u"section")
                readBlocks();
            else
                xml.skipCurrentElement();
        }
    }

    FlatDocument paragraphs;

private:
    void readList() {
        const QString style = xml.attributes().value(QLatin1String("text:style-name")).toString();
        // A list without a style name takes the style of the list around it; a top-level list
        // without one pushes an empty name.
        lists.append(style.isEmpty() && !lists.isEmpty() ? lists.back() : style);
        readBlocks();
        // The style is popped only after the list's children are read, so lists.size() is the
        // nesting depth while they are read.
        lists.removeLast();
    }

    void readTable() {
        // Row numbers run on across header rows, row groups and row containers, so row is shared
        // by reference; it starts at -1 so the first row is 0.
        int row = -1;
        readRows(tables++, row);
    }

    void readRows(int number, int& row) {
        while (xml.readNextStartElement()) {
            const QStringView name = xml.name();
            if (name == u"table-row")
                readRow(number, ++row);
            else if (name == u"table-header-rows" || name == u"table-rows" ||
                     name == u"table-row-group")
                readRows(number, row);
            else
                xml.skipCurrentElement();
        }
    }

    void readRow(int number, int row) {
        int column = 0;
        while (xml.readNextStartElement()) {
            // A cell repeated n times takes n column numbers, so the next cell's column follows
            // them; a missing or zero count is taken as 1, and skipped cells still advance the
            // column.
            const int repeated = qMax(
                1, xml.attributes().value(QLatin1String("table:number-columns-repeated")).toInt());
            if (xml.name() == u"table-cell") {
                const QString outer = cell;
                // The cell path gains one step while the cell's blocks are read and is restored
                // afterwards; for example "" becomes "t0r1c2/" and then "" again.
                cell += QStringLiteral("t%1r%2c%3/").arg(number).arg(row).arg(column);
                readBlocks();
                cell = outer;
            } else {
                xml.skipCurrentElement();
            }
            column += repeated;
        }
    }

    void readParagraph() {
        const QString style = xml.attributes().value(QLatin1String("text:style-name")).toString();
        FlatParagraph paragraph;
        paragraph.cell = cell;
        styles.apply(styles.paragraphProperties(style), paragraph);
        if (!lists.isEmpty()) {
            // A list style on the stack comes first, and the paragraph style's own list style is
            // used only when the stack entry is empty; the level is the stack depth, 1 for a
            // top-level list.
            const QString listStyle =
                lists.back().isEmpty() ? styles.listStyleOf(style) : lists.back();
            paragraph.list = styles.listKind(listStyle, int(lists.size()));
        }
        // The inline stream starts from the paragraph style's text properties, with no link.
        readInline(paragraph, {styles.paragraphTextProperties(style), {}});
        paragraphs.append(paragraph);
    }

    void append(FlatParagraph& paragraph, const Inline& format, QChar character) {
        FlatCharacter flat;
        styles.apply(format.properties, flat);
        flat.character = character;
        flat.link = format.link;
        paragraph.text.append(character);
        paragraph.characters.append(flat);
    }

    void readFrame(FlatParagraph& paragraph, const Inline& format) {
        const auto attributes = xml.attributes();
        const QSize size(twipsOf(attributes.value(QLatin1String("svg:width")).toString()),
                         twipsOf(attributes.value(QLatin1String("svg:height")).toString()));
        // A frame becomes one object replacement character that carries the frame's svg width and
        // height in twips, the same shape flatten gives a picture.
        append(paragraph, format, QChar::ObjectReplacementCharacter);
        paragraph.characters.back().imageTwips = size;
        xml.skipCurrentElement();
    }

    void readInline(FlatParagraph& paragraph, const Inline& format) {
        // Reading stops at the end tag of the current element, so each nested span or link returns
        // to its caller at its own end.
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
                for (const QChar character : xml.text())
                    append(paragraph, format, character);
                break;
            case QXmlStreamReader::StartElement:
                readInlineElement(paragraph, format);
                break;
            case QXmlStreamReader::EndElement:
                return;
            default:
                break;
            }
        }
    }

    void readInlineElement(FlatParagraph& paragraph, const Inline& format) {
        const QStringView name = xml.name();
        const auto attributes = xml.attributes();
        if (name == u"span") {
            const QString style = attributes.value(QLatin1String("text:style-name")).toString();
            // The span's style is applied over the enclosing properties, so the properties it
            // leaves unset keep the outer values.
            readInline(paragraph, {styles.textProperties(style, format.properties), format.link});
        } else if (name == u"a") {
            readInline(paragraph, {format.properties,
                                   attributes.value(QLatin1String("xlink:href")).toString()});
        } else if (name == u"s") {
            // text:s stands for c spaces and for one space when c is absent; for example c="3"
            // appends three spaces.
            const int count = qMax(1, attributes.value(QLatin1String("text:c")).toInt());
            for (int i = 0; i < count; ++i)
                append(paragraph, format, u' ');
            xml.skipCurrentElement();
        } else if (name == u"tab") {
            append(paragraph, format, u'\t');
            xml.skipCurrentElement();
        } else if (name == u"line-break") {
            append(paragraph, format, QChar::LineSeparator);
            xml.skipCurrentElement();
        } else if (name == u"frame") {
            readFrame(paragraph, format);
        } else {
            xml.skipCurrentElement();
        }
    }

    QXmlStreamReader& xml;
    const FodtStyles& styles;
    QStringList lists;
    QString cell;
    int tables = 0;
};

bool isStyleSection(QStringView name) {
    return name == u"font-face-decls" || name == u"styles" || name == u"automatic-styles";
}

} // namespace

FlatDocument readFodt(const QByteArray& data) {
    QXmlStreamReader xml(data);
    FodtStyles styles;
    FlatDocument document;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        // Each child of a style section is passed to styles.read.
        if (isStyleSection(name)) {
            while (xml.readNextStartElement())
                styles.read(xml);
        } else if (name == u"text") {
            FodtBody body(xml, styles);
            body.readBlocks();
            document = body.paragraphs;
        } else if (name != u"document" && name != u"body") {
            xml.skipCurrentElement();
        }
    }
    return document;
}

} // namespace pelvano::rtf::test
