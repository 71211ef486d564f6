#pragma once

#include <QString>

namespace pelvano::content {
class InstallSettings;
}

namespace pelvano::reading {
class CommandHandlers;
}

namespace pelvano::maintenance {

// Adds the editors' entry commands of the reading windows: "Sakla" stores the viewer's
// document under the title field's name in the archive-name field's archive, "Sil" deletes
// the list's current item there, "Dış Veri Ekle" puts a picture at the caret. Every write
// asks first; an answer other than Yes changes nothing.
void addEditorCommands(reading::CommandHandlers& handlers, const QString& programFolder,
                       const content::InstallSettings& settings);

} // namespace pelvano::maintenance
