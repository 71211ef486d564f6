/*
 * Builds the documents and character formats shared by the RTF writer and round-trip tests. Every
 * document starts from newDocument's Arial 8 default. The sample documents grow through one cursor
 * moving from start to end, and each helper leaves the cursor where the next text should go.
 * insertTable is the one helper that must move the cursor explicitly, out of the table it made.
 */
#include "rtf/writer_fixtures.h"

#include <QImage>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace pelvano::rtf::test {

std::unique_ptr<QTextDocument> newDocument() {
    auto document = std::make_unique<QTextDocument>();
    // Arial 8 is what the writer tests expect to see as f0 and \fs16.
    document->setDefaultFont(QFont(QStringLiteral("Arial"), 8));
    return document;
}

QTextCharFormat boldFormat() {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    return format;
}

QTextCharFormat colouredFormat(const QColor& foreground, const QColor& background) {
    QTextCharFormat format;
    format.setForeground(foreground);
    // An invalid background, the default argument, leaves the background unset, so
    // colouredFormat(Qt::red) gives a foreground only.
    if (background.isValid())
        format.setBackground(background);
    return format;
}

QTextCharFormat fontFormat(const QString& family, qreal points) {
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(points);
    return format;
}

QTextCharFormat positionFormat(QTextCharFormat::VerticalAlignment position) {
    QTextCharFormat format;
    format.setVerticalAlignment(position);
    return format;
}

QTextCharFormat linkFormat(const QString& target) {
    // The blue foreground and the underline are what the writer puts inside the link's field
    // result.
    QTextCharFormat format = colouredFormat(Qt::blue);
    format.setAnchor(true);
    format.setAnchorHref(target);
    format.setFontUnderline(true);
    return format;
}

void insertList(QTextCursor& cursor, QTextListFormat::Style style, const QStringList& items) {
    QTextListFormat list;
    list.setStyle(style);
    // The empty character format keeps the previous run's formatting out of the list, and the new
    // block keeps the cursor's existing paragraph out of it.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    // createList turns the current block into the first item. Later insertBlock calls copy the
    // current block format, which keeps each new block in the same list.
    cursor.createList(list);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(items[i]);
    }
}

void insertImage(QTextCursor& cursor) {
    // 2 × 3 pixels, all red, so readers can check both the size and the (1, 2) corner.
    QImage image(2, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString name = QStringLiteral("img://kare");
    cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    // Only the display width is set; the height is left unset.
    format.setWidth(20);
    cursor.insertImage(format);
}

namespace {

void insertParagraph(QTextCursor& cursor, Qt::Alignment alignment, const QString& text) {
    QTextBlockFormat block;
    block.setAlignment(alignment);
    // The empty character format starts each paragraph's text without the previous run's bold,
    // italic or link.
    cursor.insertBlock(block, QTextCharFormat());
    cursor.insertText(text);
}

void insertTable(QTextCursor& cursor) {
    // The table follows a fresh block and uses Qt's default table format, border included.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextTable* table = cursor.insertTable(2, 2);
    const QStringList texts{"Madde", "Oran", "KDV", "%18"};
    for (int i = 0; i < texts.size(); ++i)
        table->cellAt(i / 2, i % 2).firstCursorPosition().insertText(texts[i]);
    // Inserting a table leaves the cursor in its first cell; End moves it to the block after the
    // table, where the caller's next text goes.
    cursor.movePosition(QTextCursor::End);
}

} // namespace

std::unique_ptr<QTextDocument> everyFormatDocument() {
    auto document = newDocument();
    QTextCursor cursor(document.get());
    // A bold title in the first block, then each kind of formatting in turn. QTextCharFormat()
    // between runs resets them, so each shows on its own.
    cursor.insertText(QStringLiteral("VERGİ USUL KANUNU"), boldFormat());
    insertParagraph(cursor, Qt::AlignJustify, QStringLiteral("Gelir vergisi mükellefleri "));
    QTextCharFormat italic;
    italic.setFontItalic(true);
    cursor.insertText(QStringLiteral("ıİğĞüÜşŞöÖçÇ "), italic);
    QTextCharFormat struck;
    struck.setFontUnderline(true);
    struck.setFontStrikeOut(true);
    cursor.insertText(QStringLiteral("mülga"), struck);
    cursor.insertText(QStringLiteral(" Times 12"),
                      fontFormat(QStringLiteral("Times New Roman"), 12));
    cursor.insertText(QStringLiteral(" kırmızı"), colouredFormat(Qt::red, Qt::yellow));
    cursor.insertText(QStringLiteral(" m"), QTextCharFormat());
    cursor.insertText(QStringLiteral("2"), positionFormat(QTextCharFormat::AlignSuperScript));
    cursor.insertText(QStringLiteral(" H"), QTextCharFormat());
    cursor.insertText(QStringLiteral("2"), positionFormat(QTextCharFormat::AlignSubScript));
    cursor.insertText(QStringLiteral("O"), QTextCharFormat());
    insertParagraph(cursor, Qt::AlignHCenter, QStringLiteral("Ortalı € Ω 😀 \\ { }"));
    insertParagraph(cursor, Qt::AlignRight,
                    QStringLiteral("Sağa\tdayalı") + QChar::LineSeparator +
                        QStringLiteral("ikinci satır"));
    QTextBlockFormat indented;
    indented.setLeftMargin(40);
    indented.setRightMargin(20);
    indented.setTextIndent(-12);
    indented.setTopMargin(6);
    indented.setBottomMargin(4);
    // A hanging indent: a negative text indent against a left margin, with space above and below.
    cursor.insertBlock(indented, QTextCharFormat());
    cursor.insertText(QStringLiteral("Girintili paragraf"));
    insertList(cursor, QTextListFormat::ListDisc, {"Birinci madde", "İkinci madde"});
    insertList(cursor, QTextListFormat::ListDecimal, {"Bir", "İki", "Üç"});
    insertParagraph(cursor, Qt::AlignLeft, QStringLiteral("Bağlantı: "));
    cursor.insertText(QStringLiteral("gib.gov.tr"),
                      linkFormat(QStringLiteral("https://www.gib.gov.tr/")));
    cursor.insertText(QStringLiteral(" sonrası"), QTextCharFormat());
    // The table, then Son in the block after it.
    insertTable(cursor);
    cursor.insertText(QStringLiteral("Son"));
    return document;
}

std::unique_ptr<QTextDocument> mergedCellsDocument() {
    auto document = newDocument();
    QTextCursor cursor(document.get());
    cursor.insertText(QStringLiteral("Birleşik hücreler"));
    QTextTable* table = cursor.insertTable(3, 3);
    // Cell (0, 0) spans rows 0 and 1, and cell (2, 1) spans columns 1 and 2. Text is inserted
    // after merging, at the spanning cells' own top-left positions.
    table->mergeCells(0, 0, 2, 1);
    table->mergeCells(2, 1, 1, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("iki satır"));
    table->cellAt(0, 2).firstCursorPosition().insertText(QStringLiteral("sağ üst"));
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("orta"));
    table->cellAt(2, 1).firstCursorPosition().insertText(QStringLiteral("iki sütun"));
    return document;
}

std::unique_ptr<QTextDocument> nestedTableDocument() {
    auto document = newDocument();
    QTextCursor cursor(document.get());
    cursor.insertText(QStringLiteral("İç içe tablo"));
    QTextTable* table = cursor.insertTable(2, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("sol üst"));
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("sağ alt"));
    QTextCursor inner = table->cellAt(0, 1).firstCursorPosition();
    inner.insertText(QStringLiteral("dış hücre"));
    // The inner table follows the text in cell (0, 1), so that cell holds a paragraph and then a
    // table.
    QTextTable* nested = inner.insertTable(2, 2);
    nested->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("iç bir"));
    nested->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("iç dört"));
    return document;
}

std::unique_ptr<QTextDocument> pictureDocument() {
    auto document = newDocument();
    QTextCursor cursor(document.get());
    cursor.insertText(QStringLiteral("Resim: "));
    // Text, image and text share one block, which is where pictureKeepsItsPixels looks.
    insertImage(cursor);
    cursor.insertText(QStringLiteral(" sonu"));
    return document;
}

} // namespace pelvano::rtf::test
