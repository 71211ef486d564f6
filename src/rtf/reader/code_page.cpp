/*
 * Builds the reader's 256-entry tables once, on first use, from the single-byte code pages content
 * provides, and adds a symbol table that maps every byte to itself. Control characters other than
 * tab are cleared to 0, and each table notes whether printable ASCII is unchanged. codePage looks
 * a number up and logs a fallback to the default page when the number is absent.
 * codePageForCharset maps an \fcharset value to a page number and defers to the document's ANSI
 * page for values it does not list.
 */
#include "code_page.h"

#include "content/codepage/codepage.h"
#include "rtf/log.h"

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

bool isDropped(char16_t c) {
    return c < 0x20 && c != u'\t';
}

bool isAsciiCompatible(const CodePage& page) {
    // A single byte from space to tilde that maps elsewhere makes the whole page incompatible.
    for (int byte = 0x20; byte < 0x7F; ++byte) {
        if (page.characters[byte] != byte)
            return false;
    }
    return true;
}

// The reader's view of a character table: control bytes other than tab yield nothing.
CodePage readerPage(const std::array<char16_t, 256>& characters) {
    CodePage page;
    for (int byte = 0; byte < 256; ++byte)
        page.characters[byte] = isDropped(characters[byte]) ? 0 : characters[byte];
    page.asciiCompatible = isAsciiCompatible(page);
    return page;
}

std::map<int, CodePage> buildPages() {
    std::map<int, CodePage> pages;
    for (const auto& [number, page] : content::singleByteCodePages())
        pages.emplace(number, readerPage(page.characters()));
    // The symbol table passes through readerPage like the others, so it too drops control bytes.
    std::array<char16_t, 256> symbol{};
    for (int byte = 0; byte < 256; ++byte)
        symbol[byte] = char16_t(byte);
    pages.emplace(kSymbolCodePage, readerPage(symbol));
    return pages;
}

} // namespace

const CodePage& codePage(int number) {
    // The function-local static is built on the first call and shared by every later one.
    static const std::map<int, CodePage> pages = buildPages();
    const auto found = pages.find(number);
    if (found != pages.end())
        return found->second;
    // The fallback is reported only as a debug message under lcRtf.
    qCDebug(lcRtf) << "No single-byte table for code page" << number << "- reading it as"
                   << kDefaultCodePage;
    return pages.at(kDefaultCodePage);
}

int codePageForCharset(int charset, int ansiCodePage) {
    for (const CharsetCodePage& entry : kCharsets) {
        if (entry.charset == charset)
            return entry.codePage;
    }
    // Unlisted charsets, such as 1, follow the document's \ansicpg.
    return ansiCodePage;
}

} // namespace pelvano::rtf
