#pragma once

#include "rtf/rtf_document.h"

#include <QByteArrayView>
#include <QString>
#include <QTextDocument>

// The viewer's text of a document read from `data`, pictures left out: what the plain-text
// reader must give for the same bytes.
inline QString viewerText(QByteArrayView data) {
    QTextDocument document;
    pelvano::rtf::readDocument(data, document);
    return document.toPlainText().remove(QChar::ObjectReplacementCharacter);
}
