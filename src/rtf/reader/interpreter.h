#pragma once

#include "block_layout.h"
#include "code_page.h"
#include "control_words.h"
#include "document_tables.h"
#include "picture.h"
#include "reader_state.h"
#include "rtf/rtf_document.h"
#include "tokenizer.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// Reads RTF: keeps the group state stack, carries out control words and hands the document's
// content to a sink. One interpreter reads one document.
namespace pelvano::rtf {

class ContentSink;

class Interpreter {
public:
    // Groups nested deeper than this are skipped with their content.
    static constexpr int kMaxGroupDepth = 1000;

    Interpreter(ContentSink& sink, DocumentTables& tables);

    // False when the data does not open with the {\rtf group; the sink then got nothing.
    bool read(QByteArrayView data);
    // The visible content read() passed over.
    DroppedContent dropped() const { return dropped_; }

private:
    struct PendingFont {
        int id = -1;
        int charset = 1;
        QString name;
    };
    struct PendingColor {
        int rgb = 0;
        bool given = false;
    };
    struct PendingList {
        int id = -1;
        QList<int> levels;
    };
    struct PendingOverride {
        int listId = -1;
        int override = -1;
    };
    // The outermost \object being read: kept whole when its result is one picture or none.
    struct OpenObject {
        std::size_t level;
        const char* start;
        // The result holds text, breaks or a second picture: read as it comes, not kept.
        bool mixed = false;
        // The result's picture, held back until the object ends.
        std::optional<PictureData> picture;
    };

    GroupState& state() { return stack_.back(); }
    void run();
    void openGroup();
    // False when the document's own group has closed.
    bool closeGroup();
    void groupClosed(const GroupState& closed, GroupState& parent);
    void skipGroup();

    void controlWord(std::string_view name, const Token& token);
    void act(const ControlWord& word, const Token& token);
    void enterDestination(Destination destination, const char* wordStart);
    void characterProperty(Action action, int code, const Token& token);
    void paragraphProperty(Action action, int code, const Token& token);
    void tableProperty(Action action, int code, const Token& token);
    void listProperty(Action action, int code, const Token& token);
    void pictureProperty(Action action, int code, const Token& token);
    void documentProperty(Action action, int code, const Token& token);

    void textBytes(std::string_view bytes);
    void textByte(unsigned char byte);
    void character(char16_t c);
    void unicode(int value);
    void collect(QStringView text);
    void prepareRun();
    void decodeFollowingText(const CodePage& page);
    void reserveRun(qsizetype size);
    void flushRun();
    const CodePage& currentPage();

    // `startsPage`: the next block or table starts a new page.
    void endParagraph(bool startsPage = false);
    void endCell(int level);
    void endRow(int level);
    void insertPicture();
    void showPicture(const PictureData& picture);
    void startObject(const char* wordStart);
    void objectContent();
    void finishObject(bool complete);
    // The bytes from `start` to the reader's position; empty when data ended inside the group.
    QByteArrayView groupTail(const char* start, bool complete) const;
    // Notes visible content passed over at the current position.
    void drop(Dropped content);
    void finish();

    void fontTableText(QStringView text);
    void colorTableText(QStringView text);
    void commitFont();
    void commitList();
    void commitOverride();
    int linkOf(const QString& instruction);

    ContentSink& sink_;
    DocumentTables& tables_;
    const bool formatted_;
    BlockLayout layout_;
    std::optional<Tokenizer> tokenizer_;
    std::vector<GroupState> stack_;
    bool ended_ = false;
    // Set once the data has ended: groups closed from then on were cut short.
    bool truncated_ = false;
    int deepGroupsSkipped_ = 0;
    DroppedContent dropped_;

    QString run_;
    CharState runFormat_;
    int skip_ = 0;
    bool ignorable_ = false;
    char16_t highSurrogate_ = 0;

    const CodePage* page_ = nullptr;
    int pageFont_ = 0;
    int pageGeneration_ = -1;
    int tablesGeneration_ = 0;

    PendingFont font_;
    PendingColor color_;
    PendingList list_;
    PendingOverride override_;
    std::vector<QString> fields_;
    PictureData picture_;
    const char* pictureStart_ = nullptr;
    std::optional<OpenObject> object_;
    std::array<QList<int>, BlockLayout::kMaxTableDepth + 1> rowBoundaries_;
};

} // namespace pelvano::rtf
