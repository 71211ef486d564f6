/*
 * Builds the user-facing messages of a window replacement run from an EditRequest, a RunPlan and a
 * RunOutcome. runQuestion, nothingToChangeText and runSummary share their helpers. changesLine
 * formats the three counts, and leftAlone lists the unreadable and lossy entries per archive and
 * the skipped archives, with each group placed after a blank line. Every message is joined with
 * newlines into one text for a dialog.
 */
#include "run_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <numeric>

namespace pelvano::maintenance {
namespace {

// Sums the per-pair counts in 64 bits; an empty list gives 0.
qint64 total(const QList<qint64>& perPair) {
    return std::accumulate(perPair.cbegin(), perPair.cend(), qint64(0));
}

QString pairsLine(const QList<ReplacePair>& pairs) {
    // A single pair is quoted in full. Any other count, zero included, is given only as a number
    // of pairs.
    if (pairs.size() == 1)
        return QStringLiteral("\"%1\" yerine \"%2\" yazılacak.")
            .arg(pairs.front().find, pairs.front().replacement);
    return QStringLiteral("%1 kelime çifti değiştirilecek.").arg(pairs.size());
}

QString changesLine(qint64 replacements, qsizetype documents, qsizetype archives) {
    return QStringLiteral("%1 değişiklik, %2 belge, %3 arşiv.")
        .arg(replacements)
        .arg(documents)
        .arg(archives);
}

// Each archive's entries of one kind, as "archive: title" lines under a heading.
QStringList entryLines(const RunPlan& plan, const QString& heading,
                       QStringList ArchivePlan::*entries) {
    QStringList lines;
    for (const ArchivePlan& archive : plan.archives) {
        const QString name = QFileInfo(archive.archive.path).fileName();
        // The member pointer picks the list, so one function serves both unreadable and lossy.
        // Each line starts with the archive's file name without its folder.
        for (const QString& title : archive.*entries)
            lines << QStringLiteral("  %1: %2").arg(name, title);
    }
    // The heading is added only over at least one line, so a plan with no entries of this kind
    // adds no text.
    if (!lines.isEmpty())
        lines.prepend(heading);
    return lines;
}

// A run without "Sadece Kelime" rewrites every document it reads in one face, size and
// colour; the editor hears that first, with the way to avoid it.
QStringList reformatWarning(const ReformatValues& reformat, qint64 replacements,
                            qsizetype documents) {
    // Only the face and the point size come from the reformat values; the counts are the planned
    // replacements and documents.
    return {QStringLiteral("DİKKAT: \"Sadece Kelime\" işaretli olmadığı için %1 değişikliğin "
                           "yanı sıra %2 belgenin tamamı %3 yazı tipine, %4 punto boyuna ve "
                           "siyah yazıya çevrilip kaydedilecek; renkli başlıklar ve bağlantılar "
                           "da siyah olur.")
                .arg(replacements)
                .arg(documents)
                .arg(reformat.fontName)
                .arg(reformat.pointSize),
            QStringLiteral("Yalnızca kelimeleri değiştirmek için İptal'i seçip \"Sadece Kelime\" "
                           "kutusunu işaretleyin.")};
}

// What the run leaves as it is: entries it cannot read, documents it would damage, and
// archives it passes over.
QStringList leftAlone(const RunPlan& plan) {
    QStringList lines;
    for (const QStringList& group :
         {entryLines(plan, QStringLiteral("Okunamayan kayıtlar (değiştirilmeyecek):"),
                     &ArchivePlan::unreadable),
          entryLines(plan,
                     QStringLiteral("Yazılırsa içeriği kaybolacak kayıtlar (değiştirilmeyecek):"),
                     &ArchivePlan::lossy)}) {
        // An empty group adds neither a heading nor a blank line; a non-empty one is preceded by a
        // blank line.
        if (!group.isEmpty())
            lines << QString() << group;
    }
    // Skipped archives are listed as the plan gives them, one indented line each.
    if (!plan.skipped.isEmpty()) {
        lines << QString() << QStringLiteral("Atlanan arşivler:");
        for (const QString& skipped : plan.skipped)
            lines << QStringLiteral("  ") + skipped;
    }
    return lines;
}

} // namespace

QString unsavedViewerText() {
    return QStringLiteral("Belgedeki değişiklikler kaydedilmedi. Değiştirmeden önce Sakla ile "
                          "kaydedin ya da belgeyi yeniden açın.");
}

QString notWholeNumberText(const QString& text) {
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

QString fontSizeTooSmallText(const QString& text) {
    return QStringLiteral("Yazı boyutu geçersiz: %1").arg(text);
}

QString runBusyText() {
    return QStringLiteral("Bir değiştirme sürüyor; bitmesini bekleyin.");
}

QString stopOnCloseQuestion() {
    return QStringLiteral("Değiştirme sürüyor. Durdurulup pencere kapatılsın mı?");
}

QString stoppedText() {
    return QStringLiteral("Değiştirme durduruldu; hiçbir arşiv değişmedi.");
}

QString runQuestion(const EditRequest& request, const RunPlan& plan) {
    QStringList lines;
    // The warning and a blank line lead only when the request holds reformat values.
    if (request.reformat)
        lines << reformatWarning(*request.reformat, total(plan.perPair), plan.documentsToChange())
              << QString();
    lines << pairsLine(request.pairs)
          << QStringLiteral("Değişecek: ") + changesLine(total(plan.perPair),
                                                         plan.documentsToChange(),
                                                         plan.archivesToChange());
    // What is left alone comes after the counts, and the question is always the last line.
    lines << leftAlone(plan) << QString() << QStringLiteral("Değiştirilsin mi?");
    return lines.join(QLatin1Char('\n'));
}

QString nothingToChangeText(const RunPlan& plan) {
    QStringList lines{QStringLiteral("Değişecek kayıt bulunamadı.")};
    lines << leftAlone(plan);
    return lines.join(QLatin1Char('\n'));
}

QString runSummary(const RunPlan& plan, const RunOutcome& outcome) {
    QStringList lines;
    // A written run reports the replacements actually made, from the outcome, with the plan's
    // document and archive counts.
    if (outcome.written) {
        lines << QStringLiteral("Değiştirme tamamlandı: ") + changesLine(total(outcome.perPair),
                                                                         plan.documentsToChange(),
                                                                         plan.archivesToChange());
        lines << leftAlone(plan);
        return lines.join(QLatin1Char('\n'));
    }
    // A run that stopped without writing gets the fixed stopped text and nothing else.
    if (outcome.stopped)
        return stoppedText();
    lines << QStringLiteral("Değiştirme yapılamadı: ") + outcome.failure;
    // On failure, the archives already replaced are listed by native path, followed by a line
    // saying the others kept their old state. When none was replaced, a single line says that no
    // archive changed.
    if (outcome.replaced.isEmpty()) {
        lines << QStringLiteral("Hiçbir arşiv değişmedi.");
    } else {
        lines << QStringLiteral("Yeni hâline geçen arşivler:");
        for (const QString& path : outcome.replaced)
            lines << QStringLiteral("  ") + QDir::toNativeSeparators(path);
        lines << QStringLiteral("Diğer arşivler eski hâlinde kaldı.");
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace pelvano::maintenance
