/*
 * Handles keygen and sign. keygen makes a key pair, writes a new owner-only key file holding the
 * secret and public keys, and prints the PublicKey= line. sign reads the secret key back from such
 * a file, checks it against the public key when one is present, and writes a signature file beside
 * each archive. runSigning reads the command word, checks the number of operands and dispatches.
 * Every problem is printed; usage problems give UsageError and the rest give Failure.
 */
#include "signing_commands.h"

#include "command_word.h"

#include "content/archive/regular_file.h"
#include "content/install/ini_file.h"
#include "content/install/saved_file.h"
#include "update/core/archive_signature.h"
#include "update/core/download_bounds.h"
#include "update/core/file_signature.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace pelvano::tool {

namespace {

// Only this many bytes of a key file are read; anything past them is ignored.
constexpr qint64 kMaxKeyFileBytes = 4096;

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The key file: comments, the secret key and, for the editor's reference, its public key.
QByteArray keyFileText(const update::SigningKeys& keys) {
    return "# Pelvano update signing key. Keep it secret: pelvano.ini names only the public "
           "key.\nSecretKey=" +
           update::keyText(keys.secretKey).toLatin1() +
           "\nPublicKey=" + update::keyText(keys.publicKey).toLatin1() + '\n';
}

// The keys are made before the file is opened. NewOnly makes opening fail when the file exists,
// and the message tells that case apart from other open errors. If a write comes up short or the
// flush fails, the file is removed so no partial key file is left. The public key goes to standard
// output only after the file is closed.
ExitStatus keygen(const QString& keyFile) {
    const update::SigningKeys keys = update::makeSigningKeys();
    QFile file(keyFile);
    // A new file only: an existing key is never overwritten, since what it signed would lose
    // its signer.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        printError(QStringLiteral("%1 cannot be created: %2")
                       .arg(shown(keyFile),
                            file.exists() ? QStringLiteral("it exists; a key is never overwritten")
                                          : file.errorString()));
        return Failure;
    }
    const QByteArray text = keyFileText(keys);
    if (file.write(text) != text.size() || !file.flush()) {
        printError(
            QStringLiteral("%1 cannot be written: %2").arg(shown(keyFile), file.errorString()));
        file.remove();
        return Failure;
    }
    file.close();
    return writeOutput("PublicKey=" + update::keyText(keys.publicKey).toLatin1() + '\n') ? Success
                                                                                         : Failure;
}

// An empty optional carries an open error in reason; an engaged but empty result means the file is
// missing. Both keys are read from the section-less part of the INI text. PublicKey may be absent,
// but when present it must decode to the key derived from SecretKey, so a file whose two lines do
// not belong together is refused.
std::optional<QByteArray> readSecretKey(const QString& keyFile) {
    QString reason;
    const auto file = content::openRegularFile(keyFile, &reason);
    if (!file || !*file) {
        printError(QStringLiteral("The key file %1 cannot be read: %2")
                       .arg(shown(keyFile), file ? QStringLiteral("it does not exist") : reason));
        return std::nullopt;
    }
    const content::IniValues values((*file)->read(kMaxKeyFileBytes));
    const auto secretKey =
        update::keyFromText(QString::fromUtf8(values.value("", "SecretKey").value_or(QByteArray())),
                            update::kSecretKeyBytes);
    const QString publicKey =
        QString::fromUtf8(values.value("", "PublicKey").value_or(QByteArray()));
    if (!secretKey ||
        (!publicKey.isEmpty() && update::keyFromText(publicKey, update::kPublicKeyBytes) !=
                                     update::publicKeyOf(*secretKey))) {
        printError(QStringLiteral("%1 is no signing key made by \"pelvano-dan keygen\".")
                       .arg(shown(keyFile)));
        return std::nullopt;
    }
    return secretKey;
}

// The size must lie from 1 to kMaxDownloadBytes, the bound named for update downloads; an empty
// file or a larger one is refused before it is read. The signature is saved under the archive's
// path plus kSignatureSuffix.
bool signArchive(const QString& archive, const QByteArray& secretKey) {
    QString reason;
    const auto file = content::openRegularFile(archive, &reason);
    if (!file || !*file) {
        printError(QStringLiteral("%1 cannot be read: %2")
                       .arg(shown(archive), file ? QStringLiteral("it does not exist") : reason));
        return false;
    }
    QFile& opened = **file;
    const qint64 size = opened.size();
    if (size == 0 || size > update::kMaxDownloadBytes) {
        printError(QStringLiteral("%1 is not signed: an update takes archives of 1 to %2 bytes.")
                       .arg(shown(archive))
                       .arg(update::kMaxDownloadBytes));
        return false;
    }
    const std::optional<QByteArray> signature = update::signFile(opened, secretKey, &reason);
    if (!signature) {
        printError(QStringLiteral("%1 cannot be read: %2").arg(shown(archive), reason));
        return false;
    }
    const QString signatureFile = archive + QLatin1String(update::kSignatureSuffix);
    if (!content::saveWholeFile(signatureFile, *signature, &reason)) {
        printError(QStringLiteral("%1 cannot be written: %2").arg(shown(signatureFile), reason));
        return false;
    }
    return true;
}

} // namespace

bool isSigningCommand(const QStringList& arguments) {
    return invokesCommand(arguments, QLatin1StringView("keygen")) ||
           invokesCommand(arguments, QLatin1StringView("sign"));
}

// arguments.at(command) is read before anything else is checked. keygen takes exactly one operand,
// and sign takes a key file plus at least one archive. When the global options have a problem,
// that message is printed instead of the count message.
ExitStatus runSigning(const QStringList& arguments) {
    const qsizetype command = commandIndex(arguments);
    const bool keygenCommand = arguments.at(command) == QLatin1String("keygen");
    const QStringList operands = arguments.mid(command + 1);
    const auto global = parseGlobalOptions(arguments);
    const auto* problem = std::get_if<UsageProblem>(&global);
    if (problem || (keygenCommand ? operands.size() != 1 : operands.size() < 2)) {
        printError(
            problem
                ? problem->message
                : QStringLiteral("Wrong number of arguments for %1.").arg(arguments.at(command)));
        printError(QStringLiteral("Try \"pelvano-dan --help\"."));
        return UsageError;
    }
    if (keygenCommand)
        return keygen(operands.first());
    const std::optional<QByteArray> secretKey = readSecretKey(operands.first());
    if (!secretKey)
        return Failure;
    bool allSigned = true;
    for (const QString& archive : operands.mid(1))
        allSigned = signArchive(archive, *secretKey) && allSigned;
    return allSigned ? Success : Failure;
}

QString withSigningUsage(const QString& usage) {
    return withCommandUsage(
        usage,
        u"\n  keygen KEYFILE           write a new update signing key to KEYFILE (a new file,\n"
        u"                           readable by its owner only); prints the PublicKey= line\n"
        u"                           for the [Update] section of pelvano.ini\n"
        u"  sign KEYFILE ARCHIVE...  write ARCHIVE.sig, the archive's signature by the key,\n"
        u"                           beside each archive, to be served with it");
}

} // namespace pelvano::tool
