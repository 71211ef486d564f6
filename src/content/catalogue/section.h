#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace pelvano::content {

// The five reading areas, each with a window of its own.
enum class Section { Tax, CompanyLaw, SocialSecurity, Accountancy, WorkingFiles };

inline constexpr std::size_t kSectionCount = std::size_t(Section::WorkingFiles) + 1;

// The four sections whose documents come from the catalogue's archives, in the catalogue's
// order; the working files hold the user's own.
inline constexpr Section kReadingSections[] = {Section::Tax, Section::CompanyLaw,
                                               Section::SocialSecurity, Section::Accountancy};

// One value for each section, indexed by the section; value-initialised.
template <typename T> struct SectionArray {
    std::array<T, kSectionCount> values{};

    T& operator[](Section section) { return values[std::size_t(section)]; }
    const T& operator[](Section section) const { return values[std::size_t(section)]; }
};

// "TForm1", "TForm3", "TForm4", "TForm9", "TForm7": the window's objectName.
QString formName(Section section);
// "vergi", "sirket", "sosyal", "smmm"; empty for the working files.
QString sectionText(Section section);

} // namespace pelvano::content
