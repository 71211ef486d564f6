#pragma once

#include <QFile>
#include <QString>

#include <cstdio>
#include <unistd.h>

namespace pelvano::bench {

// The file copied beside itself, synced and renamed over a second name: what an archive
// rewrite that changes nothing would cost at the least.
inline bool syncedCopy(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    const QString temporary = to + QStringLiteral(".tmp");
    QFile target(temporary);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        target.write(bytes) != bytes.size() || !target.flush() || ::fsync(target.handle()) != 0)
        return false;
    target.close();
    return ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData()) ==
           0;
}

} // namespace pelvano::bench
