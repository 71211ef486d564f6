#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace pelvano::synthetic {

// Code-page-1254 text as RTF text: \'xx for the upper half, \\ \{ \} escaped.
void appendRtfText(QByteArray& out, QByteArrayView cp1254Text);

// The opening of a document as the Windows rich-edit control writes it: code page 1254,
// Arial and Symbol with \fcharset, navy and red in the colour table.
QByteArray richEditHeader();

// A bullet item's label, written before the text of every item of a list.
inline constexpr char kBulletLabel[] = "{\\pntext\\f1\\'B7\\tab}";
// The paragraph properties that open a bullet list.
inline constexpr char kBulletParagraph[] =
    "{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-720\\li720";

// A link field showing shownText, underlined in red, that opens url.
void appendLinkField(QByteArray& out, QStringView url, QStringView shownText);

enum class RtfColour { Automatic = 0, Navy = 1, Red = 2 };

struct RtfStyle {
    bool bold = false;
    bool italic = false;
    RtfColour colour = RtfColour::Automatic;
    int halfPoints = 20;
    bool operator==(const RtfStyle&) const = default;
};

inline constexpr RtfStyle kBodyStyle{};
inline constexpr RtfStyle kTitleStyle{true, false, RtfColour::Navy, 24};
inline constexpr RtfStyle kHeadingStyle{true, false, RtfColour::Red, 20};
inline constexpr RtfStyle kNoteStyle{false, true, RtfColour::Automatic, 16};

// A document in the rich-edit control's dialect, built a paragraph at a time. As the
// control does, paragraph and character properties are written only where they change.
class RichEditRtf {
public:
    enum class Alignment { Left, Centre, Justify };

    void paragraph(QStringView text, Alignment alignment, RtfStyle style = kBodyStyle);
    void bulletItem(QStringView text, RtfStyle style = kBodyStyle);
    // The text, then a link showing shownText that opens url.
    void linkParagraph(QStringView text, QStringView url, QStringView shownText,
                       Alignment alignment);
    QByteArray document() const;

private:
    void startParagraph(Alignment alignment, bool bullet);
    void setStyle(const RtfStyle& style);
    void controlWord(const char* word);
    void controlWord(const char* word, int parameter);
    void text(QStringView text);
    void endParagraph();

    QByteArray body_;
    bool started_ = false;
    bool bullet_ = false;
    bool needsDelimiter_ = false;
    Alignment alignment_ = Alignment::Left;
    RtfStyle style_;
};

} // namespace pelvano::synthetic
