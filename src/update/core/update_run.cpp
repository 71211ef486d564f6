#include "update_run.h"

#include "archive_contents.h"
#include "archive_signature.h"
#include "content/archive/archive_lock.h"
#include "content/archive/atomic_file_write.h"
#include "file_comparison.h"
#include "file_signature.h"
#include "http_fetch.h"
#include "update_address.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>

namespace pelvano::update {

namespace {

constexpr std::chrono::milliseconds kLockStep{100};

// The archive's lock, waited for in short steps so that a stop acts at once; nothing with
// *error, or with *stopped set, when it cannot be had.
std::unique_ptr<content::ArchiveLock> lockArchive(const QString& path, const std::atomic_bool& stop,
                                                  bool* stopped, QString* error) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QElapsedTimer attempt;
        attempt.start();
        auto lock = content::ArchiveLock::acquire(path, error, kLockStep);
        // An attempt that ends before its step was refused for another reason than a writer
        // holding the lock.
        if (lock || attempt.elapsed() < kLockStep.count())
            return lock;
        if ((*stopped = stop.load()))
            return nullptr;
        if (waited.elapsed() >= content::ArchiveLock::kDefaultWait.count()) {
            *error = QStringLiteral("%1 başka bir program tarafından yazılıyor (%2 saniye "
                                    "beklendi)")
                         .arg(QDir::toNativeSeparators(path))
                         .arg(waited.elapsed() / 1000);
            return nullptr;
        }
    }
}

void failWith(FileOutcome& outcome, const QString& reason) {
    outcome.result = FileResult::Failed;
    outcome.reason = reason;
}

// A request that brought no complete answer: the file fails, and the run goes on, ends or stops.
UpdateRun::Next unanswered(const HttpAnswer& answer, FileOutcome& outcome) {
    failWith(outcome, answer.reason);
    switch (answer.outcome) {
    case HttpAnswer::Outcome::Stopped:
        return UpdateRun::Next::Stop;
    case HttpAnswer::Outcome::NoAnswer:
        return UpdateRun::Next::EndRun;
    default:
        return UpdateRun::Next::Continue;
    }
}

// Why a copy that opens as an archive is still no genuine one: an entry stored without
// encryption or not readable with the password (whoever answers at the update address can
// make such an archive without knowing the password), or no documents at all where the local
// archive has some. Empty when it may replace the local archive.
QString notGenuine(const ArchiveContents& after, const ArchiveContents* before) {
    if (!after.unencrypted.isEmpty())
        return QStringLiteral("indirilen arşivin \"%1\" belgesi şifrelenmemiş; arşiv kabul "
                              "edilmedi")
            .arg(after.unencrypted.first());
    if (!after.unreadable.isEmpty())
        return QStringLiteral("indirilen arşivin \"%1\" belgesi açılamadı (şifre yanlış ya da "
                              "veri bozuk)")
            .arg(after.unreadable.first());
    if (after.titles.isEmpty() && before && !before->titles.isEmpty())
        return QStringLiteral("indirilen arşivde hiç belge yok (yerel arşivde %1 belge var); "
                              "arşiv kabul edilmedi")
            .arg(before->titles.size());
    return {};
}

} // namespace

UpdateRun::UpdateRun(const UpdateRequest& request, const std::atomic_bool& stop)
    : request_(request), stop_(stop) {}

RunReport UpdateRun::run() {
    RunReport report = untriedReport(request_);
    removeLeftovers();
    HttpFetch fetch(request_.timeout, request_.rateFloor, stop_);
    for (int index = 0; index < int(request_.files.size()); ++index) {
        if (stop_.load()) {
            report.stopped = true;
            break;
        }
        FileOutcome& outcome = report.files[index];
        emit fileStarted(index, outcome.name);
        const Next next = updateFile(fetch, index, outcome);
        emit fileFinished(index, outcome);
        if (next == Next::Stop) {
            report.stopped = true;
            break;
        }
        if (next == Next::EndRun) {
            report.runError = QStringLiteral("%1 adresindeki güncelleme sunucusuna ulaşılamadı: %2")
                                  .arg(report.address, outcome.reason);
            break;
        }
    }
    return report;
}

UpdateRun::Next UpdateRun::updateFile(HttpFetch& fetch, int index, FileOutcome& outcome) {
    const QString path = QDir(request_.programFolder).filePath(outcome.name);
    const QFileInfo local(path);
    outcome.localSize = local.exists() ? local.size() : -1;
    const HttpAnswer head = fetch.head(updateFileUrl(request_.base, outcome.name));
    if (head.outcome != HttpAnswer::Outcome::Done)
        return unanswered(head, outcome);
    outcome.remoteSize = head.length;
    if (head.length && *head.length == outcome.localSize) {
        outcome.result = FileResult::Unchanged;
        return Next::Continue;
    }
    if (const qint64 limit = downloadLimit(outcome.localSize);
        head.length && *head.length > limit) {
        failWith(outcome, QStringLiteral("sunucunun bildirdiği boyut (%1 bayt) bu arşiv için üst "
                                         "sınırı (%2 bayt) aşıyor")
                              .arg(*head.length)
                              .arg(limit));
        return Next::Continue;
    }
    if (request_.checkOnly) {
        outcome.result = FileResult::Differs;
        return Next::Continue;
    }
    return download(fetch, index, outcome);
}

UpdateRun::Next UpdateRun::download(HttpFetch& fetch, int index, FileOutcome& outcome) {
    const QString path = QDir(request_.programFolder).filePath(outcome.name);
    QString error;
    // Held from the download to the rename, so a window or a script writing the archive
    // meanwhile neither loses its change nor has this copy taken for a dead writer's.
    bool stopped = false;
    const auto lock = lockArchive(path, stop_, &stopped, &error);
    if (stopped) {
        failWith(outcome, QStringLiteral("durduruldu"));
        return Next::Stop;
    }
    if (!lock) {
        failWith(outcome, error);
        return Next::Continue;
    }
    content::AtomicFileWrite copy(path);
    if (!copy.open(&error)) {
        failWith(outcome, error);
        return Next::Continue;
    }
    const HttpAnswer get = fetch.get(updateFileUrl(request_.base, outcome.name), copy.device(),
                                     outcome.remoteSize.value_or(downloadLimit(outcome.localSize)),
                                     [this, index](qint64 received, qint64 total) {
                                         emit bytesReceived(index, received, total);
                                     });
    if (get.outcome != HttpAnswer::Outcome::Done)
        return unanswered(get, outcome);
    if (get.status != 200) {
        failWith(outcome, QStringLiteral("sunucu %1 yanıtı verdi").arg(get.status));
        return Next::Continue;
    }
    if (get.length && *get.length != get.received) {
        failWith(
            outcome,
            QStringLiteral("dosya eksik geldi (%1 / %2 bayt)").arg(get.received).arg(*get.length));
        return Next::Continue;
    }
    if (outcome.remoteSize && (*outcome.remoteSize != get.received ||
                               (get.length && *get.length != *outcome.remoteSize))) {
        failWith(outcome, QStringLiteral("sunucudaki dosya güncelleme sırasında değişti; "
                                         "güncellemeyi yeniden başlatın"));
        return Next::Continue;
    }
    if (get.received == 0) {
        failWith(outcome, QStringLiteral("sunucudaki dosya boş"));
        return Next::Continue;
    }
    if (!copy.device().flush()) {
        failWith(outcome,
                 QStringLiteral("geçici dosyaya yazılamadı: %1").arg(copy.device().errorString()));
        return Next::Continue;
    }
    if (const std::optional<Next> refused = checkSignature(fetch, outcome, copy.device()))
        return *refused;
    // The copy has no name of its own until it is committed; the descriptor's path reads it.
    const QString copyPath = QStringLiteral("/proc/self/fd/%1").arg(copy.device().handle());
    const content::ArchivePassword& password = request_.files.at(index).password;
    const std::optional<ArchiveContents> after = readArchiveContents(copyPath, password, &error);
    if (!after) {
        failWith(outcome, QStringLiteral("indirilen dosya bir arşiv olarak açılamadı"));
        return Next::Continue;
    }
    if (get.received == outcome.localSize && sameBytes(copy.device(), path)) {
        outcome.result = FileResult::Unchanged;
        return Next::Continue;
    }
    const std::optional<ArchiveContents> before =
        outcome.localSize > 0 ? readArchiveDirectory(path, &error) : std::nullopt;
    if (const QString why = notGenuine(*after, before ? &*before : nullptr); !why.isEmpty()) {
        failWith(outcome, why);
        return Next::Continue;
    }
    if (!copy.commit(&error)) {
        failWith(outcome, error);
        return Next::Continue;
    }
    outcome.result = FileResult::Updated;
    outcome.changes = compareContents(before ? &*before : nullptr, *after);
    return Next::Continue;
}

std::optional<UpdateRun::Next> UpdateRun::checkSignature(HttpFetch& fetch, FileOutcome& outcome,
                                                         QFile& copy) {
    if (!request_.publicKey)
        return std::nullopt;
    const QString name = outcome.name + QLatin1String(kSignatureSuffix);
    QBuffer signature;
    signature.open(QIODevice::WriteOnly);
    const HttpAnswer answer =
        fetch.get(updateFileUrl(request_.base, name), signature, kSignatureBytes, {});
    if (answer.outcome != HttpAnswer::Outcome::Done || answer.status != 200) {
        const Next next = answer.outcome == HttpAnswer::Outcome::Done ? Next::Continue
                                                                      : unanswered(answer, outcome);
        failWith(outcome,
                 QStringLiteral("imza dosyası %1 alınamadı: %2")
                     .arg(name, answer.outcome == HttpAnswer::Outcome::Done
                                    ? QStringLiteral("sunucu %1 yanıtı verdi").arg(answer.status)
                                    : answer.reason));
        return next;
    }
    QString error;
    const std::optional<bool> matches =
        fileMatchesSignature(copy, signature.data(), *request_.publicKey, &error);
    if (!matches) {
        failWith(outcome, QStringLiteral("indirilen dosya okunamadı: %1").arg(error));
        return Next::Continue;
    }
    if (!*matches) {
        failWith(outcome, QStringLiteral("imza tutmuyor: dosya, pelvano.ini'deki ortak anahtarın "
                                         "sahibinin imzaladığı arşiv değil (%1)")
                              .arg(name));
        return Next::Continue;
    }
    return std::nullopt;
}

void UpdateRun::removeLeftovers() const {
    // Taking an archive's lock removes the copies and the lock file its killed writers left; an
    // archive another writer holds now is passed over, its leftovers go with that writer's
    // lock. One look at the folder finds the archives that have any; an archive reached
    // through a link to another folder is locked in any case.
    const QDir folder(request_.programFolder);
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    const QSet<QString> present(names.cbegin(), names.cend());
    QSet<QString> withCopies;
    for (const QString& name : names) {
        if (const auto target = content::temporaryFileTarget(name))
            withCopies.insert(*target);
    }
    for (const UpdateFile& file : request_.files) {
        const QString path = folder.filePath(file.name);
        const QFileInfo target(content::replacementTarget(path));
        const QString lockName =
            QFileInfo(content::ArchiveLock::lockPathOf(target.filePath())).fileName();
        if (target.absolutePath() != QFileInfo(path).absolutePath() ||
            withCopies.contains(target.fileName()) || present.contains(lockName))
            content::ArchiveLock::acquire(path, nullptr, std::chrono::milliseconds(0));
    }
}

} // namespace pelvano::update
