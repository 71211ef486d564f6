#pragma once

#include "arguments.h"
#include "tool_output.h"

namespace pelvano::tool {

// "demo DIR": a complete program folder with sample content. Into a folder that already
// holds a library it keeps that library's settings and the user's favourites and working
// files, and rewrites everything else.
ExitStatus runDemo(const Invocation& invocation);

} // namespace pelvano::tool
