/*
 * Public entry points for reading data, all built on one Interpreter fed by different
 * ContentSinks. readDocument fills a QTextDocument through DocumentSink, measureDocument counts
 * through MeasureSink, plainText collects through TextSink, and droppedContent(data) uses a sink
 * that keeps nothing. Data that does not start with {\rtf is read as code-page text whose line
 * ends are block breaks. readDocument reads RTF twice: once uncapped to learn each table's final
 * size, then again to build. It stores what the interpreter dropped as a document property, which
 * droppedContent(document) reads back.
 */
#include "rtf/rtf_document.h"

#include "code_page.h"
#include "content_sink.h"
#include "document_sink.h"
#include "interpreter.h"
#include "measure_sink.h"
#include "text_sink.h"

#include <QStringTokenizer>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>
#include <string_view>

namespace pelvano::rtf {
namespace {

// Code-page-1254 text with CR LF, CR or LF as line ends, each one block break.
QString plainTextContent(QByteArrayView data) {
    const CodePage& page = codePage(kDefaultCodePage);
    QString text;
    text.reserve(data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(data[i]);
        if (byte == '\r' || byte == '\n') {
            // CR LF is one line end, so "a\r\nb" gives two lines, not three.
            if (byte == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
                ++i;
            text.append(u'\n');
        } else if (const char16_t c = page.characters[byte]) {
            text.append(QChar(c));
        }
    }
    return text;
}

// Plain text counts as its lines in the default format, one block each.
void measurePlainText(QByteArrayView data, MeasureSink& measure) {
    const QString text = plainTextContent(data);
    // Breaks go only between lines, since the measure already counts one block from the start.
    bool first = true;
    // QStringTokenizer keeps empty parts by default, so blank lines count as blocks too.
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        // The cap is checked before each line, so counting stops soon after a limit is passed.
        if (!measure.wantsMore())
            break;
        if (!first)
            measure.breakBlock();
        first = false;
        measure.insertText(line, CharState());
        measure.formatBlock(ParaState(), CharState());
    }
}

// Where readDocument() leaves its report on the document.
constexpr char kDroppedProperty[] = "pelvano.rtf.dropped";

// Control words of everything the reader reports as dropped, and the least number of groups
// that can nest past its depth limit: data with none of them drops nothing. One memchr pass
// over the backslashes keeps this a small part of a reading.
bool mayDropContent(QByteArrayView data) {
    static constexpr std::string_view kWords[] = {"footnote", "header", "footer", "annotation",
                                                  "do",       "shp",    "field",  "object"};
    const std::string_view text(data.data(), size_t(data.size()));
    for (std::size_t at = text.find('\\'); at != std::string_view::npos;
         at = text.find('\\', at + 1)) {
        const std::string_view rest = text.substr(at + 1);
        // Every listed word has at least two letters, so fewer than two bytes after a backslash
        // cannot start one, and any later backslash has even fewer.
        if (rest.size() < 2)
            break;
        for (std::string_view word : kWords) {
            // The first two bytes are compared before the full prefix to keep the usual mismatch
            // cheap. A prefix is enough, so "\headerl" matches too, which only leads to a full
            // reading.
            if (rest[0] == word[0] && rest[1] == word[1] && rest.starts_with(word))
                return true;
        }
    }
    std::size_t groups = 0;
    for (std::size_t at = text.find('{'); at != std::string_view::npos;
         at = text.find('{', at + 1)) {
        // Every '{' counts, nested or not, so this is a bound rather than the true depth: data
        // with fewer braces than the limit cannot reach it.
        if (++groups >= std::size_t(Interpreter::kMaxGroupDepth))
            return true;
    }
    return false;
}

// Takes nothing: for reading only what the interpreter reports.
class NullSink final : public ContentSink {
public:
    bool wantsFormatting() const override { return false; }
    void insertText(QStringView, const CharState&) override {}
    void breakBlock() override {}
    void openTable() override {}
    void enterCell(int, int) override {}
    void closeTable() override {}
};

std::vector<TableShape> tableShapes(QByteArrayView data) {
    DocumentTables tables;
    constexpr qsizetype kUncapped = std::numeric_limits<qsizetype>::max();
    // Uncapped, so the whole document is read and every table reaches its final size.
    MeasureSink measure({kUncapped, kUncapped, kUncapped});
    Interpreter(measure, tables).read(data);
    return measure.takeTableShapes();
}

} // namespace

bool isRtf(QByteArrayView data) {
    // The comparison ignores case, so "{\RTF" counts too; data shorter than five bytes is never
    // RTF.
    return data.size() >= 5 && qstrnicmp(data.data(), 5, "{\\rtf", 5) == 0;
}

bool readDocument(QByteArrayView data, QTextDocument& document) {
    const bool undo = document.isUndoRedoEnabled();
    // Undo is off while loading so the load leaves no undo history; the caller's setting is put
    // back afterwards.
    document.setUndoRedoEnabled(false);
    document.clear();
    bool loaded = true;
    DroppedContent dropped;
    if (isRtf(data)) {
        QTextCursor block(&document);
        // One edit block groups the whole build into a single edit operation.
        block.beginEditBlock();
        DocumentTables tables;
        // tableShapes(data) is a full first reading, so DocumentSink can open each table at its
        // final size.
        DocumentSink sink(document, tables, tableShapes(data));
        Interpreter interpreter(sink, tables);
        loaded = interpreter.read(data);
        dropped = interpreter.dropped();
        block.endEditBlock();
    } else {
        // Plain text drops nothing, so dropped stays empty and loaded stays true.
        document.setPlainText(plainTextContent(data));
    }
    document.setProperty(kDroppedProperty, dropped.toInt());
    document.setUndoRedoEnabled(undo);
    // Freshly loaded content counts as unmodified.
    document.setModified(false);
    return loaded;
}

DroppedContent droppedContent(const QTextDocument& document) {
    return DroppedContent::fromInt(document.property(kDroppedProperty).toUInt());
}

DroppedContent droppedContent(QByteArrayView data) {
    // A scan of the bytes skips the full reading when nothing droppable can occur.
    if (!isRtf(data) || !mayDropContent(data))
        return {};
    DocumentTables tables;
    NullSink sink;
    Interpreter interpreter(sink, tables);
    interpreter.read(data);
    return interpreter.dropped();
}

DocumentSize measureDocument(QByteArrayView data, const DocumentSize& limits) {
    // Paragraphs are measured as blocks, and the cells of tables count among them.
    MeasureSink measure({limits.characters, limits.paragraphs, limits.pages});
    if (isRtf(data)) {
        DocumentTables tables;
        Interpreter(measure, tables).read(data);
    } else {
        measurePlainText(data, measure);
    }
    return {
        .characters = measure.characters(),
        .paragraphs = measure.blocks(),
        .pages = measure.pages(),
    };
}

QString plainText(QByteArrayView data) {
    // No-break spaces become plain spaces, as TextSink::takeText does for RTF.
    if (!isRtf(data))
        return plainTextContent(data).replace(QChar::Nbsp, u' ');
    DocumentTables tables;
    TextSink sink;
    // A failed reading gives an empty string rather than partial text.
    if (!Interpreter(sink, tables).read(data))
        return {};
    return sink.takeText();
}

} // namespace pelvano::rtf
