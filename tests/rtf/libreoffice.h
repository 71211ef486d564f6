#pragma once

#include <QString>
#include <QStringList>

// LibreOffice run headless as an outside judge of RTF. One call converts many files, since
// each start costs seconds.
namespace pelvano::rtf::test {

class LibreOffice {
public:
    // \a profile: an empty folder for a private user profile, so that runs do not meet.
    explicit LibreOffice(const QString& profile);

    // The soffice program on PATH, empty when LibreOffice is not installed.
    static QString program();

    // Converts every input into \a outputFolder as \a format ("rtf", "fodt"), reading the
    // inputs with \a inputFilter when given. soffice reports success even for files it
    // could not load, so the outputs are checked: returns the ones missing, or the error.
    QStringList convert(const QStringList& inputs, const QString& format,
                        const QString& outputFolder, const QString& inputFilter = {}) const;

private:
    QString profileUrl;
};

} // namespace pelvano::rtf::test
