#pragma once

#include "content/catalogue/section.h"
#include "settings/colour_value.h"

#include <cstddef>
#include <span>

namespace pelvano::settings {

// The fifteen appearance colours, in the order the settings file holds them.
enum class ColourKey {
    Viewer,
    Tree,
    List,
    Tax1,
    Tax2,
    Tax3,
    CompanyLaw1,
    CompanyLaw2,
    CompanyLaw3,
    SocialSecurity1,
    SocialSecurity2,
    SocialSecurity3,
    Accountancy1,
    Accountancy2,
    Accountancy3,
};
inline constexpr std::size_t kColourKeyCount = 15;

// One colour: the dialog box that edits it, its key in the settings file and the design
// colour it starts from.
struct ColourSetting {
    ColourKey key;
    const char* boxName;
    const char* fileKey;
    ColourValue defaultValue;
};

// All fifteen, in file order; row i is ColourKey(i).
std::span<const ColourSetting, kColourKeyCount> colourSettings();
const ColourSetting& colourSetting(ColourKey key);

// The three colours of a reading section: its bars, its title strip and its window
// background, under one caption in the dialog.
struct SectionColourGroup {
    content::Section section;
    const char* caption;
    ColourKey bar;
    ColourKey title;
    ColourKey background;
};

// Tax, company law, social security, accountancy.
std::span<const SectionColourGroup> sectionColourGroups();
// Null for the working files, which have no colours of their own.
const SectionColourGroup* findColourGroup(content::Section section);

} // namespace pelvano::settings
