#pragma once

#include "rtf/flat_document.h"

#include <QHash>
#include <QString>

class QXmlStreamReader;

// The styles of a LibreOffice flat ODF text: font faces, common and automatic styles with
// their parents, default styles and list styles, resolved to the properties of a
// FlatCharacter and a FlatParagraph.
namespace pelvano::rtf::test {

using Properties = QHash<QString, QString>; // qualified attribute name → value

class FodtStyles {
public:
    // Reads one element of the style sections (a font face, a style, a default style or a
    // list style) with everything inside it; ignores other elements.
    void read(QXmlStreamReader& xml);

    // The text properties of a paragraph style, default style and parents included.
    Properties paragraphTextProperties(const QString& style) const;
    // \a inherited overlaid with the text properties of a text style and its parents.
    Properties textProperties(const QString& style, const Properties& inherited) const;
    // The paragraph properties of a paragraph style, parents included.
    Properties paragraphProperties(const QString& style) const;
    QString listStyleOf(const QString& paragraphStyle) const;
    ListKind listKind(const QString& listStyle, int level) const;

    // The character properties that \a properties state.
    void apply(const Properties& properties, FlatCharacter& character) const;
    void apply(const Properties& properties, FlatParagraph& paragraph) const;

private:
    struct Style {
        QString parent;
        QString listStyle;
        Properties text;
        Properties paragraph;
    };
    Properties chain(const QString& family, const QString& name,
                     Properties Style::*properties) const;
    void readStyle(QXmlStreamReader& xml, const QString& key);
    void readListStyle(QXmlStreamReader& xml);

    QHash<QString, Style> styles; // "family/name"; default styles have an empty name
    QHash<QString, QString> fontFamilies;
    QHash<QString, QList<ListKind>> listLevels;
};

// An ODF length ("0.25in", "1.2cm", "12pt", "3mm") in twips.
int twipsOf(const QString& length);

} // namespace pelvano::rtf::test
