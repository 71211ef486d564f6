/*
 * Builds one row with a prompt-filled name field and a save button, both tied to the
 * store-working-file command of the given binder. The binder decides whether the field is enabled
 * and wires the button. The storeAllowed flag is only kept for callers to set and read.
 */
#include "collections/working_files_store.h"

#include "reading/command_binder.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace pelvano::collections {

WorkingFilesStore::WorkingFilesStore(const reading::CommandBinder& commands, QWidget* parent)
    : QWidget(parent) {
    const QString prompt = QStringLiteral("Saklanacak dosya adını buraya giriniz");
    auto* name = new QLineEdit(prompt, this);
    name->setObjectName(QStringLiteral("Edit1"));
    name->setToolTip(prompt);
    name->setFixedWidth(250);
    // Cursor at 0 so the 250-pixel field shows the start of its prompt rather than its end.
    name->setCursorPosition(0);
    name->setEnabled(commands.handles(reading::WindowCommand::StoreWorkingFile));

    auto* button = new QToolButton(this);
    button->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    button->setAutoRaise(true);
    // The button is wired to the command as a header-bar control; the field beside it has no
    // connection of its own.
    commands.bind(button, reading::WindowCommand::StoreWorkingFile,
                  reading::CommandPlace::HeaderBar);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(name);
    row->addWidget(button);
}

} // namespace pelvano::collections
