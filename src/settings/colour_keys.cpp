/*
 * Holds the static tables of the fifteen colour settings and the four section groups, and looks up
 * rows in them. colourSetting indexes kSettings directly by the key's number. That lookup is
 * correct only because the compile-time check below proves each row sits at its key's index.
 * findColourGroup searches kGroups by section and gives null for any section not listed.
 */
#include "settings/colour_keys.h"

#include <algorithm>
#include <array>

namespace pelvano::settings {
namespace {

using content::Section;
using enum ColourKey;

// These are decimal values in 0x00BBGGRR form. For example, 16640753 is 0xFDEAF1: red 0xF1 = 241,
// green 0xEA = 234, blue 0xFD = 253, as the trailing comment lists.
constexpr ColourValue kLavender = 16640753;   // 241, 234, 253
constexpr ColourValue kLinen = 14150139;      // 251, 233, 215
constexpr ColourValue kPeriwinkle = 16748945; // 145, 145, 255
constexpr ColourValue kSage = 13682579;       // 147, 199, 208
constexpr ColourValue kOrchid = 13733839;     // 207, 143, 209

// Row order must follow ColourKey. AppearanceSettings' value array and the dialog's box array are
// both indexed by the key's number.
constexpr std::array<ColourSetting, kColourKeyCount> kSettings = {{
    {Viewer, "ColorBox1", "editorbaslikzem", kLavender},
    {Tree, "ColorBox2", "anamenuzem", kLinen},
    {List, "ColorBox3", "konubaszem", kLinen},
    {Tax1, "ColorVergi1", "Vergi1", kPeriwinkle},
    {Tax2, "ColorVergi2", "Vergi2", kPeriwinkle},
    {Tax3, "ColorVergi3", "Vergi3", kPeriwinkle},
    {CompanyLaw1, "ColorSirket1", "Sirket1", kSage},
    {CompanyLaw2, "ColorSirket2", "Sirket2", kSage},
    {CompanyLaw3, "ColorSirket3", "Sirket3", kSage},
    {SocialSecurity1, "ColorSosyal1", "Sosyal1", kOrchid},
    {SocialSecurity2, "ColorSosyal2", "Sosyal2", kOrchid},
    {SocialSecurity3, "ColorSosyal3", "Sosyal3", kOrchid},
    {Accountancy1, "ColorMusavir1", "Musavir1", kOrchid},
    {Accountancy2, "ColorMusavir2", "Musavir2", kSage},
    {Accountancy3, "ColorMusavir3", "Musavir3", kSage},
}};

constexpr std::array<SectionColourGroup, 4> kGroups = {{
    {Section::Tax, "Vergi Mevzuatı Görünüm Renkleri", Tax1, Tax2, Tax3},
    {Section::CompanyLaw, "Şirketler Hukuku Görünüm renkleri", CompanyLaw1, CompanyLaw2,
     CompanyLaw3},
    {Section::SocialSecurity, "Sosyal Güvenlik Görünüm Renkleri", SocialSecurity1, SocialSecurity2,
     SocialSecurity3},
    {Section::Accountancy, "Mali Müşavir Görünüm Renkleri", Accountancy1, Accountancy2,
     Accountancy3},
}};

// This runs at compile time. A row out of place stops the build rather than letting colourSetting
// return another key's row.
constexpr bool rowsInKeyOrder() {
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        if (kSettings[i].key != ColourKey(i))
            return false;
    }
    return true;
}
static_assert(rowsInKeyOrder());

} // namespace

std::span<const ColourSetting, kColourKeyCount> colourSettings() {
    return kSettings;
}

const ColourSetting& colourSetting(ColourKey key) {
    return kSettings[static_cast<std::size_t>(key)];
}

std::span<const SectionColourGroup> sectionColourGroups() {
    return kGroups;
}

const SectionColourGroup* findColourGroup(content::Section section) {
    // Searches by the section member. If a section were listed twice, its first group would be
    // returned.
    const auto found = std::ranges::find(kGroups, section, &SectionColourGroup::section);
    return found == kGroups.end() ? nullptr : &*found;
}

} // namespace pelvano::settings
