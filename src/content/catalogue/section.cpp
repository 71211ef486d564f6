/*
 * Maps each Section to its window's object name and short text through the kNames table. Both
 * lookups scan it with entryFor and return an empty QString for a section that has no entry.
 */
#include "section.h"

#include "section_table.h"

namespace pelvano::content {
namespace {

struct SectionNames {
    Section section;
    const char* form;
    const char* text;
};

// Each Section value appears once, so entryFor's first match is the only one.
constexpr SectionNames kNames[] = {
    {Section::Tax, "TForm1", "vergi"},
    {Section::CompanyLaw, "TForm3", "sirket"},
    {Section::SocialSecurity, "TForm4", "sosyal"},
    {Section::Accountancy, "TForm9", "smmm"},
    {Section::WorkingFiles, "TForm7", ""},
};

} // namespace

QString formName(Section section) {
    const SectionNames* names = detail::entryFor(kNames, section);
    return names ? QString::fromLatin1(names->form) : QString();
}

QString sectionText(Section section) {
    const SectionNames* names = detail::entryFor(kNames, section);
    return names ? QString::fromLatin1(names->text) : QString();
}

} // namespace pelvano::content
