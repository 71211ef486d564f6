#pragma once

namespace pelvano::reading {
class WindowAccess;
}

namespace pelvano::maintenance {

// "Dış Veri Ekle": asks for a picture file (PNG, JPEG, BMP, GIF) and puts the picture at the
// viewer's caret; a later "Sakla" stores it with the document. A file that cannot be read as
// a picture is reported and the document stays as it was.
void insertPicture(reading::WindowAccess& window);

} // namespace pelvano::maintenance
