#include "library_archives.h"

#include "content/install/password_roles.h"

namespace pelvano::search::index {
namespace {

// The menu path names the law as well as the kind of document ("Vergi Usul Kanunu (213) ›
// Kanun Maddeleri"); a tree node alone is shared by many laws.
QString categoryName(const content::CategoryDescriptor& row) {
    QStringList captions = row.menuCaptions();
    for (QString& caption : captions)
        caption = caption.remove(QLatin1Char('&')).simplified();
    if (!captions.isEmpty())
        return captions.join(QStringLiteral(" › "));
    return row.treeNode ? QString::fromUtf8(row.treeNode) : row.archiveName();
}

} // namespace

std::vector<IndexedArchive> indexedArchives(std::optional<content::Section> only) {
    std::vector<IndexedArchive> archives;
    if (!only) {
        const QString startPage = QString::fromLatin1(content::kStartPageArchive);
        archives.push_back({startPage, std::nullopt, startPage, content::ListOrder::Sorted,
                            content::PasswordRole::StartPage});
    }
    for (const content::Section section : content::kReadingSections) {
        if (only && *only != section)
            continue;
        for (const content::CategoryDescriptor& row : content::categories(section)) {
            if (row.favourites)
                continue;
            archives.push_back({row.archiveName(), section, categoryName(row), row.order,
                                content::archivePasswordRole(section, row.archiveName())});
        }
    }
    return archives;
}

} // namespace pelvano::search::index
