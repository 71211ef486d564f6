/*
 * Maps a section to the constant profile of its reading window.
 */
#include "browser/section_profile.h"

namespace pelvano::browser {

const SectionProfile& sectionProfile(content::Section section) {
    switch (section) {
    case content::Section::Tax:
        return profiles::kTax;
    case content::Section::CompanyLaw:
        return profiles::kCompanyLaw;
    case content::Section::SocialSecurity:
        return profiles::kSocialSecurity;
    case content::Section::Accountancy:
        return profiles::kAccountancy;
    case content::Section::WorkingFiles:
        break;
    }
    // Working files, or any value outside the switch, trip the assertion in debug builds; other
    // builds fall back to the tax profile.
    Q_ASSERT_X(false, "sectionProfile", "the working files have no reading-window profile");
    return profiles::kTax;
}

} // namespace pelvano::browser
