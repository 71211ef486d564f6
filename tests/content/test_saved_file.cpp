#include "content/install_settings.h"
#include "content/saved_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace pelvano::content;

namespace {

// While it lives, files of this process cannot grow beyond `bytes`: a write past it fails
// with EFBIG ("File too large") the way a full disk fails with ENOSPC, instead of the
// signal that would end the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("not read");
}

using Writer = std::function<bool(const QString& folder, QString* error)>;

} // namespace

Q_DECLARE_METATYPE(Writer)

class SavedFileTest final : public QObject {
    Q_OBJECT

private slots:
    void failedWriteKeepsTheOldFile_data() {
        QTest::addColumn<Writer>("write");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("limit");
        const Writer wholeFile = [](const QString& folder, QString* error) {
            return saveWholeFile(QDir(folder).filePath("liste"), QByteArray(300, 'y'), error);
        };
        const Writer settings = [](const QString& folder, QString* error) {
            return InstallSettings::write(folder, InstallSettings::Values{}, error);
        };
        const QString settingsFile = QString::fromLatin1(InstallSettings::kFileName);
        // Nothing fits, and the buffer's first part fits but the rest does not.
        QTest::newRow("file, nothing written") << wholeFile << "liste" << 0;
        QTest::newRow("file, partly written") << wholeFile << "liste" << 10;
        QTest::newRow("settings, nothing written") << settings << settingsFile << 0;
        QTest::newRow("settings, partly written") << settings << settingsFile << 10;
    }

    // The write, the flush of the buffer or the commit fails: false with the system's words,
    // the old file as it was, no temporary file left; a new file is not made at all.
    void failedWriteKeepsTheOldFile() {
        QFETCH(Writer, write);
        QFETCH(QString, fileName);
        QFETCH(int, limit);
        for (const bool oldFileExists : {true, false}) {
            QTemporaryDir folder;
            const QString path = folder.filePath(fileName);
            const QByteArray old("eski içerik\n");
            if (oldFileExists)
                QVERIFY(saveWholeFile(path, old));
            QString error;
            bool written = false;
            {
                const FileSizeLimit full{rlim_t(limit)};
                written = write(folder.path(), &error);
            }
            QVERIFY(!written);
            QVERIFY2(error.contains(QStringLiteral("File too large")), qPrintable(error));
            const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
            QCOMPARE(left, oldFileExists ? QStringList{fileName} : QStringList{});
            if (oldFileExists)
                QCOMPARE(readAll(path), old);
        }
    }
};

QTEST_GUILESS_MAIN(SavedFileTest)
#include "test_saved_file.moc"
