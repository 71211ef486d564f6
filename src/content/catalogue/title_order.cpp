#include "title_order.h"

#include "content/codepage/codepage.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace pelvano::content {
namespace {

// Moves titles into the order of `order` (indices into the old list).
void permute(QStringList& titles, const std::vector<qsizetype>& order) {
    QStringList reordered;
    reordered.reserve(titles.size());
    for (const qsizetype index : order)
        reordered.append(std::move(titles[index]));
    titles = std::move(reordered);
}

template <typename Key, typename Before>
void stableSortByKey(QStringList& titles, const std::vector<Key>& keys, Before before) {
    std::vector<qsizetype> order(static_cast<std::size_t>(titles.size()));
    std::iota(order.begin(), order.end(), qsizetype{0});
    std::ranges::stable_sort(order, [&](qsizetype left, qsizetype right) {
        return before(keys[static_cast<std::size_t>(left)], keys[static_cast<std::size_t>(right)]);
    });
    permute(titles, order);
}

constexpr auto asUnsigned = [](char byte) { return static_cast<unsigned char>(byte); };

// Of a title and its prefix, the longer is greater.
bool greaterBytes(const QByteArray& left, const QByteArray& right) {
    return std::ranges::lexicographical_compare(right, left, {}, asUnsigned, asUnsigned);
}

} // namespace

void sortTitles(QStringList& titles) {
    QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<std::size_t>(titles.size()));
    for (const QString& title : std::as_const(titles))
        keys.push_back(collator.sortKey(title));
    stableSortByKey(titles, keys, [](const QCollatorSortKey& left, const QCollatorSortKey& right) {
        return left.compare(right) < 0;
    });
}

// The result equals moving, for each position in turn, the first greatest of the remaining
// titles to that position: descending order in which equal byte strings keep their order.
void reorderDescending(QStringList& titles) {
    std::vector<QByteArray> keys;
    keys.reserve(static_cast<std::size_t>(titles.size()));
    for (const QString& title : std::as_const(titles))
        keys.push_back(toCp1254(title));
    stableSortByKey(titles, keys, greaterBytes);
}

CategoryListing orderCategoryTitles(QStringList entryNames, ListOrder order) {
    CategoryListing listing;
    sortTitles(entryNames);
    if (entryNames.isEmpty()) {
        listing.titles = std::move(entryNames);
        return listing;
    }
    const QString smallest = entryNames.front();
    if (order != ListOrder::Sorted)
        reorderDescending(entryNames);
    listing.openedRow = order == ListOrder::OpenFirstThenDescending
                            ? static_cast<int>(entryNames.indexOf(smallest))
                            : 0;
    listing.titles = std::move(entryNames);
    return listing;
}

} // namespace pelvano::content
