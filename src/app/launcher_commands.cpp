/*
 * Holds the fixed table of launcher commands and hands it out as a read-only span; the launcher
 * builds its menus and navigation buttons from these rows and only reports the chosen row. Rows
 * that share the kMainMenu pointer form one drop-down. Rows with button 0 carry no caption or
 * hint. Button numbers need not follow row order: company law is button 3 and social security
 * button 2.
 */
#include "launcher_commands.h"

#include <array>

namespace pelvano::app {

namespace {

using content::Section;
using enum LauncherAction;

// The padding spaces belong to the menu title text. Each main-menu row uses this same constant, so
// all of them carry one identical title.
constexpr const char* kMainMenu = "  Ana Menü      ";

// Help is not offered from the launcher: it stays visibly disabled.
constexpr std::array kCommands{
    LauncherCommand{kMainMenu, "Vergi Mevzuatı", 1, "Vergi Mevzuatı", "Vergi Mevzuatı", OpenSection,
                    Section::Tax, true, nullptr},
    LauncherCommand{kMainMenu, "Şirketler Hukuku", 3, "   Şirketler", "Şirketler", OpenSection,
                    Section::CompanyLaw, true, nullptr},
    LauncherCommand{kMainMenu, "Sosyal Güvenlik", 2, "Sosyal Güvenlik", "Sosyal Güvenlik",
                    OpenSection, Section::SocialSecurity, true, nullptr},
    LauncherCommand{kMainMenu, "Mali Müşavir", 4, "Mali Müşavir", "Mali Müşavir", OpenSection,
                    Section::Accountancy, true, nullptr},
    LauncherCommand{kMainMenu, "Çalışma Dosyaları", 5, "Çalışma Dos.", "Çalışma Dosyaları",
                    OpenSection, Section::WorkingFiles, true, nullptr},
    LauncherCommand{kMainMenu, "Tüm Kütüphanede Ara", 0, nullptr, nullptr, OpenLibrarySearch,
                    Section::Tax, true, "Ctrl+Shift+F"},
    LauncherCommand{kMainMenu, "Çık", 6, "Çıkış", "Programı Kapat", ExitProgram, Section::Tax, true,
                    nullptr},
    LauncherCommand{" Hakkında      ", nullptr, 0, nullptr, nullptr, ShowAbout, Section::Tax, true,
                    nullptr},
    LauncherCommand{"  Güncelleme İşlemleri          ", nullptr, 0, nullptr, nullptr,
                    OpenUpdateWindow, Section::Tax, true, nullptr},
    LauncherCommand{" Yardım      ", nullptr, 0, nullptr, nullptr, OpenHelp, Section::Tax, false,
                    nullptr},
    LauncherCommand{"   Çıkış             ", nullptr, 0, nullptr, nullptr, ExitProgram,
                    Section::Tax, true, nullptr},
};

} // namespace

// The span views the static array, so it stays valid for the whole run and copies no rows.
std::span<const LauncherCommand> launcherCommands() {
    return kCommands;
}

} // namespace pelvano::app
