#pragma once

#include "content/install/install_settings.h"
#include "search/index/index_database.h"
#include "search/index/library_archives.h"
#include "search/index/library_indexer.h"
#include "search/index/library_search.h"
#include "search/scan/scan_types.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include <random>

// A program folder and a cache folder in a temporary directory, with the means to compare
// what the index answers with what a scan of each archive finds.
namespace pelvano::testing {

class IndexFixture {
public:
    IndexFixture();

    QString library() const { return dir_.filePath(QStringLiteral("library")); }
    // Where pelvano-dan run by runTool keeps its index too.
    QString cache() const { return dir_.filePath(QStringLiteral("xdg/pelvano")); }
    search::index::IndexFile file() const { return {cache(), library()}; }
    const content::InstallSettings& settings() const { return *settings_; }

    // A library of a few synthetic categories, one of each list order, and the start page.
    void writeSyntheticLibrary(int entries, qint64 entrySize);
    // `pelvano-dan demo` into the library folder.
    bool writeDemoLibrary();
    // The archives written, the start page first.
    const std::vector<search::index::IndexedArchive>& archives() const { return archives_; }

    search::index::IndexRunReport index(bool rebuild = false) const;
    search::index::LibraryResult search(const QStringList& terms, search::MatchMode mode) const;
    // What a category search of each archive finds.
    search::ScanResult scan(const search::index::IndexedArchive& archive, const QStringList& terms,
                            search::MatchMode mode) const;
    // Runs pelvano-dan with the fixture's library and cache; the exit code, -1 on a crash.
    int runTool(const QStringList& arguments, QByteArray* output = nullptr) const;
    QString toolPath() const;

    // The plain texts of every document of the written archives.
    QStringList documentTexts() const;

private:
    void loadSettings();

    QTemporaryDir dir_;
    std::optional<content::InstallSettings> settings_;
    std::vector<search::index::IndexedArchive> archives_;
};

// Search texts drawn from the documents' own words: one to five '+'-separated terms, whole
// words, pieces inside words, Turkish and plain capitals, two-letter pieces and two words
// with the blank between them.
QStringList queriesFromTexts(const QStringList& texts, int count, std::mt19937& random);

} // namespace pelvano::testing
