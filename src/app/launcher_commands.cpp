#include "launcher_commands.h"

#include <array>

namespace pelvano::app {

namespace {

using content::Section;
using enum LauncherAction;

constexpr const char* kMainMenu = "  Ana Menü      ";

// Help is not offered from the launcher: it stays visibly disabled.
constexpr std::array kCommands{
    LauncherCommand{kMainMenu, "Vergi Mevzuatı", 1, "Vergi Mevzuatı", "Vergi Mevzuatı", OpenSection,
                    Section::Tax, true},
    LauncherCommand{kMainMenu, "Şirketler Hukuku", 3, "   Şirketler", "Şirketler", OpenSection,
                    Section::CompanyLaw, true},
    LauncherCommand{kMainMenu, "Sosyal Güvenlik", 2, "Sosyal Güvenlik", "Sosyal Güvenlik",
                    OpenSection, Section::SocialSecurity, true},
    LauncherCommand{kMainMenu, "Mali Müşavir", 4, "Mali Müşavir", "Mali Müşavir", OpenSection,
                    Section::Accountancy, true},
    LauncherCommand{kMainMenu, "Çalışma Dosyaları", 5, "Çalışma Dos.", "Çalışma Dosyaları",
                    OpenSection, Section::WorkingFiles, true},
    LauncherCommand{kMainMenu, "Çık", 6, "Çıkış", "Programı Kapat", ExitProgram, Section::Tax,
                    true},
    LauncherCommand{" Hakkında      ", nullptr, 0, nullptr, nullptr, ShowAbout, Section::Tax, true},
    LauncherCommand{"  Güncelleme İşlemleri          ", nullptr, 0, nullptr, nullptr,
                    OpenUpdateWindow, Section::Tax, true},
    LauncherCommand{" Yardım      ", nullptr, 0, nullptr, nullptr, OpenHelp, Section::Tax, false},
    LauncherCommand{"   Çıkış             ", nullptr, 0, nullptr, nullptr, ExitProgram,
                    Section::Tax, true},
};

} // namespace

std::span<const LauncherCommand> launcherCommands() {
    return kCommands;
}

} // namespace pelvano::app
