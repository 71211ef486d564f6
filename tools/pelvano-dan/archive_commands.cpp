/*
 * Carries out list, cat, text, add and rm on one archive. Each run function opens the archive
 * named by the first operand through openArchive and hands it to a helper that either writes to
 * standard output or changes the archive. The password is resolved before the archive is opened,
 * for the commands that touch entry data. A password problem or an empty entry name is a
 * UsageError; archive and entry failures print a message and give Failure. Only add may create a
 * missing archive.
 */
#include "archive_commands.h"

#include "archive_access.h"
#include "entry_bounds.h"
#include "password_source.h"

#include "content/archive/entry_reader.h"
#include "rtf/rtf_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pelvano::tool {

namespace {

using content::ArchivePassword;
using content::ContentArchive;

ExitStatus listEntries(ContentArchive& archive) {
    QByteArray lines;
    // All names are gathered into one buffer and written with a single call.
    for (const QString& name : archive.listEntries())
        lines += outputLine(name);
    return writeOutput(lines) ? Success : Failure;
}

// The text goes out in slices, so that it never stands beside a whole UTF-8 copy of itself.
bool writePlainText(QStringView text) {
    // Example: with 1 MiB slices, 2,500,000 UTF-16 units go out as 1,048,576, 1,048,576 and
    // 402,848 units.
    constexpr qsizetype kSlice = 1 << 20;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = qMin(kSlice, text.size() - at);
        // A slice ending on a high surrogate is shortened by one, so the pair goes out whole in
        // the next slice. The last slice is never shortened.
        if (at + length < text.size() && text.at(at + length - 1).isHighSurrogate())
            --length;
        if (!writeOutput(text.sliced(at, length).toUtf8()))
            return false;
        at += length;
    }
    return true;
}

ExitStatus extractEntry(ContentArchive& archive, const QString& name,
                        const ArchivePassword& password, bool asPlainText) {
    // A missing entry, a wrong password and damaged data all give nullopt, which is why the
    // message names all three.
    std::optional<QByteArray> data = archive.extractEntry(name, password);
    if (!data) {
        printError(QStringLiteral("Could not extract \"%1\" from \"%2\": absent, wrong password "
                                  "or damaged. %3")
                       .arg(name, QFileInfo(archive.path()).fileName(), archive.errorString()));
        return Failure;
    }
    if (!asPlainText)
        return writeOutput(*data) ? Success : Failure;
    const QString text = rtf::plainText(*data);
    // The raw bytes are released before writing, so only the decoded text is held while the slices
    // are made.
    data.reset();
    return writePlainText(text) ? Success : Failure;
}

std::optional<QByteArray> readInput(const QString& source) {
    QFile file;
    // "-" means standard input. Otherwise the comma operator sets the file name before opening.
    const bool opened = source == QLatin1String("-")
                            ? file.open(stdin, QIODevice::ReadOnly)
                            : (file.setFileName(source), file.open(QIODevice::ReadOnly));
    if (!opened) {
        printError(QStringLiteral("Could not read \"%1\": %2")
                       .arg(QDir::toNativeSeparators(source), file.errorString()));
        return std::nullopt;
    }
    // One byte past what a reader takes is enough to refuse the entry; an endless source
    // (a device) is not read to its end. A pipe gives its data in pieces.
    const qint64 limit = qint64(content::kMaxEntrySize) + 1;
    QByteArray data;
    while (data.size() < limit) {
        const QByteArray piece = file.read(limit - data.size());
        // An empty read means either the end of input or an error; the error check below tells
        // them apart.
        if (piece.isEmpty())
            break;
        data += piece;
    }
    if (file.error() != QFileDevice::NoError) {
        printError(QStringLiteral("Could not read \"%1\": %2")
                       .arg(QDir::toNativeSeparators(source), file.errorString()));
        return std::nullopt;
    }
    return data;
}

ExitStatus addEntry(ContentArchive& archive, const QString& name, const QString& source,
                    const ArchivePassword& password) {
    const std::optional<QByteArray> data = readInput(source);
    if (!data)
        return Failure;
    // The check comes before addEntry, so the archive is not changed for data that no reader would
    // open.
    if (const auto reason = beyondReaderBounds(name, *data)) {
        printError(QStringLiteral("Could not add \"%1\": %2; no reader would open it.")
                       .arg(name, *reason));
        return Failure;
    }
    if (!archive.addEntry(name, *data, password)) {
        printError(QStringLiteral("Could not add \"%1\": %2").arg(name, archive.errorString()));
        return Failure;
    }
    return Success;
}

// Every name must be present, so a mistyped one deletes nothing.
ExitStatus removeEntries(ContentArchive& archive, const QStringList& names) {
    for (const QString& name : names) {
        // Stops at the first missing name and reports only that one.
        if (!archive.contains(name)) {
            printError(QStringLiteral("No entry \"%1\" in \"%2\"; nothing deleted.")
                           .arg(name, QFileInfo(archive.path()).fileName()));
            return Failure;
        }
    }
    if (!archive.deleteEntries(names)) {
        printError(QStringLiteral("Could not delete: %1").arg(archive.errorString()));
        return Failure;
    }
    return Success;
}

// The password for a command that reads or writes entry data; nothing after the message.
std::optional<ArchivePassword> commandPassword(const Invocation& invocation) {
    QString problem;
    std::optional<ArchivePassword> password = resolvePassword(invocation, &problem);
    if (!password)
        printError(problem);
    return password;
}

ExitStatus extract(const Invocation& invocation, bool asPlainText) {
    // The password is resolved first, so a password problem gives UsageError even when the archive
    // is missing.
    const auto password = commandPassword(invocation);
    if (!password)
        return UsageError;
    const auto archive = openArchive(invocation.operands.at(0), false);
    if (!archive)
        return Failure;
    return extractEntry(*archive, invocation.operands.at(1), *password, asPlainText);
}

} // namespace

ExitStatus runList(const Invocation& invocation) {
    const auto archive = openArchive(invocation.operands.at(0), false);
    return archive ? listEntries(*archive) : Failure;
}

ExitStatus runCat(const Invocation& invocation) {
    return extract(invocation, false);
}

ExitStatus runText(const Invocation& invocation) {
    return extract(invocation, true);
}

ExitStatus runAdd(const Invocation& invocation) {
    const QStringList& operands = invocation.operands;
    // An empty name is refused before the password or the archive is touched.
    if (operands.at(1).isEmpty()) {
        printError(QStringLiteral("An entry needs a name."));
        return UsageError;
    }
    const auto password = commandPassword(invocation);
    if (!password)
        return UsageError;
    // mayBeNew is true here, so add creates the archive when it does not exist.
    const auto archive = openArchive(operands.at(0), true);
    if (!archive)
        return Failure;
    return addEntry(*archive, operands.at(1), operands.at(2), *password);
}

ExitStatus runRemove(const Invocation& invocation) {
    const auto archive = openArchive(invocation.operands.at(0), false);
    // The names are every operand after the archive; the parser requires at least one.
    return archive ? removeEntries(*archive, invocation.operands.mid(1)) : Failure;
}

} // namespace pelvano::tool
