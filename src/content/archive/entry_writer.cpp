/*
 * Stages one entry into a libzip archive. checkEntryName vets the title and stageEntry turns it
 * into code page 1254 bytes. The caller's data is wrapped in a buffer source without copying.
 * placeEntry then adds the entry or takes over the first entry of the same title, and
 * setEntryAttributes sets the Unix mode, compression and encryption on the resulting index.
 * Ownership of the source passes to libzip only once placeEntry succeeds; before that the caller
 * must free it.
 */
#include "entry_writer.h"

#include "content/codepage/codepage.h"
#include "content/error_reason.h"
#include "entry_compression.h"
#include "entry_name.h"
#include "zip_layout.h"

namespace pelvano::content {

namespace {

// The Info-ZIP Unicode path extra field.
constexpr zip_uint16_t kUnicodePathField = 0x7075;
// The name length is a 16-bit field; counting characters works because each code page 1254
// character is one byte.
constexpr qsizetype kMaxNameBytes = 0xffff;

// On failure the source has not been taken over by an entry.
zip_int64_t placeEntry(zip_t* zip, const ArchiveDirectory& directory, const QByteArray& rawName,
                       zip_source_t* source, const QList<zip_uint64_t>& sameTitle) {
    if (sameTitle.isEmpty())
        return zip_file_add(zip, rawName.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS);
    const zip_uint64_t index = sameTitle.front();
    // Later duplicates are deleted before the first is replaced; a failed delete leaves the source
    // unowned for the caller to free.
    for (qsizetype i = 1; i < sameTitle.size(); ++i) {
        if (zip_delete(zip, sameTitle[i]) != 0)
            return -1;
    }
    // The old name may have been UTF-8 or OEM bytes and may carry a Unicode-path field
    // that would no longer match; the entry is rewritten like a new one. libzip refuses
    // to rename an entry to the bytes it already has.
    const bool renamed = directory.rawName(index) != rawName;
    if ((renamed && zip_file_rename(zip, index, rawName.constData(), ZIP_FL_ENC_GUESS) != 0) ||
        zip_file_replace(zip, index, source, 0) != 0)
        return -1;
    // Removes every occurrence of the field from both the local and central headers.
    zip_file_extra_field_delete_by_id(zip, index, kUnicodePathField, ZIP_EXTRA_FIELD_ALL,
                                      ZIP_FL_CENTRAL | ZIP_FL_LOCAL);
    return zip_int64_t(index);
}

bool setEntryAttributes(zip_t* zip, zip_uint64_t index, const QString& name,
                        const ArchivePassword& password) {
    const bool stored = compressionFor(name) == EntryCompression::Stored;
    // Deflate at level 9 unless the suffix says stored; stored entries get level 0.
    return zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX,
                                            zip_layout::kRegularFileMode << 16) == 0 &&
           zip_set_file_compression(zip, index, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                    stored ? 0 : 9) == 0 &&
           zip_file_set_encryption(zip, index, ZIP_EM_TRAD_PKWARE, password.bytes().constData()) ==
               0;
}

std::nullopt_t failure(zip_t* zip, QString* error) {
    setError(error, QString::fromLocal8Bit(zip_strerror(zip)));
    return std::nullopt;
}

} // namespace

bool checkEntryName(const QString& name, QString* error) {
    // The rules are tested in order (empty, control characters, code page fit, length), so the
    // first one broken gives the message.
    if (name.isEmpty())
        setError(error, QStringLiteral("An entry name cannot be empty"));
    else if (hasControlCharacterBarredFromNames(name))
        setError(error, QStringLiteral("An entry name cannot contain control characters such as "
                                       "line breaks or escapes"));
    else if (!isCp1254(name))
        setError(error,
                 QStringLiteral("The entry name \"%1\" has characters outside code page 1254")
                     .arg(name));
    else if (name.size() > kMaxNameBytes)
        setError(error, QStringLiteral("The entry name is too long"));
    else
        return true;
    return false;
}

std::optional<QByteArray> stageEntry(zip_t* zip, const ArchiveDirectory& directory,
                                     const QString& name, const QByteArray& data,
                                     const ArchivePassword& password, QString* error) {
    const QByteArray rawName = toCp1254(name);
    // With the last argument 0, libzip never frees the buffer, which stays the caller's.
    zip_source_t* source = zip_source_buffer(zip, data.constData(), zip_uint64_t(data.size()), 0);
    if (!source)
        return failure(zip, error);
    const zip_int64_t index =
        placeEntry(zip, directory, rawName, source, directory.indicesOf(name));
    if (index < 0) {
        zip_source_free(source);
        return failure(zip, error);
    }
    // Once placed, the source belongs to the entry, so a failure here must not free it.
    if (!setEntryAttributes(zip, zip_uint64_t(index), name, password))
        return failure(zip, error);
    return rawName;
}

} // namespace pelvano::content
