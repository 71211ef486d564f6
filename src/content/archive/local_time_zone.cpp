/*
 * Points TZ at the system zone file only when TZ is unset or empty.
 */
#include "local_time_zone.h"

#include <QByteArray>
#include <QtGlobal>

namespace pelvano::content {

void pinLocalTimeZone() {
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
}

} // namespace pelvano::content
