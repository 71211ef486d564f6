/*
 * Builds the working-files viewer's right-click menu, where each item is a captioned action with a
 * shortcut that calls into the viewer. It also gives the viewer its own Ctrl+B action, so bold can
 * be toggled without opening the menu.
 */
#include "working_files_context_menu.h"

#include "reading/viewer/document_viewer.h"
#include "reading/viewer/text_formatting.h"

#include <functional>

namespace pelvano::collections {
namespace {

void toggleBold(reading::DocumentViewer& viewer) {
    // Any weight above Normal, such as DemiBold, counts as bold and turns back to Normal; any
    // other weight gets Bold merged in.
    const bool bold = reading::currentTextFormat(viewer).fontWeight() > QFont::Normal;
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Normal : QFont::Bold);
    reading::mergeIntoCurrentText(viewer, format);
}

} // namespace

WorkingFilesContextMenu::WorkingFilesContextMenu(reading::DocumentViewer& viewer, QWidget* parent)
    : QMenu(parent) {
    setObjectName(QStringLiteral("PopupMenu1"));
    // The lambdas hold the viewer by reference, so the viewer must outlive this menu.
    const auto item = [this](const char* caption, const char* keys, std::function<void()> run) {
        QAction* action = addAction(QString::fromUtf8(caption), this, std::move(run));
        action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        return action;
    };
    item("Geri Al", "Ctrl+Z", [&viewer] { viewer.undo(); });
    addSeparator();
    item("Kes", "Ctrl+X", [&viewer] { viewer.cut(); });
    item("Kopyala", "Ctrl+C", [&viewer] { viewer.copy(); });
    item("Yapıştır", "Ctrl+V", [&viewer] { viewer.paste(); });
    addSeparator();
    item("Tümünü Seç", "Ctrl+A", [&viewer] { viewer.selectAll(); });
    item("Kalın Yazı", "Ctrl+B", [&viewer] { toggleBold(viewer); });
    // Find triggers the viewer's own Find action when the viewer offers one; otherwise the item
    // does nothing.
    item("Ara", "Ctrl+F", [&viewer] {
        if (QAction* find = viewer.commandAction(reading::ViewerCommand::Find))
            find->trigger();
    });

    auto* boldKey = new QAction(&viewer);
    boldKey->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
    // The shortcut is limited to the viewer and its children, so Ctrl+B in other widgets of the
    // window leaves bold alone.
    boldKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(boldKey, &QAction::triggered, &viewer, [&viewer] { toggleBold(viewer); });
    viewer.addAction(boldKey);
}

} // namespace pelvano::collections
