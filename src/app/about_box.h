#pragma once

#include <QDialog>

namespace pelvano::content {
class InstallSettings;
}

namespace pelvano::app {

// The modal about box TAboutBox "Program Hakkında": logo, program name, the maker's lines and
// the version, closed by its default button "TAMAM".
class AboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(const content::InstallSettings& settings, QWidget* parent = nullptr);
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;
};

} // namespace pelvano::app
