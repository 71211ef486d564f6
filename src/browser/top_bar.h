#pragma once

#include "browser/pane_layout.h"
#include "browser/section_profile.h"

#include <QFrame>

class QToolButton;

namespace pelvano::browser {

class SearchBar;

// The bar above everything: the layout buttons, print preview, full page, export,
// favourites and mail, then the search bar.
class TopBar final : public QFrame {
    Q_OBJECT
public:
    explicit TopBar(const SectionProfile& profile, QWidget* parent = nullptr);
    TopBar(const TopBar&) = delete;
    TopBar& operator=(const TopBar&) = delete;

    SearchBar* searchBar() const { return searchBar_; }

signals:
    void paneLayoutChosen(PaneLayout layout);

private:
    QToolButton* addButton(const char* name, const char* hint, int standardIcon);
    void addLayoutButton(const NamedHint& button, int standardIcon, PaneLayout layout);

    SearchBar* searchBar_;
};

} // namespace pelvano::browser
