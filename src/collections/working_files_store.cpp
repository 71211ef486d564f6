#include "collections/working_files_store.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace pelvano::collections {

WorkingFilesStore::WorkingFilesStore(QWidget* parent) : QWidget(parent) {
    const QString prompt = QStringLiteral("Saklanacak dosya adını buraya giriniz");
    auto* name = new QLineEdit(prompt, this);
    name->setObjectName(QStringLiteral("Edit1"));
    name->setToolTip(prompt);
    name->setFixedWidth(250);
    name->setCursorPosition(0);
    name->setEnabled(false);

    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("tfXPButton20"));
    button->setToolTip(QStringLiteral("Dosyayı Sakla"));
    button->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    button->setAutoRaise(true);
    button->setEnabled(false);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(name);
    row->addWidget(button);
}

} // namespace pelvano::collections
