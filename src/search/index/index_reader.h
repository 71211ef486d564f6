#pragma once

#include "index_database.h"
#include "term_plan.h"

#include "search/scan/search_terms.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// Answers searches from a program folder's index, for the archives whose index is fresh.
// Each call reads one committed state of the index; a writer never blocks it.
namespace pelvano::search::index {

// What the index says about one archive: exactly what a scan of it would find.
struct ArchiveAnswer {
    QStringList found;      // in list order
    QStringList unreadable; // entries that could not be read, in list order
};

class IndexReader {
public:
    // Nothing, with the reason in *error, when there is no usable index yet.
    static std::optional<IndexReader> open(const IndexFile& file, QString* error);

    // True when the archive's file is as it was indexed: the index answers for it.
    bool isFresh(const QString& archive);

    // The answers for those of `archives` that are fresh (absent from the map: scan them),
    // for terms as splitSearchTerms cuts them. Nothing when the index cannot answer these
    // terms at all (a term it cannot hold) or cannot be read: scan every archive.
    std::optional<QHash<QString, ArchiveAnswer>> find(const QStringList& archives,
                                                      const QStringList& terms, MatchMode mode);

    // The text of an indexed document, for a line of context; nothing when not indexed.
    std::optional<QString> text(const QString& archive, const QString& title);

private:
    explicit IndexReader(Connection db, QString programFolder);
    // The vocabulary's words holding the piece; *readable false when the table could not
    // be read.
    std::optional<QStringList> words(const QString& piece, WordMatch how, int limit,
                                     bool* readable);

    Connection db_;
    QString programFolder_;
};

} // namespace pelvano::search::index
