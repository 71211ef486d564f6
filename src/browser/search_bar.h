#pragma once

#include "browser/section_profile.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;

namespace pelvano::reading {
class CommandBinder;
}

namespace pelvano::browser {

// The search controls of the top bar: label, word box, search button, "Aktif" and "Veya".
// The search button's drop-down and Enter in the word box run the window's search command;
// the word box and the check boxes are enabled with it.
class SearchBar final : public QFrame {
    Q_OBJECT
public:
    SearchBar(const ControlNames& names, const reading::CommandBinder& commands,
              QWidget* parent = nullptr);
    SearchBar(const SearchBar&) = delete;
    SearchBar& operator=(const SearchBar&) = delete;

    QCheckBox* activeBox() const { return activeBox_; }
    QCheckBox* orBox() const { return orBox_; }
    QComboBox* wordBox() const { return wordBox_; }
    // The search button's drop-down (PopupMenu2).
    QMenu* searchMenu() const { return searchMenu_; }
    // The prompt for the search words.
    QLabel* prompt() const { return prompt_; }

private:
    QLabel* prompt_;
    QComboBox* wordBox_;
    QCheckBox* activeBox_;
    QCheckBox* orBox_;
    QMenu* searchMenu_;
};

} // namespace pelvano::browser
