/*
 * Maps tree node keys that stand for commands rather than categories to a navigation action,
 * window by window. kNavigation lists each window's keys with their action and, for switches, the
 * target section. navigationByNodeKey scans it in order and returns the first row matching both
 * the window and the key, or nothing. Only the tax window has an ExitProgram key; the other three
 * windows each have two keys that return to the launcher.
 */
#include "catalogue.h"

#include <algorithm>
#include <iterator>

namespace pelvano::content {
namespace {

// The window is part of the key. For example, key 52 switches to accountancy in the
// social-security window but to social security in the accountancy window.
struct NavigationRow {
    Section window;
    NavigationKey key;
};

using enum NavigationAction;
using enum Section;

// clang-format off
constexpr NavigationRow kNavigation[] = {
    {Tax, {201, SwitchSection, CompanyLaw}},
    {Tax, {202, SwitchSection, Accountancy}},
    {Tax, {203, SwitchSection, SocialSecurity}},
    {Tax, {204, SwitchSection, WorkingFiles}},
    {Tax, {205, ReturnToLauncher, Tax}},
    {Tax, {206, ExitProgram, Tax}},
    {Tax, {207, OpenHelp, Tax}},
    {Tax, {208, ShowAbout, Tax}},

    {CompanyLaw, {21, SwitchSection, Tax}},
    {CompanyLaw, {22, SwitchSection, Accountancy}},
    {CompanyLaw, {23, SwitchSection, SocialSecurity}},
    {CompanyLaw, {24, SwitchSection, WorkingFiles}},
    {CompanyLaw, {27, ReturnToLauncher, CompanyLaw}},
    {CompanyLaw, {26, ReturnToLauncher, CompanyLaw}},
    {CompanyLaw, {31, OpenHelp, CompanyLaw}},
    {CompanyLaw, {32, ShowAbout, CompanyLaw}},

    {SocialSecurity, {51, SwitchSection, Tax}},
    {SocialSecurity, {52, SwitchSection, Accountancy}},
    {SocialSecurity, {53, SwitchSection, CompanyLaw}},
    {SocialSecurity, {54, SwitchSection, WorkingFiles}},
    {SocialSecurity, {56, ReturnToLauncher, SocialSecurity}},
    {SocialSecurity, {57, ReturnToLauncher, SocialSecurity}},
    {SocialSecurity, {60, OpenHelp, SocialSecurity}},
    {SocialSecurity, {70, ShowAbout, SocialSecurity}},

    {Accountancy, {51, SwitchSection, Tax}},
    {Accountancy, {52, SwitchSection, SocialSecurity}},
    {Accountancy, {53, SwitchSection, CompanyLaw}},
    {Accountancy, {54, SwitchSection, WorkingFiles}},
    {Accountancy, {56, ReturnToLauncher, Accountancy}},
    {Accountancy, {57, ReturnToLauncher, Accountancy}},
    {Accountancy, {60, OpenHelp, Accountancy}},
    {Accountancy, {70, ShowAbout, Accountancy}},
};
// clang-format on

} // namespace

std::optional<NavigationKey> navigationByNodeKey(Section section, int nodeKey) {
    const auto row = std::ranges::find_if(kNavigation, [&](const NavigationRow& candidate) {
        return candidate.window == section && candidate.key.nodeKey == nodeKey;
    });
    // There are no rows for the working files, so every key there gives nullopt, as do category
    // keys in the other windows.
    if (row == std::end(kNavigation))
        return std::nullopt;
    return row->key;
}

} // namespace pelvano::content
