#pragma once

#include "content_sink.h"
#include "document_tables.h"
#include "measure_sink.h"

#include <QHash>
#include <QTextCharFormat>
#include <QTextCursor>

#include <vector>

class QTextDocument;
class QTextList;
class QTextTable;

// Builds a QTextDocument through one cursor, run by run. Tables open at the sizes a measuring
// pass over the same data found, in the order they open; a table without one, or one that
// outgrows it, grows as its cells arrive.
namespace pelvano::rtf {

class DocumentSink final : public ContentSink {
public:
    DocumentSink(QTextDocument& document, const DocumentTables& tables,
                 std::vector<TableShape> tableShapes = {});

    bool wantsFormatting() const override { return true; }
    void insertText(QStringView text, const CharState& format) override;
    void insertPicture(const PictureData& picture) override;
    void formatBlock(const ParaState& paragraph, const CharState& format) override;
    void breakBlock() override;
    void startPage() override;
    void openTable() override;
    void enterCell(int row, int column) override;
    void endRow(const QList<int>& boundaries) override;
    void closeTable() override;

private:
    struct OpenTable {
        QTextTable* table;
        QList<int> boundaries;
    };

    const QTextCharFormat& format(const CharState& state);
    // The list the block has joined, null when it is no list item.
    QTextList* joinList(const ParaState& paragraph);
    void applyColumnWidths(const OpenTable& open);

    QTextDocument& document_;
    const DocumentTables& documentTables_;
    QTextCursor cursor_;
    CharState formatState_;
    QTextCharFormat format_;
    bool hasFormat_ = false;
    std::vector<OpenTable> openTables_;
    std::vector<TableShape> tableShapes_;
    std::size_t tablesOpened_ = 0;
    // Lists that the next list paragraph of the same kind and level continues.
    QHash<quint64, QTextList*> lists_;
    int pictures_ = 0;
    bool startsPage_ = false;
};

} // namespace pelvano::rtf
