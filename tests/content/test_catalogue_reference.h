#pragma once

// The catalogue as the product documents it, copied verbatim: one table line per row, one
// bullet per tree branch, the update list and the walk lists in back-quotes.
namespace pelvano::content::reference {

extern const char* const kTaxRows;
extern const char* const kCompanyLawRows;
extern const char* const kSocialSecurityRows;
extern const char* const kAccountancyRows;

extern const char* const kTaxTree;
extern const char* const kCompanyLawTree;
extern const char* const kSocialSecurityTree;
extern const char* const kAccountancyTree;

extern const char* const kUpdateList;

extern const char* const kTaxWalk;
extern const char* const kCompanyLawWalk;
extern const char* const kSocialSecurityWalk;
extern const char* const kAccountancyWalk;

} // namespace pelvano::content::reference
