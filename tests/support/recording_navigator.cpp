/*
 * Records section switches and settings requests as a verb followed by the section's form name,
 * appended to calls in the order they arrive.
 */
#include "support/recording_navigator.h"

#include "content/catalogue/section.h"

namespace pelvano::testing {

void RecordingNavigator::switchSection(content::Section section) {
    calls << QStringLiteral("switch ") + content::formName(section);
}

void RecordingNavigator::showSettings(content::Section section) {
    calls << QStringLiteral("settings ") + content::formName(section);
}

} // namespace pelvano::testing
