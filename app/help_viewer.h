// The program's help: the help document (HTML, one section per help number),
// the viewer that shows its topics with a contents list and links, and the
// desk that answers the windows' requests with one viewer beside the asker.
#pragma once

#include "app/language.h"
#include "app/placement.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

class QAction;
class QTextBrowser;
class QTextDocument;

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
    // The markup's limits. The shipped document has 215 elements, nested at
    // most 5 deep, and no table. Qt's HTML reader slows with the square of the
    // nesting depth, and its layout doubles its work with each table nested in
    // a table (16 levels take a second, hundreds freeze it, thousands crash
    // it); the markup it reads slowest, every element a link target, takes it
    // under a second at 4000 elements. So the limits leave room for a document
    // some twenty times the shipped one, with lists in lists and a table or two
    // in a table, and refuse what would freeze or crash the program.
    static constexpr int kElementLimit = 4000;
    static constexpr int kDepthLimit = 32;
    static constexpr int kTableDepthLimit = 4;

    // Checks the file before opening it (it must be a regular file, after
    // symlinks, of at most kSizeLimit bytes) and reads at most one byte more;
    // checks the markup against the limits before Qt reads it, and makes the
    // pages. When the file is unusable, problem() says why, naming the file,
    // in the language installed.
    static HelpDocument read(const QString &path);
    static std::map<int, HelpTopic> parse(const QString &html);

    bool isUsable() const { return problem_.isEmpty(); }
    const QString &problem() const { return problem_; }
    const std::map<int, HelpTopic> &topics() const { return topics_; }
    // A part of a topic that a window opens by itself has a heading of its
    // own number, <h3 id="m">: this maps m to the topic it is in.
    const std::map<int, int> &sections() const { return sections_; }

    // The pages the viewer shows, made once when the document is read, so
    // that a topic shown again, in any viewer, is not read and laid out again:
    // a topic's page (null for a number the document lacks) and the contents.
    QTextDocument *page(int helpNumber) const;
    QTextDocument *contents() const { return contents_.get(); }

private:
    void findSections();
    // The contents list is headed in the document's language.
    void makePages(bool english);

    std::map<int, HelpTopic> topics_;
    std::map<int, int> sections_;
    std::map<int, std::shared_ptr<QTextDocument>> pages_;
    std::shared_ptr<QTextDocument> contents_;
    QString problem_;
};

// An ordinary window (not modal) with the topic pages of a document, back,
// forward and contents; Escape closes it.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(std::shared_ptr<const HelpDocument> document, QWidget *parent = nullptr);

    // A section's number shows its topic scrolled to the section's heading.
    void showTopic(int helpNumber);
    void showContents();
    // Shows the topic on display from another document (the same help in
    // another language), at the section it was opened at.
    void setDocument(std::shared_ptr<const HelpDocument> document);
    QString shownText() const;
    QTextBrowser *browser() const { return browser_; }

signals:
    // The program's language changed: whoever gave the document may give
    // that of the new language.
    void languageChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The title and the buttons, in the language installed.
    void nameControls();
    // A page seen: its help number (or kContentsPage) and how far it was scrolled.
    struct Visit {
        int page;
        int scroll;
    };
    static constexpr int kContentsPage = -1;

    void visit(int page);
    void scrollToSection(int section);
    void goBack();
    void goForward();
    void display(const Visit &visit);
    int scroll() const;
    void follow(const QUrl &link);

    std::shared_ptr<const HelpDocument> document_;
    QTextBrowser *browser_;
    QTextDocument *missingTopic_;
    QAction *back_;
    QAction *forward_;
    QAction *contents_;
    // The browser's own history would read each page again from its HTML;
    // this one returns to the pages made once.
    std::vector<Visit> backward_;
    std::vector<Visit> onward_;
    Visit current_{kContentsPage, 0};
    // The section the current page was opened at, 0 for none.
    int section_ = 0;
    bool showsPage_ = false;
};

// Answers help requests in the language installed: reads that language's
// document once, on its first request, and keeps it, usable or not; shows the
// topic in one viewer that moves to each asking window and, when the language
// changes, shows its topic from the new language's document; warns once per
// document in a box when it is unusable.
class HelpDesk {
public:
    HelpDesk(QString czechPath, QString englishPath);
    // One document for both languages.
    explicit HelpDesk(QString documentPath);
    ~HelpDesk();
    HelpDesk(const HelpDesk &) = delete;
    HelpDesk &operator=(const HelpDesk &) = delete;

    // Where a language's document lies: beside the program, or in the installed data folder.
    static QString installedDocumentPath(Language language);

    // False when the document cannot be used, after the warning box on the
    // first such request.
    bool showTopic(QWidget *asker, int helpNumber);
    // Closes and frees the viewer and the document's pages.
    void quit();
    HelpViewer *viewer() const { return viewer_; }

private:
    // The installed language's document, read on its first request.
    std::shared_ptr<const HelpDocument> document();
    void followLanguage();

    std::array<QString, 2> paths_; // by Language
    std::map<QString, std::shared_ptr<const HelpDocument>> documents_; // by path
    std::set<QString> warned_; // paths whose document was found unusable

    // The viewer is a child of the asking window, so a modal calculator does
    // not block it; it may go when that window goes.
    QPointer<HelpViewer> viewer_;
};

} // namespace zp
