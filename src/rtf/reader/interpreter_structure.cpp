#include "interpreter.h"

#include "content_sink.h"
#include "rtf/units.h"

#include <algorithm>

namespace pelvano::rtf {
namespace {

// Goal sizes (twips) and scales (percent) alike: past a page neither means anything.
int pictureLength(const Token& token) {
    return std::clamp(token.hasParameter ? token.parameter : 0, 0, kPageHeightTwips);
}

} // namespace

void Interpreter::endParagraph(bool startsPage) {
    if (object_)
        objectContent();
    flushRun();
    layout_.prepare(state().paragraph.depth());
    sink_.formatBlock(state().paragraph, state().character);
    layout_.endParagraph(startsPage);
}

void Interpreter::endCell(int level) {
    if (object_)
        objectContent();
    flushRun();
    layout_.prepare(level);
    sink_.formatBlock(state().paragraph, state().character);
    layout_.endCell(level);
}

void Interpreter::endRow(int level) {
    if (object_)
        objectContent();
    flushRun();
    if (layout_.endRow(level))
        sink_.endRow(rowBoundaries_[std::clamp(level, 1, BlockLayout::kMaxTableDepth)]);
}

void Interpreter::insertPicture() {
    if (!state().character.hidden) {
        if (object_ && !object_->mixed && !object_->picture)
            object_->picture = std::move(picture_);
        else
            showPicture(picture_);
    }
    picture_ = PictureData();
}

void Interpreter::showPicture(const PictureData& picture) {
    if (object_)
        objectContent();
    flushRun();
    layout_.prepare(state().paragraph.depth());
    sink_.insertPicture(picture);
}

// The object stands where its group starts, in the block its result would begin.
void Interpreter::startObject(const char* wordStart) {
    flushRun();
    layout_.prepare(state().paragraph.depth());
    object_ = OpenObject{stack_.size(), wordStart, false, std::nullopt};
}

// Content of the result other than its one picture: the result is read as it comes, the
// picture held back so far first.
void Interpreter::objectContent() {
    if (object_->mixed)
        return;
    object_->mixed = true;
    if (object_->picture) {
        const PictureData picture = std::move(*object_->picture);
        object_->picture.reset();
        showPicture(picture);
    }
}

// A whole object becomes one picture that keeps the group: the result's picture, else a grey
// box. A mixed result, or an object cut short, has been read as it came and is dropped.
void Interpreter::finishObject(bool complete) {
    OpenObject object = std::move(*object_);
    object_.reset();
    if (object.mixed || !complete) {
        drop(Dropped::Objects);
        if (object.picture)
            showPicture(*object.picture);
        return;
    }
    PictureData shown = object.picture ? std::move(*object.picture) : PictureData();
    shown.original = groupTail(object.start, complete);
    shown.wholeObject = true;
    showPicture(shown);
}

void Interpreter::pictureProperty(Action action, int code, const Token& token) {
    if (state().destination != Destination::Picture)
        return;
    switch (action) {
    case Action::PictureKind:
        picture_.kind = PictureKind(code);
        break;
    case Action::PictureGoalWidth:
        picture_.goalWidth = pictureLength(token);
        break;
    case Action::PictureGoalHeight:
        picture_.goalHeight = pictureLength(token);
        break;
    case Action::PictureScaleX:
        picture_.scaleX = pictureLength(token);
        break;
    case Action::PictureScaleY:
        picture_.scaleY = pictureLength(token);
        break;
    default:
        break;
    }
}

} // namespace pelvano::rtf
