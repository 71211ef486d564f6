#pragma once

#include "browser/section_profile.h"

#include <QFrame>

namespace pelvano::reading {
class CommandBinder;
}

namespace pelvano::browser {

class SearchBar;

// The bar above everything: the layout buttons, print preview, full page, export,
// favourites and mail from the window's command table, then the search bar.
class TopBar final : public QFrame {
    Q_OBJECT
public:
    TopBar(const SectionProfile& profile, const reading::CommandBinder& commands,
           QWidget* parent = nullptr);
    TopBar(const TopBar&) = delete;
    TopBar& operator=(const TopBar&) = delete;

    SearchBar* searchBar() const { return searchBar_; }
    // The empty panel ending the bar; null where the window has none.
    QFrame* endPanel() const { return endPanel_; }

private:
    SearchBar* searchBar_;
    QFrame* endPanel_ = nullptr;
};

} // namespace pelvano::browser
