#include "entry_relisting.h"

#include "content/archive/content_archive.h"
#include "content/catalogue/title_order.h"
#include "dialogs/user_dialogs.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/document_list.h"
#include "reading/window/window_access.h"
#include "reading/window/window_state.h"

namespace pelvano::maintenance {
namespace {

using content::ListOrder;
using content::Section;

struct SectionRelisting {
    Section section;
    Relisting relisting;
};

// The company-law and social-security windows list every archive they write to again and
// leave the viewer empty; the tax and accountancy windows only the start page, the tax
// window in descending order, the accountancy window opening its first entry.
constexpr SectionRelisting kRelistings[] = {
    {Section::Tax, {false, ListOrder::Descending, false}},
    {Section::CompanyLaw, {true, ListOrder::Sorted, false}},
    {Section::SocialSecurity, {true, ListOrder::Sorted, false}},
    {Section::Accountancy, {false, ListOrder::Sorted, true}},
};

} // namespace

const Relisting& relistingOf(Section section) {
    for (const SectionRelisting& row : kRelistings) {
        if (row.section == section)
            return row.relisting;
    }
    return kRelistings[0].relisting;
}

bool relistArchive(reading::WindowAccess& window, content::ContentArchive& archive,
                   const QString& archiveName, ListOrder order) {
    window.state().setTitles({});
    window.viewer().clear();
    if (!archive.openArchive(archiveName)) {
        window.dialogs().inform(window.widget(), QStringLiteral("Dosya silinmiş?"));
        return false;
    }
    const content::CategoryListing listing =
        content::orderCategoryTitles(archive.listEntries(), order);
    window.state().setTitles(listing.titles);
    window.documentList().setCurrentRow(listing.openedRow);
    return true;
}

} // namespace pelvano::maintenance
