/*
 * Validates a replacement list. checkFields turns the typed column and row fields into a
 * ListRange, and checkRows inspects the rows read from the list for broken or suspect word pairs.
 * Both append to a shared ListProblems, where errors and warnings are kept apart. checkFields
 * gives a range only when no error is recorded. Every field and row is checked even after a
 * problem is found, so all problems are reported in one pass.
 */
#include "maintenance/list_checks.h"

#include <QHash>

namespace pelvano::maintenance {

namespace {

std::optional<int> wholeNumber(const QString& label, const QString& text, int low, int high,
                               ListProblems& problems) {
    bool ok = false;
    // Surrounding spaces are allowed, so " 12 " is 12. A value out of range, such as 0 for First
    // row, records an error and gives nothing, as unparseable text does.
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        problems.errors.append(
            QStringLiteral("%1: \"%2\" is not a whole number.").arg(label, text));
    else if (value < low || value > high)
        problems.errors.append(
            QStringLiteral("%1: %2 is outside %3–%4.").arg(label).arg(value).arg(low).arg(high));
    else
        return value;
    return std::nullopt;
}

bool holdsLineBreak(const QString& text) {
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

} // namespace

std::optional<ListRange> checkFields(const ListFields& fields, ListProblems& problems) {
    // All five fields are parsed before any check of the results, so each invalid one is reported.
    const auto find =
        wholeNumber(QStringLiteral("Find column"), fields.findColumn, 1, kMaxListColumn, problems);
    const auto replacement = wholeNumber(QStringLiteral("Replacement column"),
                                         fields.replacementColumn, 1, kMaxListColumn, problems);
    const auto count = wholeNumber(QStringLiteral("Count column"), fields.countColumn, 1,
                                   kMaxListColumn, problems);
    const auto first =
        wholeNumber(QStringLiteral("First row"), fields.firstRow, 1, kMaxListRow, problems);
    const auto last =
        wholeNumber(QStringLiteral("Last row"), fields.lastRow, 1, kMaxListRow, problems);
    // The optionals are compared: an invalid find or replacement column never equals count, so
    // only two valid, equal columns clash.
    if (count && (count == find || count == replacement))
        problems.errors.append(
            QStringLiteral("The count column %1 would overwrite the word pairs.").arg(*count));
    // Errors already in problems before this call also make it give nothing.
    if (!find || !replacement || !count || !first || !last || problems.errors.size() > 0)
        return std::nullopt;
    return ListRange{*find, *replacement, *count, *first, *last};
}

void checkRows(const QList<ListRow>& rows, ListProblems& problems) {
    QHash<QString, int> firstRowOf;
    for (const ListRow& row : rows) {
        // A wholly blank row is skipped silently; only a replacement without a find text is an
        // error.
        if (row.find.isEmpty()) {
            if (!row.replacement.isEmpty())
                problems.errors.append(
                    QStringLiteral("Row %1: a replacement without a find text.").arg(row.row));
            continue;
        }
        // A row with this error is still checked for duplicates and growth.
        if (holdsLineBreak(row.find))
            problems.errors.append(
                QStringLiteral("Row %1: the find text holds a line break.").arg(row.row));
        // The map keeps the first row of each find text, so every later duplicate names that first
        // row.
        const auto seen = firstRowOf.constFind(row.find);
        if (seen != firstRowOf.cend())
            problems.warnings.append(
                QStringLiteral("Row %1: the find text \"%2\" is in row %3 already.")
                    .arg(row.row)
                    .arg(row.find)
                    .arg(*seen));
        else
            firstRowOf.insert(row.find, row.row);
        // Find cat with replacement cats turns cat into cats, then cats into catss on the next
        // run.
        if (row.replacement.contains(row.find))
            problems.warnings.append(
                QStringLiteral("Row %1: the replacement \"%2\" holds its find text \"%3\"; it "
                               "grows on every run.")
                    .arg(row.row)
                    .arg(row.replacement, row.find));
    }
}

} // namespace pelvano::maintenance
