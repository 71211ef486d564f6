#pragma once

#include "content/install/install_settings.h"
#include "reading/window/run_notices.h"
#include "reading/window/section_context.h"
#include "support/recording_dialogs.h"
#include "support/recording_navigator.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace pelvano::testing {

using Entries = std::vector<std::pair<QString, QByteArray>>;

// A program folder in a temporary directory with its installation settings and start page;
// the tests add the archives they need.
class FixtureLibrary {
public:
    static constexpr const char* kBanner = "Deneme Yayıncılık";
    static constexpr const char* kBannerWithPhone = "Deneme Yayıncılık Tel: 0212 000 00 00";
    static constexpr const char* kStartPageText = "Hoş geldiniz: deneme başlangıç sayfası";

    FixtureLibrary();

    QString folder() const { return dir_.path(); }
    const content::InstallSettings& settings() const { return settings_; }
    // What the shell gives a window on this library.
    reading::SectionContext context();

    // Writes the archive with every entry encrypted under the role's password.
    void writeArchive(const QString& name, content::PasswordRole role, const Entries& entries);
    // Writes a file that is not a ZIP archive under an archive's name.
    void writeDamagedArchive(const QString& name);

    RecordingDialogs dialogs;
    RecordingNavigator navigator;
    // One run's notices, shared by every window opened on this library.
    reading::RunNotices notices;

private:
    QTemporaryDir dir_;
    content::InstallSettings settings_;
};

// A plain-text fixture document (code page 1254) naming its archive and title.
QByteArray fixtureDocument(const QString& archive, const QString& title);

} // namespace pelvano::testing
