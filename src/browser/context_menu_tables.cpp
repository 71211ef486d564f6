/*
 * Holds each section's context menu as a constant table, plus the order of targeted searches in
 * that menu. A table gives the first command's texts, whether a separator follows it, which
 * commands check that the selection has at least two letters, the message shown for a shorter
 * selection, and the remaining entries in the order listed. contextMenuTable maps a section to its
 * table. contextMenuSearches reorders the section's targeted searches by swapping flagged
 * neighbours.
 */
#include "browser/targeted_search_tables.h"

#include <utility>

namespace pelvano::browser {
namespace {

constexpr const char* kTwoLettersMessage =
    "Arama yapabilmek için en az iki harften oluşan kelime seçmelisiniz!!";

// Separators are entries of their own, so each table sets its own spacing.
const ContextEntry kTaxRest[] = {
    {ContextCommand::Find, "Bu Dosyada Ara", nullptr, nullptr},
    {ContextCommand::Separator, nullptr, nullptr, nullptr},
    {ContextCommand::AddWord, "Aramaya Kelime Ekle",
     "Seçili Kelimenin Arama İşlemi için aramaya eklenmesi", "AramayaKelimEkle1"},
    {ContextCommand::Copy, "Seçili Olanı &Kopyala", nullptr, nullptr},
    {ContextCommand::SelectAll, "Tümünü Seç", nullptr, nullptr},
    {ContextCommand::Paste, "&Yapıştır", nullptr, nullptr},
};

const ContextEntry kCompanyLawRest[] = {
    {ContextCommand::Separator, nullptr, nullptr, nullptr},
    {ContextCommand::Copy, "&Kopyala", nullptr, nullptr},
    {ContextCommand::SelectAll, "Tümünü Seç", nullptr, nullptr},
    {ContextCommand::Find, "Ara", nullptr, nullptr},
    {ContextCommand::AddWord, "Aramaya Kelime Ekle", nullptr, "AramayaKelimeEkle1"},
    {ContextCommand::Paste, "&Yapıştır", nullptr, nullptr},
};

const ContextEntry kSocialSecurityRest[] = {
    {ContextCommand::AddWord, "Aramaya Kelime Ekle", nullptr, "AramayaKelimeAl1"},
    {ContextCommand::Separator, nullptr, nullptr, nullptr},
    {ContextCommand::Copy, "Kopyala", nullptr, nullptr},
    {ContextCommand::Paste, "Yapıştır", nullptr, nullptr},
    {ContextCommand::Separator, nullptr, nullptr, nullptr},
    {ContextCommand::SelectAll, "Tümünü Seç", nullptr, nullptr},
};

const ContextEntry kAccountancyRest[] = {
    {ContextCommand::Separator, nullptr, nullptr, nullptr},
    {ContextCommand::SelectAll, "Tümünü Seç", nullptr, nullptr},
    {ContextCommand::Find, "Ara", "Bir kelimeyi ara", nullptr},
    {ContextCommand::Copy, "&Kopyala", nullptr, nullptr},
    {ContextCommand::AddWord, "Arama İçin Kelime Al", "Arama İçin Kelime Al", "AramainKelimeAl1"},
};

// Tax and CompanyLaw share the two-letter message and both check the selection for the first
// command and for AddWord. They differ in foldsSelection and in the first command's texts.
const ContextMenuTable kTax{
    .firstCommand = {"Seçili Olan Kelimeyi Ara", "KelAra", nullptr},
    .separatorAfterFirst = true,
    .selectionCheck = SelectionCheck::FirstCommand,
    .shortSelectionMessage = kTwoLettersMessage,
    .foldsSelection = true,
    .addWordChecksSelection = true,
    .rest = kTaxRest,
};

const ContextMenuTable kCompanyLaw{
    .firstCommand = {"Seçili Kelimeyi Bu Bölümde Ara", "AraKel",
                     "Seçilen Kelimeyi Bu Konu İçinde Arama Yapmak için "},
    .separatorAfterFirst = true,
    .selectionCheck = SelectionCheck::FirstCommand,
    .shortSelectionMessage = kTwoLettersMessage,
    .foldsSelection = false,
    .addWordChecksSelection = true,
    .rest = kCompanyLawRest,
};

// SocialSecurity checks the selection for every command, uses its own message, and has no
// separator after the first command.
const ContextMenuTable kSocialSecurity{
    .firstCommand = {"Bu Bölümde Ara", "MenuItem1", nullptr},
    .separatorAfterFirst = false,
    .selectionCheck = SelectionCheck::EveryCommand,
    .shortSelectionMessage =
        "Bu alandan arama yapmak için en az 2 harflik bir kelime seçmelisiniz!",
    .foldsSelection = false,
    .addWordChecksSelection = false,
    .rest = kSocialSecurityRest,
};

// Accountancy checks no selection, so it has no message.
const ContextMenuTable kAccountancy{
    .firstCommand = {"Bu Bölümde Ara", "BuBlmdeAra2", nullptr},
    .separatorAfterFirst = false,
    .selectionCheck = SelectionCheck::None,
    .shortSelectionMessage = nullptr,
    .foldsSelection = false,
    .addWordChecksSelection = false,
    .rest = kAccountancyRest,
};

} // namespace

std::vector<const TargetedSearch*> contextMenuSearches(content::Section section) {
    const std::span<const TargetedSearch> searches = targetedSearchMenu(section).searches;
    std::vector<const TargetedSearch*> ordered;
    ordered.reserve(searches.size());
    for (const TargetedSearch& search : searches)
        ordered.push_back(&search);
    // A flagged search changes places with the next one, and the index then skips past the pair so
    // a moved search is not swapped again. For example, with A and B both flagged, A,B,C becomes
    // B,A,C. A flagged last search has no next search and stays where it is.
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        if (ordered[i]->afterNextInContextMenu) {
            std::swap(ordered[i], ordered[i + 1]);
            ++i;
        }
    }
    return ordered;
}

const ContextMenuTable* contextMenuTable(content::Section section) {
    switch (section) {
    case content::Section::Tax:
        return &kTax;
    case content::Section::CompanyLaw:
        return &kCompanyLaw;
    case content::Section::SocialSecurity:
        return &kSocialSecurity;
    case content::Section::Accountancy:
        return &kAccountancy;
    // WorkingFiles has no context menu table, so callers get null.
    case content::Section::WorkingFiles:
        break;
    }
    return nullptr;
}

} // namespace pelvano::browser
