/*
 * Reads and writes a search history as lines in code page 1254. Reading opens the path as a
 * regular file and refuses a file over the size limit or one containing a NUL byte. It then splits
 * on CR, LF or CR LF and decodes each line. Writing turns line breaks inside entries into blanks,
 * leaves out entries the code page cannot hold, and hands the bytes to a whole-file save.
 */
#include "history_file.h"

#include "content/archive/regular_file.h"
#include "content/codepage/codepage.h"
#include "content/install/saved_file.h"

#include <QFile>

namespace pelvano::search {
namespace {

constexpr qint64 kLargestHistoryFile = 1024 * 1024;

void setError(QString* error, const QString& reason) {
    if (error != nullptr)
        *error = reason;
}

} // namespace

std::optional<QStringList> readHistoryFile(const QString& path, QString* error) {
    QString reason;
    const std::optional<std::unique_ptr<QFile>> file = content::openRegularFile(path, &reason);
    if (!file) {
        setError(error, QStringLiteral("%1: %2").arg(path, reason));
        return std::nullopt;
    }
    // A present but null file pointer reads as an empty history rather than as an error.
    if (!*file)
        return QStringList{};
    if ((*file)->size() > kLargestHistoryFile) {
        setError(error, QStringLiteral("%1 is larger than 1 MiB").arg(path));
        return std::nullopt;
    }
    // Reading one byte past the limit catches a file that grew after size() was checked.
    const QByteArray bytes = (*file)->read(kLargestHistoryFile + 1);
    if (bytes.size() > kLargestHistoryFile || bytes.contains('\0')) {
        setError(error, QStringLiteral("%1 is not a search history").arg(path));
        return std::nullopt;
    }
    QStringList entries;
    qsizetype start = 0;
    // Example: "a\r\nb\n" yields "a" at index 1, skips the LF at 2, yields "b" at 4, and at the
    // end start equals at, so a final line end adds no empty entry. "a\n\nb" yields "a", "" and
    // "b". An empty file yields no entries.
    for (qsizetype at = 0; at <= bytes.size(); ++at) {
        const bool end = at == bytes.size();
        if (!end && bytes[at] != '\r' && bytes[at] != '\n')
            continue;
        if (!(end && at == start))
            entries << content::fromCp1254(QByteArrayView(bytes).sliced(start, at - start));
        if (!end && bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    return entries;
}

QByteArray historyFileBytes(const QStringList& entries) {
    QByteArray bytes;
    // Each entry is copied, so its line breaks can be replaced without touching the caller's list.
    for (QString entry : entries) {
        entry.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        // The check comes after the replacement, so an entry is judged on the text that is
        // actually encoded.
        if (!content::isCp1254(entry))
            continue;
        bytes += content::toCp1254(entry);
        bytes += "\r\n";
    }
    return bytes;
}

bool writeHistoryFile(const QString& path, const QStringList& entries, QString* error) {
    return content::saveWholeFile(path, historyFileBytes(entries), error);
}

bool removeHistoryFile(const QString& path, QString* error) {
    QFile file(path);
    // exists() is checked first, so a missing file counts as success rather than as a remove()
    // failure.
    if (!file.exists() || file.remove())
        return true;
    setError(error, file.errorString());
    return false;
}

} // namespace pelvano::search
