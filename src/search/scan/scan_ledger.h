#pragma once

#include "scan_types.h"

#include <QMutex>

#include <vector>

namespace pelvano::search {

enum class EntryOutcome : quint8 { Untested, NoMatch, Match, Unreadable };

// Collects the outcomes that workers record in any order, and reports progress over the
// prefix of the list whose entries are all tested. Thread-safe.
class ScanLedger {
public:
    ScanLedger(qsizetype entries, ScanProgress progress);

    void record(qsizetype index, EntryOutcome outcome);
    // The result over the tested prefix; call once the workers have finished.
    ScanResult result(const QStringList& titles) const;

private:
    mutable QMutex mutex_;
    std::vector<EntryOutcome> outcomes_;
    qsizetype prefix_ = 0;
    int found_ = 0;
    ScanProgress progress_;
};

} // namespace pelvano::search
