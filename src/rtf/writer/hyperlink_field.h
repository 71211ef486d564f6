#pragma once

#include "run_format.h"

#include <QString>

namespace pelvano::rtf {

struct WriterContext;

// The HYPERLINK field around the runs of one link target:
// {\field{\*\fldinst{HYPERLINK "target"}}{\fldrslt{runs}}}. The field is a group, so the
// character properties in force before it are in force again after it.
class HyperlinkField {
public:
    explicit HyperlinkField(WriterContext& context) : context(context) {}
    ~HyperlinkField() { moveTo({}); }
    HyperlinkField(const HyperlinkField&) = delete;
    HyperlinkField& operator=(const HyperlinkField&) = delete;

    // Closes the open field unless it has this target, and opens one for a non-empty target.
    void moveTo(const QString& target);

private:
    void open(const QString& target);
    void close();

    WriterContext& context;
    QString openTarget;
    RunFormat formatBefore;
};

} // namespace pelvano::rtf
