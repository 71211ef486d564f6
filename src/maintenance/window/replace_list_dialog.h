#pragma once

#include "content/catalogue/section.h"
#include "maintenance/core/list_checks.h"
#include "replace_list_import.h"

#include <QDialog>
#include <QFutureWatcher>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::maintenance {

class ReplaceListModel;
class ReplaceListRunner;
class ReplaceListTable;
struct WindowRunReport;

// The replacement-list dialog TdegistirF, made once at start-up and kept for the run: a
// table of word pairs, typed in or imported from a spreadsheet, run in one section-wide
// replacement in the window of the section that last opened it (ReplaceListSection), each
// pair's count written into the count column.
class ReplaceListDialog final : public QDialog {
    Q_OBJECT
public:
    ReplaceListDialog(dialogs::UserDialogs& dialogs, ReplaceListRunner& runner,
                      QWidget* parent = nullptr);
    ReplaceListDialog(const ReplaceListDialog&) = delete;
    ReplaceListDialog& operator=(const ReplaceListDialog&) = delete;

    // "Listeden Değiştir" of a section window: shows the dialog, without blocking, for that
    // section, with the section's own count column.
    void showFor(content::Section section);
    // "vergi", "sirket", "sosyal", "smmm" or empty.
    QString replaceListSection() const;
    ReplaceListModel& table() const { return *model_; }

    void importSpreadsheet(); // " Excelden        Al": a spreadsheet into the table
    void runPairs();          // "Değiştir": the rows' pairs in one section run
    void startNewTable();     // "Yeni Dosya": an empty table
    void stopRun();           // "Durdur": the run writes nothing and ends

private:
    void buildPanel(QWidget* panel);
    ListFields fields() const;
    // False, after telling why, when an error refuses the run or a warning is declined.
    bool rowsPass(const QList<ListRow>& rows);
    void runFinished(const ListRange& range, const QList<int>& rows, const WindowRunReport& report);
    void importRead();
    // While a run or an import works, the table and the commands that change it are held off.
    void setBusy(bool busy);

    dialogs::UserDialogs& dialogs_;
    ReplaceListRunner& runner_;
    ReplaceListModel* model_;
    ReplaceListTable* view_;
    QLineEdit* findColumn_ = nullptr;
    QLineEdit* replacementColumn_ = nullptr;
    QLineEdit* firstRow_ = nullptr;
    QLineEdit* lastRow_ = nullptr;
    QLineEdit* countColumn_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* runButton_ = nullptr;
    QPushButton* newButton_ = nullptr;
    QLabel* status_ = nullptr;
    std::optional<content::Section> section_;
    bool running_ = false;
    QString lastFolder_;
    QFutureWatcher<ListFile> import_;
};

} // namespace pelvano::maintenance
