#pragma once

#include <QString>
#include <QStringList>

// The line of a document shown under its title in whole-library results.
namespace pelvano::search::index {

inline constexpr int kContextWidth = 100;

// The line around the first occurrence of any of the folded terms, at most kContextWidth
// characters (cut ends marked "…"), blanks and control characters made single spaces; empty
// when no term occurs.
QString contextLine(const QString& text, const QStringList& terms);

} // namespace pelvano::search::index
