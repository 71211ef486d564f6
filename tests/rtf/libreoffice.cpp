/*
 * Runs soffice once per convert call against a private profile, waits for it to finish, then
 * checks which of the expected output files exist. An empty result means every input was
 * converted.
 */
#include "rtf/libreoffice.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace pelvano::rtf::test {

namespace {
// 100 seconds for one run, which converts a whole batch.
constexpr int conversionTimeoutMs = 100'000;
}

// -env:UserInstallation takes a file URL, so the profile path is converted once here.
LibreOffice::LibreOffice(const QString& profile)
    : profileUrl(QUrl::fromLocalFile(profile).toString()) {}

QString LibreOffice::program() {
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

QStringList LibreOffice::convert(const QStringList& inputs, const QString& format,
                                 const QString& outputFolder, const QString& inputFilter) const {
    QStringList arguments{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                          QStringLiteral("-env:UserInstallation=") + profileUrl};
    if (!inputFilter.isEmpty())
        arguments << QStringLiteral("--infilter=") + inputFilter;
    arguments << QStringLiteral("--convert-to") << format << QStringLiteral("--outdir")
              << outputFolder << inputs;
    QProcess soffice;
    // Merged channels let readAll return both output streams for the failure report.
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    soffice.start(program(), arguments);
    // On timeout the process is killed and waited for, and the one message is returned alone.
    if (!soffice.waitForFinished(conversionTimeoutMs)) {
        soffice.kill();
        soffice.waitForFinished();
        return {QStringLiteral("soffice did not finish: ") + soffice.errorString()};
    }
    QStringList missing;
    for (const QString& input : inputs) {
        // The output keeps everything before the last dot: "in/a.b.rtf" converted to "fodt" is
        // expected as outputFolder/a.b.fodt.
        const QString output =
            QDir(outputFolder).filePath(QFileInfo(input).completeBaseName() + u'.' + format);
        if (!QFileInfo::exists(output))
            missing << output;
    }
    if (!missing.isEmpty())
        missing << QString::fromLocal8Bit(soffice.readAll());
    return missing;
}

} // namespace pelvano::rtf::test
