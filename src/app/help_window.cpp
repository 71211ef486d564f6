/*
 * The help window: tabs holding a contents tree and the index panel, beside a text browser in a
 * splitter. `load` reads the HTML file into the browser, collects its headings with
 * readHelpContents, then rebuilds the tree and the index from them. Choosing an entry in either
 * one calls `goTo` with the heading's document position. `goTo` moves the cursor there and scrolls
 * that block to the top of the view.
 */
#include "help_window.h"

#include "help_index_panel.h"
#include "reading/window/window_placement.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

namespace pelvano::app {

namespace {

// Role under which each tree item keeps its heading's position in the document.
constexpr int kPositionRole = Qt::UserRole;

QTreeWidgetItem* contentsItem(const HelpHeading& heading) {
    auto* item = new QTreeWidgetItem(QStringList{heading.title});
    item->setData(0, kPositionRole, heading.position);
    return item;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), tabs_(new QTabWidget), contents_(new QTreeWidget),
      index_(new HelpIndexPanel), browser_(new QTextBrowser) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Yardım"));
    contents_->setObjectName(QStringLiteral("HelpContents"));
    contents_->setHeaderHidden(true);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links to outside addresses open in the system browser instead of replacing the help page.
    browser_->setOpenExternalLinks(true);
    tabs_->addTab(contents_, QStringLiteral("İçindekiler"));
    tabs_->addTab(index_, QStringLiteral("Dizin"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    // Extra width goes to the browser pane; the tabs keep their share.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    reading::placeOnScreen(*this, {900, 620});

    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { goTo(item->data(0, kPositionRole).toInt()); });
    connect(index_, &HelpIndexPanel::headingChosen, this, &HelpWindow::goTo);
    // Closable from the keyboard too: without a window manager there is no close button.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

bool HelpWindow::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray html = file.readAll();
    // The decoder follows the HTML's byte-order mark or charset declaration. When it finds no
    // valid encoding, the text is read as UTF-8.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(html);
    // The search path is the help file's own folder, so relative image and link paths resolve
    // beside it.
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    browser_->setHtml(decoder.isValid() ? QString(decoder(html)) : QString::fromUtf8(html));
    // The headings are read from the browser's document after `setHtml`, so their positions match
    // the document `goTo` moves through.
    const HelpContents contents = readHelpContents(*browser_->document());
    setWindowTitle(contents.title.isEmpty() ? QStringLiteral("Yardım")
                                            : QStringLiteral("Yardım - ") + contents.title);
    fillContents(contents);
    index_->setHeadings(helpIndex(contents));
    return true;
}

void HelpWindow::showContents() {
    tabs_->setCurrentWidget(contents_);
}

void HelpWindow::fillContents(const HelpContents& contents) {
    // Clearing first keeps the tree from repeating entries when another file is loaded.
    contents_->clear();
    for (const HelpTopic& topic : contents.topics) {
        QTreeWidgetItem* item = contentsItem(topic.heading);
        for (const HelpHeading& subtopic : topic.subtopics)
            item->addChild(contentsItem(subtopic));
        contents_->addTopLevelItem(item);
    }
    // Every topic starts expanded, so its subtopics are visible.
    contents_->expandAll();
}

void HelpWindow::goTo(int position) {
    QTextCursor cursor(browser_->document());
    cursor.setPosition(position);
    browser_->setTextCursor(cursor);
    // Setting the cursor only makes it visible somewhere in the view. Scrolling to the block's top
    // puts the heading at the top of the view.
    const QRectF block = browser_->document()->documentLayout()->blockBoundingRect(cursor.block());
    browser_->verticalScrollBar()->setValue(qRound(block.top()));
}

} // namespace pelvano::app
