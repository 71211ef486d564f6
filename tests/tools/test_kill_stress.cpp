#include "archive_test_support.h"
#include "support/replaced_archives.h"
#include "support/rtf_fixtures.h"
#include "tools/tool_process.h"
#include "update_fixture.h"

#include "content/archive/archive_reader.h"
#include "content/catalogue/catalogue.h"
#include "content/install/update_file_role.h"
#include "search/history/history_file.h"
#include "settings/appearance_settings.h"
#include "update/core/update_log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <array>
#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

// Saves of every kind are killed at random points, interleaved: an archive rewritten by a
// replacement run, archives downloaded by an update, a window's search history and the
// appearance settings. After each kill every file of that kind is one whole version, the old
// or the new; after one normal save of each kind nothing else is left in their folders.

using namespace pelvano;
using content::test::readBytes;
using content::test::writeBytes;

namespace {

constexpr int kKills = 100;
// The run is the same for the same seed, up to where the kills land; PELVANO_KILL_SEED
// chooses another.
constexpr quint32 kDefaultSeed = 20261217;

// Everything in the folder but the files its saves keep: what killed saves left.
QStringList strayEntries(const QString& folder, const QStringList& kept) {
    QStringList stray = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : kept)
        stray.removeAll(name);
    return stray;
}

// One kind of save: a process that saves, the files it saves, and what they may hold.
class SaveKind {
public:
    virtual ~SaveKind() = default;
    virtual QString name() const = 0;
    // Starts a process at its save and lets it run for a random time.
    virtual void start(QRandomGenerator& random) = 0;
    virtual void kill() = 0;
    // What is wrong with the files after a kill; empty when each is an old or a new version.
    virtual QString check() = 0;
    // Saves once, to its end; what went wrong, if anything.
    virtual QString saveNormally() = 0;
    virtual QString folder() const = 0;
    // The files the kind's folder holds after a normal save.
    virtual QStringList files() const = 0;
};

// A run of the built pelvano-dan, killed at a random point of the time a whole run takes.
class ToolKind : public SaveKind {
public:
    void start(QRandomGenerator& random) override {
        prepareRun();
        process_ = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (auto it = environment_.begin(); it != environment_.end(); ++it)
            environment.insert(it.key(), it.value());
        process_->setProcessEnvironment(environment);
        process_->setWorkingDirectory(folder());
        process_->setStandardOutputFile(QProcess::nullDevice());
        process_->setStandardErrorFile(QProcess::nullDevice());
        process_->start(qEnvironmentVariable("PELVANO_DAN"), arguments());
        process_->waitForStarted();
        QThread::msleep(random.bounded(runMs_ + 1));
    }

    void kill() override {
        process_->kill();
        process_->waitForFinished();
        process_.reset();
    }

    QString saveNormally() override {
        prepareRun();
        const ToolRun run = runTool(
            {.arguments = arguments(), .environment = environment_, .workingFolder = folder()});
        if (run.exitCode != 0)
            return QStringLiteral("the run ended with %1: %2")
                .arg(run.exitCode)
                .arg(QString::fromUtf8(run.standardOutput.right(2000) + run.standardError));
        return check();
    }

    // Times a normal run, for the kills to land anywhere in one.
    QString measure() {
        QElapsedTimer clock;
        clock.start();
        const QString problem = saveNormally();
        runMs_ = quint32(std::max<qint64>(clock.elapsed(), 1));
        return problem;
    }

protected:
    explicit ToolKind(QMap<QString, QString> environment = {})
        : environment_(std::move(environment)) {}
    virtual QStringList arguments() const = 0;
    // Sets up what the next run changes.
    virtual void prepareRun() = 0;

private:
    QMap<QString, QString> environment_;
    quint32 runMs_ = 1000;
    std::unique_ptr<QProcess> process_;
};

// `pelvano-dan replace` over two archives, turning every document's first word from one
// to the other, so each archive is either word throughout.
class ReplaceKind final : public ToolKind {
public:
    ReplaceKind()
        : ToolKind({{QStringLiteral("PELVANO_PASSWORD"),
                     QString::fromLatin1(content::test::kTestPasswordText)}}) {
        for (const QString& archive : kArchives)
            testing::writeUniformArchive(folder_.path(), archive, kDocuments);
    }
    QString name() const override { return QStringLiteral("replace"); }
    QString folder() const override { return folder_.path(); }
    QStringList files() const override { return kArchives + QStringList{kList}; }

    QString check() override {
        QString problems;
        for (const QString& archive : kArchives) {
            const QString word = wordOf(archive);
            if (word != kWords[0] && word != kWords[1])
                problems += archive + QStringLiteral(" holds ") + word + u' ';
        }
        return problems;
    }

private:
    static constexpr int kDocuments = 150;
    inline static const QStringList kArchives{QStringLiteral("a.dan"), QStringLiteral("b.dan")};
    inline static const QString kList = QStringLiteral("liste.csv");
    inline static const QString kWords[] = {QStringLiteral("KDV"), QStringLiteral("ÖTV")};

    QStringList arguments() const override {
        return QStringList{QStringLiteral("replace")} + kArchives +
               QStringList{QStringLiteral("--list"), kList};
    }
    QString wordOf(const QString& archive) const {
        return testing::uniformWord(folder_.filePath(archive), kDocuments);
    }
    // The list turns the first archive's word into the other.
    void prepareRun() override {
        const bool first = wordOf(kArchives.first()) == kWords[0];
        writeBytes(folder_.filePath(kList),
                   (kWords[first ? 0 : 1] + u';' + kWords[first ? 1 : 0] + u'\n').toUtf8());
    }

    QTemporaryDir folder_;
};

// `pelvano-dan update` against the local server, which serves a few of the archives in a
// version other than the local one; a run also adds its report to the update log.
class UpdateKind final : public ToolKind {
public:
    explicit UpdateKind(testing::TestUpdateServer& server) : fixture_(server) {
        fixture_.writeEqualLibrary();
        for (const QString& archive : kChanging) {
            versions_[archive][0] = readBytes(localPath(archive));
            testing::Entries entries;
            for (int i = 0; i < 40; ++i)
                entries.emplace_back(QStringLiteral("Madde %1").arg(i),
                                     testing::syntheticDocument(3000, i));
            fixture_.writeServed(archive, entries);
            versions_[archive][1] = readBytes(servedPath(archive));
        }
        for (const char* archive : content::updateFileList())
            local_.insert(QString::fromLatin1(archive), readBytes(localPath(archive)));
    }
    QString name() const override { return QStringLiteral("update"); }
    QString folder() const override { return fixture_.folder(); }
    QStringList files() const override {
        return local_.keys() + QStringList{QStringLiteral("pelvano.ini"),
                                           QString::fromLatin1(update::kUpdateLogName)};
    }

    QString check() override {
        QString problems;
        for (auto it = local_.begin(); it != local_.end(); ++it) {
            const QByteArray now = readBytes(localPath(it.key()));
            if (now != it.value() && now != readBytes(servedPath(it.key())))
                problems += it.key() + QStringLiteral(" is neither version ");
            else if (!readsWhole(it.key()))
                problems += it.key() + QStringLiteral(" does not read ");
            it.value() = now;
        }
        const QByteArray log =
            readBytes(QDir(folder()).filePath(QString::fromLatin1(update::kUpdateLogName)));
        if (!log.isEmpty() && (!log.startsWith("=== ") || log.size() > update::kMaxLogBytes))
            problems += QStringLiteral("the log is not whole (%1 bytes)").arg(log.size());
        return problems;
    }

private:
    inline static const QStringList kChanging{QStringLiteral("vukmd.dan"), QStringLiteral("as.dan"),
                                              QStringLiteral("kdvmd.dan")};

    QString localPath(const QString& archive) const {
        return QDir(fixture_.folder()).filePath(archive);
    }
    QString servedPath(const QString& archive) const {
        return QDir(fixture_.server.root()).filePath(archive);
    }
    QStringList arguments() const override {
        return {QStringLiteral("--library"), fixture_.folder(), QStringLiteral("update")};
    }
    // Each changing archive is served in the version the local copy does not have.
    void prepareRun() override {
        for (const QString& archive : kChanging) {
            const bool first = local_.value(archive) == versions_[archive][0];
            writeBytes(servedPath(archive), versions_[archive][first ? 1 : 0]);
        }
    }
    // Every document opens with the password of the archive's role.
    bool readsWhole(const QString& archive) const {
        const auto role = content::updateFilePasswordRole(archive);
        auto reader = content::ArchiveReader::open(localPath(archive));
        if (!role || !reader || reader->titles().isEmpty())
            return false;
        for (const QString& title : reader->titles()) {
            if (!reader->extract(title, fixture_.settings().password(*role)))
                return false;
        }
        return true;
    }

    testing::UpdateFixture fixture_;
    QMap<QString, std::array<QByteArray, 2>> versions_;
    // Each archive as the last check found it.
    QMap<QString, QByteArray> local_;
};

// A child of this process saving one file over and over, alternating two versions, with the
// program's own code; it is killed by its process id.
class ForkedSaver {
public:
    template <typename Save> void start(QRandomGenerator& random, Save save) {
        pid_ = ::fork();
        if (pid_ == 0) {
            for (int i = 0;; ++i)
                save(i % 2);
        }
        ::usleep(useconds_t(random.bounded(1000, 20000)));
    }
    void kill() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

// A window's search history, written at its close.
class HistoryKind final : public SaveKind {
public:
    HistoryKind() {
        for (int i = 0; i < 100; ++i)
            versions_[0] << QStringLiteral("kdv iadesi ğüşıöç %1").arg(i);
        for (int i = 0; i < 60; ++i)
            versions_[1] << QStringLiteral("ÖZEL İLETİŞİM VERGİSİ %1").arg(i);
        search::writeHistoryFile(path(), versions_[0]);
    }
    QString name() const override { return QStringLiteral("history"); }
    QString folder() const override { return folder_.path(); }
    QStringList files() const override { return {kFileName}; }

    void start(QRandomGenerator& random) override {
        saver_.start(random,
                     [this](int version) { search::writeHistoryFile(path(), versions_[version]); });
    }
    void kill() override { saver_.kill(); }

    QString check() override {
        QString error;
        const auto entries = search::readHistoryFile(path(), &error);
        if (!entries)
            return error;
        if (*entries != versions_[0] && *entries != versions_[1])
            return QStringLiteral("the history holds %1 other entries").arg(entries->size());
        return {};
    }

    QString saveNormally() override {
        QString error;
        if (!search::writeHistoryFile(path(), versions_[1], &error))
            return error;
        return check();
    }

private:
    inline static const QString kFileName = QStringLiteral("aramaliste");
    QString path() const { return folder_.filePath(kFileName); }

    QTemporaryDir folder_;
    QStringList versions_[2];
    ForkedSaver saver_;
};

// The appearance colours, saved into a settings file that holds other lines as well.
class SettingsKind final : public SaveKind {
public:
    SettingsKind() {
        for (std::size_t key = 0; key < settings::kColourKeyCount; ++key) {
            versions_[0].setValue(settings::ColourKey(key), settings::ColourValue(key + 1));
            versions_[1].setValue(settings::ColourKey(key), settings::ColourValue(key * 1000));
        }
        writeBytes(path(), "[BASKA]\r\nAnahtar=değer\r\n");
        for (const int version : {1, 0}) {
            versions_[version].save(path());
            bytes_[version] = readBytes(path());
        }
    }
    QString name() const override { return QStringLiteral("settings"); }
    QString folder() const override { return folder_.path(); }
    QStringList files() const override {
        return {QString::fromLatin1(settings::AppearanceSettings::kFileName)};
    }

    void start(QRandomGenerator& random) override {
        saver_.start(random, [this](int version) { versions_[version].save(path()); });
    }
    void kill() override { saver_.kill(); }

    QString check() override {
        const QByteArray bytes = readBytes(path());
        const int version = bytes == bytes_[0] ? 0 : bytes == bytes_[1] ? 1 : -1;
        if (version < 0)
            return QStringLiteral("the settings file holds %1 other bytes").arg(bytes.size());
        settings::AppearanceSettings loaded;
        loaded.load(path());
        for (std::size_t key = 0; key < settings::kColourKeyCount; ++key) {
            if (loaded.value(settings::ColourKey(key)) !=
                versions_[version].value(settings::ColourKey(key)))
                return QStringLiteral("colour %1 reads otherwise").arg(key);
        }
        return {};
    }

    QString saveNormally() override {
        if (!versions_[0].save(path()))
            return QStringLiteral("the settings were not saved");
        return check();
    }

private:
    QString path() const { return settings::AppearanceSettings::filePath(folder_.path()); }

    QTemporaryDir folder_;
    settings::AppearanceSettings versions_[2];
    QByteArray bytes_[2];
    ForkedSaver saver_;
};

} // namespace

class KillStressTest final : public QObject {
    Q_OBJECT

private slots:
    void killsAmongAllSavesLeaveEachFileOldOrNew();
};

void KillStressTest::killsAmongAllSavesLeaveEachFileOldOrNew() {
    bool seedGiven = false;
    const quint32 seed = qEnvironmentVariableIntValue("PELVANO_KILL_SEED", &seedGiven);
    QRandomGenerator random(seedGiven ? seed : kDefaultSeed);
    const QString replay =
        QStringLiteral("PELVANO_KILL_SEED=%1: ").arg(seedGiven ? seed : kDefaultSeed);

    testing::TestUpdateServer server;
    QVERIFY(server.start());
    auto replace = std::make_unique<ReplaceKind>();
    auto update = std::make_unique<UpdateKind>(server);
    for (ToolKind* tool : std::initializer_list<ToolKind*>{replace.get(), update.get()}) {
        const QString problem = tool->measure();
        QVERIFY2(problem.isEmpty(), qPrintable(tool->name() + QStringLiteral(": ") + problem));
    }
    std::vector<std::unique_ptr<SaveKind>> kinds;
    kinds.push_back(std::move(replace));
    kinds.push_back(std::move(update));
    kinds.push_back(std::make_unique<HistoryKind>());
    kinds.push_back(std::make_unique<SettingsKind>());

    for (int round = 0; round < kKills; ++round) {
        SaveKind& kind = *kinds[random.bounded(quint32(kinds.size()))];
        kind.start(random);
        kind.kill();
        const QString problem = kind.check();
        QVERIFY2(problem.isEmpty(),
                 qPrintable(replay + QStringLiteral("kill %1 of %2: ").arg(round).arg(kind.name()) +
                            problem));
    }
    for (const auto& kind : kinds) {
        const QString problem = kind->saveNormally();
        QVERIFY2(problem.isEmpty(),
                 qPrintable(replay + kind->name() + QStringLiteral(": ") + problem));
        const QStringList stray = strayEntries(kind->folder(), kind->files());
        QVERIFY2(stray.isEmpty(),
                 qPrintable(replay + kind->name() + QStringLiteral(" left ") + stray.join(u' ')));
    }
}

QTEST_GUILESS_MAIN(KillStressTest)
#include "test_kill_stress.moc"
