#pragma once

#include "single_byte_code_page.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <map>

// Every text the content store keeps on disk (entry names, history and settings of the
// installation's older files) is single-byte Windows code page 1254; archives made on
// DOS-era hosts carry entry names in OEM code page 857. Documents may name other single-byte
// code pages, which the same tables serve.
namespace pelvano::content {

// The Windows and OEM code pages by number (437, 850, 857, 866, 874, 1250-1258, 10000 for
// Mac Roman), built from the converters on first use; a page no converter knows is left out.
const std::map<int, SingleByteCodePage>& singleByteCodePages();
// Null for numbers without a single-byte table.
const SingleByteCodePage* singleByteCodePage(int number);
const SingleByteCodePage& cp1254();

QString fromCp1254(QByteArrayView bytes);
// Characters outside code page 1254 become '?'.
QByteArray toCp1254(QStringView text);
bool isCp1254(QStringView text);
QString fromCp857(QByteArrayView bytes);

} // namespace pelvano::content
