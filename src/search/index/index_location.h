#pragma once

#include <QString>

// Where the full-text index of a program folder lives: the user's cache folder
// ($XDG_CACHE_HOME/pelvano, else ~/.cache/pelvano), one file per program folder, named by a
// digest of the folder's canonical path. The folder is the owner's alone (0700): the index
// holds the documents' words, which the archives keep behind their passwords.
namespace pelvano::search::index {

// The canonical path of the program folder, the key its index is filed under; the path as
// given when the folder cannot be resolved.
QString canonicalFolder(const QString& programFolder);

// The folder all indexes live in.
QString indexFolder();

// The index file of the program folder inside `cacheFolder`.
QString indexFilePath(const QString& cacheFolder, const QString& programFolder);

// Makes the folder (and its parents) when missing and narrows its mode to 0700; false, with
// the reason in *error, when it cannot be made or is not a folder of ours.
bool prepareIndexFolder(const QString& cacheFolder, QString* error);

} // namespace pelvano::search::index
