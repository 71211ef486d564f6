/*
 * Compares an open file with a file on disk byte for byte, reading 1 MiB chunks from each once
 * their sizes agree.
 */
#include "update/file_comparison.h"

#include <QFile>

namespace pelvano::update {

bool sameBytes(QFile& file, const QString& path) {
    constexpr qint64 kChunk = 1 << 20;
    QFile other(path);
    if (!other.open(QIODevice::ReadOnly) || other.size() != file.size() || !file.seek(0))
        return false;
    while (!file.atEnd()) {
        const QByteArray mine = file.read(kChunk);
        // An empty read before the end is a read failure, so it counts as a mismatch.
        if (mine.isEmpty() || mine != other.read(kChunk))
            return false;
    }
    return other.atEnd();
}

} // namespace pelvano::update
