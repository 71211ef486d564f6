#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

namespace pelvano::reading {

// Messages shown at most once in a program run, however often their cause returns: a
// history file that cannot be written fails again at every window's close, and one
// message says all there is to say.
class RunNotices {
public:
    // True the first time a kind is asked for in this run, false ever after.
    bool firstTime(QStringView kind);

private:
    QSet<QString> shown_;
};

} // namespace pelvano::reading
