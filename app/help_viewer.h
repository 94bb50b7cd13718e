// The program's help viewer: a window that shows one topic of the help
// document, chosen by its context number.
#pragma once

#include <QString>
#include <QWidget>

#include <map>

class QTextBrowser;

namespace zp {

struct HelpTopic {
    QString title;
    QString html;
};

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QString documentPath, QWidget *parent = nullptr);

    // Where the document lies: beside the program, or in the installed data folder.
    static QString installedDocumentPath();
    static QString missingDocumentText(const QString &path);

    // The topics of a help document: "[n] Title" opens topic n; blank lines
    // separate paragraphs; "- " starts a bullet; "#" lines are comments.
    static std::map<int, HelpTopic> parse(const QString &document);

    // Shows the topic; false (and nothing shown) when the document cannot be read.
    bool showTopic(int helpNumber);
    const QString &documentPath() const { return documentPath_; }
    QString shownText() const;

private:
    QString documentPath_;
    QTextBrowser *browser_;
};

} // namespace zp
