#pragma once

namespace pelvano::content {

// Opening an archive converts every entry's DOS time with mktime, and without TZ glibc
// reads /etc/localtime again on each call: a 10,000-entry directory then takes four times
// as long. Naming the zone file once keeps the same local time. Call it at the start of
// main, before any thread starts; a TZ the user set is kept.
void pinLocalTimeZone();

} // namespace pelvano::content
