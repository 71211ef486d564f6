#pragma once

#include <QByteArray>
#include <QString>

// Archives for the runs of `pelvano-dan replace`: every document, encrypted with the test
// password, starts with one word, so a run that turns that word into another leaves each
// archive at one of two versions that a reader tells apart.
namespace pelvano::testing {

// Writes `name` in `folder` anew with `count` documents "Madde 0"…, each "KDV oranı" and filler.
void writeUniformArchive(const QString& folder, const QString& name, int count);
// The first three letters every document of the archive shares, read with the test password:
// "unreadable" when it does not open with `count` documents, "mixed" when they differ.
QString uniformWord(const QString& path, int count);

} // namespace pelvano::testing
