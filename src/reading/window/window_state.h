#pragma once

#include "content/catalogue/catalogue.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace pelvano::reading {

// What a window shows and what its commands work on: the archive on screen (with its
// catalogue row when it came from one), the list header, the titles in list order, the
// title opened last, the search last started (its text and its terms, cut once), whether a
// document matches any or all of the terms, whether opened documents are marked ("Aktif"),
// and whether a read or a scan is running. Every setter that changes a value says so; the
// window's list and fields follow those signals, and commands read this state, never the
// fields.
class WindowState final : public QObject {
    Q_OBJECT
public:
    explicit WindowState(QObject* parent = nullptr) : QObject(parent) {}
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    // A new archive on screen; its titles are not known yet. row may be null (start page,
    // working files, an archive an editor typed in).
    void showArchive(const QString& archiveName, const content::CategoryDescriptor* row);
    // The archive named by an editor in the archive-name field: no catalogue row.
    void nameArchive(const QString& archiveName);
    void setHeader(const QString& header);
    void setTitles(const QStringList& titles);
    void setCurrentTitle(const QString& title);
    // The search text as typed and the terms cut from it, kept for every later use.
    void setSearch(const QString& text, const QStringList& terms);
    void setMatchAny(bool matchAny);
    void setMarkingTerms(bool marking);
    void setBusy(bool busy);
    void setScanning(bool scanning);

    const QString& archiveName() const { return archiveName_; }
    const content::CategoryDescriptor* row() const { return row_; }
    const QString& header() const { return header_; }
    const QStringList& titles() const { return titles_; }
    const QString& currentTitle() const { return currentTitle_; }
    const QString& searchText() const { return searchText_; }
    const QStringList& searchTerms() const { return searchTerms_; }
    // A document matches when any term occurs ("Veya"), not only when all of them do.
    bool matchAny() const { return matchAny_; }
    // The search terms are marked in every document opened ("Aktif").
    bool markingTerms() const { return markingTerms_; }
    // An entry is being read into the viewer.
    bool busy() const { return busy_; }
    // An archive scan or run is working on the archive.
    bool scanning() const { return scanning_; }

signals:
    void archiveNameChanged(const QString& archiveName);
    void headerChanged(const QString& header);
    void titlesChanged(const QStringList& titles);
    void currentTitleChanged(const QString& title);
    void searchChanged(const QStringList& terms);
    void matchAnyChanged(bool matchAny);
    void markingTermsChanged(bool marking);
    void busyChanged(bool busy);
    void scanningChanged(bool scanning);

private:
    void setArchiveName(const QString& archiveName);

    QString archiveName_;
    const content::CategoryDescriptor* row_ = nullptr;
    QString header_;
    QStringList titles_;
    QString currentTitle_;
    QString searchText_;
    QStringList searchTerms_;
    bool matchAny_ = false;
    bool markingTerms_ = false;
    bool busy_ = false;
    bool scanning_ = false;
};

} // namespace pelvano::reading
