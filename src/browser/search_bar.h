#pragma once

#include "browser/section_profile.h"

#include <QFrame>

class QCheckBox;
class QComboBox;

namespace pelvano::browser {

// The search controls of the top bar: label, word box, search button, "Aktif" and "Veya".
// The search itself is not offered yet: the controls are shown disabled.
class SearchBar final : public QFrame {
    Q_OBJECT
public:
    SearchBar(const ControlNames& names, QWidget* parent = nullptr);
    SearchBar(const SearchBar&) = delete;
    SearchBar& operator=(const SearchBar&) = delete;

    QCheckBox* activeBox() const { return activeBox_; }
    QCheckBox* orBox() const { return orBox_; }
    QComboBox* wordBox() const { return wordBox_; }

private:
    QComboBox* wordBox_;
    QCheckBox* activeBox_;
    QCheckBox* orBox_;
};

} // namespace pelvano::browser
