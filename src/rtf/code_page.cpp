/*
 * Builds a 256-entry Unicode table for each named single-byte code page, once and on first use, by
 * decoding each byte on its own through QStringDecoder. It adds a symbol table that maps every
 * byte to itself. Control characters other than tab become 0 in every table, and each table
 * records whether its printable ASCII range is unchanged. codePage looks a number up and falls
 * back to the default page, and codePageForCharset maps an \fcharset value to a page number.
 */
#include "rtf/code_page.h"

#include <QByteArray>
#include <QStringDecoder>

#include <map>

namespace pelvano::rtf {
namespace {

struct CharsetCodePage {
    int charset;
    int codePage;
};

// \fcharset values as Windows defines them, to the code page their bytes are in.
constexpr CharsetCodePage kCharsets[] = {
    {0, 1252},   {2, kSymbolCodePage}, {77, 10000}, {161, 1253}, {162, 1254},
    {163, 1258}, {177, 1255},          {178, 1256}, {186, 1257}, {204, 1251},
    {222, 874},  {238, 1250},          {254, 437},  {255, 850},
};

struct CodePageName {
    int number;
    const char* name;
};

constexpr CodePageName kCodePages[] = {
    {437, "IBM437"},        {850, "IBM850"},        {857, "IBM857"},        {866, "IBM866"},
    {874, "windows-874"},   {1250, "windows-1250"}, {1251, "windows-1251"}, {1252, "windows-1252"},
    {1253, "windows-1253"}, {1254, "windows-1254"}, {1255, "windows-1255"}, {1256, "windows-1256"},
    {1257, "windows-1257"}, {1258, "windows-1258"}, {10000, "macintosh"},
};

bool isDropped(char16_t c) {
    return c < 0x20 && c != u'\t';
}

CodePage decoded(const char* name) {
    CodePage page;
    QStringDecoder decoder(name);
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        const QString text = decoder.decode(QByteArrayView(&c, 1));
        // Any result other than exactly one UTF-16 unit, whether nothing or more than one, is
        // stored as U+FFFD.
        const char16_t ch = text.size() == 1 ? char16_t(text.at(0).unicode()) : u'\uFFFD';
        page.characters[byte] = isDropped(ch) ? 0 : ch;
        // Resetting after each byte keeps any state the decoder holds from one byte from affecting
        // the next.
        decoder.resetState();
    }
    return page;
}

CodePage symbolPage() {
    CodePage page;
    for (int byte = 0; byte < 256; ++byte)
        page.characters[byte] = isDropped(char16_t(byte)) ? 0 : char16_t(byte);
    return page;
}

bool isAsciiCompatible(const CodePage& page) {
    for (int byte = 0x20; byte < 0x7F; ++byte) {
        if (page.characters[byte] != byte)
            return false;
    }
    return true;
}

std::map<int, CodePage> buildPages() {
    std::map<int, CodePage> pages;
    for (const CodePageName& entry : kCodePages)
        pages.emplace(entry.number, decoded(entry.name));
    pages.emplace(kSymbolCodePage, symbolPage());
    for (auto& [number, page] : pages)
        page.asciiCompatible = isAsciiCompatible(page);
    return pages;
}

} // namespace

const CodePage& codePage(int number) {
    // The function-local static is built on the first call and shared by every later one.
    static const std::map<int, CodePage> pages = buildPages();
    const auto found = pages.find(number);
    // An unlisted number gets the default page's table. at() relies on that page being among those
    // built.
    return found != pages.end() ? found->second : pages.at(kDefaultCodePage);
}

int codePageForCharset(int charset, int ansiCodePage) {
    for (const CharsetCodePage& entry : kCharsets) {
        if (entry.charset == charset)
            return entry.codePage;
    }
    // Charsets absent from the table, such as 1, follow the document's ANSI code page.
    return ansiCodePage;
}

} // namespace pelvano::rtf
