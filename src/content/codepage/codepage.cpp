/*
 * Keeps one process-wide map of single-byte code pages keyed by their Windows or OEM number, built
 * once from whichever converters exist. The 1254 and 857 helpers route through this map. A lookup
 * of an unknown number yields null, while the two pages the helpers need throw runtime_error on
 * first use when absent.
 */
#include "codepage.h"

#include <stdexcept>
#include <string>

namespace pelvano::content {

namespace {

// Pairs a code page number with the converter name ICU and iconv know.
struct CodePageName {
    int number;
    const char* converterName;
};

constexpr CodePageName kCodePages[] = {
    {437, "IBM437"},        {850, "IBM850"},        {857, "IBM857"},        {866, "IBM866"},
    {874, "windows-874"},   {1250, "windows-1250"}, {1251, "windows-1251"}, {1252, "windows-1252"},
    {1253, "windows-1253"}, {1254, "windows-1254"}, {1255, "windows-1255"}, {1256, "windows-1256"},
    {1257, "windows-1257"}, {1258, "windows-1258"}, {10000, "macintosh"},
};

std::map<int, SingleByteCodePage> buildPages() {
    std::map<int, SingleByteCodePage> pages;
    for (const CodePageName& entry : kCodePages) {
        // A name neither converter knows is simply absent from the map.
        if (auto page = SingleByteCodePage::fromConverter(entry.converterName))
            pages.emplace(entry.number, std::move(*page));
    }
    return pages;
}

// The system's own code pages ship with Qt's ICU and with glibc; a missing one is a broken
// installation, not a condition to carry on from.
const SingleByteCodePage& requiredPage(int number) {
    const SingleByteCodePage* page = singleByteCodePage(number);
    if (!page)
        throw std::runtime_error("no converter for code page " + std::to_string(number));
    return *page;
}

} // namespace

const std::map<int, SingleByteCodePage>& singleByteCodePages() {
    // A function-local static, built on the first call; the language makes this initialisation
    // happen once even with several threads.
    static const std::map<int, SingleByteCodePage> pages = buildPages();
    return pages;
}

const SingleByteCodePage* singleByteCodePage(int number) {
    const auto found = singleByteCodePages().find(number);
    return found != singleByteCodePages().end() ? &found->second : nullptr;
}

const SingleByteCodePage& cp1254() {
    // The reference is cached after the first successful lookup and stays valid because the map is
    // never changed; if requiredPage throws, the next call tries again.
    static const SingleByteCodePage& page = requiredPage(1254);
    return page;
}

QString fromCp1254(QByteArrayView bytes) {
    return cp1254().decode(bytes);
}

QByteArray toCp1254(QStringView text) {
    return cp1254().encode(text);
}

bool isCp1254(QStringView text) {
    return cp1254().canEncode(text);
}

QString fromCp857(QByteArrayView bytes) {
    // Cached the same way as cp1254, on the first decode.
    static const SingleByteCodePage& page = requiredPage(857);
    return page.decode(bytes);
}

} // namespace pelvano::content
