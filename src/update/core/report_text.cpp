/*
 * Builds the Turkish text of an update run's report from a RunReport. The text has four parts: a
 * one-line summary, an overview of counts, the document changes of the updated archives, and a
 * details section with the address and each file's sizes and result. reportText joins the parts in
 * that order, and the other public functions build the parts. All counts come from
 * RunReport::count over the files' results.
 */
#include "report_text.h"

#include "content/catalogue/catalogue.h"
#include "content/install/password_roles.h"
#include "content/install/update_file_role.h"

namespace pelvano::update {

namespace {

// A negative size means the file is missing and is shown as a word instead of a number.
QString sizeText(qint64 size) {
    return size < 0 ? QStringLiteral("yok") : QStringLiteral("%1 bayt").arg(size);
}

// Only a failure carries its reason; the return after the switch covers a value outside the listed
// enumerators.
QString resultText(const FileOutcome& file) {
    switch (file.result) {
    case FileResult::NotTried:
        return QStringLiteral("denenmedi");
    case FileResult::Unchanged:
        return QStringLiteral("güncel");
    case FileResult::Updated:
        return QStringLiteral("güncellendi");
    case FileResult::Differs:
        return QStringLiteral("sunucudaki kopya farklı");
    case FileResult::Failed:
        return QStringLiteral("güncellenemedi: %1").arg(file.reason);
    }
    return {};
}

// The start-page archive gets a fixed heading, an archive with a category gets that category's
// trimmed header, and any other archive gets its own file name.
QString archiveHeader(const QString& name) {
    if (content::isStartPageArchive(name))
        return QStringLiteral("Başlangıç Sayfası");
    const content::CategoryDescriptor* row = content::updateFileCategory(name);
    return row ? row->headerText().trimmed() : name;
}

// Each title gets one indented line with the label in front; an empty list adds nothing.
void appendTitles(QString& text, const char* label, const QStringList& titles) {
    for (const QString& title : titles)
        text += QStringLiteral("    %1: %2\n").arg(QString::fromUtf8(label), title);
}

} // namespace

// The tests run in precedence order: a clean run, a run-level error, a stop, then failures. A
// report that passes none of these is summed up by its count of differing server copies.
QString summaryText(const RunReport& report) {
    if (report.isClean())
        return QString::fromUtf8(kCompletedText);
    if (!report.runError.isEmpty())
        return report.runError;
    const qsizetype updated = report.count(FileResult::Updated);
    // A stop is tested before failures, so a stopped run with failed files still reads as stopped.
    if (report.stopped)
        return QStringLiteral("Güncelleme durduruldu: %1 dosya güncellendi, %2 dosya denenmedi.")
            .arg(updated)
            .arg(report.count(FileResult::NotTried));
    const qsizetype failed = report.count(FileResult::Failed);
    if (failed > 0)
        return QStringLiteral("Güncelleme tamamlanamadı: %1 dosya güncellenemedi, %2 dosya "
                              "güncellendi.")
            .arg(failed)
            .arg(updated);
    return QStringLiteral("Sunucuda %1 dosyanın farklı bir kopyası var.")
        .arg(report.count(FileResult::Differs));
}

QString overviewText(const RunReport& report) {
    const qsizetype updated = report.count(FileResult::Updated);
    const qsizetype unchanged = report.count(FileResult::Unchanged);
    const qsizetype failed = report.count(FileResult::Failed);
    const qsizetype differs = report.count(FileResult::Differs);
    const qsizetype untried = report.count(FileResult::NotTried);
    // A report where every file is NotTried gives empty text, and so does a report with no files,
    // where both counts are zero.
    if (untried == report.files.size())
        return {};
    // When every archive is unchanged, a single sentence replaces the list of counts.
    if (unchanged == report.files.size())
        return QStringLiteral(
                   "Bütün arşivler zaten güncel (%1 arşiv); hiçbir dosya değiştirilmedi.\n")
            .arg(unchanged);
    // The first three counts always appear, even at zero; the differing and untried counts appear
    // only when present. For example, 2 updated and 5 unchanged also shows 0 failed.
    QStringList counts{QStringLiteral("%1 arşiv güncellendi").arg(updated),
                       QStringLiteral("%1 arşiv zaten güncel").arg(unchanged),
                       QStringLiteral("%1 arşiv güncellenemedi").arg(failed)};
    if (differs > 0)
        counts << QStringLiteral("%1 arşivin sunucudaki kopyası farklı").arg(differs);
    if (untried > 0)
        counts << QStringLiteral("%1 arşiv denenmedi").arg(untried);
    QString text = counts.join(QStringLiteral(", ")) + QStringLiteral(".\n");
    // The document totals add up the changes of every file, and they are shown only when some
    // archive was updated.
    if (updated > 0) {
        qsizetype added = 0, removed = 0, changed = 0;
        for (const FileOutcome& file : report.files) {
            added += file.changes.added.size();
            removed += file.changes.removed.size();
            changed += file.changes.changed.size();
        }
        text += QStringLiteral("Belgeler: %1 eklendi, %2 kaldırıldı, %3 değişti.\n")
                    .arg(added)
                    .arg(removed)
                    .arg(changed);
    }
    // Each failed archive is listed by file name with its reason.
    if (failed > 0) {
        text += QStringLiteral("Güncellenemeyen arşivler:\n");
        for (const FileOutcome& file : report.files) {
            if (file.result == FileResult::Failed)
                text += QStringLiteral("    %1: %2\n").arg(file.name, file.reason);
        }
    }
    return text;
}

QString fileLines(const RunReport& report) {
    QString text;
    for (const FileOutcome& file : report.files) {
        // A remote size that is absent shows as unknown, while a negative one shows as missing,
        // like a local size.
        const QString remote =
            file.remoteSize ? sizeText(*file.remoteSize) : QStringLiteral("bilinmiyor");
        // An untried file shows only its result, because its sizes were never compared.
        text += file.result == FileResult::NotTried
                    ? QStringLiteral("%1: %2\n").arg(file.name, resultText(file))
                    : QStringLiteral("%1 (yerel %2, sunucu %3): %4\n")
                          .arg(file.name, sizeText(file.localSize), remote, resultText(file));
    }
    return text;
}

QString changesText(const RunReport& report) {
    QString text;
    for (const FileOutcome& file : report.files) {
        // Only updated archives are listed. One whose titles did not change still gets its heading
        // and a line saying so, so every updated archive appears.
        if (file.result != FileResult::Updated)
            continue;
        text += QStringLiteral("%1 (%2)\n").arg(archiveHeader(file.name), file.name);
        appendTitles(text, "Eklenen", file.changes.added);
        appendTitles(text, "Kaldırılan", file.changes.removed);
        appendTitles(text, "Değişen", file.changes.changed);
        if (file.changes.isEmpty())
            text += QStringLiteral("    Belgelerde değişiklik yok\n");
    }
    return text;
}

QString reportText(const RunReport& report) {
    QString text = summaryText(report) + u'\n' + overviewText(report);
    const QString changes = changesText(report);
    // The changes heading is added only when some archive was updated; the details always end the
    // text.
    if (!changes.isEmpty())
        text += QStringLiteral("\nDeğişen belgeler:\n") + changes;
    text += QStringLiteral("\nAyrıntılar\nAdres: %1\n").arg(report.address);
    return text + fileLines(report);
}

} // namespace pelvano::update
