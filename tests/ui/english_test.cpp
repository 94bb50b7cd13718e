// The program in English: every text of the translation finished and the
// translation up to date with the sources, Qt's own texts English with it,
// and every English caption whole in the place its Czech one has.
#include "app/application.h"
#include "app/help_viewer.h"
#include "app/sheet/design_sheet.h"
#include "app/language.h"
#include "controls/Label3d.h"
#include "ui_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cmath>
#include <map>
#include <memory>

using namespace zp;
using namespace zp::test;

namespace {

// A text as it is drawn: "&&" is one ampersand, a lone "&" underlines.
QString shownText(const QString &text)
{
    // A "&" is skipped and whatever follows it is taken as it stands, so "E&xit" gives "Exit" and
    // "a&&b" gives "a&b". A "&" at the very end has nothing after it and is kept.
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The text a control shows: a label's or button's, a group box's title, a 3D label's caption.
QString textOf(const QWidget *w)
{
    // The text comes back raw, with its "&" marks. Any other kind of control gives an empty text
    // in both languages, so the fit test, which skips unchanged texts, passes over it.
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    if (auto *caption = qobject_cast<const TLabel3D *>(w))
        return caption->caption();
    return {};
}

// Both widths are in pixels, and the text keeps its "&" marks so that a failure message quotes it
// as the translation has it.
struct Misfit {
    QString text;
    int needed;
    int room;
};

// Where a control's text does not fit: the width its font needs beside the
// width the style leaves it (a button's contents beside its glyph, a group
// box's title beside its frame, a label's contents). Empty when it fits.
std::optional<Misfit> misfit(const QWidget *w)
{
    const QFontMetrics metrics(w->font());
    if (auto *button = qobject_cast<const QPushButton *>(w)) {
        // initFrom fills in only what all widgets share, such as the rectangle, state and font
        // metrics. The text and icon must be set by hand, or the style would lay out an empty
        // button.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The glyph and its spacing beside the text, as the style lays them out.
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // The "&" marks take no width on screen, so the shown text is measured. With an icon 16 px
        // wide, a text of 50 px needs 50 + 16 + 4 = 70 px, and contents exactly 70 px wide still
        // count as fitting.
        const int needed = metrics.horizontalAdvance(shownText(button->text())) + glyph;
        return needed <= contents.width() ? std::nullopt : std::optional(Misfit{button->text(), needed, contents.width()});
    }
    if (auto *box = qobject_cast<const QGroupBox *>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = box->alignment();
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const int needed = metrics.horizontalAdvance(box->title());
        // The room runs from where the style starts the title to the box's right edge: a box 100
        // px wide with its title starting at 9 leaves 91. The second condition below also demands
        // that the title's rectangle, as the style places it, ends inside the box.
        const int room = box->width() - label.left();
        return needed <= room && label.right() < box->width() ? std::nullopt : std::optional(Misfit{box->title(), needed, room});
    }
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty())
            return std::nullopt;
        const int needed = metrics.horizontalAdvance(label->text());
        const int room = label->contentsRect().width();
        return needed <= room ? std::nullopt : std::optional(Misfit{label->text(), needed, room});
    }
    if (auto *caption = qobject_cast<const TLabel3D *>(w)) {
        // Its copies break words on the text's exact advance, and one of them
        // stands an offset further right.
        const int needed = int(std::ceil(QFontMetricsF(caption->font()).horizontalAdvance(caption->caption()))) +
                           std::abs(caption->offset());
        return needed <= caption->width() ? std::nullopt : std::optional(Misfit{caption->caption(), needed, caption->width()});
    }
    // Other kinds of control have no measure here and come back empty, just as a fitting one does.
    return std::nullopt;
}

// Where a label's text stands in its parent, as its alignment puts it.
QRect textRect(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    const QRect contents = label->contentsRect();
    // The text's width is left uncut, so a text too long for its label gives a rectangle reaching
    // beyond it, which is what overlap() looks for. The height is capped at the label's own, so a
    // low label does not seem to touch the controls above and below it.
    const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                           QSize(metrics.horizontalAdvance(label->text()), std::min(metrics.height(), contents.height())),
                                           contents);
    // contentsRect() is in the label's own coordinates. Moving it by the label's position puts it
    // in the parent's, where the siblings' geometry() is given too.
    return text.translated(label->pos());
}

// A label's text over another control beside it (a frame around it is no such control).
QString overlap(const QLabel *label)
{
    if (label->text().isEmpty() || !label->parentWidget())
        return {};
    const QRect text = textRect(label);
    // Only direct children of the same parent share the coordinates of the text's rectangle. A
    // sibling that is hidden within the parent is passed over, and one that holds the whole label
    // is taken for a frame around it.
    for (const QWidget *sibling : label->parentWidget()->findChildren<const QWidget *>(Qt::FindDirectChildrenOnly))
        if (sibling != label && sibling->isVisibleTo(label->parentWidget()) && text.intersects(sibling->geometry()) &&
            !sibling->geometry().contains(label->geometry()))
            return sibling->objectName();
    // With no sibling in the way, the text may still run out of the parent, where it would be
    // clipped.
    if (!label->parentWidget()->rect().contains(text))
        return QStringLiteral("the edge of ") + label->parentWidget()->objectName();
    return {};
}

// A .ts file's messages: context, source, translation and whether it is finished.
struct Message {
    QString context, source, translation;
    // True unless the file says otherwise: messagesOf() adds a message before it has read its
    // translation element.
    bool finished = true;
};

// Reads the file as a stream in one pass, relying on the order of its elements: a context's name
// comes before its messages, and a message's source and translation come inside it. A file that
// can't be opened gives an empty list, so callers must check that they got something.
std::vector<Message> messagesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    // atEnd() also turns true on a parse error, so a malformed file ends the loop with the
    // messages read up to there.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            // The name holds for each message that follows, until the next context brings its own.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // The message is added at its start tag with only the context known; the source and
            // translation read next go into the last one added.
            messages.push_back({context, {}, {}});
        } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            // A finished translation carries no type attribute, while lupdate marks others with
            // one, such as "unfinished". The attribute has to be read before readElementText(),
            // which moves the reader on to the end tag.
            messages.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.back().translation = xml.readElementText();
        }
    }
    return messages;
}

QStringList fieldTexts(QLineEdit &field)
{
    // Each call builds a new menu, so its texts are in the language installed at that moment. The
    // caller owns the menu, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    // An action's text may carry its shortcut after a tab: "&Copy\tCtrl+C" is cut to "&Copy", so
    // the comparison does not depend on the platform's key names.
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}


// Every text the sheet's controls show or are named by: the labels', buttons',
// tabs' and choices' texts, accessible names, tips and a field's placeholder.
QStringList sheetTexts(const QWidget &sheet)
{
    // The texts come in the order of the widget tree, with empty ones kept. Two lists taken from
    // an unchanged sheet can therefore be compared index by index, as the test of the way back to
    // Czech does.
    QStringList texts{sheet.windowTitle()};
    for (const QWidget *w : sheet.findChildren<const QWidget *>()) {
        // The object name is put before the accessible name so that a check can tell whose name it
        // is, as in "BasyAttenuator names Woofer: L-pad".
        texts << w->objectName() + QStringLiteral(" names ") + w->accessibleName() << w->toolTip();
        if (auto *label = qobject_cast<const QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            texts << button->text();
        if (auto *field = qobject_cast<const QLineEdit *>(w))
            texts << field->placeholderText();
        if (auto *tabs = qobject_cast<const QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto *choice = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < choice->count(); ++i)
                texts << choice->itemText(i);
    }
    return texts;
}

// The letters Alt takes in the sheet: each label's, button's and tab's after a lone "&", and each Alt shortcut's.
QStringList sheetMnemonics(const QWidget &sheet)
{
    QStringList texts;
    for (const QWidget *w : sheet.findChildren<const QWidget *>()) {
        if (auto *label = qobject_cast<const QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            texts << button->text();
        if (auto *tabs = qobject_cast<const QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
    }
    QStringList letters;
    // A pair "&&" is stepped over as a whole, or its second "&" would be taken for a mark of its
    // own: "A&&B &C" gives only "C". Letters are made upper case so that "&p" and "&P" count as
    // the same key.
    for (const QString &text : texts)
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&'))
                continue;
            if (text[i + 1] != QLatin1Char('&'))
                letters << text[i + 1].toUpper();
            ++i;
        }
    // Only the first key of the sequence is looked at, and Alt must be its sole modifier: Alt+P
    // gives "P", while Alt+Shift+P is left out.
    for (const QShortcut *shortcut : sheet.findChildren<const QShortcut *>())
        if (const QKeyCombination key = shortcut->key()[0]; key.keyboardModifiers() == Qt::AltModifier)
            letters << QKeySequence(key.key()).toString();
    return letters;
}

} // namespace

// The first two tests check the translation file itself, against the compiled one and against the
// sources. The others switch the language of live widgets and read their texts back. Widgets that
// already exist may follow a switch only once events have run, so these tests wait with
// QTRY_COMPARE before they rely on the new texts.
class EnglishTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test and each data row, also after a failed one, so a test
    // that stops while English is installed does not hand English on to the next.
    void cleanup() { installLanguage(Language::Czech); }

    void every_text_of_the_translation_is_finished()
    {
        const std::vector<Message> messages = messagesOf(QStringLiteral(ZUVARIO_TRANSLATION));
        // A file that can't be read gives no messages, and the loop below would then pass without
        // checking anything.
        QVERIFY(messages.size() > 150);
        // This translator is loaded but not installed: it is asked directly, so the result does
        // not depend on the language in force.
        QTranslator compiled;
        QVERIFY(compiled.load(QStringLiteral("zuvario_en"), QStringLiteral(":/translations")));
        for (const Message &message : messages) {
            const QString where = message.context + QStringLiteral(": ") + message.source;
            QVERIFY2(message.finished, qPrintable(where));
            QVERIFY2(!message.translation.trimmed().isEmpty(), qPrintable(where));
            // The program carries this very translation.
            QCOMPARE(compiled.translate(message.context.toUtf8(), message.source.toUtf8()), message.translation);
        }
    }

    // lupdate, run over the sources and forms as the target zuvario_lupdate
    // runs it, leaves the translation as it is: no text of the program is
    // missing from it and none it holds is gone from the program.
    void the_translation_holds_every_text_of_the_program_and_no_other()
    {
        // lupdate rewrites the .ts file it is given, so it works on a copy in a folder that is
        // removed when the test ends.
        const QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("zuvario_en.ts"));
        QVERIFY(QFile::copy(QStringLiteral(ZUVARIO_TRANSLATION), copy));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(ZUVARIO_SOURCE_DIR));
        // The build hands over the arguments as one string joined by "|", split here again.
        // Relative paths among them are resolved against the source directory set above.
        lupdate.start(QStringLiteral(ZUVARIO_LUPDATE),
                      QString::fromUtf8(ZUVARIO_LUPDATE_ARGUMENTS).split(QLatin1Char('|')) + QStringList{"-ts", copy});
        // This also fails when lupdate could not be started at all, not just after a minute
        // without an end.
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        QFile updated(copy), committed(QStringLiteral(ZUVARIO_TRANSLATION));
        QVERIFY(updated.open(QIODevice::ReadOnly) && committed.open(QIODevice::ReadOnly));
        const QByteArray after = updated.readAll();
        if (after != committed.readAll()) {
            QStringList news;
            // Any differing byte fails the test, but only messages with a type attribute are
            // listed, so the list may be empty, for instance when a finished message has merely
            // moved.
            for (const Message &message : messagesOf(copy))
                if (!message.finished)
                    news << message.context + QStringLiteral(": ") + message.source;
            QFAIL(qPrintable(QStringLiteral("translations/zuvario_en.ts is not up to date (cmake --build build --target "
                                            "zuvario_lupdate); untranslated: ") + news.join(QStringLiteral(" | "))));
        }
    }

    void switching_to_english_turns_qt_s_own_texts_english_and_back()
    {
        QLineEdit field;
        // Made while Czech is installed and kept through both switches, to show that an existing
        // box changes its buttons' texts.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Zuvario Points1.1"), QStringLiteral("x"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        // The starting point must be Czech, or the English texts below would not prove that the
        // switch did anything.
        QVERIFY(fieldTexts(field).contains(QStringLiteral("&Kopírovat")));
        installLanguage(Language::English);
        QCOMPARE(fieldTexts(field), (QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
        QMessageBox english(QMessageBox::Warning, QStringLiteral("Zuvario Points1.1"), QStringLiteral("x"),
                            QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(english.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
        // A box already open follows too.
        QTRY_COMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
        installLanguage(Language::Czech);
        QCOMPARE(fieldTexts(field), (QStringList{"&Zpět", "&Znovu", "&Vyjmout", "&Kopírovat", "&Vložit", "Smazat", "Vybrat vše"}));
        QTRY_COMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Zrušit"));
    }

    void every_window_s_caption_is_english_in_english_data()
    {
        // The window is given by its class name without the namespace, since the test finds it
        // through its meta-object.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("czech");
        QTest::addColumn<QString>("english");
        // This caption is the same in both languages, so the row shows only that the window exists
        // and keeps its title.
        QTest::newRow("main") << "Tzuvariop" << "Zuvario Points 1.1" << "Zuvario Points 1.1";
        QTest::newRow("two-way 6 dB") << "Tzuvario1" << "Dvoupásmová výhybka prvního řádu (6dB)" << "Two-way first-order crossover (6dB)";
        QTest::newRow("three-way 6 dB") << "Tzuvario2" << "Třípásmová výhybka prvního řádu (6dB)" << "Three-way first-order crossover (6dB)";
        QTest::newRow("two-way 12 dB") << "Tzuvario3" << "Dvoupásmová výhybka druhého řádu (12dB)" << "Two-way second-order crossover (12dB)";
        QTest::newRow("three-way 12 dB") << "Tzuvario4" << "Třípásmová výhybka druhého řádu (12dB)" << "Three-way second-order crossover (12dB)";
        QTest::newRow("two-way 18 dB") << "TZuvario5" << "Dvoupásmová výhybka třetího řádu (18dB)" << "Two-way third-order crossover (18dB)";
        QTest::newRow("L-pad") << "Tzuvario6" << "Snížení citlivosti reproduktoru" << "Driver attenuation (L-pad)";
        QTest::newRow("Zobel") << "TZuvario7" << "Kompenzace indukčnosti" << "Impedance compensation (Zobel)";
        QTest::newRow("coil") << "Tzuvario8" << "Návrh tlumivky" << "Air-core coil design";
        QTest::newRow("coil check") << "Tzuvario888" << "Kontrola indukčnosti" << "Inductance check";
        QTest::newRow("about") << "TAbout" << "O programu" << "About";
    }
    void every_window_s_caption_is_english_in_english()
    {
        QFETCH(QString, window);
        QFETCH(QString, czech);
        QFETCH(QString, english);
        RecordingScope scope;
        // The language is installed before the program is made, so the windows get their English
        // titles on being built. The switch to Czech further down then tests the other path, the
        // change in windows that already stand.
        installLanguage(Language::English);
        {
            // Made in English: the program's start with English chosen.
            Application program;
            QWidget *made = nullptr;
            // With "::" in front the whole class name has to match: "::Tzuvario8" does not end
            // "::Tzuvario888".
            for (QWidget *w : program.windows())
                if (QString::fromLatin1(w->metaObject()->className()).endsWith(QStringLiteral("::") + window))
                    made = w;
            QVERIFY(made);
            QCOMPARE(made->windowTitle(), english);
            installLanguage(Language::Czech);
            QTRY_COMPARE(made->windowTitle(), czech);
        }
    }

    void the_windows_own_menus_messages_and_help_controls_speak_english()
    {
        RecordingScope scope;
        installLanguage(Language::English);
        Application program;
        CalculatorWindow *window = program.calculator("Tzuvario1");
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The sheet has to be opened first, as the pointer designSheet() returns is used right
        // away.
        window->showDesignSheet();
        QCOMPARE(window->designSheet()->windowTitle(), QStringLiteral("Design sheet – Two-way first-order crossover (6dB)"));
        QCOMPARE(differingResultsNote(),
                 QStringLiteral("The results differ from those saved in the file: the program may have corrected a rule since."));
        // The path does not exist, so the call leads to a note, which the scope's recorder holds
        // for the comparison below. Comparing the whole list also shows that no other note was
        // written.
        program.openRecentDesign(QStringLiteral("/nonexistent/a.zuv"));
        QCOMPARE(scope.recorder.notes,
                 std::vector<QString>{QStringLiteral("The design “/nonexistent/a.zuv” no longer exists; it has been removed from the recent designs.")});

        HelpViewer viewer(std::make_shared<const HelpDocument>(HelpDocument::read(QStringLiteral("/nonexistent/ZUVARIO.HLP"))));
        // The texts are read anew on each call, as QTRY_COMPARE evaluates the expression
        // repeatedly until it matches; a list taken once would never change.
        const auto toolTexts = [&viewer] {
            QStringList texts{viewer.windowTitle()};
            for (const char *name : {"back", "forward", "contents"})
                texts << viewer.findChild<QAction *>(QString::fromLatin1(name))->text();
            return texts;
        };
        QCOMPARE(toolTexts(), (QStringList{"Help – Zuvario Points", "Back", "Forward", "Contents"}));

        // Back in Czech, the open sheet's title and the viewer follow.
        installLanguage(Language::Czech);
        QTRY_COMPARE(toolTexts(), (QStringList{"Nápověda – Zuvario Points", "Zpět", "Vpřed", "Obsah"}));
        QTRY_COMPARE(window->designSheet()->windowTitle(), QStringLiteral("Návrhový list – Dvoupásmová výhybka prvního řádu (6dB)"));
    }

    // The three-way sheet's own controls in English, each Alt letter once;
    // back in Czech every text is again the one it had.
    void the_design_sheet_s_own_controls_speak_english_and_czech_again()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = program.calculator("Tzuvario2");
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->showDesignSheet();
        QWidget &sheet = *window->designSheet();
        // Taken before any switch, as the measure for the texts after the return to Czech.
        const QStringList czech = sheetTexts(sheet);
        auto *print = sheet.findChild<QPushButton *>(QStringLiteral("print"));
        QCOMPARE(print->text(), QStringLiteral("&Tisk…"));

        installLanguage(Language::English);
        // Waiting for this one button lets the language change reach the sheet; the checks after
        // it compare at once.
        QTRY_COMPARE(print->text(), QStringLiteral("&Print…"));
        QCOMPARE(sheet.findChild<QPushButton *>(QStringLiteral("savePdf"))->text(), QStringLiteral("Save as PD&F…"));
        QCOMPARE(sheet.findChild<QAbstractButton *>(QStringLiteral("baffle"))->text(), QStringLiteral("&Baffle:"));
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Design sheet – Three-way first-order crossover (6dB)"));
        const auto *lowerTabs = sheet.findChild<QTabWidget *>(QStringLiteral("lowerTabs"));
        QStringList tabs;
        for (int t = 0; t < lowerTabs->count(); ++t)
            tabs << lowerTabs->tabText(t);
        for (const char *title : {"Parts to b&uy", "Dri&vers", "Rat&ings", "Parts &list", "Deviations and p&hase"})
            QVERIFY2(tabs.contains(QString::fromUtf8(title)), qPrintable(tabs.join(QStringLiteral(" | "))));
        const QStringList english = sheetTexts(sheet);
        for (const char *text : {"&Series:", "&Curves:", "&Amplifier [W]:", "Tol&erance [%]:", "Target level [dB]:",
                                 "&Woofer", "&Midrange", "&Tweeter", "Depth [mm]:", "Polarity:", "L-pad automatic",
                                 "BasyAttenuator names Woofer: L-pad", "Exact values"})
            QVERIFY2(english.contains(QString::fromUtf8(text)), text);
        QStringList letters = sheetMnemonics(sheet);
        // An empty or short list would have no duplicates either, so a minimum number of letters
        // is asked for first.
        QVERIFY2(letters.size() >= 15, qPrintable(letters.join(QLatin1Char(' '))));
        letters.sort();
        // removeDuplicates() returns how many entries it took out, so 0 means that no letter is
        // used twice. It works on a copy because it changes the list.
        QCOMPARE(QStringList(letters).removeDuplicates(), 0);

        installLanguage(Language::Czech);
        QTRY_COMPARE(print->text(), QStringLiteral("&Tisk…"));
        const QStringList again = sheetTexts(sheet);
        // The sizes are compared first, which keeps the index loop within both lists.
        QCOMPARE(again.size(), czech.size());
        for (qsizetype i = 0; i < czech.size(); ++i)
            QCOMPARE(again[i], czech[i]);

        // A refusal written after the change speaks the language chosen.
        installLanguage(Language::English);
        QTRY_COMPARE(print->text(), QStringLiteral("&Print…"));
        auto *pe = sheet.findChild<QLineEdit *>(QStringLiteral("BasyPe"));
        // The "x" is typed only after the sheet has turned English, so the refusal in the tip is
        // composed in the new language and not translated afterwards.
        QTest::keyClicks(pe, QStringLiteral("x"));
        QCOMPARE(pe->toolTip(), QStringLiteral("Pe “x” is not a positive number in W (digits and a decimal point “.”); no Pe is used"));
    }

    // Every text the translation changes is whole where the form puts its
    // Czech one, and no label's text runs over a control beside it. (The
    // Czech texts are the forms' own; a few of them use the last pixel of
    // their advance.)
    void every_english_text_fits_where_its_czech_one_stands()
    {
        RecordingScope scope;
        Application program;
        // Keyed by the widget itself, because object names may repeat from window to window. The
        // program, and with it the widgets, must outlive the map's use.
        std::map<const QWidget *, QString> czech;
        for (QWidget *window : program.windows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // Widgets hidden at this point are recorded too, since czech.at() below throws for a
            // visible widget that has no entry.
            for (const QWidget *w : window->findChildren<const QWidget *>())
                czech[w] = textOf(w);
            window->hide();
        }
        installLanguage(Language::English);
        const auto *exit = program.mainWindow().findChild<QPushButton *>(QStringLiteral("BitBtn2"));
        QTRY_COMPARE(exit->text(), QStringLiteral("E&xit"));
        int checked = 0;
        for (QWidget *window : program.windows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            for (const QWidget *w : window->findChildren<const QWidget *>()) {
                // A text equal to its Czech one, such as a unit or an empty text, is not the
                // translation's doing and is left out of the check and the count.
                if (!w->isVisibleTo(window) || textOf(w) == czech.at(w))
                    continue;
                const QString where = window->objectName() + QLatin1Char('.') + w->objectName();
                if (const std::optional<Misfit> cut = misfit(w))
                    QFAIL(qPrintable(QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(where, cut->text).arg(cut->needed).arg(cut->room)));
                if (auto *label = qobject_cast<const QLabel *>(w)) {
                    if (const QString over = overlap(label); !over.isEmpty())
                        QFAIL(qPrintable(QStringLiteral("%1 \"%2\" runs over %3").arg(where, label->text(), over)));
                }
                // Counts only the controls whose text changed and passed, so the minimum at the
                // end fails if the switch left most texts as they were.
                ++checked;
            }
            window->hide();
        }
        // The captions, units aside, of nine calculators, the main window and About.
        QVERIFY2(checked > 100, qPrintable(QString::number(checked)));
    }
};

// The class with Q_OBJECT is defined in this .cpp and not in a header, so moc's output for it has
// to be included here, after the class, for the test to link.
ZP_UI_TEST_MAIN(EnglishTest)
#include "english_test.moc"
