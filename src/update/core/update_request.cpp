/*
 * Builds an UpdateRequest from the installation settings: the checked base address, the folder's
 * public key, and one entry per listed update file with its password. untriedReport gives the
 * starting report, with every file NotTried, which UpdateRun and UpdateJob then fill in.
 */
#include "update_request.h"

#include "content/catalogue/catalogue.h"
#include "content/install/update_file_role.h"
#include "public_key_setting.h"
#include "update_address.h"

namespace pelvano::update {

std::optional<UpdateRequest> makeUpdateRequest(const QString& programFolder,
                                               const content::InstallSettings& settings,
                                               QString* error) {
    // updateBaseUrl fills *error itself, so a failure here only returns.
    const std::optional<QUrl> base = updateBaseUrl(settings.updateBaseAddress(), error);
    if (!base)
        return std::nullopt;
    PublicKeySetting key = readPublicKeySetting(programFolder);
    if (!key.error.isEmpty()) {
        if (error)
            *error = key.error;
        return std::nullopt;
    }
    UpdateRequest request;
    request.programFolder = programFolder;
    request.base = *base;
    request.publicKey = std::move(key.key);
    for (const char* name : content::updateFileList()) {
        const QString fileName = QString::fromLatin1(name);
        // Every name of the list is read by a section; the start page's password is the
        // fallback a name added without a section would be read with.
        const content::PasswordRole role =
            content::updateFilePasswordRole(fileName).value_or(content::PasswordRole::StartPage);
        request.files.push_back({fileName, settings.password(role)});
    }
    return request;
}

RunReport untriedReport(const UpdateRequest& request) {
    RunReport report;
    // User info is stripped here because the report's address is logged and shown.
    report.address = shownAddress(request.base);
    for (const UpdateFile& file : request.files) {
        FileOutcome outcome;
        outcome.name = file.name;
        // Only the name is set; localSize stays -1, remoteSize empty and result NotTried, as
        // FileOutcome's defaults give.
        report.files.append(outcome);
    }
    return report;
}

} // namespace pelvano::update
