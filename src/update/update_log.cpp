/*
 * Keeps a rolling log of update runs. The existing log is split into runs at lines that begin with
 * the run mark. The new run is appended under a header holding its ISO timestamp, and only the
 * newest kLoggedRuns runs are kept. The whole text then replaces the file through an atomic write.
 */
#include "update/update_log.h"

#include "content/atomic_file_write.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace pelvano::update {

namespace {

// Each run starts with a line of its own beginning with this mark.
constexpr char kRunMark[] = "=== ";

QStringList loggedRuns(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList runs;
    for (const QString& line : text.split(u'\n')) {
        // Text before the first mark still forms a run of its own, so a log that does not start
        // with a mark keeps that text.
        if (line.startsWith(QLatin1String(kRunMark)) || runs.isEmpty())
            runs.append(QString());
        runs.last() += line + u'\n';
    }
    if (!runs.isEmpty())
        runs.last().chop(1); // the split's piece after the last line break
    // An empty or unreadable-as-text file leaves one empty run at this point, and that run is
    // dropped here.
    runs.removeAll(QString());
    return runs;
}

} // namespace

bool appendRunToLog(const QString& programFolder, const QDateTime& when, const QString& text,
                    QString* error) {
    const QString path = QDir(programFolder).filePath(QString::fromLatin1(kUpdateLogName));
    QStringList runs = loggedRuns(path);
    QString run = QLatin1String(kRunMark) + when.toString(Qt::ISODate) + u'\n' + text;
    if (!run.endsWith(u'\n'))
        run += u'\n';
    runs.append(run);
    if (runs.size() > kLoggedRuns)
        runs.erase(runs.begin(), runs.end() - kLoggedRuns);
    content::AtomicFileWrite log(path);
    if (!log.open(error))
        return false;
    const QByteArray bytes = runs.join(QString()).toUtf8();
    if (log.device().write(bytes) != bytes.size()) {
        if (error)
            *error = log.device().errorString();
        return false;
    }
    return log.commit(error);
}

} // namespace pelvano::update
