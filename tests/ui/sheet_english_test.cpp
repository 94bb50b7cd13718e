// The design sheet in English: every text of its tables, notes, curves,
// status and amplifier line in English words with the Czech sheet's numbers,
// on screen, on the printed page and on the clipboard (F6); a change of
// language writes an open sheet again, and Czech comes back as it was.
#include "app/application.h"
#include "app/language.h"
#include "app/phrase_words.h"
#include "app/qt_text.h"
#include "app/sheet/copy_values.h"
#include "app/sheet/design_sheet.h"
#include "app/sheet/plot_widget.h"
#include "app/sheet/sheet_document.h"
#include "app/sheet/sheet_drivers.h"
#include "app/sheet/sheet_source.h"
#include "calc/design.h"
#include "pdf_text.h"
#include "ui_fixture.h"
#include "worked_examples.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>

#include <algorithm>
#include <functional>

using namespace zp;
using namespace zp::test;

namespace {

const QDir kExamples(QStringLiteral(ZUVARIO_DRIVERS_DIR));

// A letter only Czech has among the words the sheet could show.
const QRegularExpression kCzechLetter(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
// What a phrase without its words reads: "#12", "#12 (…)".
const QRegularExpression kFallback(QStringLiteral("#\\d"));
// A number as the sheet writes it, its sign either minus.
const QRegularExpression kNumber(QStringLiteral("[\u2212-]?\\d+(?:\\.\\d+)?"));

const QString kSearchingCell = qtText(kSearching);

QStringList numbersOf(const QString &text)
{
    QStringList numbers;
    for (const QRegularExpressionMatch &m : kNumber.globalMatch(text))
        numbers << m.captured().replace(QChar(0x2212), QLatin1Char('-'));
    return numbers;
}

const QRegularExpression kWord(QStringLiteral("\\b[A-Za-z]{3,}\\b"));

// The Czech words without a Czech letter ("Basy", "Koupit", "model"…) that
// no English phrase uses: the words of the phrases' Czech sources less
// those of their English. Read with English installed.
QSet<QString> czechOnlyWords()
{
    QSet<QString> czech, english;
    for (const PhraseSource &source : phraseSources()) {
        for (const QRegularExpressionMatch &m : kWord.globalMatch(QString::fromUtf8(source.czech)))
            czech << m.captured().toLower();
        for (const QRegularExpressionMatch &m : kWord.globalMatch(QCoreApplication::translate(kPhraseContext, source.czech)))
            english << m.captured().toLower();
    }
    // Words English has too.
    return czech - english - QSet<QString>{QStringLiteral("list")};
}

// A measurement file's name, which stays as the builder named it: "basy.zma".
const QRegularExpression kFileName(QStringLiteral("\\S+\\.(?:zma|frd)\\b"));

// The first Czech word of `text` without a Czech letter; empty when none.
QString czechWordIn(const QString &text)
{
    static const QSet<QString> czechWords = czechOnlyWords();
    for (const QRegularExpressionMatch &m : kWord.globalMatch(QString(text).remove(kFileName)))
        if (czechWords.contains(m.captured().toLower()))
            return m.captured();
    return {};
}

// Why an English text is not the English of its Czech one; empty when it is.
QString fault(const QString &czech, const QString &english)
{
    if (english.contains(kCzechLetter))
        return QStringLiteral("Czech letters");
    if (const QString word = czechWordIn(english); !word.isEmpty())
        return QStringLiteral("the Czech word \"%1\"").arg(word);
    if (english.contains(kFallback))
        return QStringLiteral("a phrase without words");
    if (numbersOf(czech) != numbersOf(english))
        return QStringLiteral("other numbers than \"%1\"").arg(czech);
    return {};
}

// Every text of a sheet, in a fixed order: status, amplifier line, notes,
// every table's header and cells (with their units), the plots' titles,
// units, curves and bands' key.
QStringList textsOf(const SheetText &sheet)
{
    QStringList texts{qtText(sheet.status), qtText(sheet.amplifier)};
    texts << qtTexts(sheet.notes);
    for (const TextTable *table : {&sheet.parts, &sheet.coil, &sheet.wires, &sheet.drivers, &sheet.placement, &sheet.sets,
                                   &sheet.setFigures, &sheet.ratings, &sheet.driverPower, &sheet.partsList, &sheet.coils}) {
        texts << qtTexts(table->header);
        for (const std::vector<TextCell> &row : table->rows)
            for (const TextCell &cell : row)
                texts << qtText(cell.shown());
    }
    for (const TextPlot &plot : sheet.plots) {
        texts << qtText(plot.title) << qtText(plot.unit) << qtText(plot.bandKey);
        for (const TextCurve &curve : plot.curves)
            texts << qtText(curve.name);
    }
    return texts;
}

// Each English text against its Czech one: the same count, each English,
// the same numbers; and the Czech sheet does speak Czech.
void compareTexts(const QStringList &czech, const QStringList &english, const QString &what)
{
    QCOMPARE(english.size(), czech.size());
    QVERIFY2(czech.join(QLatin1Char('\n')).contains(kCzechLetter), qPrintable(what));
    for (qsizetype i = 0; i < czech.size(); ++i)
        if (const QString why = fault(czech[i], english[i]); !why.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1: \"%2\": %3").arg(what, english[i], why)));
}

Driver measured(const char *band)
{
    Driver driver;
    driver.kind = Driver::Kind::Measured;
    const QString name = QString::fromLatin1(band);
    driver.zma = readMeasurementFile(kExamples.filePath(name + QStringLiteral(".zma")), MeasurementKind::Impedance).file;
    driver.frd = readMeasurementFile(kExamples.filePath(name + QStringLiteral(".frd")), MeasurementKind::Response).file;
    return driver;
}

Driver model()
{
    Driver driver;
    driver.kind = Driver::Kind::Model;
    driver.model = {6.4, 0.5, 60.0, 3.0, 0.5, std::nullopt, std::nullopt, 88.0};
    return driver;
}

// The designs whose sheets show every kind of text: a three-way crossover
// into two measured drivers and a model, placed on a baffle, with an
// attenuator, a compensation, a driver's own Pe too small for the program,
// a typed wire, other tolerances and power; a two-way into one measured
// driver and one without files, in exact values with ideal coils; the L-pad
// and the compensation into real drivers; the coil.
std::vector<Design> designs()
{
    std::vector<Design> made;
    made.reserve(5); // each is made whole before the next
    auto design = [&](const char *windowClass) -> Design & {
        const auto example = workedExample(windowClass);
        made.push_back(designOf(*formulaOfClass(windowClass), {example.begin(), example.end()}));
        return made.back();
    };
    auto placed = [](Design &d) {
        for (std::size_t i = 0; i < d.drivers.size(); ++i)
            makeLoad(d.drivers[i], d.calculator->drivers[i]);
        makeAcoustics(d.drivers, d.baffle);
    };

    Design &threeWay = design("Tzuvario4");
    threeWay.drivers = {measured("basy"), model(), measured("vysky")};
    threeWay.drivers[0].depth = 20;
    threeWay.drivers[0].ratedPower = 1;
    threeWay.drivers[0].position = {0, -100};
    threeWay.drivers[1].compensated = true;
    threeWay.drivers[1].position = {0, 40};
    threeWay.drivers[2].reversed = true;
    threeWay.drivers[2].attenuator = true;
    threeWay.drivers[2].infiniteBaffle = true;
    threeWay.drivers[2].position = {0, 150};
    threeWay.baffle = Baffle{250, 400};
    threeWay.coils = {wound_coil::CoilChoice::Kind::Typed, {0.8}};
    threeWay.tolerances = {1, 2.5, 5};
    threeWay.amplifierPower = 150;
    placed(threeWay);

    Design &twoWay = design("Tzuvario3");
    twoWay.series = Series::Exact;
    twoWay.coils = {wound_coil::CoilChoice::Kind::Ideal, {}};
    twoWay.drivers = {measured("basy"), Driver{}};
    twoWay.drivers[1].kind = Driver::Kind::Measured;
    placed(twoWay);

    Design &pad = design("Tzuvario6");
    pad.drivers = {model()};
    placed(pad);

    Design &compensation = design("TZuvario7");
    compensation.drivers = {measured("vysky")};
    placed(compensation);

    design("Tzuvario8");
    return made;
}

std::vector<SheetText> sheetsOf(const std::vector<Design> &made)
{
    std::vector<SheetText> sheets;
    for (const Design &d : made)
        sheets.push_back(sheetTextOf(d));
    // A sheet without results and one after a fault.
    sheets.push_back(emptySheet(Series::E12));
    sheets.push_back(faultSheet("message.", Series::E24));
    return sheets;
}

// What the page prints of a sheet: its tables, the amplifier's line and the notes.
QStringList printedTexts(const SheetText &sheet)
{
    QStringList texts{qtText(sheet.status), qtText(sheet.amplifier)};
    texts << qtTexts(sheet.notes);
    for (const TextTable *table : {&sheet.parts, &sheet.coil, &sheet.wires, &sheet.drivers, &sheet.placement, &sheet.sets,
                                   &sheet.setFigures, &sheet.ratings, &sheet.driverPower, &sheet.partsList, &sheet.coils}) {
        if (table->rows.empty())
            continue;
        texts << qtTexts(table->header);
        for (const std::vector<TextCell> &row : table->rows)
            for (const TextCell &cell : row)
                texts << qtText(cell.shown());
    }
    return texts;
}

// The page of a design, its calculator's captions from the form as the
// window shows them in the language installed.
SheetPage pageOf(const Design &d, const SheetText &sheet)
{
    return sheetPage(*calculatorOfClass(d.calculator->windowClass), stateOf(d), sheet);
}

// What a window shows of its sheet: every table's header and cells, the
// labels, the plots' tab texts and their legends.
QStringList shownTexts(DesignSheet &sheet)
{
    QStringList texts;
    for (const QTableWidget *table : sheet.findChildren<QTableWidget *>()) {
        for (int c = 0; c < table->columnCount(); ++c)
            if (const QTableWidgetItem *item = table->horizontalHeaderItem(c))
                texts << item->text();
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem *item = table->item(r, c))
                    texts << item->text();
    }
    for (const char *name : {"status", "notes", "amplifier", "pairMatch"})
        if (const QLabel *label = sheet.findChild<QLabel *>(QString::fromLatin1(name)))
            texts << label->text();
    for (const QTabWidget *tabs : sheet.findChildren<QTabWidget *>())
        for (int t = 0; t < tabs->count(); ++t)
            texts << tabs->tabText(t);
    for (const PlotWidget *plot : sheet.findChildren<PlotWidget *>())
        for (const std::vector<PlotCurve> *entries : {&plot->data().curves, &plot->data().keys})
            for (const PlotCurve &curve : *entries)
                texts << curve.name;
    return texts;
}

} // namespace

class SheetEnglishTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { installLanguage(Language::Czech); }

    // Every text of every sheet of the same designs (made in Czech), in
    // Czech, in English and in Czech again.
    void every_text_of_the_sheet_is_english_with_the_czech_numbers()
    {
        const std::vector<Design> made = designs();
        const std::vector<SheetText> czech = sheetsOf(made);
        // The sheets show what they are to show: the three-way its parts to
        // buy, their figures, ratings, coils, parts list, drivers and places.
        const SheetText &threeWay = czech.front();
        for (const TextTable *table : {&threeWay.sets, &threeWay.setFigures, &threeWay.ratings, &threeWay.driverPower,
                                       &threeWay.partsList, &threeWay.coils, &threeWay.drivers, &threeWay.placement})
            QVERIFY(!table->rows.empty());
        QVERIFY(std::ranges::find(threeWay.coils.header, "Zadaný drát") != threeWay.coils.header.end());
        QVERIFY(std::ranges::any_of(threeWay.notes, [](const std::string &n) { return n.starts_with("Pozor: Basy: program"); }));
        QVERIFY(!czech[4].coil.rows.empty());
        QVERIFY(std::ranges::find(czech[1].notes, "Výšky: měření nemá žádný soubor; počítá se s nominální zátěží.") !=
                czech[1].notes.end());

        installLanguage(Language::English);
        const std::vector<SheetText> english = sheetsOf(made);
        QCOMPARE(english.size(), czech.size());
        for (std::size_t i = 0; i < czech.size(); ++i)
            compareTexts(textsOf(czech[i]), textsOf(english[i]), QStringLiteral("sheet %1").arg(i));
        QVERIFY(std::ranges::find(english.front().coils.header, "Typed wire") != english.front().coils.header.end());
        // The example woofer's and tweeter's .frd have their phase measured:
        // the depths estimated from it, in English words with the same numbers.
        const QRegularExpression czechEstimate(QStringLiteral("^Odhad hloubky akustického středu z fáze \\.frd: "
                                                              "Basy (\u2212?\\d+) mm, Výšky (\u2212?\\d+) mm "
                                                              "\\(sklon fáze nad minimální fází v propustném pásmu\\)\\.$"));
        const QStringList czechNotes = qtTexts(czech.front().notes), englishNotes = qtTexts(english.front().notes);
        const qsizetype at = czechNotes.indexOf(czechEstimate);
        QVERIFY2(at >= 0, qPrintable(czechNotes.join(QLatin1Char('\n'))));
        const QRegularExpressionMatch depths = czechEstimate.match(czechNotes[at]);
        QCOMPARE(englishNotes.value(at),
                 QStringLiteral("Acoustic-centre depth estimated from the .frd phase: Woofer %1 mm, Tweeter %2 mm "
                                "(slope of the phase beyond the minimum phase in the passband).")
                     .arg(depths.captured(1), depths.captured(2)));

        installLanguage(Language::Czech);
        const std::vector<SheetText> again = sheetsOf(made);
        for (std::size_t i = 0; i < czech.size(); ++i)
            QCOMPARE(textsOf(again[i]), textsOf(czech[i]));
    }

    // The printed page and the clipboard say the same in English: the
    // page's text without a Czech letter and with the Czech page's numbers,
    // each copied cell English with its Czech cell's numbers.
    void the_page_and_the_copied_values_are_english_with_the_czech_numbers()
    {
        const QDate date(2031, 5, 17);
        auto pages = [&] {
            const std::vector<Design> made = designs();
            std::vector<SheetPage> shown;
            for (const Design &d : made)
                shown.push_back(pageOf(d, sheetTextOf(d)));
            return shown;
        };
        const std::vector<SheetPage> czech = pages();
        installLanguage(Language::English);
        const std::vector<SheetPage> english = pages();
        for (std::size_t i = 0; i < czech.size(); ++i) {
            const QString czechText = pdfText(sheetPdf(czech[i], date));
            if (czechText.isNull())
                QSKIP("pdftotext is missing");
            const QString englishText = pdfText(sheetPdf(english[i], date));
            QVERIFY2(czechText.contains(kCzechLetter), qPrintable(czechText));
            QVERIFY2(!englishText.contains(kCzechLetter),
                     qPrintable(englishText.mid(std::max<qsizetype>(0, englishText.indexOf(kCzechLetter) - 200), 400)));
            QVERIFY(!englishText.contains(kFallback));
            QCOMPARE(czechWordIn(englishText), QString());
            // The page's lines break and its blocks stand where they fit,
            // beside plots whose axes follow their room: every number of
            // the sheet's printed texts is on it, in either language.
            for (const auto &[page, text] : {std::pair(&czech[i], &czechText), std::pair(&english[i], &englishText)}) {
                QStringList onPage = numbersOf(*text);
                for (const QString &number : numbersOf(printedTexts(page->sheet).join(QLatin1Char(' '))))
                    QVERIFY2(onPage.removeOne(number), qPrintable(QStringLiteral("page %1: %2 missing").arg(i).arg(number)));
            }

            const std::vector<QStringList> czechRows = valueRows(czech[i], true), englishRows = valueRows(english[i], true);
            QCOMPARE(englishRows.size(), czechRows.size());
            for (std::size_t r = 0; r < czechRows.size(); ++r) {
                QCOMPARE(englishRows[r].size(), czechRows[r].size());
                for (qsizetype c = 0; c < czechRows[r].size(); ++c)
                    if (const QString why = fault(czechRows[r][c], englishRows[r][c]); !why.isEmpty())
                        QFAIL(qPrintable(QStringLiteral("F6 row %1: \"%2\": %3").arg(r).arg(englishRows[r][c], why)));
            }
        }
    }

    // The sheet open with real drivers: the change of language writes it
    // again, its search too, in English; back in Czech it shows what it did.
    void an_open_sheet_speaks_the_language_chosen_and_czech_again_as_it_was()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = program.calculator("Tzuvario4");
        const auto example = workedExample("Tzuvario4");
        for (std::size_t i = 0; i < example.size(); ++i)
            window->inputFields()[i]->setText(QString::fromStdU16String(std::u16string(example[i])));
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->showDesignSheet();
        DesignSheet &sheet = *window->designSheet();
        window->setDrivers({measured("basy"), model(), measured("vysky")});
        window->setBaffle(Baffle{250, 400});
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QTRY_VERIFY(!sheet.searchingParts());
        const QStringList czech = shownTexts(sheet);
        QVERIFY(!czech.join(QString()).contains(kSearchingCell));
        const QStringList czechSheet = textsOf(sheet.text());
        QVERIFY(czech.join(QLatin1Char('\n')).contains(QStringLiteral("Párová shoda")));

        // Written again at once, the search's cells "…" until it ends.
        auto searched = [&] { return !sheet.searchingParts() && !shownTexts(sheet).join(QString()).contains(kSearchingCell); };
        installLanguage(Language::English);
        QTRY_VERIFY(!shownTexts(sheet).join(QLatin1Char('\n')).contains(kCzechLetter));
        QTRY_VERIFY(searched());
        QCOMPARE(shownTexts(sheet).size(), czech.size());
        compareTexts(czech, shownTexts(sheet), QStringLiteral("window"));
        compareTexts(czechSheet, textsOf(sheet.text()), QStringLiteral("window's sheet"));
        QVERIFY(shownTexts(sheet).join(QLatin1Char('\n')).contains(QStringLiteral("Pair match")));

        installLanguage(Language::Czech);
        QTRY_VERIFY(shownTexts(sheet).join(QLatin1Char('\n')).contains(kCzechLetter));
        QTRY_VERIFY(searched());
        QCOMPARE(shownTexts(sheet), czech);
        QCOMPARE(textsOf(sheet.text()), czechSheet);

        // A hidden sheet is written again when it shows.
        sheet.hide();
        installLanguage(Language::English);
        QCoreApplication::processEvents();
        window->showDesignSheet();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QTRY_VERIFY(searched());
        compareTexts(czech, shownTexts(sheet), QStringLiteral("window shown again"));
    }
};

ZP_UI_TEST_MAIN(SheetEnglishTest)
#include "sheet_english_test.moc"
