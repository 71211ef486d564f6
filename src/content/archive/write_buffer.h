#pragma once

#include <QByteArray>
#include <QFile>

namespace pelvano::content {

// Gathers many small writes into large ones on a file opened unbuffered. QFile's own buffer
// loses the system's reason when a write is cut short (a full disk, a file size limit); here
// every write that reaches the system is retried until it fails outright, so the file's
// errorString() then holds the system's words.
class WriteBuffer {
public:
    explicit WriteBuffer(QFile& file) : file_(file) {}
    WriteBuffer(const WriteBuffer&) = delete;
    WriteBuffer& operator=(const WriteBuffer&) = delete;

    bool write(const char* data, qint64 length);
    bool flush();
    bool seek(qint64 position) { return flush() && file_.seek(position); }
    qint64 pos() const { return file_.pos() + pending_.size(); }

private:
    bool writeThrough(const char* data, qint64 length);

    QFile& file_;
    QByteArray pending_;
};

} // namespace pelvano::content
