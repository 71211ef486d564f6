#pragma once

#include <QString>
#include <QStringList>

namespace pelvano::tool {

// What the sample documents of a category talk about.
struct DemoSubject {
    QString law;        // "213 sayılı Vergi Usul Kanunu"
    QStringList topics; // lower case phrases, distinct
    QString site;       // the authority's web address for the link of each document
};

// The subject of a category archive ("vukmd.dan"); every archive of the catalogue has one.
DemoSubject demoSubject(QStringView archive);

} // namespace pelvano::tool
