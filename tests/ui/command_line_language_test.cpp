// The command line in the run's language: the built program under an English
// and a Czech session gives the same page numbers and status codes with words
// of its language, --lang goes before the session, and the English usage and
// refusals carry no Czech.
#include "app/calculators/calculators.h"
#include "app/command_line.h"
#include "app/language.h"
#include "pdf_text.h"
#include "ui_fixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

using namespace zp;
using namespace zp::test;

namespace {

// The status stays at -1, which no exit code in these tests equals, when the program did not
// finish or crashed, so a failed run can never pass for an expected one.
struct Run {
    int status = -1;
    QString out, err;
};

// The built program without a display, in a session that speaks only
// through LANG, with settings of its own where no language was ever chosen.
Run runIn(const QString &lang, const QStringList &arguments, const QTemporaryDir &home)
{
    // The run starts from the test's own environment, so library paths and the like still hold,
    // and only what decides the display, the language and the settings is changed below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES go before LANG when a message language is looked up, so one
    // left over from the developer's session would decide in place of the language asked for. The
    // first three names would give the program a platform or a display, and the rows that expect
    // status 1 would fail.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    // The home and the configuration folder lie in the test's folder, so a language chosen in the
    // real user's settings is neither read nor changed by these runs.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path()); // else Qt warns on standard error
    QProcess process;
    process.setProcessEnvironment(environment);
    // A relative path in the arguments, such as the measurement file that must be missing, is
    // looked up here and not wherever the test was started.
    process.setWorkingDirectory(home.path());
    process.start(QStringLiteral(ZUVARIO_PROGRAM), arguments);
    Run run;
    // One condition covers a program that cannot be started, one that runs past 60 seconds and one
    // that crashes; each gives the Run as it was made, with status -1 and no texts. A process
    // still running is killed when the QProcess goes out of scope.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

const QString kEnglish = QStringLiteral("en_US.UTF-8");
const QString kCzech = QStringLiteral("cs_CZ.UTF-8");

// The letters of Czech that English has not, small and capital.
const QRegularExpression kCzechLetter(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));

// A file that is missing or cannot be opened gives the same empty bytes as an empty file, so a
// caller that needs the file to be there has to check that what it read is not empty.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every number of a page's text, as values, smallest first: the same page in
// another language has the same ones, wherever its words put them.
std::vector<double> numbersOf(QString text)
{
    text.replace(QChar(0x2212), QLatin1Char('-'));
    // A hyphen right before a digit is taken as a sign, so "8-10" gives 8 and −10. That does no
    // harm here, as both languages' pages go through the same reading.
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(?:\\.[0-9]+)?"));
    std::vector<double> numbers;
    for (const QRegularExpressionMatch &match : number.globalMatch(text))
        numbers.push_back(match.captured().toDouble());
    // Sorting leaves a comparison of the values alone, each as often as it occurs: a number
    // missing on one page, or there twice, still makes the lists differ.
    std::ranges::sort(numbers);
    return numbers;
}

// Plain copies of a window's texts, so they can be compared with a page or the usage after the
// window is gone and the language has been changed back.
struct Shown {
    QString title;
    std::vector<std::pair<QString, QString>> fields; // caption and unit, in the row's field order
};

// What the calculator's window shows in a language: its title, and each
// input field's caption and unit, from the built window and not its form.
Shown shownIn(Language language, const Calculator &row)
{
    // The language is installed before the window is built and goes back to Czech only after the
    // title, captions and units have been copied. Whichever moment the window looks its words up,
    // they are those of the language asked for.
    installLanguage(language);
    const std::unique_ptr<CalculatorWindow> window = row.makeWindow(row);
    Shown shown{window->windowTitle(), {}};
    for (const QLineEdit *field : window->inputFields())
        shown.fields.emplace_back(window->captionOf(field), CalculatorWindow::unitOf(field));
    installLanguage(Language::Czech);
    return shown;
}

} // namespace

// The parser and the windows are used inside this process, where the language is state shared by
// all tests; the built program runs as a process of its own and takes its language from LANG and
// --lang. The one folder home_ serves every run, so files of one data row are still there in the
// next.
class CommandLineLanguageTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

private slots:
    // QtTest calls this after each test and each data row, also when a check failed and returned
    // early. The refusals' test leaves English installed, and the next row parses its Czech text
    // first, so without this step it would compare English with English.
    void cleanup() { installLanguage(Language::Czech); }

    // A row with status 0 is checked against the windows' titles and fields, so it needs no words.
    // A refused row may name words for each language; where it names none, only the status, the
    // shape of the line and the absence of files are checked.
    void both_languages_give_the_same_page_and_status_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("englishWords");
        QTest::addColumn<QString>("czechWords");
        QTest::newRow("a good sheet") << QStringList{"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8"} << 0 << QString()
                                      << QString();
        QTest::newRow("a three-way sheet with a model and a baffle")
            << QStringList{"--sheet", "Tzuvario4", "fd1=500", "fd2=3000", "rv=8", "rs=8", "rh=8", "--model",
                           "basy:Re=6.4,Le=0.8", "--baffle", "200,300", "--power", "50"}
            << 0 << QString() << QString();
        QTest::newRow("a refused option") << QStringList{"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8", "--frobnicate"}
                                          << 2 << QStringLiteral("unknown option") << QStringLiteral("neznámá volba");
        QTest::newRow("a missing measurement file")
            << QStringList{"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8", "--zma", "basy:missing.zma"} << 2 << QString()
            << QString();
    }
    void both_languages_give_the_same_page_and_status()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, englishWords);
        QFETCH(QString, czechWords);
        const QString englishPdf = home_.filePath(QStringLiteral("en.pdf")), czechPdf = home_.filePath(QStringLiteral("cs.pdf"));
        // Both files have fixed names in a folder that outlives the row. The good sheets run
        // first, and their pages would make the later refused rows fail at the check that no file
        // was written.
        QFile::remove(englishPdf);
        QFile::remove(czechPdf);
        const Run english = runIn(kEnglish, arguments + QStringList{"--pdf", englishPdf}, home_);
        const Run czech = runIn(kCzech, arguments + QStringList{"--pdf", czechPdf}, home_);
        QCOMPARE(english.status, status);
        QCOMPARE(czech.status, status);
        // Refused runs end here: each says one line that begins with the program's name, whatever
        // the language, and neither leaves a page. The search for Czech letters is made only for
        // rows that name their English words.
        if (status != 0) {
            QVERIFY(!QFile::exists(englishPdf) && !QFile::exists(czechPdf));
            for (const Run *run : {&english, &czech})
                QVERIFY2(run->err.startsWith(QStringLiteral("zuvario: ")) && run->err.count(QLatin1Char('\n')) == 1,
                         qPrintable(run->err));
            QVERIFY2(english.err.contains(englishWords), qPrintable(english.err));
            QVERIFY2(czech.err.contains(czechWords), qPrintable(czech.err));
            if (!englishWords.isEmpty())
                QVERIFY2(!english.err.contains(kCzechLetter), qPrintable(english.err));
            return;
        }
        // A good run has nothing to say on standard error, so a stray warning, of a library too,
        // fails the row.
        QVERIFY2(english.err.isEmpty() && czech.err.isEmpty(), qPrintable(english.err + czech.err));
        const QString englishText = pdfText(contentsOf(englishPdf), true), czechText = pdfText(contentsOf(czechPdf), true);
        QVERIFY(!englishText.isEmpty() && !czechText.isEmpty());
        QCOMPARE(numbersOf(englishText), numbersOf(czechText));
        // The window's title and each field's row as the window in that
        // language shows them; the English ones with no Czech letter.
        const Calculator &row = *calculatorOfClass(arguments[1].toUtf8().toStdString());
        // Each page is held against a window built in this process in the page's language, so a
        // caption that is translated in the window but not on the sheet, or the other way round,
        // is found.
        for (const auto &[language, text] : {std::pair(Language::English, englishText), std::pair(Language::Czech, czechText)}) {
            const Shown shown = shownIn(language, row);
            QVERIFY2(text.contains(shown.title), qPrintable(shown.title + QStringLiteral(" not on:\n") + text));
            for (std::size_t i = 0; i < shown.fields.size(); ++i) {
                const auto &[caption, unit] = shown.fields[i];
                // The arguments begin with --sheet and the window, so field i stands at i + 2: for
                // i = 0 "fd=3000" gives "3000". The data rows must therefore list their fields in
                // the window's own order, with nothing between them.
                const QString typed = arguments[qsizetype(i) + 2].section(QLatin1Char('='), 1);
                QVERIFY2(text.contains(pageRow(caption, typed, unit)), qPrintable(caption + QStringLiteral(" not on:\n") + text));
                if (language == Language::English)
                    QVERIFY2(!(caption + unit).contains(kCzechLetter), qPrintable(caption));
            }
            if (language == Language::English)
                QVERIFY2(!shown.title.contains(kCzechLetter), qPrintable(shown.title));
        }
    }

    // The column "start" is held against standard output when the row's status is 0 and against
    // standard error otherwise. The refusals are whole lines, quotation marks included, since
    // these differ between the languages too.
    void lang_goes_before_the_session_data()
    {
        QTest::addColumn<QString>("session");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("start"); // of standard output, else of standard error
        const QString czechUsage = QStringLiteral("Použití:\n"), englishUsage = QStringLiteral("Usage:\n");
        const QString czechRefusal = QStringLiteral("zuvario: neznámá volba „--frobnicate“ (viz zuvario --help)\n");
        const QString englishRefusal = QStringLiteral("zuvario: unknown option “--frobnicate” (see zuvario --help)\n");
        QTest::newRow("English session") << kEnglish << QStringList{"--help"} << 0 << englishUsage;
        QTest::newRow("Czech session") << kCzech << QStringList{"--help"} << 0 << czechUsage;
        QTest::newRow("en over Czech") << kCzech << QStringList{"--lang", "en", "--help"} << 0 << englishUsage;
        QTest::newRow("cs over English") << kEnglish << QStringList{"--lang", "cs", "--help"} << 0 << czechUsage;
        QTest::newRow("refusal, English session") << kEnglish << QStringList{"--frobnicate"} << 2 << englishRefusal;
        // Here --lang stands after the refused option and still decides the words of the refusal,
        // so the language has to be found before the first error is worded.
        QTest::newRow("refusal, en over Czech") << kCzech << QStringList{"--frobnicate", "--lang", "en"} << 2 << englishRefusal;
        QTest::newRow("refusal, cs over English") << kEnglish << QStringList{"--lang", "cs", "--frobnicate"} << 2 << czechRefusal;
        // Without a sheet or --help the program would open its windows. No display is in the
        // environment, so it ends with status 1, which tells this apart from a refused command
        // line with its 2.
        QTest::newRow("no display, English session")
            << kEnglish << QStringList{} << 1 << QStringLiteral("zuvario: no display was found");
        QTest::newRow("no display, cs over English")
            << kEnglish << QStringList{"--lang", "cs"} << 1 << QStringLiteral("zuvario: nebyl nalezen žádný displej");
        QTest::newRow("no display, en over Czech")
            << kCzech << QStringList{"--lang", "en"} << 1 << QStringLiteral("zuvario: no display was found");
    }
    void lang_goes_before_the_session()
    {
        QFETCH(QString, session);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, start);
        const Run run = runIn(session, arguments, home_);
        QCOMPARE(run.status, status);
        const QString &said = status == 0 ? run.out : run.err;
        QVERIFY2(said.startsWith(start), qPrintable(said));
        // The line about the missing display may hold Czech letters only where the row's own
        // expected beginning has some, which is how the Czech row is told from the English ones.
        if (status == 1)
            QVERIFY2(said.count(QLatin1Char('\n')) == 1 && (start.contains(kCzechLetter) || !said.contains(kCzechLetter)),
                     qPrintable(said));
    }

    // Each line within 80 columns, no Czech letter, and the windows and their
    // fields as the English windows name them.
    void the_english_usage_is_english_and_fits_80_columns()
    {
        // The session is Czech on purpose: a text that took its language from the session and not
        // from --lang would show up as Czech among the English lines.
        const Run run = runIn(kCzech, {"--lang", "en", "--help"}, home_);
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        const QStringList lines = run.out.split(QLatin1Char('\n'));
        QVERIFY(lines.size() > 100);
        for (const QString &line : lines) {
            QVERIFY2(line.size() <= 80, qPrintable(line));
            QVERIFY2(!line.contains(kCzechLetter) && !line.contains(QStringLiteral("„")), qPrintable(line));
        }
        // The options in the form scripts rely on, as in Czech.
        for (const QString &option : {QStringLiteral("\n  --model BAND:Re=6.4[,Le=0.8,"), QStringLiteral("\n  --zma BAND:FILE "),
                                      QStringLiteral("\n  --frd BAND:FILE "), QStringLiteral("\n  --power W "),
                                      QStringLiteral("\n  --tolerance L=2,C=5,R=5 ")})
            QVERIFY2(run.out.contains(option), qPrintable(option));
        for (const Calculator &row : calculators()) {
            const Shown shown = shownIn(Language::English, row);
            QString expected = QStringLiteral("\n  %1  %2\n").arg(QString::fromUtf8(row.windowClass.data(), qsizetype(row.windowClass.size())), shown.title);
            for (std::size_t i = 0; i < row.inputs.size(); ++i) {
                QString caption = shown.fields[i].first.trimmed();
                // The usage leaves out the colon or equals sign that ends a caption in the window.
                // The loop takes them off one at a time with the blanks before them, so "Name ="
                // becomes "Name".
                while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char('=')))
                    caption = caption.chopped(1).trimmed();
                const QString unit = shown.fields[i].second;
                // A field's line has its name padded to five characters, two blanks, the caption
                // and, where there is one, the unit in brackets. The name "fd" is thus followed by
                // five blanks in all; a name longer than five would not be cut.
                expected += QStringLiteral("      %1  %2%3\n")
                                .arg(QString::fromUtf8(row.inputs[i].data(), qsizetype(row.inputs[i].size())).leftJustified(5),
                                     caption, unit.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(unit));
            }
            // The window's line and all its fields are searched for as one block, so their order
            // counts too, and nothing may stand between them.
            QVERIFY2(run.out.contains(expected), qPrintable(expected));
        }
    }

    // Every refusal the command line words itself, in both languages: in
    // English another line than the Czech one, with no Czech letter or quote.
    void each_refusal_is_said_in_english_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // This request names no file to write, so on its own it is refused already. Where a row
        // adds the list pdf, that reason is gone and the refusal must come from something else in
        // the row.
        const QStringList sheet{"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8"};
        const QStringList coil{"--sheet", "Tzuvario8", "l=1", "rt=8"};
        const QStringList pdf{"--pdf", "a.pdf"};
        const std::vector<QStringList> cases{
            {"--help", "x"}, {"a.zuv", "b.zuv"}, {"--frobnicate"}, {"--sheet"}, {"--sheet", "Nope"}, sheet,
            {"--sheet", "Tzuvario1", "fd=3000", "rv=8", "--pdf", "a.pdf"}, sheet + QStringList{"xx=1"} + pdf,
            {"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh"}, sheet + QStringList{"fd=3"}, {"--sheet", "Tzuvario1", "fd=", "rv=8", "rh=8"},
            sheet + QStringList{"--pdf"}, sheet + QStringList{"--pdf", "a", "--pdf", "b"}, sheet + QStringList{"--csv"},
            sheet + QStringList{"--csv", "a.csv", "--pdf", "a.csv"}, sheet + QStringList{"--pdf", "a.pdf", "--design", "a.pdf"},
            coil + QStringList{"--csv", "a.csv"}, sheet + QStringList{"--power"}, sheet + QStringList{"--power", "0"},
            sheet + QStringList{"--power", "1e3"}, sheet + QStringList{"--power", "1", "--power", "2"},
            sheet + QStringList{"--coils", "x"}, sheet + QStringList{"--coils", "9"}, sheet + QStringList{"--coils"},
            sheet + QStringList{"--tolerance", "L=2,,C=3"}, sheet + QStringList{"--tolerance", "X=2"},
            sheet + QStringList{"--tolerance", "L=2,L=3"}, sheet + QStringList{"--tolerance", "L="},
            sheet + QStringList{"--tolerance", "L=100"}, sheet + QStringList{"--tolerance"},
            sheet + QStringList{"--model", "basy"}, sheet + QStringList{"--model", "xx:Re=1"},
            sheet + QStringList{"--model", "stredy:Re=1"}, coil + QStringList{"--model", "basy:Re=1"},
            sheet + QStringList{"--model", "basy:Re=1", "--model", "basy:Re=2"}, sheet + QStringList{"--model", "basy:Le=1"},
            sheet + QStringList{"--model", "basy:Re=6,4"}, sheet + QStringList{"--model", "basy:Re=6,,Le=1"},
            sheet + QStringList{"--model", "basy:Xx=6"}, sheet + QStringList{"--model", "basy:Re=6,Re=7"},
            sheet + QStringList{"--model", "basy:Re"}, sheet + QStringList{"--model", "basy:Re=1e999"},
            sheet + QStringList{"--model"}, sheet + QStringList{"--zma", "basy:"}, sheet + QStringList{"--depth", "basy"},
            sheet + QStringList{"--depth", "basy:x"}, sheet + QStringList{"--depth", "basy:5000"},
            sheet + QStringList{"--depth", "basy:5", "--depth", "basy:6"}, sheet + QStringList{"--depth", "xx:5"},
            sheet + QStringList{"--polarity", "basy:x"}, sheet + QStringList{"--position", "basy:1"},
            sheet + QStringList{"--position", "basy:1,2"} + pdf, sheet + QStringList{"--baffle", "2"}, sheet + QStringList{"--depth"},
            sheet + QStringList{"--level"}, sheet + QStringList{"--level", "10"}, sheet + QStringList{"--pad"},
            sheet + QStringList{"--pad", "basy:on"}, sheet + QStringList{"--pad", "basy", "--pad", "basy"},
            sheet + QStringList{"--pad", "xx"}, sheet + QStringList{"--zobel", "stredy"}, sheet + QStringList{"--zobel", "basy"} + pdf,
            sheet + QStringList{"--zobel"}, {"--lang"}, {"--lang", "de"}, {"--lang", "en", "--lang", "cs"}};
        for (const QStringList &arguments : cases)
            QTest::newRow(qPrintable(arguments.join(QLatin1Char(' ')))) << arguments;
    }
    void each_refusal_is_said_in_english()
    {
        QFETCH(QStringList, arguments);
        // The Czech text is taken first, while Czech is still installed; parseCommandLine words
        // its error in the language of the moment it is called, so the two calls must stand on
        // either side of installLanguage.
        const CommandLine czech = parseCommandLine(arguments);
        installLanguage(Language::English);
        const CommandLine english = parseCommandLine(arguments);
        QCOMPARE(int(english.action), int(CommandLine::Action::Error));
        QCOMPARE(int(czech.action), int(CommandLine::Action::Error));
        QVERIFY2(english.error.startsWith(QStringLiteral("zuvario: ")), qPrintable(english.error));
        QVERIFY2(english.error != czech.error, qPrintable(english.error));
        QVERIFY2(!english.error.contains(kCzechLetter) && !english.error.contains(QStringLiteral("„")), qPrintable(english.error));
        QVERIFY2(!english.error.contains(QLatin1Char('\n')), qPrintable(english.error));
    }
};

ZP_UI_TEST_MAIN(CommandLineLanguageTest)
#include "command_line_language_test.moc"
