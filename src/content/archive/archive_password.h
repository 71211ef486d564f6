#pragma once

#include <QByteArray>

namespace pelvano::content {

// The bytes an archive is encrypted with. Has no text conversion and no stream operator,
// so a password cannot end up in a message or a log by accident; the bytes are wiped
// when the object dies.
class ArchivePassword {
public:
    ArchivePassword() = default;
    explicit ArchivePassword(QByteArray bytes) : bytes_(std::move(bytes)) {}
    ArchivePassword(const ArchivePassword&) = default;
    ArchivePassword& operator=(const ArchivePassword&) = default;
    ~ArchivePassword() { bytes_.fill('\0'); }

    const QByteArray& bytes() const { return bytes_; }
    bool isEmpty() const { return bytes_.isEmpty(); }

private:
    QByteArray bytes_;
};

} // namespace pelvano::content
