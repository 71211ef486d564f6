#pragma once

#include <QString>

namespace pelvano::content {

// The five reading areas, each with a window of its own.
enum class Section { Tax, CompanyLaw, SocialSecurity, Accountancy, WorkingFiles };

// "TForm1", "TForm3", "TForm4", "TForm9", "TForm7": the window's objectName.
QString formName(Section section);
// "vergi", "sirket", "sosyal", "smmm"; empty for the working files.
QString sectionText(Section section);

} // namespace pelvano::content
