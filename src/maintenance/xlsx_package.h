#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

struct zip;

namespace pelvano::maintenance {

// The parts of a workbook package (a ZIP file held in memory), read by name.
class XlsxPackage {
public:
    // Nothing, with the reason in *error, when the bytes are no ZIP file.
    static std::unique_ptr<XlsxPackage> open(const QByteArray& bytes, QString* error);
    ~XlsxPackage();
    XlsxPackage(const XlsxPackage&) = delete;
    XlsxPackage& operator=(const XlsxPackage&) = delete;

    // The part's bytes; nothing when it is absent, damaged or implausibly large.
    std::optional<QByteArray> part(const QString& name) const;

private:
    XlsxPackage(QByteArray bytes, ::zip* archive);

    QByteArray bytes_;
    ::zip* archive_;
};

} // namespace pelvano::maintenance
