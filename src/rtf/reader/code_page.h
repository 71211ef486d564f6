#pragma once

#include <array>

// The reader's view of the single-byte code pages (content/codepage.h): 256-entry tables,
// built once, so that decoding a byte is one lookup. A table entry of 0 marks a byte that
// yields no character (control bytes other than tab).
namespace pelvano::rtf {

struct CodePage {
    std::array<char16_t, 256> characters{};
    // Bytes 0x20-0x7E are the ASCII characters themselves.
    bool asciiCompatible = false;
};

// The table of a Windows or OEM code page number; code pages without a single-byte table here
// (multi-byte ones, unknown numbers) fall back to 1254, the system's own.
const CodePage& codePage(int number);

// The code page that \fcharsetN selects; DEFAULT_CHARSET (1) and unknown sets follow the
// document's \ansicpg. Symbol fonts (2) keep their byte values as characters.
int codePageForCharset(int charset, int ansiCodePage);

inline constexpr int kSymbolCodePage = 42;
inline constexpr int kDefaultCodePage = 1254;

} // namespace pelvano::rtf
