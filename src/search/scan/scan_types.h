#pragma once

#include "content/archive/archive_password.h"
#include "search_terms.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>

namespace pelvano::search {

// One scan of a category archive: the titles in list order and what to look for.
struct ScanRequest {
    QStringList titles;
    QStringList terms; // as splitSearchTerms gives them
    MatchMode mode = MatchMode::All;
    // A bare archive name in `folder`, or a path when `folder` is empty.
    QString folder;
    QString archive;
    content::ArchivePassword password;
    int threads = 0; // 0: QThread::idealThreadCount()
};

// What a scan found among the longest prefix of the list that it tested completely: the whole
// list unless stopped.
struct ScanResult {
    QStringList found;      // in list order
    QStringList unreadable; // absent, wrongly encrypted or damaged entries, in list order
    int tested = 0;         // length of that prefix
    bool stopped = false;   // a stop left entries untested
};

// Called with the number of entries tested in list order and of matches among them. Calls
// come from the scan's worker threads, one at a time, `done` rising; a call must be short, and
// may request a stop.
using ScanProgress = std::function<void(int done, int found)>;

} // namespace pelvano::search

Q_DECLARE_METATYPE(pelvano::search::ScanResult)
