#pragma once

#include <functional>

class QTextDocument;

namespace pelvano::reading {

// Runs on a loaded document before the viewer lays it out, so that marks set there cost no
// relayout and leave nothing to undo.
using DocumentPreparer = std::function<void(QTextDocument&)>;

} // namespace pelvano::reading
