#pragma once

#include "browser/section_context.h"
#include "content/section.h"

#include <QMainWindow>

namespace pelvano::browser {

// A reading window (tax TForm1, company law TForm3, social security TForm4, accountancy
// TForm9): category tree, document list and viewer, built from the section's profile.
class SectionWindow final : public QMainWindow {
    Q_OBJECT
public:
    SectionWindow(content::Section section, const SectionContext& context,
                  QWidget* parent = nullptr);
    ~SectionWindow() override;
    SectionWindow(const SectionWindow&) = delete;
    SectionWindow& operator=(const SectionWindow&) = delete;

    content::Section section() const { return section_; }

signals:
    // The window has left the screen (its closing work is done); it is deleted later.
    void closed();

private:
    content::Section section_;
};

} // namespace pelvano::browser
