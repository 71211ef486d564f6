#pragma once

#include "arguments.h"
#include "tool_output.h"

// The editors' commands on one archive, named by the first operand.
namespace pelvano::tool {

ExitStatus runList(const Invocation& invocation);
ExitStatus runCat(const Invocation& invocation);
ExitStatus runText(const Invocation& invocation);
ExitStatus runAdd(const Invocation& invocation);
ExitStatus runRemove(const Invocation& invocation);

} // namespace pelvano::tool
