/*
 * Tests the Turkish type names that FileTypeNames gives, and the file choosers of QtUserDialogs.
 * Each chooser runs a modal loop, so a zero-delay timer queued before the call finds the active
 * modal dialog once that loop starts, then inspects or drives it and ends it. initTestCase fills
 * the shared temporary folder once for every slot: a folder, an RTF file and a link whose target
 * never exists.
 */
#include "dialogs/file_type_names.h"
#include "dialogs/qt_user_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using pelvano::dialogs::FileTypeNames;
using pelvano::dialogs::QtUserDialogs;

class FileChoosersTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Runs `look` on the file chooser `choose` opens, then cancels it.
    static void whileOpen(const std::function<void()>& choose,
                          const std::function<void(QFileDialog&)>& look) {
        // Stays false if the timer never reaches the dialog, for example when choose() returns
        // without running a modal loop, so the check after choose() fails.
        bool looked = false;
        // A zero-timeout timer fires only when an event loop runs, and here that is the dialog's
        // own modal loop inside choose(), so the lambda sees the open chooser.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // QVERIFY here returns only from the lambda; looked then stays false and the outer
            // check reports it too.
            QVERIFY(dialog);
            look(*dialog);
            looked = true;
            // Rejecting ends the modal loop so that choose() returns.
            dialog->reject();
        });
        choose();
        QVERIFY(looked);
    }

    // The "Tür" the chooser lists for the folder "Belgeler" in the test folder.
    static QString listedFolderType(QFileDialog& dialog) {
        // Without a QFileSystemModel child, the sentinel text makes the caller's comparison fail
        // with a readable value.
        auto* model = dialog.findChild<QFileSystemModel*>();
        if (model == nullptr)
            return QStringLiteral("no model");
        const QString folder = QFileInfo(dialog.directory(), QStringLiteral("Belgeler")).filePath();
        QString type;
        // The model fills in entries as events are processed, so qWaitFor polls, processing
        // events, until a type appears or its default timeout passes.
        const bool listed = QTest::qWaitFor([&] {
            type = model->type(model->index(folder));
            return !type.isEmpty();
        });
        return listed ? type : QStringLiteral("not listed");
    }

private slots:
    void initTestCase() {
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("Belgeler")));
        QFile file(dir_.filePath(QStringLiteral("belge.rtf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 belge\\par}");
        // The link "kırık bağ" points at "yok", which is never created, so it is a broken link.
        QVERIFY(QFile::link(dir_.filePath(QStringLiteral("yok")),
                            dir_.filePath(QStringLiteral("kırık bağ"))));
    }

    // Qt's Turkish translation has no names for these; the desktop names typed files.
    void typesAreNamedInTurkish() {
        const FileTypeNames names;
        QCOMPARE(names.type(QFileInfo(dir_.filePath(QStringLiteral("Belgeler")))),
                 QStringLiteral("Klasör"));
        // The root path stands for a drive, and the broken link stands for a shortcut.
        QCOMPARE(names.type(QFileInfo(QDir::rootPath())), QStringLiteral("Sürücü"));
        QCOMPARE(names.type(QFileInfo(dir_.filePath(QStringLiteral("kırık bağ")))),
                 QStringLiteral("Kısayol"));
        const QString rtf = names.type(QFileInfo(dir_.filePath(QStringLiteral("belge.rtf"))));
        // The name of a typed file comes from the desktop and varies, so the check only rules out
        // an empty name and the folder name.
        QVERIFY2(!rtf.isEmpty() && rtf != QStringLiteral("Klasör"), qPrintable(rtf));
    }

    // Both choosers list folders as "Klasör".
    void choosersListFoldersInTurkish() {
        QtUserDialogs dialogs;
        whileOpen([&] { dialogs.chooseFileToOpen(nullptr, QStringLiteral("Aç"), dir_.path(), {}); },
                  [](QFileDialog& dialog) {
                      QCOMPARE(listedFolderType(dialog), QStringLiteral("Klasör"));
                  });
        whileOpen(
            [&] {
                const auto target =
                    dialogs.chooseSaveTarget(nullptr, QStringLiteral("Kaydet"), dir_.path(),
                                             {QStringLiteral("Word Dosyası (.rtf) (*.rtf)")});
                // A cancelled save chooser returns an empty path.
                QCOMPARE(target.path, QString());
            },
            [](QFileDialog& dialog) {
                QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
                QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
                QCOMPARE(listedFolderType(dialog), QStringLiteral("Klasör"));
            });
    }

    // The path and the filter chosen come back.
    void saveTargetCarriesPathAndFilter() {
        QtUserDialogs dialogs;
        const QStringList filters{QStringLiteral("Word Dosyası (.rtf) (*.rtf)"),
                                  QStringLiteral("PDF Dosyası (*.pdf)")};
        // Picks the second filter, then the file, then accepts, so both values come back from a
        // single run of the chooser.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->selectNameFilter(filters.at(1));
            dialog->selectFile(dir_.filePath(QStringLiteral("rapor.pdf")));
            static_cast<QDialog*>(dialog)->accept();
        });
        const auto target =
            dialogs.chooseSaveTarget(nullptr, QStringLiteral("Kaydet"), dir_.path(), filters);
        // The path comes back as the full path in the test folder, and the filter comes back word
        // for word.
        QCOMPARE(target.path, dir_.filePath(QStringLiteral("rapor.pdf")));
        QCOMPARE(target.filter, filters.at(1));
    }
};

QTEST_MAIN(FileChoosersTest)
#include "test_file_choosers.moc"
