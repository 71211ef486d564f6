#include "rtf/rtf_document.h"

#include <QByteArrayView>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

// Reads every input both ways and writes the document back; besides the sanitizers' findings,
// a plain text that differs from the document's text, or a report of dropped content that
// differs between the data and the document, is a fault.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rtf_reader_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    const QString text = pelvano::rtf::plainText(bytes);
    QTextDocument document;
    pelvano::rtf::readDocument(bytes, document);
    if (document.toPlainText().remove(QChar::ObjectReplacementCharacter) != text)
        std::abort();
    if (pelvano::rtf::droppedContent(bytes) != pelvano::rtf::droppedContent(document))
        std::abort();
    QTextDocument written;
    pelvano::rtf::readDocument(pelvano::rtf::writeDocument(document), written);
    return 0;
}
