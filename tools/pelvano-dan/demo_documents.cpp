/*
 * Builds each category's sample documents from its kind's text patterns and its subject's law,
 * topics and site. A stable hash of the archive name picks the document count and each document's
 * topic, number and year, so every rerun gives the same bytes. Each document runs through
 * RichEditRtf as: title, category heading, an optional gazette line, two paragraphs, a bulleted
 * list, a link and a closing note.
 */
#include "demo_documents.h"

#include "demo_kinds.h"
#include "demo_subjects.h"
#include "rich_edit_rtf.h"
#include "turkish_case.h"

#include <QUrl>

#include <algorithm>

namespace pelvano::tool {

namespace {

using Alignment = RichEditRtf::Alignment;

constexpr int kMinDocuments = 3;
constexpr int kDocumentCountChoices = 6;
constexpr int kNewestYear = 2011;
constexpr int kYearsShown = 3;

// FNV-1a: a hash that is the same on every run and machine, unlike qHash.
quint32 stableHash(QByteArrayView bytes) {
    // The seed and multiplier are the standard 32-bit FNV-1a values. Each byte is read unsigned,
    // so bytes above 127 hash the same on every platform.
    quint32 hash = 2166136261u;
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

struct DocumentFacts {
    QString law, topic;
    int sequence = 0;
    int year = 0; // 0 for a document whose title carries no year
    int number = 0;
};

QString filled(const char* pattern, const DocumentFacts& facts) {
    // Replacement is case-sensitive, so {topic} keeps the topic as written while {Topic} gets
    // Turkish title case. Placeholders that a pattern lacks are left alone.
    return QString::fromUtf8(pattern)
        .replace(QLatin1String("{law}"), facts.law)
        .replace(QLatin1String("{topic}"), facts.topic)
        .replace(QLatin1String("{Topic}"), titleCasedTurkish(facts.topic))
        .replace(QLatin1String("{n}"), QString::number(facts.sequence))
        .replace(QLatin1String("{year}"), QString::number(facts.year))
        .replace(QLatin1String("{no}"), QString::number(facts.number));
}

QByteArray documentText(const QString& title, const content::CategoryDescriptor& row,
                        const DocumentKind& kind, const DemoSubject& subject,
                        const DocumentFacts& facts) {
    RichEditRtf document;
    document.paragraph(title, Alignment::Centre, kTitleStyle);
    document.paragraph(row.headerText().trimmed(), Alignment::Centre, kHeadingStyle);
    // Only dated documents get this line. The day is number % 28 + 1, so it lies from 1 to 28 and
    // exists in every month. The month is sequence % 12 + 1. Number 45 with sequence 1 gives day
    // 18, month 02.
    if (facts.year) {
        document.paragraph(QStringLiteral("Resmî Gazete: %1.%2.%3")
                               .arg(facts.number % 28 + 1, 2, 10, QLatin1Char('0'))
                               .arg(facts.sequence % 12 + 1, 2, 10, QLatin1Char('0'))
                               .arg(facts.year),
                           Alignment::Centre, kNoteStyle);
    }
    document.paragraph(filled(kind.opening, facts), Alignment::Justify);
    document.paragraph(filled(kind.detail, facts), Alignment::Justify);
    document.paragraph(filled(kind.listHeading, facts) + u':', Alignment::Left, kHeadingStyle);
    for (const QString& item : filled(kind.listItems, facts).split(u'|'))
        document.bulletItem(item);
    document.linkParagraph(QStringLiteral("Ayrıntılı bilgi için: "), subject.site,
                           QUrl(subject.site).host(), Alignment::Justify);
    document.paragraph(QStringLiteral("Bu belge Pelvano tanıtım kitaplığının örnek içeriğidir; "
                                      "gerçek bir mevzuat metni değildir."),
                       Alignment::Left, kNoteStyle);
    return document.document();
}

} // namespace

ArchiveEntries categoryDocuments(const content::CategoryDescriptor& row) {
    const DemoSubject subject = demoSubject(row.archiveName());
    const DocumentKind& kind = documentKind(row);
    const quint32 hash = stableHash(row.archive);
    const qsizetype topicCount = subject.topics.size();
    // Gives 3 to 8 documents, capped by the topic count. A hash % 6 of 4 gives 7, or 5 if the
    // subject has only 5 topics.
    const int count =
        int(std::min<qsizetype>(kMinDocuments + hash % kDocumentCountChoices, topicCount));
    // Descending lists show their order with titles that begin with years; the last document
    // has none, so a title beginning with a letter goes to the top.
    const bool dated = row.order != content::ListOrder::Sorted;
    ArchiveEntries documents;
    for (int i = 0; i < count; ++i) {
        DocumentFacts facts;
        facts.law = subject.law;
        // The offsets are consecutive modulo topicCount, and count never exceeds topicCount, so
        // each document gets a different topic.
        facts.topic = subject.topics.at((hash / 8 + i) % topicCount);
        facts.sequence = i + 1;
        // Document numbers lie between 10 and 98.
        facts.number = 10 + int((hash / 64 + 17u * i) % 89);
        // Years cycle 2011, 2010, 2009, 2011 down the list. The last document gets 0 and with it
        // the undated title.
        facts.year = dated && i + 1 < count ? kNewestYear - i % kYearsShown : 0;
        const QString title = filled(facts.year ? kind.datedTitle : kind.undatedTitle, facts);
        documents.emplace_back(title, documentText(title, row, kind, subject, facts));
    }
    return documents;
}

} // namespace pelvano::tool
