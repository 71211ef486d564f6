/*
 * Reads the first worksheet of an .xlsx package into a SpreadsheetTable by following
 * relationships. The package's root relations give the workbook part, and its first <sheet> gives
 * a relation id. The workbook's relations map that id to the sheet part and, if present, to the
 * shared strings. Shared strings are parsed in full first. SheetReader then streams the sheet XML
 * and places each cell through a TableBuilder that applies the limits. Every part is read through
 * a capped PartStream, so a part past its cap shows up as an XML read error, which exceededCap
 * tells apart from damage.
 */
#include "xlsx_reader.h"

#include "cell_number.h"
#include "table_builder.h"
#include "xlsx_package.h"

#include <QDir>
#include <QHash>
#include <QXmlStreamReader>

namespace pelvano::maintenance {

namespace {

// Compared with the first bytes of the file. A match is reported as an encrypted workbook before
// any ZIP parsing.
const QByteArray kCompoundFileMagic = QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");

// How far each part may inflate. A list of 99,999 pairs with its count columns takes a few
// tens of megabytes of sheet and shared strings; the other parts take kilobytes.
constexpr qint64 kMaxSheetSize = qint64(128) << 20;
constexpr qint64 kMaxSharedStringsSize = qint64(64) << 20;
constexpr qint64 kMaxOtherPartSize = qint64(16) << 20;

// Shifting by 20 gives whole MiB: the sheet cap of 128 << 20 reports 128.
QString tooLargeReason(const PartStream& part) {
    return QStringLiteral("the part %1 inflates to more than %2 MiB; that is no list.")
        .arg(part.name())
        .arg(part.cap() >> 20);
}

struct Relation {
    QString type;
    QString target;
};

// Relations of the part at `partPath`, by id, their targets resolved to part names.
QHash<QString, Relation> relationsOf(const XlsxPackage& package, const QString& partPath) {
    // xl/workbook.xml gives folder xl/ and relations xl/_rels/workbook.xml.rels. The empty path
    // gives _rels/.rels, the package's root relations.
    const qsizetype slash = partPath.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : partPath.left(slash + 1);
    const QString relsName =
        folder + QStringLiteral("_rels/") + partPath.mid(slash + 1) + QStringLiteral(".rels");
    QHash<QString, Relation> relations;
    const auto bytes = package.part(relsName, kMaxOtherPartSize);
    // An absent, damaged or over-cap relations part gives an empty map, so every target looks
    // missing to the caller.
    if (!bytes)
        return relations;
    QXmlStreamReader xml(*bytes);
    // A parse error also ends the loop; relations read before it are kept.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"Relationship")
            continue;
        const auto attributes = xml.attributes();
        const QString target = attributes.value(QLatin1String("Target")).toString();
        // A leading slash means the target is relative to the package root; otherwise it is
        // relative to the source part's folder. cleanPath resolves ../ segments, so xl/ plus
        // ../docProps/app.xml becomes docProps/app.xml.
        const QString resolved = target.startsWith(u'/') ? target.mid(1) : folder + target;
        // A repeated Id replaces the earlier entry.
        relations.insert(
            attributes.value(QLatin1String("Id")).toString(),
            {attributes.value(QLatin1String("Type")).toString(), QDir::cleanPath(resolved)});
    }
    return relations;
}

std::optional<QString> targetOfType(const QHash<QString, Relation>& relations,
                                    QStringView typeEnd) {
    // QHash order is unspecified, so when several relations share the type, any one of them may be
    // returned.
    for (const Relation& relation : relations) {
        if (relation.type.endsWith(typeEnd))
            return relation.target;
    }
    return std::nullopt;
}

// The text of the current element's <t> children, phonetic runs left out.
QString stringItem(QXmlStreamReader& xml) {
    QString text;
    // Depth starts at 1 for the element the reader is on, and the loop returns just after that
    // element's end tag. readElementText and skipCurrentElement consume their own end tags, so
    // only other elements change the depth.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"rPh")
            xml.skipCurrentElement();
        else if (xml.isStartElement() && xml.name() == u"t")
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.isStartElement())
            ++depth;
        else if (xml.isEndElement())
            --depth;
    }
    return text;
}

// The strings, or nothing with the reason in *error.
std::optional<QStringList> sharedStrings(const XlsxPackage& package, const QString& name,
                                         QString* error) {
    QStringList strings;
    const auto part = package.stream(name, kMaxSharedStringsSize);
    // A null stream, for an absent or unopenable part, falls through to the damaged reason.
    if (part) {
        // The XML reader pulls straight from the capped stream, so the inflated XML is never held
        // whole in memory.
        QXmlStreamReader xml(part.get());
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"si")
                strings.append(stringItem(xml));
        }
        if (!xml.hasError())
            return strings;
        // An over-cap stream shows up as an XML read error; exceededCap tells it apart from bad
        // XML.
        if (part->exceededCap()) {
            *error = tooLargeReason(*part);
            return std::nullopt;
        }
    }
    *error = QStringLiteral("the shared strings are damaged.");
    return std::nullopt;
}

// The sheet's relation id, whatever prefix the relationships namespace has.
QString relationId(const QXmlStreamAttributes& attributes) {
    for (const QXmlStreamAttribute& attribute : attributes) {
        // Matching on the namespace URI rather than the prefix lets any prefix work.
        if (attribute.name() == u"id" && attribute.namespaceUri().endsWith(u"/relationships"))
            return attribute.value().toString();
    }
    return {};
}

bool fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

// "BC12" as column 54 and row 11, counted from 0; nothing for another form.
std::optional<std::pair<int, int>> cellPosition(QStringView reference) {
    qsizetype i = 0;
    qint64 column = 0;
    // Letters add up in base 26 with A as 1: for B then C, 2·26+3 = 55, which is column 54 from 0.
    // The 1'000'000 guard stops the sum before it can overflow, and any such column then fails the
    // 16,384 limit.
    while (i < reference.size() && reference[i] >= u'A' && reference[i] <= u'Z' &&
           column < 1'000'000)
        column = column * 26 + (reference[i++].unicode() - u'A' + 1);
    bool ok = false;
    const qint64 row = reference.mid(i).toLongLong(&ok);
    // Rejected: references with no leading capital letters or no row number, and anything past
    // 1,048,576 rows or 16,384 columns. Lowercase letters end the letter run, so a1 has i == 0 and
    // Ab1 fails the number parse.
    if (i == 0 || !ok || row < 1 || row > 1'048'576 || column > 16'384)
        return std::nullopt;
    return std::pair{int(column - 1), int(row - 1)};
}

class SheetReader {
public:
    SheetReader(PartStream& part, const QStringList& strings, TableBuilder& table)
        : part_(part), xml_(&part), strings_(strings), table_(table) {}

    bool read(QString* error) {
        // A parse or stream error also ends this loop; the checks after it sort out which one.
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (!xml_.isStartElement())
                continue;
            // A dimension element, when there is one, lets an oversized sheet fail before its
            // cells are read.
            if (xml_.name() == u"dimension" && !checkDimension(error))
                return false;
            if (xml_.name() == u"row")
                startRow();
            else if (xml_.name() == u"c" && !readCell(error))
                return false;
        }
        if (!xml_.hasError())
            return true;
        // The cap is a problem of the whole part, so no row is named.
        if (part_.exceededCap())
            return fail(error, table_.named(tooLargeReason(part_)));
        return fail(
            error,
            table_.problemAt(
                row_, QStringLiteral("the worksheet is damaged (%1).").arg(xml_.errorString())));
    }

private:
    bool checkDimension(QString* error) {
        const QStringView ref = xml_.attributes().value(QLatin1String("ref"));
        // The ref A1:C10 keeps C10 and checks 10 rows by 3 columns. A single-cell ref has no
        // colon, and indexOf's -1 keeps it whole. An unparseable ref is let through, leaving the
        // limits to setCell.
        const auto last = cellPosition(ref.mid(ref.indexOf(u':') + 1));
        return !last ||
               table_.checkExtent(qint64(last->second) + 1, qint64(last->first) + 1, error);
    }

    void startRow() {
        bool ok = false;
        const int number = xml_.attributes().value(QLatin1String("r")).toInt(&ok);
        // r is 1-based. Without a usable r, the row follows the previous one; row_ starts at -1,
        // so a first unnumbered row becomes row 0.
        row_ = ok && number > 0 ? number - 1 : row_ + 1;
        // Cells without their own r then count from column 0.
        column_ = 0;
    }

    bool readCell(QString* error) {
        const auto attributes = xml_.attributes();
        const QString type = attributes.value(QLatin1String("t")).toString();
        // A cell's own reference sets both its column and its row.
        if (const auto position = cellPosition(attributes.value(QLatin1String("r")))) {
            column_ = position->first;
            row_ = position->second;
        }
        QString value;
        QString inlineText;
        // Reads the children of <c> up to its end tag. stringItem consumes the end tag of <is>, so
        // the loop stays in step.
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"v")
                value = xml_.readElementText();
            else if (xml_.name() == u"is")
                inlineText = stringItem(xml_);
            else
                xml_.skipCurrentElement();
        }
        const auto text = cellText(type, value, inlineText);
        if (!text)
            return fail(error,
                        table_.problemAt(row_, QStringLiteral("a shared string is missing.")));
        // The post-increment puts a following cell without r in the next column.
        return table_.setCell(row_, column_++, *text, error);
    }

    std::optional<QString> cellText(const QString& type, const QString& value,
                                    const QString& inlineText) const {
        // An s cell with no value skips the lookup and falls to the last line. Its type is not
        // numeric, so it gives empty text, which setCell skips.
        if (type == u"s" && !value.isEmpty()) {
            bool ok = false;
            const qsizetype index = value.toLongLong(&ok);
            // A negative, unparseable or out-of-range index fails the cell as a missing shared
            // string.
            if (!ok || index < 0 || index >= strings_.size())
                return std::nullopt;
            return strings_.at(index);
        }
        if (type == u"inlineStr")
            return inlineText;
        if (type == u"b")
            return value == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        bool ok = false;
        const double number = value.toDouble(&ok);
        // Only untyped and n cells are treated as numbers. Other types, such as str or e, and
        // numbers that fail to parse keep the raw <v> text.
        return type.isEmpty() || type == u"n" ? (ok ? numberCellText(number) : value) : value;
    }

    PartStream& part_;
    QXmlStreamReader xml_;
    const QStringList& strings_;
    TableBuilder& table_;
    int row_ = -1;
    int column_ = 0;
};

} // namespace

std::optional<SpreadsheetTable> readXlsx(const QByteArray& bytes, const QString& fileName,
                                         QString* error, int keptColumns) {
    const auto fail = [&](const QString& what) -> std::optional<SpreadsheetTable> {
        if (error)
            *error = QStringLiteral("%1: %2").arg(fileName, what);
        return std::nullopt;
    };
    if (bytes.startsWith(kCompoundFileMagic))
        return fail(QStringLiteral("the workbook is encrypted (password-protected)."));
    QString reason;
    const auto package = XlsxPackage::open(bytes, &reason);
    if (!package)
        return fail(QStringLiteral("not an Excel workbook (%1).").arg(reason));
    // The empty path reads the root relations.
    const auto workbook = targetOfType(relationsOf(*package, QString()), u"/officeDocument");
    const auto workbookPart = workbook ? package->stream(*workbook, kMaxOtherPartSize) : nullptr;
    if (!workbookPart)
        return fail(QStringLiteral("the workbook part is missing."));
    QString firstSheetId;
    QXmlStreamReader xml(workbookPart.get());
    // Only the first <sheet> with a relation id is used; a <sheet> without one is passed over.
    while (firstSheetId.isEmpty() && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"sheet")
            firstSheetId = relationId(xml.attributes());
    }
    // These targets are resolved against the workbook part's folder.
    const auto relations = relationsOf(*package, *workbook);
    const auto sheetPart =
        relations.contains(firstSheetId)
            ? package->stream(relations.value(firstSheetId).target, kMaxSheetSize)
            : nullptr;
    // An unknown or empty id, or a sheet part that cannot be opened, ends up here.
    if (!sheetPart)
        return fail(QStringLiteral("the workbook has no readable worksheet."));
    QStringList strings;
    // Shared strings are optional, since a sheet of inline strings and numbers needs none. If the
    // relation exists, any failure reading the strings fails the whole read.
    if (const auto stringsPart = targetOfType(relations, u"/sharedStrings")) {
        auto read = sharedStrings(*package, *stringsPart, &reason);
        if (!read)
            return fail(reason);
        strings = std::move(*read);
    }
    TableBuilder table(fileName, keptColumns);
    // SheetReader writes *error itself, with the file name already in it, so fail is not used.
    if (!SheetReader(*sheetPart, strings, table).read(error))
        return std::nullopt;
    return table.take();
}

} // namespace pelvano::maintenance
