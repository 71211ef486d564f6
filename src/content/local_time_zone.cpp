/*
 * Points TZ at /etc/localtime when the environment leaves it empty; a TZ that is already set is
 * kept.
 */
#include "content/local_time_zone.h"

#include <QtGlobal>

namespace pelvano::content {

void pinLocalTimeZone() {
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

} // namespace pelvano::content
