#pragma once

#include "arguments.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>

// The commands that parse their own operands (search, export, replace, update) find their
// command word and add their lines to the usage text through these.
namespace pelvano::tool {

// The arguments after the program name.
QStringList argumentList(int argc, char** argv);
// Index of the command word: the first word that is neither a global option nor its value.
qsizetype commandIndex(const QStringList& arguments);
// True when the command word is `word` and no help is asked for before it (such a request is
// answered as for any other command).
bool invokesCommand(const QStringList& arguments, QLatin1StringView word);
// The global options before the command word, checked by the common parser.
std::variant<Invocation, UsageProblem> parseGlobalOptions(const QStringList& arguments);
// The usage text with a command's lines added at the end of the list of commands.
QString withCommandUsage(QString usage, QStringView lines);

} // namespace pelvano::tool
