#pragma once

#include "content_sink.h"

#include <QString>

#include <vector>

// Builds the plain text that QTextDocument::toPlainText() gives for the same content: blocks
// and table frames separated by '\n', every cell of a table's grid in row order, pictures left
// out, no-break spaces and line separators as the plain characters.
namespace pelvano::rtf {

class TextSink final : public ContentSink {
public:
    bool wantsFormatting() const override { return false; }
    void insertText(QStringView text, const CharState&) override;
    void breakBlock() override;
    void openTable() override;
    void enterCell(int row, int column) override;
    void closeTable() override;

    QString takeText();

private:
    struct Table {
        std::vector<std::vector<QString>> rows{std::vector<QString>(1)};
        int row = 0;
        int column = 0;
    };

    QString& output();

    QString text_;
    std::vector<Table> tables_;
};

} // namespace pelvano::rtf
