#include "output/prepared_pages.h"

#include "output/page_renderer.h"
#include "rtf/rtf_document.h"

#include <QPainter>
#include <QPromise>
#include <QTextDocument>
#include <QtConcurrent/QtConcurrentRun>

namespace pelvano::output {

namespace {

// Runs where it is called: the document is made, laid out and dropped on that thread.
void prepare(const PageRequest& request, QPromise<PreparedPages>& promise) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(request.font);
    rtf::readDocument(request.rtf, *document);
    const PageRenderer renderer(std::move(document), request.which, request.texts);
    const int count = renderer.pageCount();
    promise.setProgressRange(0, count);
    PreparedPages prepared;
    for (int index = 0; index < count; ++index) {
        if (promise.isCanceled())
            return;
        QPicture page;
        QPainter painter(&page);
        renderer.paintPage(painter, index);
        painter.end();
        prepared.pages << page;
        prepared.texts << renderer.pageText(index);
        promise.setProgressValue(index + 1);
    }
    promise.addResult(std::move(prepared));
}

} // namespace

QFuture<PreparedPages> preparePages(PageRequest request) {
    return QtConcurrent::run([request = std::move(request)](QPromise<PreparedPages>& promise) {
        prepare(request, promise);
    });
}

void playPage(QPainter& painter, const QPicture& page) {
    // A picture scales itself from the resolution it was drawn at to the painter's device.
    painter.drawPicture(0, 0, page);
}

} // namespace pelvano::output
