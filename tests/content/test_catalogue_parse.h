/*
 * Declares the parsed expected values and the four functions that produce them from the reference
 * texts.
 */
#pragma once

#include "content/catalogue/catalogue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reads the reference texts into plain values the tests compare with the catalogue.
namespace pelvano::content::reference {

struct ExpectedRow {
    QString handler;
    QStringList menuPath;
    bool favourites = false;
    QString treeNode;
    // Keeps kNoNodeKey when the node cell has no "text" [key] pair.
    int nodeKey = kNoNodeKey;
    QString archive;
    QString header;
    QString status;
    ListOrder order = ListOrder::Sorted;
    SaveButtonEffect saveButton = SaveButtonEffect::Unchanged;
    bool readOnly = false;
};

struct ExpectedNode {
    int depth;
    QString text;
    int nodeKey;
    // Nodes compare member by member, so depth, text and key must all match.
    friend bool operator==(const ExpectedNode&, const ExpectedNode&) = default;
};

struct ExpectedWalk {
    QStringList archives;
    // Empty when the window stays on its last archive instead of loading one.
    std::optional<QString> closingArchive;
};

QList<ExpectedRow> expectedRows(Section section);
QList<ExpectedNode> expectedTree(Section section);
QStringList expectedUpdateList();
ExpectedWalk expectedWalk(Section section);

} // namespace pelvano::content::reference
