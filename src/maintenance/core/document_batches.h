#pragma once

#include "entry_edit.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pelvano::maintenance {

// Documents are handled in batches of this many: read one after another on the run's thread,
// then parsed and edited on every core, their results taken in order. A batch bounds what is
// in memory at once.
inline constexpr qsizetype kDocumentBatch = 32;

// What the dry run learns of one document.
struct DocumentCount {
    bool lossy = false; // holds content a rewrite would lose; not counted
    EntryCounts counts;
};

// Each document's count, in order, worked out on the global thread pool.
std::vector<DocumentCount> countDocuments(const std::vector<QByteArray>& documents,
                                          const EditRequest& request);

// The edited documents of a rewrite, made a batch ahead of the writer that asks for them in
// the order of `titles`: asking for a title not yet made makes it and the titles after it not
// made yet, reading each with `extract` on the calling thread and editing them on every core.
// Each title is read once; its edit is handed out once.
class EditedBatches {
public:
    using Extract = std::function<std::optional<QByteArray>(const QString& title, QString* error)>;

    EditedBatches(QStringList titles, Extract extract, const EditRequest& request);

    // The title's edited document, or nothing with the reason in *error.
    std::optional<EditedEntry> take(const QString& title, QString* error);

private:
    struct Made {
        std::optional<EditedEntry> edited;
        QString error;
    };
    void makeBatch(const QStringList& titles);

    QStringList titles_;
    Extract extract_;
    const EditRequest& request_;
    QHash<QString, Made> made_; // made and not taken yet
    QSet<QString> read_;
    qsizetype next_ = 0;
};

} // namespace pelvano::maintenance
