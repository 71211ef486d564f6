#include "update_log.h"

#include "content/archive/atomic_file_write.h"
#include "content/archive/regular_file.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace pelvano::update {

namespace {

// Each run starts with a line of its own beginning with this mark.
constexpr char kRunMark[] = "=== ";
constexpr char kCutNote[] = "… (rapor kısaltıldı)\n";

// The runs of the log's last kMaxLogBytes; a run cut at the start of that stretch is dropped.
QStringList loggedRuns(QFile& file) {
    QByteArray bytes;
    if (const qint64 size = file.size(); size > kMaxLogBytes) {
        if (!file.seek(size - kMaxLogBytes))
            return {};
        bytes = file.read(kMaxLogBytes);
        const qsizetype next = bytes.indexOf(QByteArray("\n") + kRunMark);
        bytes = next < 0 ? QByteArray() : bytes.sliced(next + 1);
    } else {
        bytes = file.read(kMaxLogBytes);
    }
    const QString text = QString::fromUtf8(bytes);
    QStringList runs;
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(QLatin1String(kRunMark)) || runs.isEmpty())
            runs.append(QString());
        runs.last() += line + u'\n';
    }
    if (!runs.isEmpty())
        runs.last().chop(1); // the split's piece after the last line break
    runs.removeAll(QString());
    return runs;
}

// A run longer than the whole log may be is cut at a line break, with a note saying so.
QString cutToFit(QString run) {
    const qsizetype room = kMaxLogBytes - QByteArray(kCutNote).size();
    if (run.toUtf8().size() <= kMaxLogBytes)
        return run;
    QByteArray bytes = run.toUtf8().first(room);
    bytes.truncate(bytes.lastIndexOf('\n') + 1);
    return QString::fromUtf8(bytes) + QString::fromUtf8(kCutNote);
}

} // namespace

bool appendRunToLog(const QString& programFolder, const QDateTime& when, const QString& text,
                    QString* error) {
    const QString path = QDir(programFolder).filePath(QString::fromLatin1(kUpdateLogName));
    // The folder's update lock is held, so a temporary copy beside the log is a killed run's.
    content::removeStaleTemporaries(content::replacementTarget(path));
    QString reason;
    const auto existing = content::openRegularFile(path, &reason);
    if (!existing) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    }
    QStringList runs = *existing ? loggedRuns(**existing) : QStringList();
    QString run = QLatin1String(kRunMark) + when.toString(Qt::ISODate) + u'\n' + text;
    if (!run.endsWith(u'\n'))
        run += u'\n';
    runs.append(cutToFit(run));
    qint64 size = 0;
    qsizetype first = runs.size();
    while (first > 0 && runs.size() - first < kLoggedRuns &&
           size + runs.at(first - 1).toUtf8().size() <= kMaxLogBytes)
        size += runs.at(--first).toUtf8().size();
    const QByteArray bytes = runs.sliced(first).join(QString()).toUtf8();
    content::AtomicFileWrite log(path);
    if (!log.open(error))
        return false;
    if (log.device().write(bytes) != bytes.size()) {
        if (error)
            *error = log.device().errorString();
        return false;
    }
    return log.commit(error);
}

} // namespace pelvano::update
