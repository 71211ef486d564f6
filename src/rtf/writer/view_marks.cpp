/*
 * Lays temporary character formats over text and takes them off again. Each marked format carries
 * two nested QTextFormat properties: the values the mark applied, and what those keys held before.
 * addViewMark merges a mark into each run of one format in the selection through marked.
 * withoutViewMark restores, key by key, only the values that still equal what the mark applied, so
 * later edits survive. removeViewMarks first collects every marked fragment, then rewrites them
 * all in one edit block.
 */
#include "view_marks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace pelvano::rtf {
namespace {

// The mark's own properties, and what the marked characters held under them before (a
// property absent from it was unset).
constexpr int kAppliedProperty = QTextFormat::UserProperty + 0x766d;
// Both properties hold a QTextFormat stored in a QVariant, keyed by the same property ids as the
// character format itself.
constexpr int kReplacedProperty = QTextFormat::UserProperty + 0x766e;

QTextFormat formatProperty(const QTextFormat& format, int property) {
    return format.property(property).value<QTextFormat>();
}

QTextCharFormat marked(const QTextCharFormat& format, const QTextCharFormat& mark) {
    QTextFormat applied = formatProperty(format, kAppliedProperty);
    QTextFormat replaced = formatProperty(format, kReplacedProperty);
    QTextCharFormat result = format;
    const QMap<int, QVariant> properties = mark.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        // Only the first mark to set a key records its old value. Example: the text is black, mark
        // A sets red, so replaced gets black and applied gets red. Mark B then sets blue, so
        // replaced stays black and applied becomes blue. Removing the marks brings back black. A
        // key that was unset before never enters replaced.
        if (!applied.hasProperty(it.key()) && format.hasProperty(it.key()))
            replaced.setProperty(it.key(), format.property(it.key()));
        applied.setProperty(it.key(), it.value());
        result.setProperty(it.key(), it.value());
    }
    result.setProperty(kAppliedProperty, QVariant::fromValue(applied));
    result.setProperty(kReplacedProperty, QVariant::fromValue(replaced));
    return result;
}

// The format of the character at `position`.
QTextCharFormat formatAt(QTextCursor& probe, int position) {
    // A cursor's charFormat is that of the character before its position, hence position + 1.
    probe.setPosition(position + 1);
    return probe.charFormat();
}

void setFormat(QTextCursor& cursor, int from, int to, const QTextCharFormat& format) {
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
}

} // namespace

// Character by character, runs of one format together: a selection is short, and finding a
// position is logarithmic where walking a block's fragments would grow with its marks.
void addViewMark(QTextCursor& cursor, const QTextCharFormat& mark) {
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QTextCursor edit(cursor.document());
    int runStart = start;
    QTextCharFormat runFormat;
    // The loop runs one step past the selection with an empty format, so the last run is always
    // flushed.
    for (int position = start; position <= end; ++position) {
        const QTextCharFormat format =
            position < end ? formatAt(edit, position) : QTextCharFormat();
        // Example: a selection from 10 to 15 with formats A A B B B. At 12 the run 10–12 of A is
        // written, and at 15 the run 12–15 of B. Writing a run changes only positions the loop has
        // already passed.
        if (position > runStart && (position == end || format != runFormat)) {
            if (!runFormat.isImageFormat())
                setFormat(edit, runStart, position, marked(runFormat, mark));
            runStart = position;
        }
        runFormat = format;
    }
}

QTextCharFormat withoutViewMark(const QTextCharFormat& format) {
    if (!format.hasProperty(kAppliedProperty))
        return format;
    const QTextFormat applied = formatProperty(format, kAppliedProperty);
    const QTextFormat replaced = formatProperty(format, kReplacedProperty);
    QTextCharFormat result = format;
    const QMap<int, QVariant> properties = applied.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        // A value the reader changed after marking no longer equals the applied one, so it is left
        // as it is. For instance, if the mark applied red and the reader chose green, green stays.
        if (format.property(it.key()) != it.value())
            continue;
        if (replaced.hasProperty(it.key()))
            result.setProperty(it.key(), replaced.property(it.key()));
        else
            result.clearProperty(it.key());
    }
    result.clearProperty(kAppliedProperty);
    result.clearProperty(kReplacedProperty);
    return result;
}

// All runs are gathered before any format changes, so the fragments being walked are not split or
// merged by the rewriting.
void removeViewMarks(QTextDocument& document) {
    struct Run {
        int from;
        int to;
        QTextCharFormat format;
    };
    std::vector<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.hasProperty(kAppliedProperty))
                runs.push_back({fragment.position(), fragment.position() + fragment.length(),
                                withoutViewMark(format)});
        }
    }
    if (runs.empty())
        return;
    QTextCursor cursor(&document);
    // One edit block makes the whole removal a single undo step.
    cursor.beginEditBlock();
    for (const Run& run : runs)
        setFormat(cursor, run.from, run.to, run.format);
    cursor.endEditBlock();
}

} // namespace pelvano::rtf
