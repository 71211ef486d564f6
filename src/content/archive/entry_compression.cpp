#include "entry_compression.h"

#include <array>

namespace pelvano::content {

namespace {

// Matched against the end of the whole name, without a dot and without regard to case.
constexpr std::array<QStringView, 17> kStoredSuffixes{
    u"gif", u"png", u"z",   u"zip", u"zoo", u"arc", u"lzh",  u"arj", u"taz",
    u"tgz", u"lha", u"rar", u"ace", u"cab", u"gz",  u"gzip", u"jar",
};

} // namespace

EntryCompression compressionFor(QStringView entryName) {
    for (QStringView suffix : kStoredSuffixes) {
        if (entryName.endsWith(suffix, Qt::CaseInsensitive))
            return EntryCompression::Stored;
    }
    return EntryCompression::Deflated;
}

} // namespace pelvano::content
