#pragma once

#include <QStringList>

namespace pelvano::search {

// The words a window has searched, newest first. A word is kept once: entries compare equal
// when they differ only in the case of A–Z (Turkish letters must match exactly).
class SearchHistory {
public:
    static constexpr int kCapacity = 100;

    const QStringList& entries() const { return entries_; }
    bool isEmpty() const { return entries_.isEmpty(); }
    // Every line loaded becomes an entry, even beyond the capacity.
    void replace(const QStringList& entries) { entries_ = entries; }
    // Puts the word first, dropping the oldest entries beyond the capacity. An empty word,
    // or one already present, changes nothing; returns whether the word was added.
    bool commit(const QString& word);
    void clear() { entries_.clear(); }

private:
    QStringList entries_;
};

// Equal but for the case of the letters A–Z.
bool equalIgnoringAsciiCase(const QString& left, const QString& right);

} // namespace pelvano::search
