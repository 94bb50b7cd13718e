// The program's help: the help document (HTML, one section per help number),
// the viewer that shows its topics with a contents list and links, and the
// desk that answers the windows' requests with one viewer beside the asker.
#pragma once

#include "app/window_setup.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>

class QAction;
class QTextBrowser;

namespace zp {

struct HelpTopic {
    QString title;
    QString html;
};

// The help document. Each topic opens with <h1 id="n">Title</h1>, n being its
// help number, and runs to the next such heading; topics link to each other
// with href="#n", so the file reads as one page in any web browser too.
class HelpDocument {
public:
    // A help document is a few dozen kilobytes; anything above this is not one.
    static constexpr qint64 kSizeLimit = 1024 * 1024;

    // Checks the file before opening it (it must be a regular file, after
    // symlinks, of at most kSizeLimit bytes) and reads at most one byte more.
    // When the file is unusable, problem() says why, in Czech, naming the file.
    static HelpDocument read(const QString &path);
    static std::map<int, HelpTopic> parse(const QString &html);

    bool isUsable() const { return problem_.isEmpty(); }
    const QString &problem() const { return problem_; }
    const std::map<int, HelpTopic> &topics() const { return topics_; }

private:
    std::map<int, HelpTopic> topics_;
    QString problem_;
};

// An ordinary window (not modal) with the topic pages of a document, back,
// forward and contents; Escape closes it.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(std::shared_ptr<const HelpDocument> document, QWidget *parent = nullptr);

    void showTopic(int helpNumber);
    void showContents();
    QString shownText() const;
    QTextBrowser *browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void follow(const QUrl &link);

    QTextBrowser *browser_;
};

// Answers help requests: reads the document on the first request (and keeps
// it), shows the topic in one viewer that moves to each asking window, and
// warns in a box when the document is unusable.
class HelpDesk {
public:
    explicit HelpDesk(QString documentPath);
    ~HelpDesk();
    HelpDesk(const HelpDesk &) = delete;
    HelpDesk &operator=(const HelpDesk &) = delete;

    // Where the document lies: beside the program, or in the installed data folder.
    static QString installedDocumentPath();

    // False, after the warning box, when the document cannot be used.
    bool showTopic(QWidget *asker, int helpNumber);
    // Closes and frees the viewer.
    void quit();
    HelpViewer *viewer() const { return viewer_; }

private:
    QString documentPath_;
    std::shared_ptr<const HelpDocument> document_;
    // The viewer is a child of the asking window, so a modal calculator does
    // not block it; it may go when that window goes.
    QPointer<HelpViewer> viewer_;
};

} // namespace zp
