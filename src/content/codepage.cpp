#include "content/codepage.h"

#include "content/single_byte_code_page.h"

#include <stdexcept>
#include <string>

namespace pelvano::content {

namespace {

SingleByteCodePage loadCodePage(const char* converterName) {
    // Both code pages ship with Qt's ICU and with glibc; a missing one is a broken
    // installation, not a condition to carry on from.
    auto page = SingleByteCodePage::fromConverter(converterName);
    if (!page)
        throw std::runtime_error(std::string("no converter for code page ") + converterName);
    return std::move(*page);
}

const SingleByteCodePage& windows1254() {
    static const SingleByteCodePage page = loadCodePage("windows-1254");
    return page;
}

const SingleByteCodePage& oem857() {
    static const SingleByteCodePage page = loadCodePage("IBM857");
    return page;
}

} // namespace

QString fromCp1254(QByteArrayView bytes) {
    return windows1254().decode(bytes);
}

QByteArray toCp1254(QStringView text) {
    return windows1254().encode(text);
}

bool isCp1254(QStringView text) {
    return windows1254().canEncode(text);
}

QString fromCp857(QByteArrayView bytes) {
    return oem857().decode(bytes);
}

} // namespace pelvano::content
