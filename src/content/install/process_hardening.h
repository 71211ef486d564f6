#pragma once

namespace pelvano::content {

// Keeps the process's memory, which holds the archive passwords, out of core files and away
// from other processes of the same user: no core dump, and the process is not dumpable (which
// also refuses their ptrace and makes the process's /proc files root's). Called first thing in
// main. Returns false when the system refused either; the program runs on regardless.
bool disableCoreDumps();

} // namespace pelvano::content
