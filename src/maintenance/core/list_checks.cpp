/*
 * Checks a replacement list before a run. checkFields turns the five typed column and row fields
 * into numbers and gives a ListRange only when no error is in `problems`. checkRows looks over the
 * word pairs. Both only append to the shared ListProblems and never clear it, so one ListProblems
 * can gather the findings of both calls.
 */
#include "list_checks.h"

#include <QHash>

namespace pelvano::maintenance {

namespace {

// Trims the text and parses it as an int. A parse failure and an out-of-range value each add one
// error naming the label and give nothing. Example: "0" for a column parses but lies below 1, so
// it is refused.
std::optional<int> wholeNumber(const QString& label, const QString& text, int low, int high,
                               ListProblems& problems) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        problems.errors.append(QStringLiteral("%1: \"%2\" tam sayı değil.").arg(label, text));
    else if (value < low || value > high)
        problems.errors.append(QStringLiteral("%1: %2, %3–%4 aralığının dışında.")
                                   .arg(label)
                                   .arg(value)
                                   .arg(low)
                                   .arg(high));
    else
        return value;
    return std::nullopt;
}

// True at the first of four line-ending characters: line feed, carriage return, or the Unicode
// line and paragraph separators.
bool holdsLineBreak(const QString& text) {
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

} // namespace

std::optional<ListRange> checkFields(const ListFields& fields, ListProblems& problems) {
    const auto find = wholeNumber(QStringLiteral("Değiştirilecek Sütunu"), fields.findColumn, 1,
                                  kMaxListColumn, problems);
    const auto replacement = wholeNumber(QStringLiteral("Değişecek Sütunu"),
                                         fields.replacementColumn, 1, kMaxListColumn, problems);
    const auto count = wholeNumber(QStringLiteral("Adet Yazılacak Sütün"), fields.countColumn, 1,
                                   kMaxListColumn, problems);
    const auto first =
        wholeNumber(QStringLiteral("Baş. Satır"), fields.firstRow, 1, kMaxListRow, problems);
    const auto last =
        wholeNumber(QStringLiteral("Bitiş Satır"), fields.lastRow, 1, kMaxListRow, problems);
    // A find or replacement column that failed to parse is empty and never equals the count.
    // Example: count 2 with replacement 2 adds this error.
    if (count && (count == find || count == replacement))
        problems.errors.append(QStringLiteral("Adet Yazılacak Sütün %1 kelime çiftlerinin sütunu; "
                                              "sayılar kelimelerin üzerine yazılırdı.")
                                   .arg(*count));
    // An error already in `problems` before this call also yields no range.
    if (!find || !replacement || !count || !first || !last || problems.errors.size() > 0)
        return std::nullopt;
    return ListRange{*find, *replacement, *count, *first, *last};
}

void checkRows(const QList<ListRow>& rows, ListProblems& problems) {
    QHash<QString, int> firstRowOf;
    for (const ListRow& row : rows) {
        // A row with neither text is passed over in silence.
        if (row.find.isEmpty()) {
            if (!row.replacement.isEmpty())
                problems.errors.append(
                    QStringLiteral("Satır %1: yeni kelime var, değiştirilecek kelime yok.")
                        .arg(row.row));
            continue;
        }
        if (holdsLineBreak(row.find))
            problems.errors.append(
                QStringLiteral("Satır %1: değiştirilecek kelimede satır sonu var.").arg(row.row));
        // Keys are exact, case-sensitive texts. Only the first row of each is kept, so every later
        // duplicate names that first row.
        const auto seen = firstRowOf.constFind(row.find);
        if (seen != firstRowOf.cend())
            problems.warnings.append(QStringLiteral("Satır %1: \"%2\" kelimesi %3. satırda da var.")
                                         .arg(row.row)
                                         .arg(row.find)
                                         .arg(*seen));
        else
            firstRowOf.insert(row.find, row.row);
        // A replacement equal to its find text also contains it, so it warns too.
        if (row.replacement.contains(row.find))
            problems.warnings.append(
                QStringLiteral("Satır %1: yeni kelime \"%2\", değiştirilecek kelime \"%3\" "
                               "kelimesini içeriyor; her çalıştırmada büyür.")
                    .arg(row.row)
                    .arg(row.replacement, row.find));
    }
}

} // namespace pelvano::maintenance
