#include "app/help_viewer.h"

#include "app/language.h"
#include "app/program_names.h"
#include "app/placement.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace zp {

namespace {

// The contents' own link, "#obsah", beside the topics' "#n".
const QString kContentsFragment = QStringLiteral("obsah");
const QSize kViewerSize(440, 420);
const int kViewerNarrowest = 300; // narrower, a line of help holds too few words

// A page of the help. Nothing is loaded from elsewhere, not even a picture:
// the document is all there is.
class HelpPage final : public QTextDocument {
public:
    explicit HelpPage(const QString &html, QObject *parent = nullptr) : QTextDocument(parent)
    {
        setUndoRedoEnabled(false);
        setHtml(html);
    }

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// The document's messages, in the language installed when it is read.
QString describedFile(const QString &path)
{
    return QCoreApplication::translate("zp::HelpDocument", "Soubor nápovědy %1 (%2)")
        .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

// What Qt's HTML reader will build from the markup, counted before it reads
// it: how many elements, how deep they nest and how deep tables nest in
// tables. The scan reads tags as that reader does (every '<' opens one, a word
// may be quoted, a comment runs to "-->") and nests elements by its rules:
// elements that hold nothing, paragraphs and list items that close their like,
// table parts that climb to their table, and the table a stray cell or row is
// given. It stops at the first limit passed, so a hostile text costs one pass.
class MarkupScan {
public:
    explicit MarkupScan(QStringView text) : text_(text) {}

    bool withinLimits()
    {
        while (pos_ < text_.size())
            if (text_[pos_++] == u'<' && !readTag())
                return false;
        return true;
    }

private:
    struct Element {
        QString name;
        bool block; // a block, for the paragraph rule
        bool hidden; // inside <head>, <style> …, where nothing is a block
    };

    static bool isOneOf(const QString &name, std::initializer_list<const char *> names)
    {
        return std::any_of(names.begin(), names.end(), [&](const char *n) { return name == QLatin1String(n); });
    }

    bool at(QChar c) const { return pos_ < text_.size() && text_[pos_] == c; }

    void skipSpace()
    {
        while (pos_ < text_.size() && text_[pos_].isSpace() && text_[pos_] != QChar::ParagraphSeparator)
            ++pos_;
    }

    QStringView word()
    {
        const qsizetype start = pos_;
        if (at(u'"') || at(u'\'')) {
            const QChar quote = text_[pos_++];
            // A single quote after a backslash does not end the word.
            while (pos_ < text_.size() &&
                   !(text_[pos_] == quote && (quote == u'"' || text_[pos_ - 1] != u'\\')))
                ++pos_;
            const QStringView quoted = text_.sliced(start + 1, pos_ - start - 1);
            if (pos_ < text_.size())
                ++pos_;
            return quoted;
        }
        while (pos_ < text_.size()) {
            const QChar c = text_[pos_];
            if (c == u'>' || c == u'<' || c == u'=' || c.isSpace() ||
                (c == u'/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'>'))
                break;
            ++pos_;
        }
        return text_.sliced(start, pos_ - start);
    }

    void skipPast(QChar c)
    {
        while (pos_ < text_.size() && text_[pos_++] != c) {
        }
    }

    bool readTag()
    {
        skipSpace();
        if (at(u'!')) {
            ++pos_;
            if (text_.sliced(pos_).startsWith(u"--")) {
                const qsizetype end = text_.indexOf(u"-->", pos_ + 2);
                pos_ = end >= 0 ? end + 3 : text_.size();
            } else {
                skipPast(u'>');
            }
            return true;
        }
        if (at(u'/')) {
            ++pos_;
            close(word().toString().toLower().trimmed());
            skipPast(u'>');
            return true;
        }
        const QString name = word().toString().toLower();
        // Attributes, whose quoted values may hold '<' and '>', follow a space only.
        if (pos_ < text_.size() && text_[pos_].isSpace()) {
            while (pos_ < text_.size()) {
                skipSpace();
                if (at(u'>') || at(u'/') || word().isEmpty())
                    break;
                skipSpace();
                if (at(u'=')) {
                    ++pos_;
                    skipSpace();
                    word();
                }
            }
        }
        bool closed = false;
        while (pos_ < text_.size() && text_[pos_] != u'>')
            closed |= text_[pos_++] == u'/';
        ++pos_;
        return ++elements_ <= HelpDocument::kElementLimit && open(name, closed);
    }

    bool isOpen(const char *name) const
    {
        return std::any_of(open_.begin(), open_.end(), [&](const Element &e) { return e.name == QLatin1String(name); });
    }

    static bool allowedIn(const QString &name, const QString &parent)
    {
        if (isOneOf(name, {"dd", "dt"}))
            return parent == QLatin1String("dl");
        if (name == QLatin1String("tr"))
            return isOneOf(parent, {"table", "thead", "tbody", "tfoot"});
        if (isOneOf(name, {"td", "th"}))
            return parent == QLatin1String("tr");
        if (isOneOf(name, {"thead", "tbody", "tfoot", "caption"}))
            return parent == QLatin1String("table");
        if (name == QLatin1String("body"))
            return parent != QLatin1String("head");
        return true;
    }

    void truncate(std::size_t size)
    {
        while (open_.size() > size) {
            tables_ -= open_.back().name == QLatin1String("table");
            open_.pop_back();
        }
    }

    void push(const QString &name, bool block, bool hidden)
    {
        open_.push_back({name, block, hidden});
        tables_ += name == QLatin1String("table");
    }

    bool open(const QString &name, bool closed)
    {
        // A nameless tag is never anyone's parent.
        if (name.isEmpty())
            return true;
        if (name == QLatin1String("td") && !isOpen("tr")) {
            push(QStringLiteral("table"), false, false);
            push(QStringLiteral("tr"), false, false);
        } else if (name == QLatin1String("tr") && !isOpen("table")) {
            push(QStringLiteral("table"), false, false);
        }
        std::size_t parent = open_.size();
        if (name == QLatin1String("p")) {
            // A paragraph closes the one it would fall into, and the inline elements open in it.
            std::size_t block = parent;
            while (block > 0 && !open_[block - 1].block)
                --block;
            if (block > 0 && open_[block - 1].name == name)
                parent = block;
        }
        if (isOneOf(name, {"p", "li"}) && parent > 0 && open_[parent - 1].name == name)
            --parent;
        while (parent > 0 && !allowedIn(name, open_[parent - 1].name))
            --parent;
        truncate(parent);

        if (!closed && !isOneOf(name, {"img", "hr", "br", "meta"})) {
            const bool hidden = (!open_.empty() && open_.back().hidden) ||
                                isOneOf(name, {"head", "link", "meta", "script", "style", "title"});
            const bool block = !hidden && isOneOf(name, {"blockquote", "body", "caption", "center", "dd", "div",
                                                         "dl", "dt", "h1", "h2", "h3", "h4", "h5", "h6", "li",
                                                         "ol", "p", "pre", "qt", "td", "th", "ul"});
            push(name, block, hidden);
        }
        return open_.size() <= std::size_t{HelpDocument::kDepthLimit} && tables_ <= HelpDocument::kTableDepthLimit;
    }

    void close(const QString &name)
    {
        for (std::size_t i = open_.size(); i > 0 && !name.isEmpty(); --i)
            if (open_[i - 1].name == name) {
                truncate(i - 1);
                return;
            }
    }

    QStringView text_;
    qsizetype pos_ = 0;
    int elements_ = 0;
    int tables_ = 0;
    std::vector<Element> open_;
};

// The document says its language as a web page does, <html lang="en">;
// its contents list is headed in that language.
bool isEnglish(const QString &html)
{
    static const QRegularExpression english(QStringLiteral("<html\\s[^>]*\\blang\\s*=\\s*\"en(-[^\"]*)?\""),
                                            QRegularExpression::CaseInsensitiveOption);
    return english.match(html).hasMatch();
}

// How deep tables nest in a page as Qt built it, each table being a frame.
int tableDepth(const QTextDocument &page)
{
    int deepest = 0;
    std::vector<std::pair<QTextFrame *, int>> frames{{page.rootFrame(), 0}};
    while (!frames.empty()) {
        const auto [frame, depth] = frames.back();
        frames.pop_back();
        deepest = std::max(deepest, depth);
        for (QTextFrame *child : frame->childFrames())
            frames.emplace_back(child, depth + 1);
    }
    return deepest;
}

} // namespace

// ---- the document ----

HelpDocument HelpDocument::read(const QString &path)
{
    HelpDocument document;
    const QString file = describedFile(path);
    // Everything is decided from the file's metadata before it is opened: a
    // FIFO would block the read, a device or a huge file would never end it.
    const QFileInfo info(path);
    if (!info.exists()) {
        document.problem_ = QCoreApplication::translate("zp::HelpDocument", "%1 chybí.").arg(file);
        return document;
    }
    if (!info.isFile()) {
        document.problem_ = QCoreApplication::translate("zp::HelpDocument", "%1 není obyčejný soubor.").arg(file);
        return document;
    }
    const QLocale locale = installedLanguage() == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                                    : QLocale(QLocale::Czech, QLocale::CzechRepublic);
    auto tooLarge = [&](qint64 size) {
        return QCoreApplication::translate("zp::HelpDocument", "%1 je příliš velký (%2 B, nejvýše 1 MB).")
            .arg(file, locale.toString(size));
    };
    if (info.size() > kSizeLimit) {
        document.problem_ = tooLarge(info.size());
        return document;
    }

    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        document.problem_ = QCoreApplication::translate("zp::HelpDocument", "%1 nelze číst.").arg(file);
        return document;
    }
    // One byte over the limit tells a file that grew since it was checked.
    const QByteArray bytes = input.read(kSizeLimit + 1);
    if (input.error() != QFileDevice::NoError) {
        document.problem_ = QCoreApplication::translate("zp::HelpDocument", "%1 nelze číst.").arg(file);
        return document;
    }
    if (bytes.size() > kSizeLimit) {
        document.problem_ = tooLarge(std::max<qint64>(bytes.size(), input.size()));
        return document;
    }

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString html = utf8(bytes);
    if (utf8.hasError()) {
        document.problem_ = QCoreApplication::translate("zp::HelpDocument", "%1 není v kódování UTF-8.").arg(file);
        return document;
    }
    const QString damaged = QCoreApplication::translate("zp::HelpDocument", "%1 je poškozený.").arg(file);
    if (!MarkupScan(html).withinLimits()) {
        document.problem_ = damaged;
        return document;
    }
    document.topics_ = parse(html);
    if (document.topics_.empty()) {
        document.problem_ = QCoreApplication::translate("zp::HelpDocument", "%1 neobsahuje žádné téma nápovědy.").arg(file);
        return document;
    }
    document.findSections();
    document.makePages(isEnglish(html));
    // The scan follows Qt's reader tag by tag, but a style sheet may still
    // change how it nests; so the tables it built are counted as well, before
    // anything lays them out.
    for (const auto &[number, page] : document.pages_)
        if (tableDepth(*page) > kTableDepthLimit) {
            document = HelpDocument();
            document.problem_ = damaged;
            break;
        }
    return document;
}

std::map<int, HelpTopic> HelpDocument::parse(const QString &html)
{
    static const QRegularExpression heading(QStringLiteral("<h1\\s+id\\s*=\\s*\"(\\d+)\"\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression headingEnd(QStringLiteral("</h1\\s*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bodyEnd(QStringLiteral("</body\\s*>"), QRegularExpression::CaseInsensitiveOption);

    // Headings and their ends are each found in one pass over the text, so a
    // text of headings that never end costs no search to its end per heading.
    std::vector<std::pair<qsizetype, qsizetype>> ends;
    for (const QRegularExpressionMatch &end : headingEnd.globalMatch(html))
        ends.emplace_back(end.capturedStart(), end.capturedEnd());

    struct Heading {
        int number;
        qsizetype start, titleStart, titleEnd, end;
    };
    std::vector<Heading> headings;
    auto end = ends.begin();
    for (const QRegularExpressionMatch &match : heading.globalMatch(html)) {
        // A heading inside the title of the one before is part of that title.
        if (!headings.empty() && match.capturedStart() < headings.back().end)
            continue;
        end = std::find_if(end, ends.end(), [&](const auto &e) { return e.first >= match.capturedEnd(); });
        if (end == ends.end())
            break;
        headings.push_back({match.captured(1).toInt(), match.capturedStart(), match.capturedEnd(), end->first,
                            end->second});
    }

    std::map<int, HelpTopic> topics;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const Heading &h = headings[i];
        // The first of two topics with one number wins, as an anchor does in a web browser.
        if (topics.count(h.number))
            continue;
        qsizetype bodyStop = i + 1 < headings.size() ? headings[i + 1].start : html.indexOf(bodyEnd, h.end);
        if (bodyStop < 0)
            bodyStop = html.size();
        const QString title = html.mid(h.titleStart, h.titleEnd - h.titleStart);
        topics.emplace(h.number,
                       HelpTopic{QTextDocumentFragment::fromHtml(title).toPlainText().simplified(),
                                 html.mid(h.end, bodyStop - h.end).trimmed()});
    }
    return topics;
}

void HelpDocument::findSections()
{
    static const QRegularExpression numbered(QStringLiteral("<h[2-6]\\s+id\\s*=\\s*\"(\\d+)\""),
                                             QRegularExpression::CaseInsensitiveOption);
    for (const auto &[number, topic] : topics_)
        for (const QRegularExpressionMatch &match : numbered.globalMatch(topic.html))
            if (const int section = match.captured(1).toInt(); !topics_.count(section))
                sections_.emplace(section, number);
}

void HelpDocument::makePages(bool english)
{
    QString contents = english ? QStringLiteral("<h2>Contents</h2><ul>") : QStringLiteral("<h2>Obsah</h2><ul>");
    for (const auto &[number, topic] : topics_) {
        pages_[number] = std::make_shared<HelpPage>(
            QStringLiteral("<h2>%1</h2>%2").arg(topic.title.toHtmlEscaped(), topic.html));
        contents += QStringLiteral("<li><a href=\"#%1\">%2</a></li>").arg(number).arg(topic.title.toHtmlEscaped());
    }
    contents_ = std::make_shared<HelpPage>(contents + QStringLiteral("</ul>"));
}

QTextDocument *HelpDocument::page(int helpNumber) const
{
    const auto found = pages_.find(helpNumber);
    return found == pages_.end() ? nullptr : found->second.get();
}

// ---- the viewer ----

HelpViewer::HelpViewer(std::shared_ptr<const HelpDocument> document, QWidget *parent)
    : QWidget(parent, Qt::Window), document_(std::move(document)), browser_(new QTextBrowser(this)),
      missingTopic_(new HelpPage(QString(), this))
{
    setObjectName("HelpViewer");
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_ = tools->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString(), this, &HelpViewer::goBack);
    forward_ = tools->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString(), this,
                                &HelpViewer::goForward);
    contents_ = tools->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), this,
                                 &HelpViewer::showContents);
    back_->setObjectName("back");
    forward_->setObjectName("forward");
    contents_->setObjectName("contents");
    nameControls();
    back_->setShortcut(QKeySequence::Back);
    forward_->setShortcut(QKeySequence::Forward);
    back_->setEnabled(false);
    forward_->setEnabled(false);

    // Links are followed here, so that only the document's own topics open.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::follow);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(browser_);
    resize(kViewerSize);
}

void HelpViewer::showTopic(int helpNumber)
{
    const auto section = document_->sections().find(helpNumber);
    if (section == document_->sections().end()) {
        visit(helpNumber);
        return;
    }
    visit(section->second);
    scrollToSection(helpNumber);
}

void HelpViewer::scrollToSection(int section)
{
    // The heading's id is its anchor; a viewer not yet shown scrolls to it when it shows.
    browser_->scrollToAnchor(QString::number(section));
    section_ = section;
}

void HelpViewer::setDocument(std::shared_ptr<const HelpDocument> document)
{
    if (document == document_)
        return;
    document_ = std::move(document);
    if (!showsPage_)
        return;
    // The same topic from the new document, at the section it was opened at;
    // the old page's scroll means nothing in the new one.
    const int section = section_;
    display({current_.page, 0});
    if (section)
        scrollToSection(section);
}

void HelpViewer::showContents() { visit(kContentsPage); }

QString HelpViewer::shownText() const { return browser_->toPlainText(); }

void HelpViewer::visit(int page)
{
    if (showsPage_ && page != current_.page) {
        backward_.push_back({current_.page, scroll()});
        onward_.clear();
    }
    display({page, 0});
}

void HelpViewer::goBack()
{
    if (backward_.empty())
        return;
    onward_.push_back({current_.page, scroll()});
    const Visit previous = backward_.back();
    backward_.pop_back();
    display(previous);
}

void HelpViewer::goForward()
{
    if (onward_.empty())
        return;
    backward_.push_back({current_.page, scroll()});
    const Visit next = onward_.back();
    onward_.pop_back();
    display(next);
}

void HelpViewer::display(const Visit &visit)
{
    QTextDocument *page = visit.page == kContentsPage ? document_->contents() : document_->page(visit.page);
    if (!page) {
        missingTopic_->setHtml(
            QStringLiteral("<p>%1</p>").arg(tr("Téma nápovědy č. %1 v souboru nápovědy není.").arg(visit.page)));
        page = missingTopic_;
    }
    // The page is laid out again only when it changes.
    if (browser_->document() != page)
        browser_->setDocument(page);
    browser_->horizontalScrollBar()->setValue(0);
    browser_->verticalScrollBar()->setValue(visit.scroll);
    current_ = visit;
    section_ = 0;
    showsPage_ = true;
    back_->setEnabled(!backward_.empty());
    forward_->setEnabled(!onward_.empty());
}

int HelpViewer::scroll() const { return browser_->verticalScrollBar()->value(); }

void HelpViewer::follow(const QUrl &link)
{
    // The document writes its links as "#n"; the browser hands them over
    // as they are, so the number is the fragment.
    bool isNumber = false;
    const int number = link.fragment().toInt(&isNumber);
    if (isNumber)
        showTopic(number);
    else if (link.fragment() == kContentsFragment)
        showContents();
}

void HelpViewer::nameControls()
{
    setWindowTitle(tr("Nápověda – Zuvario Points"));
    back_->setText(tr("Zpět"));
    forward_->setText(tr("Vpřed"));
    contents_->setText(tr("Obsah"));
}

void HelpViewer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        nameControls();
        // The line for a missing topic is the viewer's own text.
        if (showsPage_ && browser_->document() == missingTopic_)
            display(current_);
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}

void HelpViewer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- the desk ----

HelpDesk::HelpDesk(QString czechPath, QString englishPath) : paths_{std::move(czechPath), std::move(englishPath)} {}

HelpDesk::HelpDesk(QString documentPath) : HelpDesk(documentPath, documentPath) {}

HelpDesk::~HelpDesk() { quit(); }

QString HelpDesk::installedDocumentPath(Language language)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString name = QString::fromLatin1(language == Language::English ? kEnglishHelpFileName : kHelpFileName);
    const QString candidates[] = {
        programDir.filePath(name),
        programDir.filePath(QStringLiteral("../share/zuvario-points/") + name),
    };
    for (const QString &path : candidates)
        if (QFileInfo::exists(path))
            return QDir::cleanPath(path);
    return QDir::cleanPath(candidates[0]);
}

std::shared_ptr<const HelpDocument> HelpDesk::document()
{
    // Read once a run, usable or not: reading a damaged document again on
    // every request would cost every request its time and its box.
    const QString &path = paths_[std::size_t(installedLanguage())];
    std::shared_ptr<const HelpDocument> &document = documents_[path];
    if (!document)
        document = std::make_shared<const HelpDocument>(HelpDocument::read(path));
    return document;
}

void HelpDesk::followLanguage()
{
    // An unusable document leaves the topic shown; the next request warns of it.
    if (const auto document = this->document(); viewer_ && document->isUsable())
        viewer_->setDocument(document);
}

bool HelpDesk::showTopic(QWidget *asker, int helpNumber)
{
    QWidget *owner = asker ? asker->window() : nullptr;
    const std::shared_ptr<const HelpDocument> document = this->document();
    if (!document->isUsable()) {
        if (warned_.insert(paths_[std::size_t(installedLanguage())]).second)
            QMessageBox::warning(owner, QString::fromLatin1(kApplicationTitle),
                                 QCoreApplication::translate("zp::HelpDesk",
                                                             "%1\nNápověda není k dispozici, program pracuje dál.")
                                     .arg(document->problem()));
        return false;
    }

    // Placed anew when it opens or moves to another window; left where the
    // user put it while it stays with one window.
    const bool place = !viewer_ || !viewer_->isVisible() || viewer_->parentWidget() != owner;
    if (!viewer_) {
        viewer_ = new HelpViewer(document, owner);
        QObject::connect(viewer_, &HelpViewer::languageChanged, viewer_, [this] { followLanguage(); });
    } else if (viewer_->parentWidget() != owner) {
        viewer_->setParent(owner, viewer_->windowFlags());
    }
    viewer_->setDocument(document);
    viewer_->showTopic(helpNumber);

    if (place) {
        if (owner && owner->screen()) {
            // Clear of the program's other windows where there is room: a
            // calculator's design sheet most often stands on the side the
            // help would take, or the calculator beside the sheet that asks.
            QList<QRect> others;
            for (const QWidget *window : QApplication::topLevelWidgets())
                if (window != owner && window != viewer_ && window->isVisible() && !window->isMinimized() &&
                    (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog) &&
                    window->screen() == owner->screen())
                    others << window->frameGeometry();
            const QRect spot = placeBeside(owner->frameGeometry(), kViewerSize, owner->screen()->availableGeometry(),
                                           kViewerNarrowest, others);
            viewer_->resize(spot.size());
            viewer_->move(spot.topLeft());
        } else {
            viewer_->resize(kViewerSize);
            centreOnScreen(viewer_);
        }
    }
    viewer_->show();
    if (!viewer_->isActiveWindow()) {
        viewer_->raise();
        viewer_->activateWindow();
    }
    return true;
}

void HelpDesk::quit()
{
    // After the application object has gone no widget may be touched, and
    // the pages go with the application too.
    if (QCoreApplication::instance()) {
        delete viewer_.data();
        documents_.clear();
        warned_.clear();
    }
}

} // namespace zp
