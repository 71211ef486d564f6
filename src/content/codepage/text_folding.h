#pragma once

#include <QString>
#include <QStringView>

// The one case folding shared by search terms, scanned documents and highlighting.
namespace pelvano::content {

// One UTF-16 unit to one: I, İ, ı and i fold to i, every other letter to its lower case
// when that is a single unit, anything else to itself. Because lengths never change, a
// position in folded text is the same position in the original.
char16_t foldChar(char16_t unit);

void foldInPlace(QString& text);
QString foldText(QStringView text);

} // namespace pelvano::content
