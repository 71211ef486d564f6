/*
 * Builds a temporary library for the index tests and gives them two ways to answer a search: the
 * library index and a scan of one archive. A test first writes a library, either synthetic or
 * through the tool's demo command. Writing also loads the install settings, which index, search,
 * scan and documentTexts dereference, so those calls must come after it. runTool starts the tool
 * named by PELVANO_DAN on the same library, with its cache folder inside the temporary directory.
 * queriesFromTexts builds random search texts from the documents' own words.
 */
#include "index_fixture.h"

#include "support/synthetic_archive.h"

#include "content/archive/archive_reader.h"
#include "content/catalogue/title_order.h"
#include "rtf/rtf_document.h"
#include "search/scan/scan_runner.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace pelvano::testing {
namespace {

using search::index::IndexedArchive;

// The values writeSyntheticLibrary writes as the library's install settings before loading them
// back, so the archive passwords used later come from what was written.
const content::InstallSettings::Values kValues{QStringLiteral("başlangıç dizin"),
                                               QStringLiteral("vergi dizin"),
                                               QStringLiteral("bölüm dizin"),
                                               QStringLiteral("http://127.0.0.1:9/"),
                                               QStringLiteral("Deneme"),
                                               QStringLiteral("Deneme Tel"),
                                               QStringLiteral("Haklar"),
                                               QStringLiteral("www"),
                                               QStringLiteral("Tel")};

// The first category of each list order, so that every order is compared.
std::vector<IndexedArchive> oneCategoryPerOrder() {
    // An archive is skipped only when one already chosen has both its order and its role. Two
    // archives with the same order but different roles are therefore both kept, in
    // indexedArchives' order.
    std::vector<IndexedArchive> chosen;
    for (const IndexedArchive& archive : search::index::indexedArchives()) {
        const bool seen = std::any_of(chosen.begin(), chosen.end(), [&](const auto& other) {
            return other.order == archive.order && other.role == archive.role;
        });
        if (!seen)
            chosen.push_back(archive);
    }
    return chosen;
}

// The Turkish pairing is applied by hand: i becomes İ and ı becomes I, while every other unit
// takes QChar::toUpper. So "bilgi" gives "BİLGİ" and "kılıç" gives "KILIÇ".
QString turkishUpper(const QString& word) {
    QString upper;
    for (const QChar unit : word)
        upper += unit == u'i' ? QChar(u'İ') : unit == u'ı' ? QChar(u'I') : unit.toUpper();
    return upper;
}

} // namespace

IndexFixture::IndexFixture() {
    // The library folder must exist before settings or archives are written into it or the tool is
    // pointed at it.
    QDir(dir_.path()).mkdir(QStringLiteral("library"));
}

void IndexFixture::loadSettings() {
    settings_ = content::InstallSettings::load(library());
}

void IndexFixture::writeSyntheticLibrary(int entries, qint64 entrySize) {
    content::InstallSettings::write(library(), kValues);
    loadSettings();
    archives_ = oneCategoryPerOrder();
    // Starting from a fixed value and raising it before each archive gives every archive its own
    // seed, while every run passes the same seeds.
    quint64 seed = 11;
    for (const IndexedArchive& archive : archives_) {
        // Archives with a section get the requested number of entries; every other archive gets
        // one.
        const int count = archive.section ? entries : 1;
        writeSyntheticArchive(QDir(library()).filePath(archive.name), count, entrySize,
                              settings_->password(archive.role), ++seed);
    }
}

bool IndexFixture::writeDemoLibrary() {
    // Fails if the demo command cannot be run or exits nonzero, and also if the settings cannot be
    // loaded afterwards.
    if (runTool({QStringLiteral("demo"), library()}) != 0)
        return false;
    loadSettings();
    archives_ = search::index::indexedArchives();
    return settings_.has_value();
}

QString IndexFixture::toolPath() const {
    return qEnvironmentVariable("PELVANO_DAN");
}

int IndexFixture::runTool(const QStringList& arguments, QByteArray* output) const {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tool's cache goes inside the temporary directory, which is removed with the fixture.
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), dir_.filePath(QStringLiteral("xdg")));
    tool.setProcessEnvironment(environment);
    tool.start(toolPath(), QStringList{QStringLiteral("--library"), library()} + arguments);
    // Waits with no time limit. A failure to start and a crash both give -1 instead of an exit
    // code.
    if (!tool.waitForFinished(-1) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = tool.readAllStandardOutput();
    return tool.exitCode();
}

search::index::IndexRunReport IndexFixture::index(bool rebuild) const {
    return search::index::runIndexing({file(), *settings_, rebuild}, nullptr, {});
}

search::index::LibraryResult IndexFixture::search(const QStringList& terms,
                                                  search::MatchMode mode) const {
    return search::index::searchLibrary({file(), *settings_, terms, mode, std::nullopt, 5},
                                        nullptr);
}

search::ScanResult IndexFixture::scan(const IndexedArchive& archive, const QStringList& terms,
                                      search::MatchMode mode) const {
    search::ScanRequest request;
    const auto reader = content::ArchiveReader::openInFolder(library(), archive.name);
    // The scan gets the archive's titles in the category's list order. An archive that fails to
    // open gives an empty list.
    request.titles =
        content::orderCategoryTitles(reader ? reader->titles() : QStringList(), archive.order)
            .titles;
    request.terms = terms;
    request.mode = mode;
    request.folder = library();
    request.archive = archive.name;
    request.password = settings_->password(archive.role);
    // A failed scan counts as finding nothing.
    return search::runScan(request, nullptr, {}).value_or(search::ScanResult{});
}

QStringList IndexFixture::documentTexts() const {
    QStringList texts;
    for (const IndexedArchive& archive : archives_) {
        auto reader = content::ArchiveReader::openInFolder(library(), archive.name);
        // An archive that fails to open adds nothing, and an entry that fails to extract is
        // skipped.
        for (const QString& title : reader ? reader->titles() : QStringList()) {
            if (const auto data = reader->extract(title, settings_->password(archive.role)))
                texts.append(rtf::plainText(*data));
        }
    }
    return texts;
}

QStringList queriesFromTexts(const QStringList& texts, int count, std::mt19937& random) {
    // A word is a run of at least three Unicode word characters. The pattern is static, so it is
    // built once.
    static const QRegularExpression wordPattern(QStringLiteral("\\w{3,}"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    QStringList pairs;
    for (const QString& text : texts) {
        auto matches = wordPattern.globalMatch(text);
        QString previous;
        while (matches.hasNext()) {
            const QString word = matches.next().captured();
            words.append(word);
            // Two neighbouring matches become a pair only when the text holds them with exactly
            // one blank between them. In "vergi, usul" the comma stops the pair.
            if (!previous.isEmpty() && text.contains(previous + u' ' + word))
                pairs.append(previous + u' ' + word);
            previous = word;
        }
    }
    const auto pick = [&](const QStringList& from) {
        // Needs a non-empty list; pairs is picked from only after its emptiness check below.
        return from.at(qsizetype(random() % quint32(from.size())));
    };
    const auto term = [&]() -> QString {
        const QString word = pick(words);
        // Each of six cases gives a different kind of term. A word of five or more letters loses
        // its first and last letter, so "vergisi" gives "ergis". A missing pair falls back to the
        // plain word.
        switch (random() % 6) {
        case 0:
            return word;
        case 1:
            return word.size() >= 5 ? word.mid(1, word.size() - 2) : word;
        case 2:
            return turkishUpper(word);
        case 3:
            return word.toUpper();
        case 4:
            return word.left(2);
        default:
            return pairs.isEmpty() ? word : pick(pairs);
        }
    };
    QStringList queries;
    for (int n = 0; n < count; ++n) {
        QStringList terms;
        // k starts between 0 and 4 and counts down to 0 inclusive, so a query has one to five
        // terms: k = 2 appends three.
        for (int k = int(random() % 5); k >= 0; --k)
            terms.append(term());
        queries.append(terms.join(u'+'));
    }
    return queries;
}

} // namespace pelvano::testing
