#pragma once

#include <QString>

#include <system_error>

namespace pelvano::content {

// An operation that can fail reports why through its last parameter, `QString* error`, which
// may be null when the caller has no use for the reason (see README.md). This writes it.
inline void setError(QString* error, const QString& reason) {
    if (error)
        *error = reason;
}

// The system's words for an errno value (strerror is not safe on several threads).
inline QString systemErrorText(int errorNumber) {
    return QString::fromStdString(std::generic_category().message(errorNumber));
}

} // namespace pelvano::content
