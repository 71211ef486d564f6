/*
 * Sets the core size limit to zero, then clears the dumpable flag; true needs both calls to
 * succeed.
 */
#include "process_hardening.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace pelvano::content {

bool disableCoreDumps() {
    const rlimit none{0, 0};
    const bool limited = setrlimit(RLIMIT_CORE, &none) == 0;
    return prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0 && limited;
}

} // namespace pelvano::content
