#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Every text the content store keeps on disk (entry names, history and settings of the
// installation's older files) is single-byte Windows code page 1254; archives made on
// DOS-era hosts carry entry names in OEM code page 857.
namespace pelvano::content {

QString fromCp1254(QByteArrayView bytes);
// Characters outside code page 1254 become '?'.
QByteArray toCp1254(QStringView text);
bool isCp1254(QStringView text);
QString fromCp857(QByteArrayView bytes);

} // namespace pelvano::content
