/*
 * Records each entry's outcome as workers report them, in any order. Progress and the result count
 * only the unbroken prefix of tested entries starting at 0, so a stopped scan reports exactly that
 * prefix. A mutex guards all the state.
 */
#include "scan_ledger.h"

#include <QMutexLocker>

namespace pelvano::search {

ScanLedger::ScanLedger(qsizetype entries, ScanProgress progress)
    : outcomes_(static_cast<std::size_t>(entries), EntryOutcome::Untested),
      progress_(std::move(progress)) {}

void ScanLedger::record(qsizetype index, EntryOutcome outcome) {
    const QMutexLocker lock(&mutex_);
    // The index must be below the entry count given to the constructor: the vector is indexed
    // without a check.
    outcomes_[static_cast<std::size_t>(index)] = outcome;
    const qsizetype before = prefix_;
    // Example: the outcomes are Match, Untested, NoMatch and the prefix is 1. Recording index 1 as
    // Match moves the prefix to 3 and found to 2, and reports (3, 2).
    while (prefix_ < qsizetype(outcomes_.size()) &&
           outcomes_[static_cast<std::size_t>(prefix_)] != EntryOutcome::Untested) {
        if (outcomes_[static_cast<std::size_t>(prefix_)] == EntryOutcome::Match)
            ++found_;
        ++prefix_;
    }
    // Reported under the lock, so that reports arrive in order.
    if (prefix_ != before && progress_)
        progress_(int(prefix_), found_);
}

ScanResult ScanLedger::result(const QStringList& titles) const {
    const QMutexLocker lock(&mutex_);
    ScanResult result;
    for (qsizetype index = 0; index < prefix_; ++index) {
        const EntryOutcome outcome = outcomes_[static_cast<std::size_t>(index)];
        if (outcome == EntryOutcome::Match)
            result.found.append(titles.at(index));
        else if (outcome == EntryOutcome::Unreadable)
            result.unreadable.append(titles.at(index));
    }
    result.tested = int(prefix_);
    // The scan counts as stopped whenever entries remain untested beyond the prefix.
    result.stopped = prefix_ < qsizetype(outcomes_.size());
    return result;
}

} // namespace pelvano::search
