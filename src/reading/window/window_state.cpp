#include "window_state.h"

namespace pelvano::reading {

void WindowState::showArchive(const QString& archiveName, const content::CategoryDescriptor* row) {
    titles_.clear();
    setArchiveName(archiveName);
    row_ = row;
}

void WindowState::nameArchive(const QString& archiveName) {
    setArchiveName(archiveName);
    row_ = nullptr;
}

void WindowState::setArchiveName(const QString& archiveName) {
    if (archiveName_ == archiveName)
        return;
    archiveName_ = archiveName;
    emit archiveNameChanged(archiveName_);
}

void WindowState::setHeader(const QString& header) {
    if (header_ == header)
        return;
    header_ = header;
    emit headerChanged(header_);
}

void WindowState::setTitles(const QStringList& titles) {
    titles_ = titles;
}

void WindowState::setCurrentTitle(const QString& title) {
    if (currentTitle_ == title)
        return;
    currentTitle_ = title;
    emit currentTitleChanged(currentTitle_);
}

void WindowState::setScanning(bool scanning) {
    if (scanning_ == scanning)
        return;
    scanning_ = scanning;
    emit scanningChanged(scanning_);
}

} // namespace pelvano::reading
