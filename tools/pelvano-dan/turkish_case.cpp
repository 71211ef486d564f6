/*
 * Capitalises Turkish words and phrases, leaving listed conjunctions lowercase except when they
 * come first.
 */
#include "turkish_case.h"

#include <QStringList>

namespace pelvano::tool {

namespace {

constexpr const char* kLowerCaseWords[] = {"ve", "ile", "veya", "ya", "da", "de", "için"};

bool staysLowerCase(QStringView word) {
    for (const char* lower : kLowerCaseWords) {
        if (word == QString::fromUtf8(lower))
            return true;
    }
    return false;
}

} // namespace

QString capitalisedTurkish(QStringView word) {
    if (word.isEmpty())
        return {};
    const QChar first = word.front();
    // Turkish pairs dotted i with İ and dotless ı with I, which plain toUpper does not give for
    // 'i'.
    const QChar capital = first == u'i'   ? QChar(u'İ')
                          : first == u'ı' ? QChar(u'I')
                                          : first.toUpper();
    return capital + word.sliced(1).toString();
}

QString titleCasedTurkish(QStringView phrase) {
    QStringList words;
    for (QStringView word : phrase.split(u' ')) {
        // Splitting on single spaces keeps empty words, so runs of spaces survive the join.
        words.append(!words.isEmpty() && staysLowerCase(word) ? word.toString()
                                                              : capitalisedTurkish(word));
    }
    return words.join(u' ');
}

} // namespace pelvano::tool
