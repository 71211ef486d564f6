#pragma once

#include <QByteArray>

// The demo library's documents that belong to no category.
namespace pelvano::tool {

// "basla": welcomes the user, presents the sections and says the content is a sample.
QByteArray startPage();
// The one entry of the second start-page archive.
QByteArray announcementsPage();
// "Açıklama": what the favourites are and how they are used.
QByteArray favouritesDescription();
QByteArray leaseContractSample();
QByteArray meetingNotesSample();

} // namespace pelvano::tool
