/*
 * Makes the values for a new library's install settings. Three passwords are drawn from the system
 * random generator, so each new library gets different ones. The banner, rights, address and
 * telephone lines are fixed.
 */
#include "demo_settings.h"

#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace pelvano::tool {

namespace {

constexpr int kWordLetters = 10; // two words, two digits and two blanks: 14 characters
constexpr int kTaxGroups[] = {8, 10, 11};
constexpr int kSectionGroups[] = {8, 9, 13};
constexpr const char* kWords[] = {"yasa",   "kira",   "arsa",   "ofis",  "kitap",
                                  "vergi",  "belge",  "hesap",  "kanun", "tablo",
                                  "defter", "kaynak", "toplam", "kazanc"};

QRandomGenerator& generator() {
    return *QRandomGenerator::system();
}

template <typename T, size_t N> const T& anyOf(const T (&choices)[N]) {
    // bounded(N) returns 0 to N-1, so any element can be chosen.
    return choices[generator().bounded(int(N))];
}

QString wordsAndDigits() {
    const QString first = QString::fromLatin1(anyOf(kWords));
    QStringList fitting;
    // Each first-word length leaves a fit: 4 letters needs 6, 5 needs 5 and 6 needs 4. The list
    // has words of each length, so fitting is never empty; "kira" pairs with a six-letter word, as
    // in "kira toplam 42".
    for (const char* word : kWords) {
        if (qstrlen(word) == size_t(kWordLetters - first.size()))
            fitting.append(QString::fromLatin1(word));
    }
    const QString second = fitting.at(generator().bounded(int(fitting.size())));
    // bounded(10, 100) excludes 100, so the number always has two digits, 10 to 99.
    return QStringLiteral("%1 %2 %3").arg(first, second).arg(generator().bounded(10, 100));
}

// Letters of both cases and at least one digit.
QString mixedGroup(int length) {
    // The minus one leaves out the terminating NUL, so the choice is among the 62 letters and
    // digits.
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Draws again until the group has an upper-case letter, a lower-case letter and a digit.
    for (;;) {
        QString group;
        for (int i = 0; i < length; ++i)
            group.append(QLatin1Char(kAlphabet[generator().bounded(int(sizeof kAlphabet - 1))]));
        const auto has = [&](auto test) {
            return std::any_of(group.begin(), group.end(), [&](QChar c) { return test(c); });
        };
        if (has([](QChar c) { return c.isUpper(); }) && has([](QChar c) { return c.isLower(); }) &&
            has([](QChar c) { return c.isDigit(); }))
            return group;
    }
}

template <size_t N> QString mixedGroups(const int (&lengths)[N]) {
    QStringList groups;
    for (const int length : lengths)
        groups.append(mixedGroup(length));
    // Groups are joined by single blanks. The tax lengths 8, 10 and 11 give a 31-character
    // password.
    return groups.join(u' ');
}

} // namespace

content::InstallSettings::Values newDemoSettings() {
    content::InstallSettings::Values values;
    values.startPagePassword = wordsAndDigits();
    values.taxArchivePassword = mixedGroups(kTaxGroups);
    values.sectionArchivePassword = mixedGroups(kSectionGroups);
    values.updateBaseAddress = QStringLiteral("http://127.0.0.1:8088/");
    values.bannerText = QStringLiteral("Nivora Yazılım");
    values.bannerTextWithPhone = QStringLiteral("Nivora Yazılım  Tel: (0212) 555 00 00");
    values.rightsLine = QStringLiteral("© 2011 Nivora Yazılım. Tüm hakları saklıdır.");
    values.webAddressLine = QStringLiteral("www.nivora.example");
    values.telephoneLine = QStringLiteral("Tel: (0212) 555 00 00");
    return values;
}

} // namespace pelvano::tool
