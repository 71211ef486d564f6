#pragma once

#include "browser/navigator.h"
#include "browser/section_context.h"
#include "content/install_settings.h"
#include "dialogs/user_dialogs.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

namespace pelvano::browser {
class SectionWindow;
}

namespace pelvano::browser::testing {

// Records every message instead of showing it; questions are answered with No.
class RecordingDialogs final : public dialogs::UserDialogs {
public:
    QStringList messages;

    void inform(QWidget*, const QString& text) override { messages << text; }
    Answer askYesNoCancel(QWidget*, const QString& text) override {
        messages << text;
        return Answer::No;
    }
    QString chooseFileToSave(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString chooseFileToOpen(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
};

// Records each navigation request as "switch TForm3", "launcher", "exit", "help", "about".
class RecordingNavigator final : public Navigator {
public:
    QStringList calls;

    void ReturnToLauncher() override { calls << QStringLiteral("launcher"); }
    void SwitchSection(content::Section section) override;
    void ExitProgram() override { calls << QStringLiteral("exit"); }
    void OpenHelp() override { calls << QStringLiteral("help"); }
    void ShowAbout() override { calls << QStringLiteral("about"); }
};

using Entries = std::vector<std::pair<QString, QByteArray>>;

// A program folder in a temporary directory with its installation settings; archives are
// added by the tests.
class FixtureLibrary {
public:
    static constexpr const char* kBanner = "Deneme Yayıncılık";
    static constexpr const char* kBannerWithPhone = "Deneme Yayıncılık Tel: 0212 000 00 00";
    static constexpr const char* kStartPageText = "Hoş geldiniz: deneme başlangıç sayfası";

    FixtureLibrary();

    QString folder() const { return dir_.path(); }
    const content::InstallSettings& settings() const { return settings_; }

    // Writes the archive with every entry encrypted under the role's password.
    void writeArchive(const QString& name, content::PasswordRole role, const Entries& entries);
    // Writes a file that is not a ZIP archive under an archive's name.
    void writeDamagedArchive(const QString& name);

    // A window on this library; the window deletes itself when closed.
    SectionWindow* openWindow(content::Section section);

    RecordingDialogs dialogs;
    RecordingNavigator navigator;

private:
    QTemporaryDir dir_;
    content::InstallSettings settings_;
};

// A plain-text fixture document (code page 1254) naming its archive and title.
QByteArray fixtureDocument(const QString& archive, const QString& title);

} // namespace pelvano::browser::testing
