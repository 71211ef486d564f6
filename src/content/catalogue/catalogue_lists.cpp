/*
 * Holds the fixed archive lists. One is the list of names the online update refreshes, in download
 * order. The others give, for each reading section, the archives its section-wide replacement
 * visits and the archive the window loads afterwards. kWalks joins the walk lists to their
 * sections, and detail::entryFor looks them up. The working files have no row, so they get an
 * empty list and no closing archive. The returned spans view namespace-scope arrays, so they stay
 * valid for the whole run.
 */
#include "catalogue.h"

#include "section_table.h"

namespace pelvano::content {
namespace {

// Alphabetical up to "vukyn.dan"; the archives added later follow in the order they came.
constexpr const char* kUpdateFiles[] = {
    "aatuhbk.dan",    "aatuhic.dan",   "aatuhksirk.dan", "aatuhmd.dan", "aatuhoz.dan",
    "aatuhtb.dan",    "adi.dan",       "as.dan",         "baggn.dan",   "bagkurmd.dan",
    "basla.dan",      "beytb.dan",     "degisik.dan",    "der.dan",     "digkan.dan",
    "dkardv.dan",     "dkarev.dan",    "dkargv.dan",     "dkaris.dan",  "dkarkdv.dan",
    "dkarkv.dan",     "dkarmtv.dan",   "dkarokc.dan",    "dkarsm.dan",  "dkarssk.dan",
    "dkarttk.dan",    "dkarvuk.dan",   "dkmd.dan",       "dvbk.dan",    "dvicgn.dan",
    "dvmd.dan",       "dvoz.dan",      "dvsirk.dan",     "dvtb.dan",    "evbk.dan",
    "evic.dan",       "evmd.dan",      "evoz.dan",       "evsirk.dan",  "evtb.dan",
    "guncel.dan",     "gvbk.dan",      "gvicgn.dan",     "gvmd.dan",    "gvoz.dan",
    "gvsirk.dan",     "gvtb.dan",      "hkbk.dan",       "hkgny.dan",   "hkicgn.dan",
    "hkmd.dan",       "hkozg.dan",     "hksirk.dan",     "hktb.dan",    "ikevr.dan",
    "ismd.dan",       "issmd.dan",     "isymd.dan",      "kap.dan",     "kdvbk.dan",
    "kdvicgn.dan",    "kdvmd.dan",     "kdvoz.dan",      "kdvsirk.dan", "kdvtb.dan",
    "koll.dan",       "kom.dan",       "koop.dan",       "koopmd.dan",  "kvbk.dan",
    "kvicgn.dan",     "kvmd.dan",      "kvoz.dan",       "kvsirk.dan",  "kvtb.dan",
    "ltd.dan",        "mshp.dan",      "msmtb.dan",      "mstb.dan",    "mstkp.dan",
    "mtvbk.dan",      "mtvic.dan",     "mtvmd.dan",      "mtvoz.dan",   "mtvsirk.dan",
    "mtvtb.dan",      "okcmd.dan",     "okcsirk.dan",    "okctb.dan",   "otvbkk.dan",
    "otvmd.dan",      "otvsirk.dan",   "otvtb.dan",      "sah.dan",     "serbol.dan",
    "smdy.dan",       "smmk.dan",      "smmk2.dan",      "smmk4.dan",   "smmk5.dan",
    "smmmmd.dan",     "smtb.dan",      "sonbaski.dan",   "sskan.dan",   "sskevrak.dan",
    "sskgen.dan",     "sskgn.dan",     "sskmd.dan",      "testb.dan",   "ttk.dan",
    "vukbk.dan",      "vukgn.dan",     "vukicgn.dan",    "vukmd.dan",   "vukoz.dan",
    "vuksirk.dan",    "vuktb.dan",     "vukyn.dan",      "kvbky.dan",   "kvicgny.dan",
    "kvmdy.dan",      "kvozy.dan",     "kvsirky.dan",    "kvtby.dan",   "digkanteb.dan",
    "sgkgenelge.dan", "sgkteblig.dan", "sgkmd.dan",      "sgkurkmd.dan"};

// The categories the section-wide replacement visits, in order.
constexpr const char* kTaxWalk[] = {
    "vukmd.dan",    "vukbk.dan",     "vuktb.dan",   "vukoz.dan",   "vukicgn.dan", "vukyn.dan",
    "vukgn.dan",    "kdvmd.dan",     "kdvbk.dan",   "kdvtb.dan",   "kdvoz.dan",   "kdvicgn.dan",
    "okcmd.dan",    "okctb.dan",     "gvmd.dan",    "gvbk.dan",    "gvtb.dan",    "gvoz.dan",
    "gvicgn.dan",   "kvmd.dan",      "kvbk.dan",    "kvtb.dan",    "kvicgn.dan",  "dvmd.dan",
    "dvbk.dan",     "dvtb.dan",      "dvoz.dan",    "dvicgn.dan",  "aatuhmd.dan", "aatuhbk.dan",
    "aatuhtb.dan",  "aatuhoz.dan",   "aatuhic.dan", "evmd.dan",    "evbk.dan",    "evtb.dan",
    "evic.dan",     "mtvmd.dan",     "mtvbk.dan",   "mtvtb.dan",   "mtvoz.dan",   "mtvic.dan",
    "otvmd.dan",    "otvbkk.dan",    "otvtb.dan",   "hkmd.dan",    "hkbk.dan",    "hktb.dan",
    "hkicgn.dan",   "hkgny.dan",     "dkmd.dan",    "degisik.dan", "digkan.dan",  "vuksirk.dan",
    "okcsirk.dan",  "kvsirk.dan",    "evsirk.dan",  "mtvsirk.dan", "otvsirk.dan", "hksirk.dan",
    "sonbaski.dan", "kvmdy.dan",     "kvbky.dan",   "kvtby.dan",   "kvsirky.dan", "kvozy.dan",
    "kvicgny.dan",  "digkanteb.dan", "gvsirk.dan",  "kdvsirk.dan", "dvsirk.dan",  "aatuhksirk.dan"};
// The company-law walk has the same order as the company-law table's rows, with the favourites row
// left out.
constexpr const char* kCompanyLawWalk[] = {"as.dan",   "ltd.dan",    "ttk.dan",  "dkarttk.dan",
                                           "koop.dan", "koopmd.dan", "koll.dan", "kom.dan",
                                           "adi.dan",  "sah.dan",    "der.dan",  "serbol.dan"};
// In kWalks the social-security walk has no closing archive, so the window ends on ikevr.dan, the
// last one visited.
constexpr const char* kSocialSecurityWalk[] = {
    "sskmd.dan",   "sskgen.dan",   "sskgn.dan", "sskevrak.dan", "sskan.dan",
    "dkarssk.dan", "bagkurmd.dan", "baggn.dan", "ismd.dan",     "isymd.dan",
    "dkaris.dan",  "issmd.dan",    "ikevr.dan"};
// This order differs from the accountancy table: smdy.dan is third here but seventh there, and
// guncel.dan comes last. No walk includes a favourites archive, so these lists cannot be derived
// from the category tables.
constexpr const char* kAccountancyWalk[] = {"smmmmd.dan", "smtb.dan",  "smdy.dan",  "beytb.dan",
                                            "dkarsm.dan", "smmk2.dan", "smmk4.dan", "smmk5.dan",
                                            "smmk.dan",   "mstkp.dan", "msmtb.dan", "mshp.dan",
                                            "mstb.dan",   "testb.dan", "kap.dan",   "guncel.dan"};

// Ties one section to its walk. Where closingArchive is set in kWalks, it equals the walk's first
// archive, so those windows go back to where the walk began.
struct SectionWalk {
    Section section;
    std::span<const char* const> archives;
    const char* closingArchive; // nullptr: the window stays on the last one
};

// One row per reading section. A section missing from this table gets an empty walk and no closing
// archive.
constexpr SectionWalk kWalks[] = {
    {Section::Tax, kTaxWalk, "vukmd.dan"},
    {Section::CompanyLaw, kCompanyLawWalk, "as.dan"},
    {Section::SocialSecurity, kSocialSecurityWalk, nullptr},
    {Section::Accountancy, kAccountancyWalk, "smmmmd.dan"},
};

} // namespace

// The span covers the whole array in the order written, which is the download order.
std::span<const char* const> updateFileList() {
    return kUpdateFiles;
}

std::span<const char* const> sectionWalkList(Section section) {
    const SectionWalk* walk = detail::entryFor(kWalks, section);
    return walk ? walk->archives : std::span<const char* const>();
}

// Returns std::nullopt both for a section with no walk and for a walk whose closingArchive is
// null. Social security gives nullopt, and tax gives "vukmd.dan".
std::optional<QString> sectionWalkClosingArchive(Section section) {
    const SectionWalk* walk = detail::entryFor(kWalks, section);
    if (!walk || !walk->closingArchive)
        return std::nullopt;
    return QString::fromUtf8(walk->closingArchive);
}

} // namespace pelvano::content
