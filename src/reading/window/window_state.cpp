/*
 * Setters of the window's shared state. Each stores its value and emits the matching signal only
 * when the value differs, so listeners run once per real change. setTitles re-emits equal lists
 * unless both are empty. setSearch always keeps the text but signals only changed terms.
 */
#include "window_state.h"

namespace pelvano::reading {

void WindowState::showArchive(const QString& archiveName, const content::CategoryDescriptor* row) {
    // The titles are cleared before the new name is announced, so the old list is gone before
    // listeners react to it. The row is stored last and has no signal of its own.
    setTitles({});
    setArchiveName(archiveName);
    row_ = row;
}

void WindowState::nameArchive(const QString& archiveName) {
    setArchiveName(archiveName);
    // A typed name has no catalogue row, so a row from the archive shown before must not stay
    // attached to it.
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

// Listed again even when equal: a list shown anew starts with no item current.
void WindowState::setTitles(const QStringList& titles) {
    // Only two empty lists count as equal. The same three titles set twice still emit, while
    // clearing an already empty list does nothing.
    if (titles_.isEmpty() && titles.isEmpty())
        return;
    titles_ = titles;
    emit titlesChanged(titles_);
}

void WindowState::setCurrentTitle(const QString& title) {
    if (currentTitle_ == title)
        return;
    currentTitle_ = title;
    emit currentTitleChanged(currentTitle_);
}

void WindowState::setSearch(const QString& text, const QStringList& terms) {
    // The text has no signal. A retyped text whose terms are unchanged is stored quietly and
    // notifies nobody.
    searchText_ = text;
    if (searchTerms_ == terms)
        return;
    searchTerms_ = terms;
    emit searchChanged(searchTerms_);
}

void WindowState::setMatchAny(bool matchAny) {
    if (matchAny_ == matchAny)
        return;
    matchAny_ = matchAny;
    emit matchAnyChanged(matchAny_);
}

void WindowState::setMarkingTerms(bool marking) {
    if (markingTerms_ == marking)
        return;
    markingTerms_ = marking;
    emit markingTermsChanged(marking);
}

void WindowState::setBusy(bool busy) {
    if (busy_ == busy)
        return;
    busy_ = busy;
    emit busyChanged(busy_);
}

void WindowState::setScanning(bool scanning) {
    if (scanning_ == scanning)
        return;
    scanning_ = scanning;
    emit scanningChanged(scanning_);
}

} // namespace pelvano::reading
