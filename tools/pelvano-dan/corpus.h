#pragma once

#include "arguments.h"
#include "tool_output.h"

namespace pelvano::tool {

// "corpus ARCHIVE --entries N --size BYTES --seed S": a new archive of N synthetic documents,
// encrypted with the command's password.
ExitStatus runCorpus(const Invocation& invocation);

} // namespace pelvano::tool
