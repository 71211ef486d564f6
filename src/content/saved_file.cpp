#include "content/saved_file.h"

#include "content/error_reason.h"

#include <cerrno>
#include <unistd.h>

namespace pelvano::content {

namespace {

// Runs one call on the file and gives the system's words when it fails. Qt drops them when a
// write stops partway (a full disk after the first blocks): it reports the short count, or
// "Unknown error", while errno still holds what stopped it.
template <typename Call> std::optional<QString> failureOf(const QSaveFile& file, Call call) {
    errno = 0;
    if (call())
        return std::nullopt;
    const int errorNumber = errno;
    return errorNumber != 0 ? systemErrorText(errorNumber) : file.errorString();
}

// The temporary file goes with the QSaveFile; cancelling makes sure nothing commits it.
bool fail(QSaveFile& file, const QString& reason, QString* error) {
    setError(error, reason);
    file.cancelWriting();
    return false;
}

} // namespace

bool commitSaveFile(QSaveFile& file, QString* error) {
    if (file.error() != QFileDevice::NoError)
        return fail(file, file.errorString(), error);
    if (const auto reason = failureOf(file, [&] { return file.flush(); }))
        return fail(file, *reason, error);
    if (const auto reason = failureOf(file, [&] { return ::fsync(file.handle()) == 0; }))
        return fail(file, *reason, error);
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error,
                   std::optional<QFileDevice::Permissions> permissions) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || (permissions && !file.setPermissions(*permissions)))
        return fail(file, file.errorString(), error);
    if (const auto reason = failureOf(file, [&] { return file.write(bytes) == bytes.size(); }))
        return fail(file, *reason, error);
    return commitSaveFile(file, error);
}

} // namespace pelvano::content
