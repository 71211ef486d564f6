#pragma once

#include "content/archive/archive_password.h"
#include "content/install/install_settings.h"
#include "download_bounds.h"
#include "update_report.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>
#include <vector>

namespace pelvano::update {

struct UpdateFile {
    QString name;
    content::ArchivePassword password; // what its entries must extract with
};

// Everything one run needs, made before the run starts.
struct UpdateRequest {
    static constexpr std::chrono::seconds kDefaultTimeout{30};

    QString programFolder;
    QUrl base;
    std::vector<UpdateFile> files;                       // in download order
    std::chrono::milliseconds timeout = kDefaultTimeout; // without any data
    RateFloor rateFloor;
    bool checkOnly = false; // compare sizes, download nothing
    // With a key every download must come with NAME.sig, its Ed25519 signature by that key.
    std::optional<QByteArray> publicKey;
};

// The whole update list of the installation with each archive's password and the update's
// public key from the folder's pelvano.ini. Nothing, with *error naming the setting, when the
// update address or the public key is unusable.
std::optional<UpdateRequest> makeUpdateRequest(const QString& programFolder,
                                               const content::InstallSettings& settings,
                                               QString* error);

// The report of a run that has tried nothing yet: every file of the request not tried.
RunReport untriedReport(const UpdateRequest& request);

} // namespace pelvano::update
