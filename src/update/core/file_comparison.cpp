/*
 * Compares an open file with a file on disk in 1 MiB chunks, after a size check that rejects any
 * mismatch without reading either.
 */
#include "file_comparison.h"

#include "content/archive/regular_file.h"

#include <QFile>

namespace pelvano::update {

bool sameBytes(QFile& file, const QString& path) {
    constexpr qint64 kChunk = 1 << 20;
    const auto opened = content::openRegularFile(path);
    if (!opened || !*opened || (*opened)->size() != file.size() || !file.seek(0))
        return false;
    QFile& other = **opened;
    while (!file.atEnd()) {
        const QByteArray mine = file.read(kChunk);
        // An empty read before the end counts as a difference; the final atEnd catches the other
        // file holding more than its size said.
        if (mine.isEmpty() || mine != other.read(kChunk))
            return false;
    }
    return other.atEnd();
}

} // namespace pelvano::update
