#pragma once

class QTextImageFormat;

namespace pelvano::rtf {

struct WriterContext;

// The image named by the format, taken from the document's resources, as
// {\pict\pngblip ...} (\jpegblip for JPEG data kept as it came). Pixel size in \picw and
// \pich, the shown size in \picwgoal and \pichgoal. An image the document cannot provide
// writes nothing. An image that keeps the group it was read from writes that group.
void writePicture(WriterContext& context, const QTextImageFormat& format);

} // namespace pelvano::rtf
