#pragma once

#include <QtGlobal>

#include <chrono>

namespace pelvano::update {

// How much a download may hold in memory: the network layer reads no further ahead than this
// while the copy on disk is written.
inline constexpr qint64 kReadBufferBytes = qint64(256) << 10;

// The largest copy of any archive a run accepts. The legislation archives are a few MB; the
// bound keeps a server that claims or sends without end from filling the disk.
inline constexpr qint64 kMaxDownloadBytes = qint64(512) << 20;
// An archive may grow to this many times its local size, or to kSmallArchiveRoom when that is
// more, within kMaxDownloadBytes. A missing archive may take the whole kMaxDownloadBytes.
inline constexpr qint64 kLocalSizeMultiple = 16;
inline constexpr qint64 kSmallArchiveRoom = qint64(32) << 20;

// The most bytes the copy of an archive of `localSize` bytes (-1: missing) may have.
qint64 downloadLimit(qint64 localSize);

// A body must arrive at least this fast, measured over each `window` from its first header on;
// a trickle that keeps the idle timeout at bay would otherwise hold the archive's lock for
// hours.
struct RateFloor {
    qint64 bytesPerSecond = 2048;
    std::chrono::milliseconds window{30000};

    qint64 bytesPerWindow() const { return bytesPerSecond * window.count() / 1000; }
};

} // namespace pelvano::update
