#include "app/help_viewer.h"

#include "app/platform.h"
#include "app/window_setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zp {

HelpViewer::HelpViewer(QString documentPath, QWidget *parent)
    : QWidget(parent, Qt::Window), documentPath_(std::move(documentPath)), browser_(new QTextBrowser(this))
{
    setObjectName("HelpViewer");
    setWindowTitle(QStringLiteral("Nápověda – Zuvario Points"));
    // Modal, but shown without waiting: the request returns at once, and the
    // calculator that asked stays usable as soon as help is closed.
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(460, 380);
}

QString HelpViewer::installedDocumentPath()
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

QString HelpViewer::missingDocumentText(const QString &path)
{
    return QStringLiteral("Soubor nápovědy %1 nelze otevřít (%2).\nNápověda není k dispozici, program pracuje dál.")
        .arg(QString::fromLatin1(kHelpFileName), QDir::toNativeSeparators(path));
}

std::map<int, HelpTopic> HelpViewer::parse(const QString &document)
{
    std::map<int, HelpTopic> topics;
    HelpTopic *topic = nullptr;
    bool inList = false;
    bool inParagraph = false;
    auto closeBlocks = [&] {
        if (!topic)
            return;
        if (inParagraph)
            topic->html += QStringLiteral("</p>");
        if (inList)
            topic->html += QStringLiteral("</ul>");
        inParagraph = inList = false;
    };

    for (const QString &rawLine : document.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.indexOf(QLatin1Char(']')) > 1) {
            const int close = line.indexOf(QLatin1Char(']'));
            bool isNumber = false;
            const int number = line.mid(1, close - 1).toInt(&isNumber);
            if (isNumber) {
                closeBlocks();
                topic = &topics[number];
                topic->title = line.mid(close + 1).trimmed();
                continue;
            }
        }
        if (!topic)
            continue;
        if (line.isEmpty()) {
            closeBlocks();
        } else if (line.startsWith(QStringLiteral("- "))) {
            if (inParagraph) {
                topic->html += QStringLiteral("</p>");
                inParagraph = false;
            }
            if (!inList)
                topic->html += QStringLiteral("<ul>");
            inList = true;
            topic->html += QStringLiteral("<li>") + line.mid(2).toHtmlEscaped() + QStringLiteral("</li>");
        } else {
            if (inList) {
                topic->html += QStringLiteral("</ul>");
                inList = false;
            }
            topic->html += (inParagraph ? QStringLiteral(" ") : QStringLiteral("<p>")) + line.toHtmlEscaped();
            inParagraph = true;
        }
    }
    closeBlocks();
    return topics;
}

bool HelpViewer::showTopic(int helpNumber)
{
    QFile file(documentPath_);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const auto topics = parse(QString::fromUtf8(file.readAll()));

    const auto found = topics.find(helpNumber);
    if (found == topics.end())
        browser_->setHtml(QStringLiteral("<p>Téma nápovědy č. %1 v souboru nápovědy není.</p>").arg(helpNumber));
    else
        browser_->setHtml(QStringLiteral("<h3>%1</h3>%2").arg(found->second.title.toHtmlEscaped(), found->second.html));
    if (!isVisible())
        centreOnScreen(this);
    show();
    raise();
    activateWindow();
    return true;
}

QString HelpViewer::shownText() const { return browser_->toPlainText(); }

} // namespace zp
