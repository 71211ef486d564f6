#pragma once

#include "replace_engine.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace pelvano::maintenance {

// What a run does to each document: the pairs in order, after a reformat when one is given.
struct EditRequest {
    QList<ReplacePair> pairs;
    std::optional<ReformatValues> reformat;
};

// One document's outcome: replacements per pair, in the request's order.
struct EntryCounts {
    QList<qint64> perPair;
    bool changes = false;
};

// The counts the edit would make, from the document's plain text alone. A reformat changes
// every document.
EntryCounts countEdits(QByteArrayView entry, const EditRequest& request);

struct EditedEntry {
    QByteArray data;
    EntryCounts counts;
};

// The document read, edited and written back as RTF; nothing when it cannot be read as
// rich text. Needs a QGuiApplication (documents have fonts); any thread.
std::optional<EditedEntry> editEntry(QByteArrayView entry, const EditRequest& request);

} // namespace pelvano::maintenance
