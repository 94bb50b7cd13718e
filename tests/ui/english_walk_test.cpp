// The program in English to the last word: every window, each design sheet
// with real drivers in its bands, shows no Czech letter under English. What
// the test reads is what a user sees: titles, captions, buttons, tabs,
// choices, tables, legends, tooltips and the names read aloud.
#include "app/application.h"
#include "app/calculator_window.h"
#include "app/language.h"
#include "app/sheet/design_sheet.h"
#include "app/sheet/plot_widget.h"
#include "app/sheet/sheet_drivers.h"
#include "ui_fixture.h"
#include "worked_examples.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>

using namespace zp;
using namespace zp::test;

namespace {

// Every text a window shows, each after the name of where it stands ("where: text").
QStringList shownTexts(const QWidget &window)
{
    // The search below returns only descendants, so the window's own title is added here, under
    // the fixed name "title".
    QStringList texts{QStringLiteral("title: ") + window.windowTitle()};
    // Empty texts are dropped. The rest carry the object name and ": ", which czechIn relies on to
    // cut the name off again.
    const auto add = [&texts](const QObject *where, const QString &text) {
        if (!text.isEmpty())
            texts << where->objectName() + QStringLiteral(": ") + text;
    };
    // The search is recursive and does not ask whether a widget is visible, so pages behind an
    // unselected tab and hidden widgets are read too.
    for (const QWidget *w : window.findChildren<const QWidget *>()) {
        add(w, w->toolTip());
        add(w, w->accessibleName());
        add(w, w->accessibleDescription());
        add(w, w->windowTitle());
        // An action is reported under its own object name, not that of the widget holding it.
        for (const QAction *action : w->actions())
            add(action, action->text());
        if (auto *label = qobject_cast<const QLabel *>(w))
            add(w, label->text());
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            add(w, button->text());
        if (auto *box = qobject_cast<const QGroupBox *>(w))
            add(w, box->title());
        if (auto *field = qobject_cast<const QLineEdit *>(w))
            add(w, field->placeholderText());
        if (auto *tabs = qobject_cast<const QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(w, tabs->tabText(i));
        // Reads each choice in the list, not just the current one, since the user sees the others
        // on opening it.
        if (auto *choice = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < choice->count(); ++i)
                add(w, choice->itemText(i));
        if (auto *table = qobject_cast<const QTableWidget *>(w)) {
            // Header items and cells can be null where nothing was set, hence the checks here and
            // in the loop below.
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem *item = table->horizontalHeaderItem(c))
                    add(w, item->text());
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem *item = table->item(r, c))
                        add(w, item->text() + QLatin1Char(' ') + item->toolTip());
        }
        if (auto *plot = qobject_cast<const PlotWidget *>(w))
            for (const auto &entry : plot->legendEntries())
                add(w, entry.name);
    }
    return texts;
}

// The Czech letters English never has, and the Czech opening quote. A language's own name in the
// language menu ("Čeština") is the one proper name allowed.
const QRegularExpression kCzechLetter(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ„]"));

// Returns the matching texts with their prefix still on, so a failure tells where each one stands.
QStringList czechIn(const QStringList &texts)
{
    QStringList found;
    // Only the part after the first ": " is judged: "title: Návrh" is tested as "Návrh", and a
    // Czech letter in an object name does not count. A text containing "Čeština" is passed over
    // whole.
    for (const QString &text : texts)
        if (const QString shown = text.mid(text.indexOf(QStringLiteral(": ")) + 2);
            shown.contains(kCzechLetter) && !shown.contains(QStringLiteral("Čeština")))
            found << text;
    return found;
}

// Builds measured drivers from the example files, lowest band first. At most three bands, the
// length of the names table; zero gives an empty list.
std::vector<Driver> exampleDrivers(std::size_t bands)
{
    const QDir examples(QStringLiteral(ZUVARIO_DRIVERS_DIR));
    std::vector<Driver> drivers;
    const char *names[] = {"basy", "stredy", "vysky"};
    for (std::size_t b = 0; b < bands; ++b) {
        // Two bands skip the middle file: band 0 reads "basy" and band 1 "vysky", where three
        // bands would read "stredy" at 1.
        const char *band = bands == 2 && b == 1 ? "vysky" : names[b];
        Driver driver;
        driver.kind = Driver::Kind::Measured;
        driver.zma = readMeasurementFile(examples.filePath(QString::fromLatin1(band) + ".zma"), MeasurementKind::Impedance).file;
        driver.frd = readMeasurementFile(examples.filePath(QString::fromLatin1(band) + ".frd"), MeasurementKind::Response).file;
        drivers.push_back(std::move(driver));
    }
    return drivers;
}

} // namespace

// The Czech pass is the control for the English one: both use shownTexts and czechIn, so an empty
// result in English means something only while Czech still gives many. Only the English pass fills
// in fields and opens design sheets.
class EnglishWalkTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, even a failed one, so English does not carry
    // over into the next.
    void cleanup() { installLanguage(Language::Czech); }

    // The test itself can fail: the same walk in Czech finds Czech.
    void the_walk_finds_czech_in_czech()
    {
        RecordingScope scope;
        // The language is installed before the Application exists, so texts fetched during
        // construction are already in it.
        installLanguage(Language::Czech);
        Application program;
        QStringList texts;
        for (QWidget *window : program.windows())
            texts << shownTexts(*window);
        // A floor, not an exact count, so rewording a few texts does not break the test. Repeated
        // texts count each time.
        QVERIFY(czechIn(texts).size() > 50);
    }

    void every_window_and_sheet_shows_no_czech_in_english()
    {
        RecordingScope scope;
        installLanguage(Language::English);
        Application program;
        QStringList found;
        for (QWidget *window : program.windows()) {
            auto *calculator = qobject_cast<CalculatorWindow *>(window);
            if (calculator) {
                const auto example = workedExample(calculator->calculator().windowClass);
                // Stops at the shorter of the two lists, so neither is read past its end.
                for (std::size_t i = 0; i < example.size() && i < calculator->inputFields().size(); ++i)
                    calculator->inputFields()[i]->setText(QString::fromStdU16String(std::u16string(example[i])));
                window->show();
                calculator->showDesignSheet();
                if (DesignSheet *sheet = calculator->designSheet()) {
                    const std::string_view name = calculator->calculator().windowClass;
                    // The class name is matched exactly, case included. Any name not listed gets 0
                    // and its sheet is read without drivers.
                    const std::size_t bands = name == "Tzuvario2" || name == "Tzuvario4" ? 3
                                              : name == "Tzuvario1" || name == "Tzuvario3" || name == "TZuvario5" ? 2
                                                                                                                 : 0;
                    if (bands > 0)
                        calculator->setDrivers(exampleDrivers(bands));
                    // Keeps the event loop running until the search ends, so the sheet is not read
                    // half-way through it. On a timeout the test function fails and returns here.
                    QTRY_VERIFY(!sheet->searchingParts());
                    found << czechIn(shownTexts(*sheet));
                }
            }
            // Every window is read, calculator or not; a calculator is read after its fields are
            // filled and its sheet opened.
            found << czechIn(shownTexts(*window));
        }
        found.removeDuplicates();
        // Each text is printed before the check below, whose message gives only their number.
        for (const QString &text : found)
            qInfo("Czech in English: %s", qPrintable(text));
        QVERIFY2(found.isEmpty(), qPrintable(QString::number(found.size()) + QStringLiteral(" texts with Czech letters")));
    }
};

QTEST_MAIN(EnglishWalkTest)
#include "english_walk_test.moc"
