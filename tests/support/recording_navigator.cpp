#include "support/recording_navigator.h"

#include "content/catalogue/section.h"

namespace pelvano::testing {

void RecordingNavigator::SwitchSection(content::Section section) {
    calls << QStringLiteral("switch ") + content::formName(section);
}

void RecordingNavigator::ShowSettings(content::Section section) {
    calls << QStringLiteral("settings ") + content::formName(section);
}

} // namespace pelvano::testing
