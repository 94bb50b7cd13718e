#include "app/help_viewer.h"

#include "app/platform.h"
#include "app/window_setup.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QStringDecoder>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace zp {

namespace {

const QString kPageScheme = QStringLiteral("zuvario-help");
const QString kContentsPage = QStringLiteral("obsah");
const QSize kViewerSize(440, 420);

QUrl pageUrl(const QString &page)
{
    QUrl url;
    url.setScheme(kPageScheme);
    url.setPath(page);
    return url;
}

// The pages come from the document alone: nothing is loaded from elsewhere.
class TopicBrowser final : public QTextBrowser {
public:
    TopicBrowser(std::shared_ptr<const HelpDocument> document, QWidget *parent)
        : QTextBrowser(parent), document_(std::move(document))
    {
    }

    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::HtmlResource || name.scheme() != kPageScheme)
            return {};
        const QString page = name.path();
        if (page == kContentsPage)
            return contentsHtml();
        const auto found = document_->topics().find(page.toInt());
        if (found == document_->topics().end())
            return QStringLiteral("<p>Téma nápovědy č. %1 v souboru nápovědy není.</p>").arg(page.toHtmlEscaped());
        return QStringLiteral("<h2>%1</h2>%2").arg(found->second.title.toHtmlEscaped(), found->second.html);
    }

private:
    QString contentsHtml() const
    {
        QString html = QStringLiteral("<h2>Obsah</h2><ul>");
        for (const auto &[number, topic] : document_->topics())
            html += QStringLiteral("<li><a href=\"#%1\">%2</a></li>").arg(number).arg(topic.title.toHtmlEscaped());
        return html + QStringLiteral("</ul>");
    }

    std::shared_ptr<const HelpDocument> document_;
};

QString describedFile(const QString &path)
{
    return QStringLiteral("Soubor nápovědy %1 (%2)")
        .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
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
        document.problem_ = QStringLiteral("%1 chybí.").arg(file);
        return document;
    }
    if (!info.isFile()) {
        document.problem_ = QStringLiteral("%1 není obyčejný soubor.").arg(file);
        return document;
    }
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    auto tooLarge = [&](qint64 size) {
        return QStringLiteral("%1 je příliš velký (%2 B, nejvýše 1 MB).").arg(file, czech.toString(size));
    };
    if (info.size() > kSizeLimit) {
        document.problem_ = tooLarge(info.size());
        return document;
    }

    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        document.problem_ = QStringLiteral("%1 nelze číst.").arg(file);
        return document;
    }
    // One byte over the limit tells a file that grew since it was checked.
    const QByteArray bytes = input.read(kSizeLimit + 1);
    if (input.error() != QFileDevice::NoError) {
        document.problem_ = QStringLiteral("%1 nelze číst.").arg(file);
        return document;
    }
    if (bytes.size() > kSizeLimit) {
        document.problem_ = tooLarge(std::max<qint64>(bytes.size(), input.size()));
        return document;
    }

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString html = utf8(bytes);
    if (utf8.hasError()) {
        document.problem_ = QStringLiteral("%1 není v kódování UTF-8.").arg(file);
        return document;
    }
    document.topics_ = parse(html);
    if (document.topics_.empty())
        document.problem_ = QStringLiteral("%1 neobsahuje žádné téma nápovědy.").arg(file);
    return document;
}

std::map<int, HelpTopic> HelpDocument::parse(const QString &html)
{
    static const QRegularExpression heading(QStringLiteral("<h1\\s+id\\s*=\\s*\"(\\d+)\"\\s*>(.*?)</h1\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression bodyEnd(QStringLiteral("</body\\s*>"), QRegularExpression::CaseInsensitiveOption);

    std::map<int, HelpTopic> topics;
    auto match = heading.match(html);
    while (match.hasMatch()) {
        const auto next = heading.match(html, match.capturedEnd());
        qsizetype end = next.hasMatch() ? next.capturedStart() : html.indexOf(bodyEnd, match.capturedEnd());
        if (end < 0)
            end = html.size();
        // The first of two topics with one number wins, as an anchor does in a web browser.
        topics.try_emplace(match.captured(1).toInt(),
                           HelpTopic{QTextDocumentFragment::fromHtml(match.captured(2)).toPlainText().simplified(),
                                     html.mid(match.capturedEnd(), end - match.capturedEnd()).trimmed()});
        match = next;
    }
    return topics;
}

// ---- the viewer ----

HelpViewer::HelpViewer(std::shared_ptr<const HelpDocument> document, QWidget *parent)
    : QWidget(parent, Qt::Window), browser_(new TopicBrowser(std::move(document), this))
{
    setObjectName("HelpViewer");
    setWindowTitle(QStringLiteral("Nápověda – Zuvario Points"));
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *back = tools->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Zpět"),
                                     browser_, &QTextBrowser::backward);
    QAction *forward = tools->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Vpřed"),
                                        browser_, &QTextBrowser::forward);
    QAction *contents = tools->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                         QStringLiteral("Obsah"), this, &HelpViewer::showContents);
    back->setObjectName("back");
    forward->setObjectName("forward");
    contents->setObjectName("contents");
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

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
    browser_->setSource(pageUrl(QString::number(helpNumber)), QTextDocument::HtmlResource);
}

void HelpViewer::showContents() { browser_->setSource(pageUrl(kContentsPage), QTextDocument::HtmlResource); }

QString HelpViewer::shownText() const { return browser_->toPlainText(); }

void HelpViewer::follow(const QUrl &link)
{
    // The document writes its links as "#n"; the browser hands them over
    // resolved against the page shown, so the number is the fragment.
    bool isNumber = false;
    const int number = link.fragment().toInt(&isNumber);
    if (isNumber)
        showTopic(number);
    else if (link.fragment() == kContentsPage)
        showContents();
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

HelpDesk::HelpDesk(QString documentPath) : documentPath_(std::move(documentPath)) {}

HelpDesk::~HelpDesk() { quit(); }

QString HelpDesk::installedDocumentPath()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        programDir.filePath(QString::fromLatin1(kHelpFileName)),
        programDir.filePath(QStringLiteral("../share/zuvario-points/") + QString::fromLatin1(kHelpFileName)),
    };
    for (const QString &path : candidates)
        if (QFileInfo::exists(path))
            return QDir::cleanPath(path);
    return QDir::cleanPath(candidates[0]);
}

bool HelpDesk::showTopic(QWidget *asker, int helpNumber)
{
    QWidget *owner = asker ? asker->window() : nullptr;
    if (!document_) {
        // Read once: a document that is usable stays as read for the whole run;
        // an unusable one is looked at again on the next request.
        auto read = std::make_shared<const HelpDocument>(HelpDocument::read(documentPath_));
        if (!read->isUsable()) {
            QMessageBox::warning(owner, QString::fromLatin1(kApplicationTitle),
                                 read->problem() + QStringLiteral("\nNápověda není k dispozici, program pracuje dál."));
            return false;
        }
        document_ = std::move(read);
    }

    // Placed anew when it opens or moves to another window; left where the
    // user put it while it stays with one window.
    const bool place = !viewer_ || !viewer_->isVisible() || viewer_->parentWidget() != owner;
    if (!viewer_)
        viewer_ = new HelpViewer(document_, owner);
    else if (viewer_->parentWidget() != owner)
        viewer_->setParent(owner, viewer_->windowFlags());
    viewer_->showTopic(helpNumber);

    if (place) {
        if (owner && owner->screen()) {
            const QRect spot = placeBeside(owner->frameGeometry(), kViewerSize, owner->screen()->availableGeometry());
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
    // After the application object has gone no widget may be touched.
    if (QCoreApplication::instance())
        delete viewer_.data();
}

} // namespace zp
