#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelvano::maintenance {

// The numeric fields of a replacement list as typed.
struct ListFields {
    QString findColumn;
    QString replacementColumn;
    QString countColumn;
    QString firstRow;
    QString lastRow;
};

// The fields as numbers, once they pass the checks.
struct ListRange {
    int findColumn = 1;
    int replacementColumn = 2;
    int countColumn = 3;
    int firstRow = 1;
    int lastRow = 1;
};

// One word pair of the list; `row` counts from 1.
struct ListRow {
    int row = 0;
    QString find;
    QString replacement;
};

// Errors stop a run; warnings need the user's consent. Each names its row or field.
struct ListProblems {
    QStringList errors;
    QStringList warnings;
};

constexpr int kMaxListColumn = 99;
constexpr int kMaxListRow = 99999;

// Every field a whole number, columns within 1–99, rows within 1–99,999, and the count
// column apart from the find and replacement columns, which it would overwrite.
std::optional<ListRange> checkFields(const ListFields& fields, ListProblems& problems);

// Rows whose find cell is empty are no pairs, unless they have a replacement (an error). A
// line break in a find text is an error; a find text met before and a replacement holding
// its own find text (it would grow on every run) are warnings.
void checkRows(const QList<ListRow>& rows, ListProblems& problems);

} // namespace pelvano::maintenance
