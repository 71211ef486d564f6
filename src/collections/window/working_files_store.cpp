/*
 * Provides the name field and save button that feeding windows use to copy their open document
 * into the working files. The button is bound to the StoreWorkingFile command. storeDocument
 * checks the name, asks before replacing an existing entry, writes through a ContentArchive and
 * WorkingFilesArchive made for that one store, then resets the field and reports success. A
 * per-section table decides whether the caption changes after a store and whether the field's
 * tooltip explains itself on focus.
 */
#include "working_files_store.h"

#include "collections/stores/working_files_archive.h"
#include "content/archive/content_archive.h"
#include "dialogs/user_dialogs.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/command_binder.h"
#include "reading/window/section_context.h"
#include "reading/window/window_access.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace pelvano::collections {
namespace {

const char* const kPrompt = "Saklanacak dosya adını buraya giriniz";

// What storing looks like in each feeding window: the caption it sets afterwards (empty:
// unchanged) and whether the name field explains itself once it has had the focus.
struct FeedingLook {
    content::Section section;
    const char* captionAfterStore;
    bool explainsOnFocus;
};

// Sections missing from this table, and SocialSecurity with its empty caption, keep their caption
// after a store.
constexpr FeedingLook kFeedingLooks[] = {
    {content::Section::CompanyLaw, "PELVANO - ŞİRKETLER HUKUKU", true},
    {content::Section::SocialSecurity, "", false},
    {content::Section::Accountancy, "PELVANO - MALİ MÜŞAVİR", false},
};

const FeedingLook* feedingLook(content::Section section) {
    for (const FeedingLook& look : kFeedingLooks) {
        if (look.section == section)
            return &look;
    }
    return nullptr;
}

} // namespace

// handled_ is read only once, here, so a handler registered with the binder later does not enable
// the controls.
WorkingFilesStore::WorkingFilesStore(const reading::CommandBinder& commands, QWidget* parent)
    : QWidget(parent), handled_(commands.handles(reading::WindowCommand::StoreWorkingFile)),
      name_(new QLineEdit(QString::fromUtf8(kPrompt), this)), button_(new QToolButton(this)) {
    name_->setObjectName(QStringLiteral("Edit1"));
    name_->setToolTip(QString::fromUtf8(kPrompt));
    name_->setFixedWidth(250);
    name_->setCursorPosition(0);
    name_->setEnabled(handled_);
    name_->installEventFilter(this);

    button_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    button_->setAutoRaise(true);
    commands.bind(button_, reading::WindowCommand::StoreWorkingFile,
                  reading::CommandPlace::HeaderBar);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(name_);
    row->addWidget(button_);
}

WorkingFilesStore::~WorkingFilesStore() = default;

void WorkingFilesStore::setStoreAllowed(bool allowed) {
    storeAllowed_ = allowed;
    // The button needs both a handler and permission, while the field's enabled state follows only
    // the handler.
    button_->setEnabled(handled_ && allowed);
}

void WorkingFilesStore::storeDocument(reading::WindowAccess& window,
                                      const reading::SectionContext& context) {
    // A forbidden store does nothing and shows no message.
    if (!storeAllowed_)
        return;
    const QString name = name_->text();
    dialogs::UserDialogs& dialogs = window.dialogs();
    // A fresh archive object and password are made for each store, so nothing is held between
    // stores.
    content::ContentArchive archive(context.programFolder);
    WorkingFilesArchive files(archive,
                              context.settings->password(content::PasswordRole::SectionArchive));
    if (const std::optional<QString> problem = workingFileNameProblem(name)) {
        dialogs.inform(window.widget(), cannotCreateFileText(name, *problem));
        return;
    }
    // contains is false when the archive cannot be opened; then no overwrite question is asked and
    // store reports the failure.
    if (files.contains(name) &&
        dialogs.askYesNo(window.widget(),
                         QStringLiteral("Dosya mevcut Üzerine kayıt edilsinmi?")) !=
            dialogs::UserDialogs::Answer::Yes)
        return;
    QString error;
    if (!files.store(name, window.viewer().documentRtf(), &error)) {
        dialogs.inform(window.widget(), cannotCreateFileText(name, error));
        return;
    }
    const FeedingLook* look = feedingLook(window.section());
    // For example, the Accountancy window's caption becomes "PELVANO - MALİ MÜŞAVİR", while
    // SocialSecurity's empty string leaves the caption as it is.
    if (look && *look->captionAfterStore != '\0')
        window.widget()->setWindowTitle(QString::fromUtf8(look->captionAfterStore));
    // The prompt goes back in as the field's text, not as a placeholder.
    name_->setText(QString::fromUtf8(kPrompt));
    name_->setCursorPosition(0);
    // Nothing else on screen changes, so the user is told that the copy was made.
    dialogs.inform(window.widget(),
                   QStringLiteral("\"%1\" Çalışma Dosyalarına saklandı.").arg(name));
}

// The company-law window's field explains what storing is for once the user enters it.
bool WorkingFilesStore::eventFilter(QObject* watched, QEvent* event) {
    if (watched == name_ && event->type() == QEvent::FocusIn) {
        // The top-level window is asked for its section through WindowAccess; a window that is not
        // one gets no explanation.
        const auto* access = dynamic_cast<const reading::WindowAccess*>(window());
        const FeedingLook* look = access ? feedingLook(access->section()) : nullptr;
        if (look && look->explainsOnFocus)
            name_->setToolTip(QStringLiteral("Saklamak istediğiniz örnek form yada \n"
                                             "dosyaya vereceğiniz ismi buraya giriniz!\n"
                                             "Sakladığınız dosyaya Çalışma Modülünden ulaşarak\n"
                                             "değişikliklerinizi yapabilirsiniz."));
    }
    // The event is passed on, so the field still receives its focus.
    return QWidget::eventFilter(watched, event);
}

} // namespace pelvano::collections
