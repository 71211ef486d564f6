/*
 * Paints a result cell whose item carries terms in kTermsRole. First the style draws the item's
 * background, selection and focus with the text removed. Then a QTextDocument holding the text
 * with its terms highlighted is drawn into the style's text rectangle. Cells without terms fall
 * back to the default painting.
 */
#include "context_delegate.h"

#include "search/scan/highlight.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

namespace pelvano::search {

void ContextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const QStringList terms = index.data(kTermsRole).toStringList();
    if (terms.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // With the text cleared, drawControl paints everything but the text, which the document draws
    // afterwards.
    item.text.clear();
    QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    QTextDocument document;
    document.setDefaultFont(item.font);
    document.setDocumentMargin(0);
    document.setPlainText(text);
    highlightTerms(document, terms);
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = item.palette;
    if (item.state & QStyle::State_Selected)
        context.palette.setColor(QPalette::Text, item.palette.color(QPalette::HighlightedText));
    painter->save();
    // Centres the document vertically in the text area. After the translation the clip rectangle
    // is expressed relative to the new origin.
    painter->translate(area.left(), area.top() + (area.height() - document.size().height()) / 2);
    painter->setClipRect(area.translated(-area.topLeft()));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

} // namespace pelvano::search
