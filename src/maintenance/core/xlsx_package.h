#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>

struct zip;
struct zip_file;

namespace pelvano::maintenance {

// One part of a workbook package, inflated as it is read and never past its cap: a part that
// inflates further fails its reads and says so, however small its compressed bytes.
class PartStream final : public QIODevice {
public:
    // Without a file, the part is known to be past the cap before anything is inflated.
    PartStream(QString name, zip_file* file, qint64 cap);
    ~PartStream() override;
    PartStream(const PartStream&) = delete;
    PartStream& operator=(const PartStream&) = delete;

    bool isSequential() const override { return true; }
    // True once the part has inflated past its cap.
    bool exceededCap() const { return exceeded_; }
    // True once a read has failed: past the cap, or damaged data.
    bool readFailed() const { return failed_; }
    qint64 cap() const { return cap_; }
    const QString& name() const { return name_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QString name_;
    zip_file* file_;
    qint64 cap_;
    qint64 left_;
    bool exceeded_ = false;
    bool failed_ = false;
};

// The parts of a workbook package (a ZIP file held in memory), read by name.
class XlsxPackage {
public:
    // Nothing, with the reason in *error, when the bytes are no ZIP file.
    static std::unique_ptr<XlsxPackage> open(const QByteArray& bytes, QString* error);
    ~XlsxPackage();
    XlsxPackage(const XlsxPackage&) = delete;
    XlsxPackage& operator=(const XlsxPackage&) = delete;

    // The part to read as a stream of at most `cap` inflated bytes; null when it is absent or
    // damaged.
    std::unique_ptr<PartStream> stream(const QString& name, qint64 cap) const;
    // The part's bytes, at most `cap` of them; nothing when it is absent, damaged or larger.
    std::optional<QByteArray> part(const QString& name, qint64 cap) const;

private:
    XlsxPackage(QByteArray bytes, ::zip* archive);

    QByteArray bytes_;
    ::zip* archive_;
};

} // namespace pelvano::maintenance
