/*
 * Lets the user pick an image file, decodes it with QImageReader, stores the picture in the
 * viewer's document as an image resource under a new name, and inserts it at the viewer's cursor.
 * A cancelled choice does nothing. A file that does not decode is reported with the reader's own
 * reason, and nothing is added to the document.
 */
#include "picture_insert.h"

#include "dialogs/user_dialogs.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/window_access.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QUuid>

namespace pelvano::maintenance {

void insertPicture(reading::WindowAccess& window) {
    const QString path = window.dialogs().chooseFileToOpen(
        window.widget(), QStringLiteral("Dış Veri Ekle"), QDir::homePath(),
        QStringLiteral("Resimler (*.png *.jpg *.jpeg *.bmp *.gif)"));
    if (path.isEmpty())
        return;
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        window.dialogs().inform(window.widget(),
                                QStringLiteral("\"%1\" resim olarak okunamadı: %2")
                                    .arg(QDir::toNativeSeparators(path), reader.errorString()));
        return;
    }
    // A name of its own, so a second picture never replaces the first in the document.
    const QUrl name(QStringLiteral("pelvano-picture:") + QUuid::createUuid().toString());
    reading::DocumentViewer& viewer = window.viewer();
    // The resource is registered before the image format names it, so the inserted image finds its
    // picture in the document under that name.
    viewer.document()->addResource(QTextDocument::ImageResource, name, picture);
    QTextImageFormat format;
    format.setName(name.toString());
    // The picture's own pixel size is used, so a 640 by 480 file shows at 640 by 480.
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    viewer.textCursor().insertImage(format);
}

} // namespace pelvano::maintenance
