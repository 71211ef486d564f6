#include "library_query.h"

namespace pelvano::search::index {
namespace {

// A quoted term is cut as one piece: its '+' signs are hidden from splitSearchTerms and put
// back afterwards.
constexpr char16_t kHiddenPlus = u'\uE000';

QString unquoted(QString term) {
    if (term.size() >= 2 && term.startsWith(u'"') && term.endsWith(u'"'))
        term = term.sliced(1, term.size() - 2);
    return term.replace(QChar(kHiddenPlus), u'+');
}

} // namespace

QStringList libraryQueryTerms(QStringView text) {
    QString hidden = text.toString();
    bool quoted = false;
    for (QChar& unit : hidden) {
        if (unit == u'"')
            quoted = !quoted;
        else if (quoted && unit == u'+')
            unit = QChar(kHiddenPlus);
    }
    QStringList terms = splitSearchTerms(hidden);
    for (QString& term : terms)
        term = unquoted(std::move(term));
    return terms;
}

} // namespace pelvano::search::index
