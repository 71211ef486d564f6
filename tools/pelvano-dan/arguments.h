#pragma once

#include "content/install/install_settings.h"

#include <QStringList>

#include <optional>
#include <variant>

namespace pelvano::tool {

enum class Command { List, Cat, Text, Add, Remove, Demo, Corpus, Index, Help };

struct CorpusOptions {
    int entries = 0;
    qint64 entrySize = 0;
    quint64 seed = 0;
};

// What the command line asks for, checked for form only.
struct Invocation {
    std::optional<QString> library;
    std::optional<content::PasswordRole> passwordRole;
    Command command = Command::Help;
    QStringList operands;
    CorpusOptions corpus;
};

struct UsageProblem {
    QString message;
};

// The arguments after the program name.
std::variant<Invocation, UsageProblem> parseArguments(const QStringList& arguments);
QString usageText();

} // namespace pelvano::tool
