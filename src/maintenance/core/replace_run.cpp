/*
 * Runs a word-pair edit over archives in two steps that share a RunPlan. planRun reads the chosen
 * entries and counts replacements in batches without writing. It records, per archive, the
 * documents that would change, could not be read, or would lose content, and the file identity it
 * read. writeRun takes that plan with the same request and refuses any archive whose identity has
 * moved on. It writes each archive's new version beside it and renames them all over the old ones
 * only after every write has succeeded.
 */
#include "replace_run.h"

#include "document_batches.h"

#include "content/archive/archive_lock.h"
#include "content/archive/archive_reader.h"
#include "content/archive/archive_rewrite.h"
#include "content/archive/regular_file.h"
#include "rtf/rtf_document.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <memory>
#include <unistd.h>

namespace pelvano::maintenance {

namespace {

// With no stop flag given, a run is never stopped.
bool stopped(const RunControl& control) {
    return control.stop && control.stop->load();
}

void reportProgress(const RunControl& control, qsizetype done) {
    if (control.progress)
        control.progress(done);
}

// A document is RTF or plain text; pictures and other binary entries are not, and a find
// text must not touch their bytes. Titles say nothing: a document may be called "Karar".
bool isDocument(QByteArrayView entry) {
    // Any entry holding a zero byte is taken as binary unless it is RTF.
    return rtf::isRtf(entry) || !entry.contains('\0');
}

// Relies on totals having at least as many values as counts; both callers size their totals to the
// request's pairs first.
void addCounts(QList<qint64>& totals, const QList<qint64>& counts) {
    for (qsizetype i = 0; i < counts.size(); ++i)
        totals[i] += counts[i];
}

QString named(const QString& path, const QString& reason) {
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// A descriptor of its own, so that the plan keeps no QFile, which belongs to the thread that
// made it, while it travels between threads.
std::shared_ptr<const int> holdOpen(const QFile& file) {
    // dup gives -1 on failure; the pointer then holds -1 and the deleter closes nothing. Copies of
    // a plan share this one descriptor.
    return std::shared_ptr<const int>(new int(::dup(file.handle())), [](const int* fd) {
        if (*fd >= 0)
            ::close(*fd);
        delete fd;
    });
}

} // namespace

qsizetype RunPlan::documentsToChange() const {
    qsizetype count = 0;
    for (const ArchivePlan& archive : archives)
        count += archive.changing.size();
    return count;
}

qsizetype RunPlan::archivesToChange() const {
    qsizetype count = 0;
    // Archives whose documents are all unchanged, unreadable or lossy do not count.
    for (const ArchivePlan& archive : archives)
        count += archive.changing.isEmpty() ? 0 : 1;
    return count;
}

std::optional<RunPlan> planRun(const QList<RunArchive>& archives, const EditRequest& request,
                               const RunControl& control) {
    RunPlan plan;
    plan.perPair = QList<qint64>(request.pairs.size(), 0);
    qsizetype done = 0;
    for (const RunArchive& archive : archives) {
        // A missing archive is listed as skipped, and the run goes on with the others.
        if (!QFileInfo::exists(archive.path)) {
            plan.skipped.append(named(archive.path, QStringLiteral("does not exist")));
            continue;
        }
        QString reason;
        auto held = content::openRegularFile(archive.path, &reason);
        // No result and an empty file both skip the archive; without a reason, the file is taken
        // as gone.
        if (!held || !*held) {
            plan.skipped.append(
                named(archive.path, reason.isEmpty() ? QStringLiteral("does not exist") : reason));
            continue;
        }
        // Taken from the handle held open, before the reader opens the path again on its own.
        const std::optional<content::FileIdentity> version = content::identityOf((*held)->handle());
        auto reader = content::ArchiveReader::open(archive.path, &reason);
        if (!reader) {
            plan.skipped.append(named(archive.path, reason));
            continue;
        }
        if (reader->titles().isEmpty()) {
            plan.skipped.append(named(archive.path, QStringLiteral("has no entries")));
            continue;
        }
        ArchivePlan archivePlan{archive, {}, {}, {}, version, holdOpen(**held)};
        const QSet<QString> chosen =
            archive.titles ? QSet<QString>(archive.titles->cbegin(), archive.titles->cend())
                           : QSet<QString>();
        QStringList batchTitles;
        std::vector<QByteArray> batch;
        // Counts the buffered documents in one call. A lossy document only joins `lossy`, and its
        // counts stay out of the totals. Any other adds its counts, and joins `changing` when it
        // would change. Progress rises once per document, lossy or not.
        const auto countBatch = [&]() {
            const std::vector<DocumentCount> counted = countDocuments(batch, request);
            for (qsizetype i = 0; i < batchTitles.size(); ++i) {
                const DocumentCount& count = counted[std::size_t(i)];
                if (count.lossy) {
                    archivePlan.lossy.append(batchTitles[i]);
                } else {
                    addCounts(plan.perPair, count.counts.perPair);
                    if (count.counts.changes)
                        archivePlan.changing.append(batchTitles[i]);
                }
                reportProgress(control, ++done);
            }
            batchTitles.clear();
            batch.clear();
        };
        // Narrowed in the reader's order, so `changing` keeps directory order; chosen titles
        // absent from the archive are simply not read.
        QStringList titles = reader->titles();
        if (archive.titles)
            titles.removeIf([&chosen](const QString& title) { return !chosen.contains(title); });
        constexpr qsizetype kTogether = content::ArchiveReader::kEntriesTogether;
        for (qsizetype first = 0; first < titles.size(); first += kTogether) {
            // A stop discards the whole plan, including archives already counted.
            if (stopped(control))
                return std::nullopt;
            const QStringList some = titles.mid(first, kTogether);
            auto entries = reader->extractSeveral(some, archive.password);
            for (qsizetype i = 0; i < some.size(); ++i) {
                auto& entry = entries[std::size_t(i)];
                // An empty result is an entry that could not be read; it is listed but never
                // counted or written.
                if (!entry) {
                    archivePlan.unreadable.append(some[i]);
                    continue;
                }
                // Binary entries are neither counted nor listed, and add no progress.
                if (!isDocument(*entry))
                    continue;
                batchTitles.append(some[i]);
                batch.push_back(std::move(*entry));
                if (batch.size() == std::size_t(kDocumentBatch))
                    countBatch();
            }
        }
        // Counts the last, partly filled batch; with none left, this does nothing.
        countBatch();
        // Kept even with nothing to change, so writeRun still visits it.
        plan.archives.push_back(std::move(archivePlan));
    }
    return plan;
}

RunOutcome writeRun(const RunPlan& plan, const EditRequest& request, const RunControl& control) {
    RunOutcome outcome;
    // These are the counts of the documents actually written, not the plan's.
    outcome.perPair = QList<qint64>(request.pairs.size(), 0);
    std::vector<std::unique_ptr<content::ArchiveRewrite>> rewrites;
    qsizetype done = 0;
    for (const ArchivePlan& archivePlan : plan.archives) {
        if (archivePlan.changing.isEmpty()) {
            // Taking the lock removes what killed writers of the archive left; one that
            // another writer holds now is passed over, its leftovers go with that lock.
            content::ArchiveLock::acquire(archivePlan.archive.path, nullptr,
                                          std::chrono::milliseconds(0));
            continue;
        }
        if (stopped(control)) {
            outcome.stopped = true;
            return outcome;
        }
        const QString& path = archivePlan.archive.path;
        QString reason;
        auto rewrite = content::ArchiveRewrite::open(path, &reason);
        if (!rewrite) {
            outcome.failure = named(path, reason);
            return outcome;
        }
        // A plan without an identity cannot be compared, so it is refused the same way.
        if (!archivePlan.version || rewrite->version() != archivePlan.version) {
            outcome.failure = named(path, QStringLiteral("another program changed it after its "
                                                         "documents were counted; count again"));
            return outcome;
        }
        content::ArchiveRewrite& current = *rewrite;
        EditedBatches edits(
            archivePlan.changing,
            [&current, &archivePlan](const QString& title, QString* error) {
                return current.extract(title, archivePlan.archive.password, error);
            },
            request);
        // Called by write for each changing title. A stop marks the outcome stopped and returns no
        // data, which fails the write and leaves `failure` empty. Counts and progress rise only
        // for documents handed over.
        const auto regenerate = [&](const QString& title,
                                    QString* error) -> std::optional<QByteArray> {
            if (stopped(control)) {
                outcome.stopped = true;
                *error = QStringLiteral("stopped");
                return std::nullopt;
            }
            auto edited = edits.take(title, error);
            if (!edited)
                return std::nullopt;
            addCounts(outcome.perPair, edited->counts.perPair);
            reportProgress(control, ++done);
            return std::move(edited->data);
        };
        if (!current.write(archivePlan.changing, archivePlan.archive.password, regenerate,
                           &reason)) {
            if (!outcome.stopped)
                outcome.failure = named(path, reason);
            return outcome;
        }
        rewrites.push_back(std::move(rewrite));
    }
    // A last stop check before the first rename; up to here, no archive has changed.
    if (stopped(control)) {
        outcome.stopped = true;
        return outcome;
    }
    // Renamed in plan order. When one fails, the earlier ones stay in their new version and are
    // listed in `replaced`.
    for (auto& rewrite : rewrites) {
        QString reason;
        if (!rewrite->commit(&reason)) {
            outcome.failure = named(rewrite->path(), reason);
            return outcome;
        }
        outcome.replaced.append(rewrite->path());
    }
    // Set only when every rename has passed.
    outcome.written = true;
    return outcome;
}

} // namespace pelvano::maintenance
