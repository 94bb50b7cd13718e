// The help: the program's own help document, the viewer with its contents,
// links and history, the one viewer that stands beside the asking window and
// stays usable while a calculator runs modally, and the checks that keep an
// unusable document from freezing or killing the program.
#include "calc/crossover_2way_12db.h"
#include "calc/crossover_2way_18db.h"
#include "calc/crossover_2way_6db.h"
#include "app/calculators/crossover_2way_6db_window.h"
#include "calc/crossover_3way_12db.h"
#include "calc/crossover_3way_6db.h"
#include "app/help_viewer.h"
#include "app/language.h"
#include "app/proposed_names.h"
#include "app/sheet/design_sheet.h"
#include "calc/inductance_check.h"
#include "calc/inductance_compensation.h"
#include "calc/inductor_design.h"
#include "calc/sensitivity_reduction.h"
#include "ui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QXmlStreamReader>

#include <unordered_map>

#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(zp::Recalculation)
Q_DECLARE_METATYPE(std::vector<std::u16string>)

using namespace zp;
using namespace zp::test;

namespace {

const QString kDocumentPath = QStringLiteral(ZUVARIO_HELP_DOCUMENT);
const QString kEnglishDocumentPath = QStringLiteral(ZUVARIO_ENGLISH_HELP_DOCUMENT);

QString documentSource(const QString &path = kDocumentPath)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A topic's text as the reader sees it, without markup.
QString topicText(const HelpDocument &document, int number)
{
    QTextDocument page;
    page.setHtml(document.topics().at(number).html);
    return page.toPlainText();
}

// Each topic's title and text as the reader sees them.
std::map<int, QString> topicTexts(const QString &path)
{
    const HelpDocument document = HelpDocument::read(path);
    std::map<int, QString> texts;
    for (const auto &[number, topic] : document.topics())
        texts[number] = topic.title + QLatin1Char('\n') + topicText(document, number);
    return texts;
}

// The numbers a text writes, each as often as it writes it. A comma between
// digits is read as a decimal point: the Czech decimal comma is the English
// point, and a file's text quoted as it stands reads alike in both (an
// English thousands separator would not: 10,000 is no Czech 10000).
QMap<QString, int> numbersOf(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("\\d+(?:[.,]\\d+)?"));
    QMap<QString, int> numbers;
    for (const auto &match : number.globalMatch(text))
        ++numbers[match.captured().replace(QLatin1Char(','), QLatin1Char('.'))];
    return numbers;
}

// Each message of the translation: its context, its Czech source and its
// English text.
struct Message {
    QString context;
    QString source;
    QString translation;
};

std::vector<Message> translationMessages()
{
    QFile file(QStringLiteral(ZUVARIO_TRANSLATION));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> messages;
    QXmlStreamReader ts(&file);
    QString context;
    while (ts.readNextStartElement() || !ts.atEnd()) {
        if (!ts.isStartElement())
            continue;
        if (ts.name() == QLatin1String("name"))
            context = ts.readElementText();
        else if (ts.name() == QLatin1String("source"))
            messages.push_back({context, ts.readElementText(), QString()});
        else if (ts.name() == QLatin1String("translation") && !messages.empty())
            messages.back().translation = ts.readElementText();
    }
    return messages;
}

// The English texts of the translation's contexts, as a window shows them:
// without the Alt letter's "&", the spaces around and a menu item's shortcut.
std::map<QString, QSet<QString>> englishWindowTexts()
{
    std::map<QString, QSet<QString>> texts;
    for (const Message &message : translationMessages())
        texts[message.context] << QString(message.translation).remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0).trimmed();
    return texts;
}

// The design sheet's part of a document as the reader sees it.
QString designSheetPart(const QString &path)
{
    const QString source = documentSource(path);
    QTextDocument part;
    part.setHtml(source.mid(source.indexOf(QStringLiteral("<h3 id=\"11\">"))));
    return part.toPlainText();
}

// The texts quoted in a document's part, outermost quotes only: a quote may
// hold a quoted file name ("File “basy.zma”, line 12: …").
QStringList quotesIn(const QString &text, QChar open, QChar close)
{
    QStringList quotes;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == open && depth++ == 0)
            start = i + 1;
        else if (text[i] == close && depth > 0 && --depth == 0)
            quotes << text.mid(start, i - start);
    }
    return quotes;
}

// Whether a quote of the help is what the program writes with `text`. In the
// text a fill (%1…%9) stands for any text; in the quote "…" or a lone N
// stands for what the help leaves open. The quote may also be a clause of
// the text: from its start, a fill, a bracket or after ", ", "; ", ": " to
// its end, a fill or a punctuation mark. At least two thirds of the quote's
// letters must be the text's own rather than a fill's, so that a fill cannot
// pass a wrong word; a quote without letters is no pattern of anything.
class QuoteMatch {
public:
    explicit QuoteMatch(const QString &quote)
    {
        static const QRegularExpression open(QStringLiteral("…|\\bN\\b"));
        quote_ = QString(quote).replace(open, QString(kAny));
        // A unit after a number and a name quoted inside the quote are what a
        // fill writes: they are not counted.
        static const QRegularExpression fillsOwn(QStringLiteral("(?<=[\\d\\x{E000}]|[\\d\\x{E000}] )[A-Za-z]{1,3}\\b|[“„][^”“]*[”“]"));
        counted_.assign(std::size_t(quote_.size()), true);
        for (const auto &found : fillsOwn.globalMatch(quote_))
            std::fill_n(counted_.begin() + found.capturedStart(), found.capturedLength(), false);
        for (qsizetype i = 0; i < quote_.size(); ++i)
            letters_ += counts(i) ? 1 : 0;
    }

    bool isTextOf(const QString &text)
    {
        static const QRegularExpression fill(QStringLiteral("%[1-9]"));
        if (letters_ == 0)
            return false;
        text_ = QString(text).replace(fill, QString(kAny));
        memo_.clear();
        int best = kNoMatch;
        for (qsizetype j = 0; j <= text_.size(); ++j)
            if (isClauseBoundary(j))
                best = std::max(best, ownLetters(0, j));
        return best != kNoMatch && 3 * best >= 2 * letters_;
    }

private:
    static constexpr QChar kAny = QChar(0xE000);
    static constexpr int kNoMatch = -1;

    bool isClauseBoundary(qsizetype j) const
    {
        const auto at = [this](qsizetype k) { return k >= 0 && k < text_.size() ? text_[k] : QChar(); };
        const QString stops = QStringLiteral(",;:.)");
        return j == 0 || j == text_.size() || at(j - 1) == kAny || at(j) == kAny || at(j - 1) == QLatin1Char('(')
            || stops.contains(at(j)) || (at(j - 1) == QLatin1Char(' ') && (at(j - 2) == kAny || stops.contains(at(j - 2))))
            || (at(j) == QLatin1Char(' ') && (at(j + 1) == kAny || stops.contains(at(j - 1))));
    }

    bool counts(qsizetype i) const { return counted_[std::size_t(i)] && quote_[i].isLetter(); }

    // The most letters of the quote from i on that the text from j on writes
    // itself, or kNoMatch.
    int ownLetters(qsizetype i, qsizetype j)
    {
        const auto known = memo_.find(i * (text_.size() + 1) + j);
        if (known != memo_.end())
            return known->second;
        int best = kNoMatch;
        if (i == quote_.size() && isClauseBoundary(j))
            best = 0;
        const bool textLeft = j < text_.size();
        if (i < quote_.size() && quote_[i] == kAny) {
            best = std::max(best, ownLetters(i + 1, j));
            if (textLeft)
                best = std::max(best, ownLetters(i, j + 1));
        }
        if (textLeft && text_[j] == kAny) {
            best = std::max(best, ownLetters(i, j + 1));
            if (i < quote_.size())
                best = std::max(best, ownLetters(i + 1, j));
        }
        if (i < quote_.size() && textLeft && quote_[i] != kAny && quote_[i] == text_[j]) {
            const int rest = ownLetters(i + 1, j + 1);
            if (rest != kNoMatch)
                best = std::max(best, rest + (counts(i) ? 1 : 0));
        }
        memo_[i * (text_.size() + 1) + j] = best;
        return best;
    }

    QString quote_;
    QString text_;
    std::vector<bool> counted_;
    int letters_ = 0;
    std::unordered_map<qsizetype, int> memo_; // the states reached: few where the text differs early
};

QList<HelpViewer *> viewers()
{
    QList<HelpViewer *> found;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *viewer = qobject_cast<HelpViewer *>(w))
            found << viewer;
    return found;
}

HelpViewer *openViewer()
{
    for (HelpViewer *viewer : viewers())
        if (viewer->isVisible())
            return viewer;
    return nullptr;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray smallDocument(const QString &firstTitle)
{
    return QStringLiteral("<html><body><h1 id=\"1\">%1</h1><p>První.</p>"
                          "<h1 id=\"2\">Druhé</h1><p>Viz <a href=\"#1\">první</a>.</p></body></html>")
        .arg(firstTitle)
        .toUtf8();
}

// A document of one topic around `body`: three elements (html, body and the
// heading), the body nested two deep.
QByteArray documentAround(const QString &body)
{
    return (QStringLiteral("<html><body><h1 id=\"1\">Téma</h1>") + body + QStringLiteral("</body></html>")).toUtf8();
}

// What a document whose markup is beyond the limits is told, as any damaged file.
QString damagedFile(const QString &path)
{
    return QStringLiteral("Soubor nápovědy ZUVARIO.HLP (%1) je poškozený.").arg(QDir::toNativeSeparators(path));
}

// Where the link to `href` is drawn in the browser's viewport.
QPoint linkPosition(QTextBrowser *browser, const QString &href)
{
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href) {
                QTextCursor cursor(browser->document());
                cursor.setPosition(it.fragment().position() + 1);
                return browser->cursorRect(cursor).center();
            }
    return {-1, -1};
}

void clickTool(HelpViewer *viewer, const char *actionName)
{
    auto *tools = viewer->findChild<QToolBar *>();
    auto *action = viewer->findChild<QAction *>(QString::fromLatin1(actionName));
    QWidget *button = tools && action ? tools->widgetForAction(action) : nullptr;
    QVERIFY2(button, actionName);
    // Through the window, as the platform delivers a click: a window that a
    // modal window blocks would not get it.
    QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {}, button->mapTo(viewer, button->rect().center()));
}

void typeInto(QWidget *window, QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(window->windowHandle(), Qt::Key_Backspace);
    for (QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

} // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    // ---- the document ----

    void the_document_has_a_topic_for_every_help_number()
    {
        const HelpDocument document = HelpDocument::read(kDocumentPath);
        QVERIFY2(document.isUsable(), qPrintable(document.problem()));
        QCOMPARE(document.topics().size(), std::size_t{10});
        for (int number = 1; number <= 10; ++number) {
            const auto found = document.topics().find(number);
            QVERIFY2(found != document.topics().end(), qPrintable(QString::number(number)));
            QVERIFY(!found->second.title.isEmpty());
            QVERIFY(found->second.html.size() > 200);
        }
        QCOMPARE(document.topics().at(1).title, QStringLiteral("Dvoupásmová výhybka 6 dB"));
        QVERIFY(document.topics().at(7).title.contains(QStringLiteral("Snížení citlivosti")));
        QVERIFY(document.topics().at(6).title.contains(QStringLiteral("Kompenzace indukčnosti")));
    }

    void a_document_is_read_as_topics_between_numbered_headings()
    {
        const auto topics = HelpDocument::parse(QStringLiteral("<html><body><p>Úvod mimo téma.</p>\n"
                                                               "<h1 id=\"2\">Druhé &amp; téma</h1>\n"
                                                               "<p>Text druhého.</p>\n"
                                                               "<h1 id=\"x\">Bez čísla</h1><p>Patří k druhému.</p>\n"
                                                               "<H1 ID=\"10\">Desáté</H1><ul><li>bod</li></ul>\n"
                                                               "<h1 id=\"2\">Druhé podruhé</h1><p>Zahozeno.</p>\n"
                                                               "</body></html>"));
        QCOMPARE(topics.size(), std::size_t{2});
        QCOMPARE(topics.at(2).title, QStringLiteral("Druhé & téma"));
        QCOMPARE(topics.at(2).html, QStringLiteral("<p>Text druhého.</p>\n"
                                                   "<h1 id=\"x\">Bez čísla</h1><p>Patří k druhému.</p>"));
        QCOMPARE(topics.at(10).html, QStringLiteral("<ul><li>bod</li></ul>"));
    }

    void every_link_leads_to_a_topic_and_every_reference_is_a_link()
    {
        static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                                QRegularExpression::DotMatchesEverythingOption);
        const QString source = documentSource().remove(comment);
        const HelpDocument document = HelpDocument::read(kDocumentPath);
        int links = 0;
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
        for (const auto &match : href.globalMatch(source)) {
            const QString target = match.captured(1);
            QVERIFY2(target.startsWith(QLatin1Char('#')) && document.topics().count(target.mid(1).toInt()),
                     qPrintable(target));
            ++links;
        }
        QVERIFY(links >= 10);
        // "viz …" always points somewhere the reader can go with one click.
        static const QRegularExpression reference(QStringLiteral("\\bviz\\s+(.{0,10})"),
                                                  QRegularExpression::CaseInsensitiveOption);
        for (const auto &match : reference.globalMatch(source))
            QVERIFY2(match.captured(1).startsWith(QStringLiteral("<a href=\"#")), qPrintable(match.captured(0)));
    }

    void the_document_writes_correct_czech_and_quotes_window_texts_exactly()
    {
        const QString source = documentSource();
        // Every quoted field caption ("… :" or "… =") is one the windows show.
        QString forms;
        const QDir formDir(QFileInfo(kDocumentPath).dir().filePath(QStringLiteral("../forms")));
        for (const QString &name : formDir.entryList({QStringLiteral("*.ui")})) {
            QFile form(formDir.filePath(name));
            QVERIFY(form.open(QIODevice::ReadOnly));
            forms += QString::fromUtf8(form.readAll());
        }
        QVERIFY(!forms.isEmpty());
        static const QRegularExpression quoted(QStringLiteral("„([^“]+ [:=])“"));
        int captions = 0;
        QString withoutCaptions = source;
        for (const auto &match : quoted.globalMatch(source)) {
            QVERIFY2(forms.contains(QStringLiteral("<string>%1</string>").arg(match.captured(1))),
                     qPrintable(match.captured(0)));
            withoutCaptions.remove(match.captured(0));
            ++captions;
        }
        QVERIFY(captions > 40);
        // The windows' own captions keep their spelling; the prose says "dělicí".
        QVERIFY(!withoutCaptions.contains(QStringLiteral("dělící"), Qt::CaseInsensitive));
        QVERIFY(withoutCaptions.contains(QStringLiteral("dělicí frekvenc")));
    }

    void each_calculator_topic_names_its_alignment_its_polarity_and_its_inputs_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QStringList>("phrases");
        const QString nominal = QStringLiteral("jmenovit");
        QTest::newRow("2-way 6 dB") << 1 << QStringList{"prvního řádu", "stejnou polaritou", nominal};
        QTest::newRow("3-way 6 dB") << 2 << QStringList{"prvního řádu", "stejnou polaritou", nominal};
        QTest::newRow("2-way 12 dB") << 3 << QStringList{"Linkwitz", "180°", "výškový reproduktor zapojen obráceně", nominal};
        QTest::newRow("3-way 12 dB") << 4 << QStringList{"Linkwitz", "180°", "středový reproduktor zapojen obráceně", nominal};
        QTest::newRow("2-way 18 dB") << 5 << QStringList{"třetího řádu", "Butterworth", "výškový reproduktor zapojen obráceně", nominal};
        QTest::newRow("compensation") << 6 << QStringList{"katalogovém listu", "Le", "mH", nominal};
        QTest::newRow("sensitivity") << 7 << QStringList{"50 dB", nominal};
        QTest::newRow("inductor") << 8 << QStringList{"148 závitů", nominal};
    }

    void each_calculator_topic_names_its_alignment_its_polarity_and_its_inputs()
    {
        QFETCH(int, topic);
        QFETCH(QStringList, phrases);
        const QString text = topicText(HelpDocument::read(kDocumentPath), topic);
        for (const QString &phrase : phrases)
            QVERIFY2(text.contains(phrase), qPrintable(phrase));
        QVERIFY(text.contains(QStringLiteral("Příklad")));
        QVERIFY(text.contains(QStringLiteral("Prázdné výsledky")));
    }

    void each_worked_example_shows_what_the_calculator_shows_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<Recalculation>("recalculation");
        QTest::addColumn<std::vector<std::u16string>>("inputs");
        using In = std::vector<std::u16string>;
        QTest::newRow("2-way 6 dB") << 1 << &crossover_2way_6db::recalculate << In{u"3000", u"8", u"8"};
        QTest::newRow("3-way 6 dB") << 2 << &crossover_3way_6db::recalculate << In{u"500", u"4000", u"6", u"8", u"4"};
        QTest::newRow("2-way 12 dB") << 3 << &crossover_2way_12db::recalculate << In{u"2500", u"6", u"4"};
        QTest::newRow("3-way 12 dB") << 4 << &crossover_3way_12db::recalculate << In{u"500", u"4000", u"6", u"8", u"4"};
        QTest::newRow("2-way 18 dB") << 5 << &crossover_2way_18db::recalculate << In{u"3000", u"8", u"8"};
        QTest::newRow("compensation") << 6 << &inductance_compensation::recalculate << In{u"8", u"0.5"};
        QTest::newRow("sensitivity") << 7 << &sensitivity_reduction::recalculate << In{u"6", u"8"};
        QTest::newRow("inductor") << 8 << &inductor_design::recalculate << In{u"1", u"8"};
        QTest::newRow("check") << 8 << &inductance_check::recalculate << In{u"17.2", u"15.5", u"25.8", u"148"};
        // The main window's example is the 12 dB calculator's.
        QTest::newRow("main window") << 10 << &crossover_2way_12db::recalculate << In{u"2500", u"6", u"4"};
    }

    void each_worked_example_shows_what_the_calculator_shows()
    {
        QFETCH(int, topic);
        QFETCH(Recalculation, recalculation);
        QFETCH(std::vector<std::u16string>, inputs);
        const QString text = topicText(HelpDocument::read(kDocumentPath), topic);
        std::vector<std::u16string_view> views(inputs.begin(), inputs.end());
        for (std::u16string_view input : views)
            QVERIFY2(text.contains(QString::fromStdU16String(std::u16string(input))), "input missing");
        if (topic == 10)
            return;
        const Outcome outcome = recalculation(views);
        QCOMPARE(outcome.kind, Outcome::Kind::Results);
        for (int i = 0; i < outcome.count; ++i)
            QVERIFY2(text.contains(QString::fromStdString(outcome.texts[std::size_t(i)])),
                     outcome.texts[std::size_t(i)].c_str());
    }

    // ---- the English document ----

    void the_english_document_has_the_czech_topics_sections_and_links_in_their_order()
    {
        static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                                QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression anchorOrLink(QStringLiteral("<h[1-6]\\s+id=\"[^\"]*\"|href=\"[^\"]*\""));
        auto skeleton = [](const QString &path) {
            QStringList found;
            for (const auto &match : anchorOrLink.globalMatch(documentSource(path).remove(comment)))
                found << match.captured();
            return found;
        };
        const QStringList czech = skeleton(kDocumentPath);
        QVERIFY(czech.size() > 30);
        QCOMPARE(skeleton(kEnglishDocumentPath), czech);
        const HelpDocument english = HelpDocument::read(kEnglishDocumentPath);
        QVERIFY2(english.isUsable(), qPrintable(english.problem()));
        QCOMPARE(english.topics().size(), std::size_t{10});
        QCOMPARE(english.topics().at(1).title, QStringLiteral("Two-way 6 dB crossover"));
        QVERIFY(documentSource(kEnglishDocumentPath).contains(QStringLiteral("<html lang=\"en\">")));
    }

    // The formulas and the worked examples are the Czech ones, digit for digit.
    void each_english_topic_writes_the_numbers_of_the_czech_topic()
    {
        const std::map<int, QString> czech = topicTexts(kDocumentPath);
        const std::map<int, QString> english = topicTexts(kEnglishDocumentPath);
        QCOMPARE(english.size(), czech.size());
        int numbers = 0;
        for (const auto &[number, text] : czech) {
            const QMap<QString, int> expected = numbersOf(text);
            QCOMPARE(numbersOf(english.at(number)), expected);
            for (const int count : expected)
                numbers += count;
        }
        QVERIFY(numbers > 300);
        // A topic of its own numbers, not its neighbour's: the 12 dB example's 2500 Hz is not the 6 dB one's.
        QVERIFY(!numbersOf(english.at(1)).contains(QStringLiteral("2500")));
    }

    void the_english_document_writes_no_czech_letter_but_in_proper_names_and_no_decimal_comma()
    {
        // The language menu's entry for Czech is written in Czech.
        const QStringList properNames{QStringLiteral("Čeština")};
        QString source = documentSource(kEnglishDocumentPath);
        QVERIFY(source.size() > 10000);
        for (const QString &name : properNames)
            source.remove(name);
        static const QRegularExpression czechLetter(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
        const QRegularExpressionMatch found = czechLetter.match(source);
        QVERIFY2(!found.hasMatch(), qPrintable(source.mid(std::max<qsizetype>(0, found.capturedStart() - 40), 80)));
        // Nor a Czech decimal comma, but in a file's text, a window's or a
        // command line option's, quoted as it stands.
        static const QRegularExpression quotedOrCode(QStringLiteral("“[^”]*”|<code>.*?</code>|--[a-z]+ \\S+"));
        static const QRegularExpression decimalComma(QStringLiteral("\\d,\\d"));
        const QString prose = source.remove(quotedOrCode);
        const QRegularExpressionMatch comma = decimalComma.match(prose);
        QVERIFY2(!comma.hasMatch(), qPrintable(prose.mid(std::max<qsizetype>(0, comma.capturedStart() - 40), 80)));
    }

    // A text in “…” is what the English window of the topic writes: its
    // caption, a field's caption, a group's, a button's, a menu item.
    void each_english_quoted_window_text_is_the_english_windows_own()
    {
        const std::map<QString, QSet<QString>> translated = englishWindowTexts();
        const std::map<int, QStringList> windowsOfTopic{
            {1, {"Tzuvario1", "Tzuvario8"}}, {2, {"Tzuvario2"}},  {3, {"Tzuvario3"}},
            {4, {"Tzuvario4"}},               {5, {"TZuvario5"}},  {6, {"TZuvario7"}},
            {7, {"Tzuvario6"}},               {8, {"Tzuvario8", "Tzuvario888"}},
            {9, {"TAbout", "Tzuvariop"}},     {10, {"Tzuvariop", "zp::HelpViewer"}},
        };
        const std::map<int, QString> english = topicTexts(kEnglishDocumentPath);
        static const QRegularExpression quoted(QStringLiteral("“([^”]*)”"));
        int quotes = 0;
        for (const auto &[number, contexts] : windowsOfTopic) {
            // The decimal point, and the calculator's menu item for its sheet.
            QSet<QString> texts{QStringLiteral(".")};
            for (const QString &context : contexts + QStringList{"zp::CalculatorWindow"}) {
                QVERIFY2(translated.count(context), qPrintable(context));
                texts += translated.at(context);
            }
            // The design sheet's part quotes the sheet's tables and notes too,
            // which the sheet does not yet write in English.
            QString text = english.at(number);
            if (number == 10)
                text.truncate(text.indexOf(QStringLiteral("\nDesign sheet\n")));
            QVERIFY(!text.isEmpty());
            for (const auto &match : quoted.globalMatch(text)) {
                QVERIFY2(texts.contains(match.captured(1)), qPrintable(QStringLiteral("topic %1: %2").arg(number).arg(match.captured())));
                ++quotes;
            }
        }
        QVERIFY(quotes > 100);
    }

    // The design sheet's part quotes the sheet's tables, notes, curves and
    // page too: each quote is a text of the program in the document's
    // language (a fill or the quote's "…" standing for a number or name), or
    // one of a few the program writes alike in both languages or composes.
    void each_quote_of_the_design_sheet_part_is_a_text_the_program_writes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("english");
        QTest::newRow("Czech") << kDocumentPath << false;
        QTest::newRow("English") << kEnglishDocumentPath << true;
    }

    void each_quote_of_the_design_sheet_part_is_a_text_the_program_writes()
    {
        QFETCH(QString, path);
        QFETCH(bool, english);
        // Czech and English: the marks for no value, the CSV's minus, the
        // decimal point, a design not saved and a cell still computed; texts
        // written alike in both languages (a column, the driver's rating and
        // its key); typed numbers and the pair match's; a window named on the
        // command line; texts the sheet composes of two (a CSV column with
        // its unit, a curve's addition, a part named in a warning, a reason
        // in a note, the pair match with the best combination's).
        const std::vector<std::pair<QString, QString>> exceptions{
            {"–", "–"}, {"-", "-"}, {".", "."}, {"*", "*"}, {"…", "…"},
            {"RMS", "RMS"}, {"Pe [W]", "Pe [W]"}, {"Pe", "Pe"},
            {"1.000,5", "1.000,5"}, {"1,000.5", "1,000.5"}, {"1.000.000", "1.000.000"}, {"1.000", "1.000"}, {"1,000", "1,000"},
            {"±N dB", "±N dB"},
            {"Tzuvario1", "Tzuvario1"},
            {"Hodnota [Ohm]", "Value [Ohm]"}, {"(nominální zátěž)", "(nominal load)"},
            {"Pozor: R1 k nákupu …", "Warning: R1 as bought …"},
            {"Basy: soubor „…“: nelze otevřít, …; počítá se s nominální zátěží.",
             "Woofer: file “…”: cannot be opened, …; the nominal load is used."},
            {"Párová shoda (tolerance L 2 %, C 5 %, R 5 %): ±0.42 dB, s nejlepší kombinací ±0.40 dB",
             "Pair match (tolerance L 2 %, C 5 %, R 5 %): ±0.42 dB, with the best combination ±0.40 dB"},
        };
        QStringList texts;
        QString caption;
        for (const Message &message : translationMessages()) {
            const QString text = english ? message.translation : message.source;
            texts << QString(text).remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0).trimmed();
            if (message.source == QStringLiteral("Dvoupásmová výhybka prvního řádu (6dB)"))
                caption = text;
        }
        QVERIFY(texts.size() > 500 && !caption.isEmpty());
        QSet<QString> allowed;
        for (const auto &[czech, inEnglish] : exceptions)
            allowed << (english ? inEnglish : czech);
        // The names the program proposes for the page and the design of that day.
        allowed << proposedPdfName(caption, QDate(2026, 12, 16)) << proposedDesignName(caption, QDate(2026, 12, 16));

        const QString part = designSheetPart(path);
        const QStringList quotes = english ? quotesIn(part, u'“', u'”') : quotesIn(part, u'„', u'“');
        QVERIFY(quotes.size() > 100);
        QStringList unknown;
        for (const QString &quote : quotes) {
            if (allowed.contains(quote))
                continue;
            QuoteMatch match(quote);
            if (std::none_of(texts.begin(), texts.end(), [&](const QString &text) { return match.isTextOf(text); }))
                unknown << quote;
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral("\n"))));
    }

    void each_alt_letter_of_the_design_sheet_part_is_one_the_sheet_underlines_data()
    {
        each_quote_of_the_design_sheet_part_is_a_text_the_program_writes_data();
    }

    // An Alt letter the part names is an "&" of the sheet's or its drivers'
    // panel's texts in that language, a band's initial (the panel underlines
    // the first letter of its name) or the target level's R.
    void each_alt_letter_of_the_design_sheet_part_is_one_the_sheet_underlines()
    {
        QFETCH(QString, path);
        QFETCH(bool, english);
        QSet<QChar> underlined{u'R'};
        static const QRegularExpression mnemonic(QStringLiteral("&(\\w)"));
        const QStringList bands{"Basy", "Středy", "Výšky", "Reproduktor"};
        for (const Message &message : translationMessages()) {
            if (message.context != QStringLiteral("zp::DesignSheet") && message.context != QStringLiteral("zp::DriverPanel"))
                continue;
            const QString text = english ? message.translation : message.source;
            for (const auto &found : mnemonic.globalMatch(text))
                underlined << found.captured(1).at(0).toUpper();
            if (message.context == QStringLiteral("zp::DriverPanel") && bands.contains(message.source) && !text.isEmpty())
                underlined << text.at(0).toUpper();
        }
        QVERIFY(underlined.size() > 15);
        static const QRegularExpression named(QStringLiteral("\\bAlt\\+(\\w)\\b"));
        int letters = 0;
        for (const auto &found : named.globalMatch(designSheetPart(path))) {
            QVERIFY2(underlined.contains(found.captured(1).at(0)), qPrintable(found.captured()));
            ++letters;
        }
        QVERIFY(letters > 15);
    }

    void the_help_speaks_the_language_spoken_and_follows_a_change_while_open()
    {
        const auto czechAgain = qScopeGuard([] { installLanguage(Language::Czech); });
        HelpDesk desk(kDocumentPath, kEnglishDocumentPath);
        QWidget asker;
        asker.show();
        QVERIFY(desk.showTopic(&asker, 3));
        HelpViewer *viewer = desk.viewer();
        QVERIFY(viewer->shownText().startsWith(QStringLiteral("Dvoupásmová výhybka 12 dB")));

        installLanguage(Language::English);
        QTRY_VERIFY(viewer->shownText().startsWith(QStringLiteral("Two-way 12 dB crossover")));
        QCOMPARE(desk.viewer(), viewer);
        viewer->showContents();
        QVERIFY(viewer->shownText().startsWith(QStringLiteral("Contents")));
        QVERIFY(desk.showTopic(&asker, 6));
        QVERIFY(viewer->shownText().startsWith(QStringLiteral("Impedance compensation")));
        viewer->showTopic(42);
        QCOMPARE(viewer->shownText(), QStringLiteral("Help topic 42 is not in the help file."));

        installLanguage(Language::Czech);
        QTRY_COMPARE(viewer->shownText(), QStringLiteral("Téma nápovědy č. 42 v souboru nápovědy není."));
        QTRY_VERIFY(viewer->findChild<QAction *>("back")->isEnabled());
        clickTool(viewer, "back");
        QVERIFY(viewer->shownText().startsWith(QStringLiteral("Kompenzace indukčnosti")));

        // Opened at the sheet's part, the new language's page opens there too.
        QVERIFY(desk.showTopic(&asker, DesignSheet::kHelpTopic));
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        const auto topBlock = [viewer] { return viewer->browser()->cursorForPosition(QPoint(8, 4)).block().text(); };
        QTRY_COMPARE(topBlock(), QStringLiteral("Návrhový list"));
        installLanguage(Language::English);
        QTRY_VERIFY(viewer->shownText().startsWith(QStringLiteral("Zuvario Points – main window")));
        QTRY_COMPARE(topBlock(), QStringLiteral("Design sheet"));

        // The desktop's help finds the English document beside the program.
        desk.quit();
        installLanguage(Language::English);
        setPlatform(nullptr);
        const auto quitHelp = qScopeGuard([] { platform().quitHelp(); });
        platform().showHelpTopic(nullptr, 8);
        QVERIFY(openViewer());
        QVERIFY(openViewer()->shownText().startsWith(QStringLiteral("Air-core coil design and inductance check")));
    }

    void an_unusable_document_is_explained_in_english_when_the_program_speaks_english()
    {
        const auto czechAgain = qScopeGuard([] { installLanguage(Language::Czech); });
        installLanguage(Language::English);
        QCOMPARE(HelpDocument::read(QStringLiteral("/nonexistent/ZUVARIO_EN.HLP")).problem(),
                 QStringLiteral("Help file ZUVARIO_EN.HLP (/nonexistent/ZUVARIO_EN.HLP) is missing."));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ZUVARIO_EN.HLP"));
        QVERIFY(writeFile(path, QByteArray(HelpDocument::kSizeLimit + 1, ' ')));
        QVERIFY(HelpDocument::read(path).problem().endsWith(QStringLiteral(" is too large (1,048,577 B, at most 1 MB).")));
        QVERIFY(writeFile(path, "<html><body><p>Nothing.</p></body></html>"));
        QVERIFY(HelpDocument::read(path).problem().endsWith(QStringLiteral(" holds no help topic.")));

        ModalGuard guard;
        HelpDesk desk(kDocumentPath, QStringLiteral("/nonexistent/ZUVARIO_EN.HLP"));
        QString shown;
        QTimer poll;
        poll.callOnTimeout([&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->close();
            }
        });
        poll.start(20);
        QVERIFY(!desk.showTopic(nullptr, 1));
        QCOMPARE(shown, QStringLiteral("Help file ZUVARIO_EN.HLP (/nonexistent/ZUVARIO_EN.HLP) is missing.\n"
                                       "The help is not available; the program carries on."));
        // The Czech document is there for Czech.
        installLanguage(Language::Czech);
        QVERIFY(desk.showTopic(nullptr, 1));
        QVERIFY(desk.viewer()->shownText().startsWith(QStringLiteral("Dvoupásmová výhybka 6 dB")));
        QVERIFY(!guard.tripped);
    }

    // ---- unusable documents ----

    void an_unusable_document_is_refused_before_it_is_read_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << "chybí";
        QTest::newRow("a directory") << "directory" << "není obyčejný soubor";
        QTest::newRow("a FIFO") << "fifo" << "není obyčejný soubor";
        QTest::newRow("a symlink to /dev/zero") << "zero" << "není obyčejný soubor";
        QTest::newRow("one byte over 1 MB") << "large" << "je příliš velký (1 048 577 B, nejvýše 1 MB)";
        QTest::newRow("unreadable") << "unreadable" << "nelze číst";
        QTest::newRow("not UTF-8") << "latin2" << "není v kódování UTF-8";
        QTest::newRow("without topics") << "empty" << "neobsahuje žádné téma";
    }

    void an_unusable_document_is_refused_before_it_is_read()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("ZUVARIO.HLP"));
        if (kind == "directory") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "zero") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == "large") {
            QByteArray large = smallDocument("Velký");
            large.append(QByteArray(HelpDocument::kSizeLimit + 1 - large.size(), ' '));
            QVERIFY(writeFile(path, large));
        } else if (kind == "unreadable") {
            if (::geteuid() == 0)
                QSKIP("root reads a file whatever its permissions");
            QVERIFY(writeFile(path, smallDocument("Jedna")));
            QVERIFY(QFile::setPermissions(path, {}));
        } else if (kind == "latin2") {
            QVERIFY(writeFile(path, "<h1 id=\"1\">D\xECli\xE8</h1>"));
        } else if (kind == "empty") {
            QVERIFY(writeFile(path, "<html><body><p>Nic.</p></body></html>"));
        }

        QElapsedTimer clock;
        clock.start();
        const HelpDocument document = HelpDocument::read(path);
        QVERIFY2(clock.elapsed() < 1000, "a bad document must not hold the program up");
        QVERIFY(!document.isUsable());
        QVERIFY(document.topics().empty());
        // Large numbers are grouped by the Czech locale's (non-breaking) space.
        QString problem = document.problem();
        problem.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
        QVERIFY2(problem.contains(reason), qPrintable(problem));
        QVERIFY(document.problem().contains(QStringLiteral("ZUVARIO.HLP")));
        QVERIFY(document.problem().contains(dir.path()));
    }

    void a_document_beyond_any_sane_markup_is_refused_as_damaged_without_a_hang_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("tables nested 3000 deep") << documentAround(QStringLiteral("<table><tr><td>").repeated(3000));
        QTest::newRow("tables nested 300 deep") << documentAround(QStringLiteral("<table><tr><td>").repeated(300));
        // Qt gives a cell outside a row a table of its own.
        QTest::newRow("tables made for stray cells") << documentAround(QStringLiteral("<td></tr>").repeated(300));
        QTest::newRow("end tags inside attribute values")
            << documentAround(QStringLiteral("<table><tr><td><p title=\"</td></tr></table>\">").repeated(300));
        QTest::newRow("divisions nested 3000 deep") << documentAround(QStringLiteral("<div>").repeated(3000));
        QTest::newRow("bold nested 300 deep") << documentAround(QStringLiteral("<b>").repeated(300));
        QTest::newRow("990 KB of headings")
            << documentAround(QStringLiteral("<h1 id=\"2\">Nadpis</h1>").repeated(45000));
        QTest::newRow("990 KB of headings that never end")
            << documentAround(QStringLiteral("<h1 id=\"2\">Nadpis").repeated(58000));
    }

    void a_document_beyond_any_sane_markup_is_refused_as_damaged_without_a_hang()
    {
        QFETCH(QByteArray, text);
        QVERIFY(text.size() <= HelpDocument::kSizeLimit);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ZUVARIO.HLP"));
        QVERIFY(writeFile(path, text));
        QElapsedTimer clock;
        clock.start();
        const HelpDocument document = HelpDocument::read(path);
        QVERIFY2(clock.elapsed() < 1000, "a damaged document must not hold the program up");
        QCOMPARE(document.problem(), damagedFile(path));
        QVERIFY(document.topics().empty());
    }

    void the_markup_limits_read_a_document_at_them_and_refuse_one_beyond_data()
    {
        QTest::addColumn<QString>("atTheLimit");
        QTest::addColumn<QString>("oneBeyond");
        const int elements = HelpDocument::kElementLimit - 3;
        const int depth = HelpDocument::kDepthLimit - 2;
        // Paragraphs, list items and cells left open close their like, as Qt reads them.
        QTest::newRow("elements: paragraphs") << QStringLiteral("<p>x").repeated(elements) << QStringLiteral("<p>x");
        QString cells = QStringLiteral("<table>");
        for (int i = 1; i < elements; ++i)
            cells += i % 10 == 1 ? QStringLiteral("<tr>") : QStringLiteral("<td>x");
        QTest::newRow("elements: table cells") << cells << QStringLiteral("<td>x");
        QTest::newRow("elements: list items")
            << QStringLiteral("<ul>") + QStringLiteral("<li>x").repeated(elements - 1) << QStringLiteral("<li>x");
        QTest::newRow("depth: divisions") << QStringLiteral("<div>").repeated(depth) << QStringLiteral("<div>");
        QTest::newRow("depth: lists in lists")
            << QStringLiteral("<ul><li>").repeated(depth / 2) + QStringLiteral("<ul>").repeated(depth % 2)
            << QStringLiteral("<ul>");
        QTest::newRow("tables in tables") << QStringLiteral("<table><tr><td>").repeated(HelpDocument::kTableDepthLimit)
                                          << QStringLiteral("<table>");
        QTest::newRow("tables made for stray cells")
            << QStringLiteral("<td></tr>").repeated(HelpDocument::kTableDepthLimit) << QStringLiteral("<td>");
    }

    void the_markup_limits_read_a_document_at_them_and_refuse_one_beyond()
    {
        QFETCH(QString, atTheLimit);
        QFETCH(QString, oneBeyond);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ZUVARIO.HLP"));
        QVERIFY(writeFile(path, documentAround(atTheLimit + QStringLiteral("Konec."))));
        const HelpDocument read = HelpDocument::read(path);
        QVERIFY2(read.isUsable(), qPrintable(read.problem()));
        QVERIFY(read.page(1));
        QVERIFY(read.page(1)->toPlainText().contains(QStringLiteral("Konec.")));

        QVERIFY(writeFile(path, documentAround(atTheLimit + oneBeyond + QStringLiteral("Konec."))));
        QCOMPARE(HelpDocument::read(path).problem(), damagedFile(path));
    }

    void a_document_of_exactly_1_mb_is_read()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ZUVARIO.HLP"));
        const QByteArray topics = smallDocument("Jedna");
        QVERIFY(writeFile(path, topics + QByteArray(HelpDocument::kSizeLimit - topics.size(), '\n')));
        QCOMPARE(QFileInfo(path).size(), qint64{1024 * 1024});
        const HelpDocument document = HelpDocument::read(path);
        QVERIFY2(document.isUsable(), qPrintable(document.problem()));
        QCOMPARE(document.topics().at(1).title, QStringLiteral("Jedna"));
    }

    void an_unusable_document_is_explained_in_a_warning_box_and_the_program_goes_on()
    {
        ModalGuard guard;
        HelpDesk desk(QStringLiteral("/nonexistent/ZUVARIO.HLP"));
        QString shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer poll;
        poll.callOnTimeout([&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                icon = box->icon();
                box->close();
            }
        });
        poll.start(20);
        QVERIFY(!desk.showTopic(nullptr, 1));
        QVERIFY(!desk.viewer());
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(shown.contains(QStringLiteral("Soubor nápovědy ZUVARIO.HLP (/nonexistent/ZUVARIO.HLP) chybí.")));
        QVERIFY(shown.contains(QStringLiteral("program pracuje dál")));
        QVERIFY(!guard.tripped);
    }

    void an_unusable_document_is_read_and_reported_once_a_run()
    {
        ModalGuard guard;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ZUVARIO.HLP"));
        QVERIFY(writeFile(path, "<html><body><p>Nic.</p></body></html>"));
        HelpDesk desk(path);
        int boxes = 0;
        QTimer poll;
        poll.callOnTimeout([&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                ++boxes;
                box->close();
            }
        });
        poll.start(20);
        QVERIFY(!desk.showTopic(nullptr, 1));
        QCOMPARE(boxes, 1);

        // Mended meanwhile, the document is neither read again nor reported again in this run.
        QVERIFY(writeFile(path, smallDocument("Opravené")));
        QVERIFY(!desk.showTopic(nullptr, 1));
        QVERIFY(!desk.showTopic(nullptr, 2));
        QVERIFY(!desk.viewer());
        QCOMPARE(boxes, 1);
        QVERIFY(!guard.tripped);
    }

    // ---- reading once, one viewer ----

    void a_usable_document_is_read_once_and_outlives_the_window_that_asked()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ZUVARIO.HLP"));
        QVERIFY(writeFile(path, smallDocument("Původní")));
        HelpDesk desk(path);
        auto first = std::make_unique<QWidget>();
        first->show();
        QVERIFY(desk.showTopic(first.get(), 1));
        QPointer<HelpViewer> viewer = desk.viewer();
        QVERIFY(viewer);
        QCOMPARE(viewer->parentWidget(), first.get());
        QVERIFY(viewer->shownText().startsWith(QStringLiteral("Původní")));

        // A changed file changes nothing: the document was read once.
        QVERIFY(writeFile(path, smallDocument("Změněné")));
        auto second = std::make_unique<QWidget>();
        second->show();
        QVERIFY(desk.showTopic(second.get(), 1));
        QCOMPARE(desk.viewer(), viewer.data()); // moved to the new asker, not made anew
        QCOMPARE(viewer->parentWidget(), second.get());
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->shownText().startsWith(QStringLiteral("Původní")));
        first.reset();
        QVERIFY(viewer);

        // The viewer goes with the window it stands by; the desk makes another
        // from the document it holds, though the file has gone meanwhile.
        second.reset();
        QVERIFY(!viewer);
        QVERIFY(!desk.viewer());
        QVERIFY(QFile::remove(path));
        QWidget third;
        third.show();
        QVERIFY(desk.showTopic(&third, 1));
        QVERIFY(desk.viewer());
        QVERIFY(desk.viewer()->shownText().startsWith(QStringLiteral("Původní")));
    }

    void a_page_is_made_once_and_shown_again_by_the_next_viewer()
    {
        HelpDesk desk(kDocumentPath);
        auto first = std::make_unique<QWidget>();
        first->show();
        QVERIFY(desk.showTopic(first.get(), 3));
        QPointer<QTextDocument> page = desk.viewer()->browser()->document();
        QVERIFY(page);
        const int revision = page->revision();
        QVERIFY(desk.showTopic(first.get(), 4));

        // The viewer goes with its window; the next one shows the same page, not read again.
        first.reset();
        QWidget second;
        second.show();
        QVERIFY(desk.showTopic(&second, 3));
        QVERIFY(page);
        QCOMPARE(desk.viewer()->browser()->document(), page.data());
        QCOMPARE(page->revision(), revision);
        QVERIFY(desk.viewer()->shownText().startsWith(QStringLiteral("Dvoupásmová výhybka 12 dB")));
    }

    // ---- the viewer ----

    void the_viewer_offers_contents_links_back_and_forward()
    {
        auto document = std::make_shared<const HelpDocument>(HelpDocument::read(kDocumentPath));
        HelpViewer viewer(document);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(viewer.windowModality(), Qt::NonModal);
        QVERIFY(viewer.isWindow());
        auto *back = viewer.findChild<QAction *>("back");
        auto *forward = viewer.findChild<QAction *>("forward");
        auto *contents = viewer.findChild<QAction *>("contents");
        QVERIFY(back && forward && contents);
        QCOMPARE(back->text(), QStringLiteral("Zpět"));
        QCOMPARE(forward->text(), QStringLiteral("Vpřed"));
        QCOMPARE(contents->text(), QStringLiteral("Obsah"));

        viewer.showTopic(3);
        QVERIFY(viewer.shownText().startsWith(QStringLiteral("Dvoupásmová výhybka 12 dB")));
        QVERIFY(!back->isEnabled());

        // The reference in the text is a link to its topic.
        const QPoint link = linkPosition(viewer.browser(), QStringLiteral("#6"));
        QVERIFY(viewer.browser()->viewport()->rect().contains(link));
        QTest::mouseClick(viewer.browser()->viewport(), Qt::LeftButton, {}, link);
        QVERIFY(viewer.shownText().startsWith(QStringLiteral("Kompenzace indukčnosti")));
        QVERIFY(back->isEnabled());

        clickTool(&viewer, "back");
        QVERIFY(viewer.shownText().startsWith(QStringLiteral("Dvoupásmová výhybka 12 dB")));
        QVERIFY(forward->isEnabled());
        clickTool(&viewer, "forward");
        QVERIFY(viewer.shownText().startsWith(QStringLiteral("Kompenzace indukčnosti")));

        clickTool(&viewer, "contents");
        const QString list = viewer.shownText();
        QVERIFY(list.startsWith(QStringLiteral("Obsah")));
        for (const auto &[number, topic] : document->topics())
            QVERIFY2(list.contains(topic.title), qPrintable(topic.title));
        QTest::mouseClick(viewer.browser()->viewport(), Qt::LeftButton, {},
                          linkPosition(viewer.browser(), QStringLiteral("#8")));
        QVERIFY(viewer.shownText().startsWith(QStringLiteral("Návrh tlumivky a kontrola indukčnosti")));

        viewer.showTopic(42);
        QCOMPARE(viewer.shownText(), QStringLiteral("Téma nápovědy č. 42 v souboru nápovědy není."));
    }

    // The sheet's F1 opens the main window's topic where it tells of the sheet,
    // in a viewer shown anew and in one already open at another topic.
    void the_sheets_help_opens_at_the_part_on_the_sheet()
    {
        const HelpDocument document = HelpDocument::read(kDocumentPath);
        QCOMPARE(document.sections().count(DesignSheet::kHelpTopic), std::size_t{1});
        QCOMPARE(document.sections().at(DesignSheet::kHelpTopic), 10);
        HelpDesk desk(kDocumentPath);
        QWidget asker;
        asker.show();
        for (const int before : {0, 3}) {
            if (before)
                QVERIFY(desk.showTopic(&asker, before));
            QVERIFY(desk.showTopic(&asker, DesignSheet::kHelpTopic));
            QTextBrowser *browser = desk.viewer()->browser();
            QVERIFY(QTest::qWaitForWindowExposed(desk.viewer()));
            QVERIFY(desk.viewer()->shownText().startsWith(QStringLiteral("Zuvario Points – hlavní okno")));
            // The part's heading stands at the top of the view.
            QTRY_COMPARE(browser->cursorForPosition(QPoint(8, 4)).block().text(), QStringLiteral("Návrhový list"));
            desk.viewer()->close();
        }
        // The section's number is no topic of its own: the contents list the ten.
        QCOMPARE(document.topics().count(DesignSheet::kHelpTopic), std::size_t{0});
    }

    void the_viewer_stands_beside_the_asking_window_data()
    {
        QTest::addColumn<QRect>("asker");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        const QRect wide(0, 0, 1280, 800);
        QTest::newRow("room on the right") << QRect(100, 100, 377, 177) << wide << QRect(485, 100, 440, 420);
        QTest::newRow("room only on the left") << QRect(840, 100, 377, 177) << wide << QRect(392, 100, 440, 420);
        QTest::newRow("narrowed to the roomier side") << QRect(323, 295, 377, 177) << QRect(0, 0, 1024, 768)
                                                      << QRect(708, 295, 316, 420);
        QTest::newRow("kept on a small screen") << QRect(211, 211, 377, 177) << QRect(0, 0, 800, 600)
                                                << QRect(500, 180, 300, 420);
        QTest::newRow("lifted above the screen's bottom") << QRect(100, 600, 377, 177) << wide
                                                          << QRect(485, 380, 440, 420);
        QTest::newRow("second screen") << QRect(1300, 50, 377, 177) << QRect(1280, 0, 1920, 1080)
                                       << QRect(1685, 50, 440, 420);
    }

    void the_viewer_stands_beside_the_asking_window()
    {
        QFETCH(QRect, asker);
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        const QRect spot = placeBeside(asker, QSize(440, 420), screen);
        QCOMPARE(spot, expected);
        QVERIFY(screen.contains(spot));
    }

    void the_viewer_stands_clear_of_the_programs_other_windows_where_there_is_room_data()
    {
        QTest::addColumn<QRect>("asker");
        QTest::addColumn<QList<QRect>>("others");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        const QRect full(0, 0, 1920, 1080);
        const QRect calculator(100, 100, 377, 177);
        const QRect sheetOnItsRight(485, 100, 640, 760);
        QTest::newRow("beyond the calculator's sheet") << calculator << QList<QRect>{sheetOnItsRight} << full
                                                       << QRect(1133, 100, 440, 420);
        QTest::newRow("left of the calculator") << QRect(700, 100, 377, 177) << QList<QRect>{{1085, 100, 640, 760}}
                                                << full << QRect(252, 100, 440, 420);
        // The sheet went left of a calculator near the screen's right edge.
        QTest::newRow("asked from a sheet on the calculator's left")
            << QRect(652, 100, 640, 760) << QList<QRect>{{1300, 100, 377, 177}} << full << QRect(204, 100, 440, 420);
        QTest::newRow("narrowed to stay clear") << QRect(340, 100, 377, 177) << QList<QRect>{{725, 100, 480, 380}}
                                                << QRect(0, 0, 1280, 800) << QRect(0, 100, 332, 420);
        QTest::newRow("a window out of the way") << calculator << QList<QRect>{{485, 600, 300, 150}} << full
                                                 << QRect(485, 100, 440, 420);
        QTest::newRow("no room: as beside the asker alone")
            << calculator << QList<QRect>{sheetOnItsRight} << QRect(0, 0, 1280, 800) << QRect(485, 100, 440, 420);
    }

    void the_viewer_stands_clear_of_the_programs_other_windows_where_there_is_room()
    {
        QFETCH(QRect, asker);
        QFETCH(QList<QRect>, others);
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        const QRect spot = placeBeside(asker, QSize(440, 420), screen, 300, others);
        QCOMPARE(spot, expected);
        QVERIFY(screen.contains(spot));
    }

    void the_help_asked_by_a_window_or_its_sheet_covers_neither()
    {
        // Stand-ins small enough for the offscreen screen: a window and, on its
        // right where the help would go, a window of its own as a sheet is.
        HelpDesk desk(kDocumentPath);
        QWidget calculator;
        calculator.setGeometry(0, 0, 200, 100);
        auto *sheet = new QWidget(&calculator, Qt::Window);
        sheet->setGeometry(208, 0, 150, 400);
        calculator.show();
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        const QRect screen = calculator.screen()->availableGeometry();
        QVERIFY(screen.right() - sheet->frameGeometry().right() - 8 >= 300);

        for (QWidget *asker : {&calculator, sheet}) {
            const char *askedBy = asker == sheet ? "asked by the sheet" : "asked by the window";
            QVERIFY(desk.showTopic(asker, 1));
            const QRect help = desk.viewer()->frameGeometry();
            QVERIFY2(!help.intersects(calculator.frameGeometry()), askedBy);
            QVERIFY2(!help.intersects(sheet->frameGeometry()), askedBy);
        }
    }

    void while_a_calculator_runs_modally_its_help_stays_beside_it_and_both_take_input()
    {
        setPlatform(nullptr); // the desktop's own help, with the document beside the test
        ModalGuard guard;
        Tzuvario1 calculator(*calculatorOfClass("Tzuvario1"));
        bool ran = false;
        QTimer::singleShot(0, &calculator, [&] {
            const auto closeCalculator = qScopeGuard([&] { calculator.close(); });
            QVERIFY(QTest::qWaitForWindowActive(&calculator));
            QCOMPARE(QApplication::activeModalWidget(), &calculator);
            // Room on its right for the viewer.
            calculator.move(calculator.screen()->availableGeometry().topLeft());

            QTest::keyClick(calculator.windowHandle(), Qt::Key_F1);
            QPointer<HelpViewer> viewer = openViewer();
            QVERIFY(viewer);
            QCOMPARE(viewer->parentWidget(), &calculator);
            QVERIFY(viewer->isWindow());
            QCOMPARE(viewer->windowModality(), Qt::NonModal);
            QVERIFY(viewer->shownText().startsWith(QStringLiteral("Dvoupásmová výhybka 6 dB")));
            QVERIFY(!viewer->frameGeometry().intersects(calculator.frameGeometry()));
            QCOMPARE(QApplication::activeModalWidget(), &calculator);

            // The viewer is not blocked: its buttons work ...
            clickTool(viewer, "contents");
            QVERIFY(viewer->shownText().startsWith(QStringLiteral("Obsah")));
            // ... and neither is the calculator: typing goes on recalculating.
            auto field = [&](const char *name) { return calculator.findChild<QLineEdit *>(name); };
            typeInto(&calculator, field("fd"), QStringLiteral("3000"));
            typeInto(&calculator, field("rv"), QStringLiteral("8"));
            typeInto(&calculator, field("rh"), QStringLiteral("8"));
            QCOMPARE(field("Edit1")->text(), QStringLiteral("0.4244"));
            QCOMPARE(field("Edit2")->text(), QStringLiteral("6.6315"));
            QVERIFY(viewer->isVisible());

            // "Popis" asks again: the same viewer shows the topic.
            auto *describe = calculator.findChild<QPushButton *>("BitBtn2");
            QTest::mouseClick(calculator.windowHandle(), Qt::LeftButton, {},
                              describe->mapTo(&calculator, describe->rect().center()));
            QCOMPARE(openViewer(), viewer.data());
            QCOMPARE(viewers().size(), 1);
            QVERIFY(viewer->shownText().startsWith(QStringLiteral("Dvoupásmová výhybka 6 dB")));

            // Escape closes it; F1 brings the same one back.
            QTest::keyClick(viewer->windowHandle(), Qt::Key_Escape);
            QVERIFY(viewer && !viewer->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), &calculator);
            calculator.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&calculator));
            QTest::keyClick(calculator.windowHandle(), Qt::Key_F1);
            QCOMPARE(openViewer(), viewer.data());
            ran = true;
        });
        calculator.exec();
        QVERIFY(ran);
        QVERIFY(!guard.tripped);
        platform().quitHelp();
        QVERIFY(viewers().isEmpty());
    }

    void the_desktop_shows_the_topic_and_quits_it()
    {
        setPlatform(nullptr);
        platform().showHelpTopic(nullptr, 8);
        HelpViewer *viewer = openViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->shownText().contains(QStringLiteral("tlumivk"), Qt::CaseInsensitive));
        platform().quitHelp();
        QVERIFY(viewers().isEmpty());
        platform().quitHelp(); // a second quit, with nothing open, is harmless
    }

    // ---- how long a topic takes ----

    void a_topic_opens_within_a_blink()
    {
        QElapsedTimer clock;
        clock.start();
        const HelpDocument document = HelpDocument::read(kDocumentPath);
        const double reading = clock.nsecsElapsed() / 1e6;
        QVERIFY(document.isUsable());

        // Each request is timed until its page is laid out and painted.
        HelpDesk desk(kDocumentPath);
        QWidget asker;
        asker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&asker));
        clock.restart();
        QVERIFY(desk.showTopic(&asker, 1));
        QCoreApplication::processEvents();
        const double first = clock.nsecsElapsed() / 1e6;

        constexpr int kRequests = 200;
        clock.restart();
        for (int i = 0; i < kRequests; ++i) {
            QVERIFY(desk.showTopic(&asker, 1 + i % 10));
            QCoreApplication::processEvents();
        }
        const double later = clock.nsecsElapsed() / 1e6 / kRequests;
        qInfo("help topic: first request %.2f ms (of which reading and parsing the document %.2f ms), "
              "later requests %.3f ms each",
              first, reading, later);
        QVERIFY2(first < 1000, "the first topic must open at once");
        QVERIFY2(later < 50, "a later topic must open at once");
    }
};

ZP_UI_TEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
