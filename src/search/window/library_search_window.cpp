/*
 * Window that runs one query over the whole library on a background thread. Typing restarts a
 * single-shot pause timer when some term is long enough. The timeout, Enter or the button calls
 * search, which raises the previous search's stop flag and starts index::searchLibrary through
 * QtConcurrent with a fresh flag. The future watcher hands the result to showResult on the
 * window's thread, which builds only section and category rows. Document rows are added when a
 * category expands, and activating one emits documentChosen. The status line joins the result text
 * with the index keeper's progress text.
 */
#include "library_search_window.h"

#include "context_delegate.h"

#include "search/index/index_keeper.h"
#include "search/index/library_query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <algorithm>

namespace pelvano::search {

namespace {

using content::Section;

// Set only on category items. It indexes shownCategories_, through which addDocuments and openItem
// find the CategoryResult.
constexpr int kCategoryRole = Qt::UserRole + 1; // index into the shown categories
constexpr int kContextLines = 200;
constexpr int kOpenedCategories = 3; // expanded with their documents when results come

struct SectionChoice {
    const char* caption;
    std::optional<Section> section;
};

// Order matches sectionBox_: combo index i selects kSectionChoices[i].section, and the first entry
// passes no section.
constexpr SectionChoice kSectionChoices[] = {
    {"Tüm Bölümler", std::nullopt},
    {"Vergi Mevzuatı", Section::Tax},
    {"Şirketler Hukuku", Section::CompanyLaw},
    {"Sosyal Güvenlik", Section::SocialSecurity},
    {"Mali Müşavir", Section::Accountancy},
};

// No section is captioned as the start page; a section not among the choices gets an empty
// caption.
QString sectionCaption(std::optional<Section> section) {
    if (!section)
        return QStringLiteral("Başlangıç Sayfası");
    for (const SectionChoice& choice : kSectionChoices) {
        if (choice.section == section)
            return QString::fromUtf8(choice.caption);
    }
    return {};
}

// Terms {"ab", "vergi"} qualify through "vergi"; {"ab"} alone waits for Enter.
bool longEnoughToSearchWhileTyping(const QStringList& terms) {
    return std::any_of(terms.begin(), terms.end(), [](const QString& term) {
        return term.size() >= LibrarySearchWindow::kShortestAutomaticTerm;
    });
}

bool allEmpty(const QStringList& terms) {
    return std::all_of(terms.begin(), terms.end(),
                       [](const QString& term) { return term.isEmpty(); });
}

// A category "X" with 12 titles reads "X (12)". A failure note replaces the unreadable count
// rather than being added to it.
QString categoryCaption(const index::CategoryResult& category) {
    QString caption =
        QStringLiteral("%1 (%2)").arg(category.archive.category).arg(category.titles.size());
    if (!category.failure.isEmpty())
        caption += QStringLiteral(" — açılamadı: ") + category.failure;
    else if (!category.unreadable.isEmpty())
        caption += QStringLiteral(" — okunamayan %1 belge").arg(category.unreadable.size());
    return caption;
}

} // namespace

LibrarySearchWindow::LibrarySearchWindow(index::IndexKeeper& keeper, QWidget* parent)
    : QWidget(parent, Qt::Window), keeper_(keeper) {
    setObjectName(QStringLiteral("librarySearchWindow"));
    setWindowTitle(QStringLiteral("Tüm Kütüphanede Ara"));
    buildWidgets();
    // Single-shot, so one pause gives one search, and restarting on each edit pushes that search
    // later.
    typingPause_.setSingleShot(true);
    typingPause_.setInterval(kTypingPauseMs);
    connect(&typingPause_, &QTimer::timeout, this, &LibrarySearchWindow::search);
    // finished is delivered on the window's thread, so showResult can touch the widgets.
    connect(&watcher_, &QFutureWatcher<index::LibraryResult>::finished, this,
            [this] { showResult(watcher_.result()); });
    connect(&keeper_, &index::IndexKeeper::progressed, this,
            &LibrarySearchWindow::showIndexProgress);
    // Shows the current progress text at once instead of waiting for the next progressed signal.
    progressText_ = keeper_.progressText();
    showStatus();
}

// Raises the stop flag so the running search can end early, then waits for it before the watcher
// is destroyed.
LibrarySearchWindow::~LibrarySearchWindow() {
    if (stop_)
        *stop_ = true;
    watcher_.waitForFinished();
}

void LibrarySearchWindow::buildWidgets() {
    auto* column = new QVBoxLayout(this);
    auto* queryRow = new QHBoxLayout;
    auto* prompt = new QLabel(QStringLiteral("Aranacak kelime:"), this);
    queryBox_ = new QLineEdit(this);
    queryBox_->setObjectName(QStringLiteral("queryBox"));
    queryBox_->setPlaceholderText(QStringLiteral("vergi + istisna   ya da   \"katma değer\""));
    queryBox_->setToolTip(QStringLiteral(
        "Birden fazla kelimeyi + ile ayırınız (en çok beş); tam bir ifade için çift tırnak "
        "kullanınız."));
    prompt->setBuddy(queryBox_);
    sectionBox_ = new QComboBox(this);
    sectionBox_->setObjectName(QStringLiteral("sectionBox"));
    for (const SectionChoice& choice : kSectionChoices)
        sectionBox_->addItem(QString::fromUtf8(choice.caption));
    anyBox_ = new QCheckBox(QStringLiteral("Veya"), this);
    anyBox_->setObjectName(QStringLiteral("anyBox"));
    anyBox_->setToolTip(QStringLiteral("Kelimelerden herhangi birini içeren belgeler"));
    searchButton_ = new QPushButton(QStringLiteral("Ara"), this);
    searchButton_->setObjectName(QStringLiteral("searchButton"));
    queryRow->addWidget(prompt);
    queryRow->addWidget(queryBox_, 1);
    queryRow->addWidget(sectionBox_);
    queryRow->addWidget(anyBox_);
    queryRow->addWidget(searchButton_);
    column->addLayout(queryRow);

    results_ = new QTreeWidget(this);
    results_->setObjectName(QStringLiteral("results"));
    results_->setColumnCount(2);
    results_->setHeaderLabels({QStringLiteral("Belge"), QStringLiteral("Geçtiği Yer")});
    results_->setUniformRowHeights(true);
    results_->setItemDelegateForColumn(1, new ContextDelegate(results_));
    results_->header()->setStretchLastSection(true);
    results_->setColumnWidth(0, 380);
    column->addWidget(results_, 1);

    auto* bottomRow = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* openButton = new QPushButton(QStringLiteral("Aç"), this);
    openButton->setObjectName(QStringLiteral("openButton"));
    auto* closeButton = new QPushButton(QStringLiteral("Kapat"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    bottomRow->addWidget(status_, 1);
    bottomRow->addWidget(openButton);
    bottomRow->addWidget(closeButton);
    column->addLayout(bottomRow);

    // textEdited fires only on user edits, not on setText, so showWithQuery's setText does not
    // start the timer; it calls search itself.
    connect(queryBox_, &QLineEdit::textEdited, this, &LibrarySearchWindow::queryEdited);
    connect(queryBox_, &QLineEdit::returnPressed, this, &LibrarySearchWindow::search);
    connect(searchButton_, &QPushButton::clicked, this, &LibrarySearchWindow::search);
    // Changing the mode or the section goes through the same pause as typing.
    connect(anyBox_, &QCheckBox::toggled, this, &LibrarySearchWindow::queryEdited);
    connect(sectionBox_, &QComboBox::currentIndexChanged, this, &LibrarySearchWindow::queryEdited);
    connect(results_, &QTreeWidget::itemActivated, this, &LibrarySearchWindow::openItem);
    // Documents are created only when their category is first expanded.
    connect(results_, &QTreeWidget::itemExpanded, this, &LibrarySearchWindow::addDocuments);
    connect(openButton, &QPushButton::clicked, this, [this] { openItem(results_->currentItem()); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    resize(960, 640);
}

void LibrarySearchWindow::showWithQuery(const QString& text) {
    if (!isVisible()) {
        // Only on first showing: the window is limited to 95% of the available screen and centred.
        // Later calls keep its size and place.
        if (const QScreen* screen = this->screen()) {
            const QRect available = screen->availableGeometry();
            resize(size().boundedTo(available.size() * 0.95));
            move(available.center() - rect().center());
        }
    }
    show();
    raise();
    activateWindow();
    queryBox_->setFocus(Qt::OtherFocusReason);
    // Blank text, or the query already in the box, leaves the box and the results as they are.
    if (!text.trimmed().isEmpty() && text != queryBox_->text()) {
        queryBox_->setText(text);
        search();
    }
    // Selecting all lets typing replace the query.
    queryBox_->selectAll();
}

void LibrarySearchWindow::queryEdited() {
    const QStringList terms = index::libraryQueryTerms(queryBox_->text());
    // Stopping the timer when no term is long enough keeps a pending search for the longer query
    // from running.
    if (longEnoughToSearchWhileTyping(terms))
        typingPause_.start();
    else
        typingPause_.stop();
}

bool LibrarySearchWindow::isSearching() const {
    return watcher_.isRunning();
}

void LibrarySearchWindow::search() {
    typingPause_.stop();
    // The older search is told to stop first, even when the new query is empty and nothing new
    // starts.
    if (stop_)
        *stop_ = true;
    const QString text = queryBox_->text();
    const QStringList terms = index::libraryQueryTerms(text);
    if (allEmpty(terms)) {
        results_->clear();
        shownCategories_.clear();
        resultText_ = QStringLiteral("Aranacak kelimeyi yazınız.");
        showStatus();
        return;
    }
    // Each search gets its own flag. The task keeps a shared_ptr copy, so the flag outlives
    // replacement of stop_ while that task runs.
    stop_ = std::make_shared<std::atomic_bool>(false);
    index::LibrarySearch request{
        .file = keeper_.file(),
        .settings = keeper_.settings(),
        .terms = terms,
        .mode = anyBox_->isChecked() ? MatchMode::Any : MatchMode::All,
        .section = kSectionChoices[std::max(0, sectionBox_->currentIndex())].section,
        .contextLines = kContextLines,
    };
    shownText_ = text;
    shownTerms_ = terms;
    resultText_ = QStringLiteral("Aranıyor…");
    showStatus();
    // setFuture moves the watcher to the new future, so only this search's finished reaches
    // showResult.
    watcher_.setFuture(QtConcurrent::run([request = std::move(request), stop = stop_] {
        return index::searchLibrary(request, stop.get());
    }));
}

void LibrarySearchWindow::showResult(const index::LibraryResult& result) {
    // A stopped search was superseded or cancelled. Its partial result is dropped and the tree
    // keeps what it showed.
    if (result.stopped)
        return;
    results_->clear();
    shownCategories_ = result.categories;
    QTreeWidgetItem* sectionItem = nullptr;
    // Nested optional: the outer one is empty before the first category, and the inner one is
    // nullopt for the start page. So the first category always opens a header, even the start
    // page's.
    std::optional<std::optional<Section>> section;
    int sectionCount = 0;
    int opened = 0;
    QList<QTreeWidgetItem*> firstCategories;
    // The header caption is written once its total is known. Categories of 3 and 4 titles in one
    // section give "Vergi Mevzuatı (7)".
    const auto closeSection = [&] {
        if (sectionItem)
            sectionItem->setText(
                0, QStringLiteral("%1 (%2)").arg(sectionCaption(*section)).arg(sectionCount));
    };
    for (std::size_t i = 0; i < shownCategories_.size(); ++i) {
        const index::CategoryResult& category = shownCategories_[i];
        // A header starts whenever the section differs from the previous category's, so a section
        // appearing again later gets a second header.
        if (!section || *section != category.archive.section) {
            closeSection();
            section = category.archive.section;
            sectionCount = 0;
            sectionItem = new QTreeWidgetItem(results_);
            QFont bold = sectionItem->font(0);
            bold.setBold(true);
            sectionItem->setFont(0, bold);
            sectionItem->setFirstColumnSpanned(true);
        }
        sectionCount += int(category.titles.size());
        auto* categoryItem = new QTreeWidgetItem(sectionItem);
        categoryItem->setText(0, categoryCaption(category));
        categoryItem->setFirstColumnSpanned(true);
        // The position i is how addDocuments and openItem find this category; section headers
        // carry no such role.
        categoryItem->setData(0, kCategoryRole, int(i));
        if (!category.titles.isEmpty()) {
            // Shows an expand arrow before any children exist; expanding fires itemExpanded, which
            // adds them. Categories without titles get no arrow.
            categoryItem->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            // Only the first kOpenedCategories categories with titles are opened, counted in list
            // order across sections.
            if (opened++ < kOpenedCategories)
                firstCategories.append(categoryItem);
        }
    }
    closeSection();
    // expandToDepth(0) opens the sections. Expanding the chosen categories then fires
    // itemExpanded, which fills them.
    results_->expandToDepth(0);
    for (QTreeWidgetItem* item : firstCategories)
        item->setExpanded(true);
    const int count = result.count();
    if (count == 0)
        resultText_ = QStringLiteral("Aranan kelime bulunamadı.");
    else
        resultText_ = QStringLiteral("%1 belge bulundu (%2 kategori).")
                          .arg(count)
                          .arg(std::count_if(shownCategories_.begin(), shownCategories_.end(),
                                             [](const auto& c) { return !c.titles.isEmpty(); }));
    if (result.scanned > 0)
        resultText_ +=
            QStringLiteral(" Dizinde güncel olmayan %1 arşiv tarandı.").arg(result.scanned);
    showStatus();
    // The first top-level item is the first section header.
    if (QTreeWidgetItem* first = results_->topLevelItem(0))
        results_->setCurrentItem(first);
    emit resultsShown();
}

void LibrarySearchWindow::addDocuments(QTreeWidgetItem* categoryItem) {
    const QVariant index = categoryItem->data(0, kCategoryRole);
    // Section headers have no role, and a category that already has children is not filled twice.
    if (!index.isValid() || categoryItem->childCount() > 0)
        return;
    const index::CategoryResult& category = shownCategories_.at(std::size_t(index.toInt()));
    QList<QTreeWidgetItem*> documents;
    documents.reserve(category.titles.size());
    for (qsizetype i = 0; i < category.titles.size(); ++i) {
        auto* document = new QTreeWidgetItem;
        document->setText(0, category.titles.at(i));
        document->setToolTip(0, category.titles.at(i));
        // contexts may be shorter than titles. A document without context gets no second column
        // and no terms, so the delegate paints it the default way.
        if (i < category.contexts.size()) {
            document->setText(1, category.contexts.at(i));
            document->setData(1, ContextDelegate::kTermsRole, shownTerms_);
        }
        documents.append(document);
    }
    categoryItem->addChildren(documents);
}

void LibrarySearchWindow::openItem(QTreeWidgetItem* item) {
    // Only documents sit two levels deep; their parent is the category carrying kCategoryRole.
    if (!item || !item->parent() || !item->parent()->parent())
        return; // a section or category: expanding it is the tree's own work
    const QVariant index = item->parent()->data(0, kCategoryRole);
    const index::CategoryResult& category = shownCategories_.at(std::size_t(index.toInt()));
    // found carries the category's full title list, not just the chosen document.
    emit documentChosen({.section = category.archive.section,
                         .archive = category.archive.name,
                         .title = item->text(0),
                         .found = category.titles,
                         .searchText = shownText_,
                         .terms = shownTerms_});
}

void LibrarySearchWindow::showIndexProgress(const QString& text) {
    progressText_ = text;
    showStatus();
}

// Result text, three spaces, then progress text; either part may be empty, and the gap appears
// only between two non-empty parts.
void LibrarySearchWindow::showStatus() {
    QString text = resultText_;
    if (!progressText_.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("   ")) + progressText_;
    status_->setText(text);
}

} // namespace pelvano::search
