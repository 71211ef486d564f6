/*
 * Parses CSV bytes into a SpreadsheetTable. The bytes are decoded first and the separator is
 * guessed from the first record. CsvParser then reads cell after cell, handing each to
 * TableBuilder with its row and column.
 */
#include "csv_reader.h"

#include "content/codepage/codepage.h"
#include "table_builder.h"

#include <QStringDecoder>

namespace pelvano::maintenance {

namespace {

QString decode(const QByteArray& bytes) {
    // A stateless decoder flags any invalid UTF-8. The whole file then falls back to code page
    // 1254; it is never decoded partly one way and partly the other.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return content::fromCp1254(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text;
}

// Counts commas and semicolons only up to the first line break outside quotes. Quoted text is
// skipped: in "a;b",c the semicolon is not counted.
QChar separatorOf(const QString& text) {
    qsizetype commas = 0;
    qsizetype semicolons = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
    }
    // A tie, none of either included, picks the comma. For a;b,c;d there are two semicolons
    // against one comma, so ';' is chosen.
    return semicolons > commas ? u';' : u',';
}

class CsvParser {
public:
    CsvParser(const QString& text, const QString& fileName, int keptColumns)
        : text_(text), separator_(separatorOf(text)), table_(fileName, keptColumns) {}

    std::optional<SpreadsheetTable> parse(QString* error) {
        while (position_ < text_.size()) {
            // TableBuilder may refuse a cell; its reason is passed on and the parse stops.
            if (!readCell(error) || !table_.setCell(row_, column_, cell_, error))
                return std::nullopt;
            endCell();
        }
        return table_.take();
    }

private:
    bool readCell(QString* error) {
        cell_.clear();
        // An unquoted cell runs to the next separator or line break.
        if (text_.at(position_) != u'"') {
            appendToCellEnd();
            return true;
        }
        ++position_;
        for (;;) {
            if (position_ >= text_.size()) {
                if (error)
                    *error = table_.problemAt(row_, QStringLiteral("a quote is not closed."));
                return false;
            }
            // With no closing quote left, the position jumps to the end. The next pass then
            // reports the unclosed quote.
            const qsizetype quote = text_.indexOf(u'"', position_);
            if (quote < 0) {
                position_ = text_.size();
                continue;
            }
            cell_ += QStringView(text_).mid(position_, quote - position_);
            position_ = quote + 1;
            // A doubled quote is a literal quote. "a""b"x gives the cell a"bx.
            if (position_ >= text_.size() || text_.at(position_) != u'"')
                break;
            cell_ += u'"';
            ++position_;
        }
        // Text after the closing quote belongs to the cell, as spreadsheet programs read it.
        appendToCellEnd();
        return true;
    }

    void appendToCellEnd() {
        const qsizetype start = position_;
        while (position_ < text_.size() && !isCellEnd(text_.at(position_)))
            ++position_;
        cell_ += QStringView(text_).mid(start, position_ - start);
    }

    bool isCellEnd(QChar c) const { return c == separator_ || c == u'\n' || c == u'\r'; }

    // A trailing separator or line break at the end of the text adds no empty cell or row.
    void endCell() {
        if (position_ >= text_.size())
            return;
        const QChar c = text_.at(position_++);
        if (c == separator_) {
            ++column_;
            return;
        }
        // CR LF counts as one line break, and so does a lone CR or LF.
        if (c == u'\r' && position_ < text_.size() && text_.at(position_) == u'\n')
            ++position_;
        ++row_;
        column_ = 0;
    }

    // Refers to the caller's text, which must outlive the parser; readCsv keeps it alive for the
    // single parse call.
    const QString& text_;
    const QChar separator_;
    TableBuilder table_;
    qsizetype position_ = 0;
    int row_ = 0;
    int column_ = 0;
    QString cell_;
};

} // namespace

std::optional<SpreadsheetTable> readCsv(const QByteArray& bytes, const QString& fileName,
                                        QString* error, int keptColumns) {
    // A NUL byte marks binary data and is checked before any decoding.
    if (bytes.contains('\0')) {
        if (error)
            *error = QStringLiteral("%1: not a text file.").arg(fileName);
        return std::nullopt;
    }
    const QString text = decode(bytes);
    return CsvParser(text, fileName, keptColumns).parse(error);
}

} // namespace pelvano::maintenance
