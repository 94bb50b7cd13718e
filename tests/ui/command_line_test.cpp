// The command line: the parser on its own, then the built program writing
// every calculator's sheet as PDF without a display, its usage, and its
// refusals (status 2, one line on standard error, no file).
#include "app/batch.h"
#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "app/command_line.h"
#include "app/design_file.h"
#include "app/recent_designs.h"
#include "app/sheet/sheet_drivers.h"
#include "calc/parts_list.h"
#include "pdf_text.h"
#include "ui_fixture.h"
#include "worked_examples.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace zp;
using namespace zp::test;

namespace {

// The status is -1 until a run has ended normally, and the tests compare it with 0, 1 or 2, so a
// program that hung or crashed is never taken for one that answered.
struct Run {
    int status = -1;
    QString out, err;
};

// The built program, without a display and without a platform named: it
// must find its way on its own.
Run runProgram(const QStringList &arguments, const QString &runtimeDir,
               const QString &program = QStringLiteral(ZUVARIO_PROGRAM))
{
    // Only what would give the program a display, a platform or another language is changed; the
    // rest of the test's environment is handed on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited QT_QPA_PLATFORM=offscreen would let the windows open without any display, and
    // the test that expects status 1 would wait for a program that does not end.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // The folder also matters for Wayland: a compositor's socket wayland-0 in the user's real
    // runtime folder counts as a display, even with no variable set. The test's own folder has
    // none.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir); // else Qt warns on standard error
    // The reasons are the program's own, in Czech whatever the language of the system.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess process;
    process.setProcessEnvironment(environment);
    // The program is a parameter because one test starts it through /bin/sh, which sets a
    // file-size limit first.
    process.start(program, arguments);
    Run run;
    // A start that failed, a crash and a run past 60 seconds all return the Run as it was made.
    // The limit also ends a program that waits on a FIFO for good: it shows as status -1 in place
    // of the 2 expected there.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Missing and empty files both give empty bytes. Tests that compare two files therefore check
// first that one of them is not empty, or compare with bytes they know.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A view need not end with a zero byte, so its length is passed along and not looked for.
QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// One result row of the sheet as it is printed: the caption, the number with all its digits and
// the unit. The texts are UTF-8 literals and must be converted with fromUtf8 before they are
// compared.
struct Result {
    const char *caption, *text, *unit;
};

// Each calculator's caption and the results of its worked example
// (tests/support/worked_examples.cpp), worked out by hand from the formulas:
// the help document's examples, and for the inductance check Wheeler's
// L = 3.2e-8·X²·N² / (6X + 9Y + 10Z) H = 0.288 / 460 H and d = 2·√(0.6·Y·Z / (π·N))
// = √(4.8 / π) mm. Then a few texts of the sheet: E12 parts, a coil's wire
// (length N·2πX, copper 1/58 Ohm·mm²/m and 8.89 g/cm³).
struct Expected {
    // The class name is the key and is compared letter by letter, so the entries TZuvario5 and
    // TZuvario7 need their capital Z. An entry without sheetTexts still has all its results
    // checked.
    const char *windowClass, *caption;
    std::vector<Result> results;
    std::vector<const char *> sheetTexts;
};

const std::vector<Expected> &expectations()
{
    // The coil texts follow from the results. For the inductance check the wire's cross-section is
    // π·d²/4 = 4.8/4 = 1.2 mm², so 18.85 m have 18.85/(58·1.2) = 0.271 Ohm, and 18.85·1.2 = 22.62
    // cm³ of copper weigh 22.62·8.89 = 201 g. A changed worked example needs all these figures
    // worked out anew.
    static const std::vector<Expected> table{
        {"Tzuvario1", "Dvoupásmová výhybka prvního řádu (6dB)",
         {{"Tlumivka Lx =", "0.4244", "mH"}, {"Kondenzátor Cx =", "6.6315", "uF"}},
         {"0.39 mH", "6.8 uF"}},
        {"Tzuvario2", "Třípásmová výhybka prvního řádu (6dB)",
         {{"Tlumivka L1 =", "1.2732", "mH"}, {"Tlumivka L2 =", "0.3183", "mH"},
          {"Kondenzátor C1 =", "39.7887", "uF"}, {"Kondenzátor C2 =", "6.6315", "uF"}},
         {}},
        {"Tzuvario3", "Dvoupásmová výhybka druhého řádu (12dB)",
         {{"Tlumivka L =", "0.5093", "mH"}, {"Tlumivka L1 =", "0.7639", "mH"},
          {"Kondenzátor C =", "7.9577", "uF"}, {"Kondenzátor C1 =", "5.3052", "uF"}},
         {}},
        {"Tzuvario4", "Třípásmová výhybka druhého řádu (12dB)",
         {{"Tlumivka L1 =", "2.5465", "mH"}, {"Tlumivka L2 =", "0.4775", "mH"},
          {"Tlumivka L1s =", "5.0930", "mH"}, {"Tlumivka L2s =", "0.6366", "mH"},
          {"Kondenzátor C1 =", "39.7887", "uF"}, {"Kondenzátor C2 =", "3.3157", "uF"},
          {"Kondenzátor C1s =", "19.8944", "uF"}, {"Kondenzátor C2s =", "2.4868", "uF"}},
         {}},
        {"TZuvario5", "Dvoupásmová výhybka třetího řádu (18dB)",
         {{"Tlumivka L =", "0.3183", "mH"}, {"Tlumivka L1 =", "0.6366", "mH"},
          {"Tlumivka L2 =", "0.2122", "mH"}, {"Kondenzátor C =", "8.8419", "uF"},
          {"Kondenzátor C1 =", "4.4210", "uF"}, {"Kondenzátor C2 =", "13.2629", "uF"}},
         {}},
        {"Tzuvario6", "Snížení citlivosti reproduktoru",
         {{"Odpor R1 =", "3.9905", "Ohm"}, {"Odpor R2 =", "8.0381", "Ohm"}},
         {}},
        {"TZuvario7", "Kompenzace indukčnosti",
         {{"Odpor R =", "8.0000", "Ohm"}, {"Kondenzátor C =", "7.8125", "uF"}},
         {"8.2 Ohm", "8.2 uF"}},
        {"Tzuvario8", "Návrh tlumivky",
         {{"Rozměr Y =", "17.170226", "mm"}, {"Rozměr Z =", "15.453204", "mm"},
          {"Poloměr X =", "25.755339", "mm"}, {"Poloměr r =", "17.170226", "mm"},
          {"Počet závitů =", "147.866315", "ot"}, {"Průměr drátu =", "1.170829", "mm"}},
         {"23.93 m", "0.383 Ohm", "229 g"}},
        {"Tzuvario888", "Kontrola indukčnosti",
         {{"Výsledná indukčnost", "0.626086957", "mH"}, {"Výsledný průměr drátu", "1.236077446", "mm"}},
         {"18.85 m", "0.271 Ohm", "201 g"}},
    };
    return table;
}

} // namespace

// Some tests call the parser and the design code in this process, the others start the built
// program and read back the files it wrote. The two folders at the end of the class last for the
// whole run; what a test writes goes into a temporary folder of its own, so no test finds
// another's files.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // This runs once, before the first test. If a check here fails, QtTest runs none of the tests,
    // so a missing tool or an input file that could not be made is told once and not as a string
    // of odd failures.
    void initTestCase()
    {
        QVERIFY(runtime_.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext is needed (scripts/bootstrap installs poppler-utils)");
        // Design files read by the refusals below.
        QVERIFY(inputs_.isValid());
        // The window's save remembers the design in the settings: the test's own, never the user's.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(inputs_.filePath("config")));
        const Design good = designFromTexts(*calculatorOfClass("Tzuvario1"), {"3000", "8", "8"}, Series::E12);
        QVERIFY(saveDesignFile(inputs_.filePath("good.zuv"), good).isEmpty());
        QByteArray extra = designBytes(good);
        // The saved design's JSON gets one more field before "fd", a name the window does not
        // have. The rest of the file stays valid, so its refusal can come only from that field.
        extra.replace("\"fd\":", "\"xx\": \"1\", \"fd\":");
        QFile file(inputs_.filePath("extra-field.zuv"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(extra) == extra.size());
        // Opening a FIFO to read waits until somebody opens it to write, and nobody does here. A
        // program that did not look at the kind of file first would hang until runProgram gives up
        // on it.
        QCOMPARE(::mkfifo(QFile::encodeName(inputs_.filePath("fifo.zuv")).constData(), 0644), 0);
        // Measurement files the drivers' refusals read: a FIFO, one a byte
        // past 16 MiB (sparse, so it costs no disk), one the reader refuses.
        QCOMPARE(::mkfifo(QFile::encodeName(inputs_.filePath("fifo.zma")).constData(), 0644), 0);
        // 16 << 20 is 16777216, so the file has 16777217 bytes, the least that is over the limit.
        QFile big(inputs_.filePath("big.frd"));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize((16 << 20) + 1));
        const QByteArray refused = "* impedance\n100 8.1 0\n200 x 0\n";
        QFile bad(inputs_.filePath("bad.zma"));
        QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write(refused) == refused.size());
        // Designs that hold a measurement: one the reader refuses, one under a name of 10 MiB.
        Design measured = good;
        // The first driver is that of the woofer, "basy". It holds the very bytes of bad.zma, so
        // the refusal of the design can be compared with that of the file given to --zma. Saving
        // succeeds; it is reading the design back for a sheet that is refused.
        measured.drivers[0] = Driver{Driver::Kind::Measured, {}, measurementFile("bad.zma", refused.toStdString(), MeasurementKind::Impedance), {}, false};
        QVERIFY(saveDesignFile(inputs_.filePath("bad-measurement.zuv"), measured).isEmpty());
        // The woofer goes back to a nominal driver before the tweeter gets the long name, so this
        // design has a single thing to refuse. 10 << 20 is 10485760, the number of bytes the
        // expected message quotes; the measurement itself is a good one.
        measured.drivers[0] = Driver{};
        measured.drivers[1] = Driver{Driver::Kind::Measured, {}, MeasurementFile{std::string(10 << 20, 'n'), "100 8.1 0\n200 8.3 5\n"}, {}, false};
        QVERIFY(saveDesignFile(inputs_.filePath("long-name.zuv"), measured).isEmpty());
    }

    // The parser alone, without a process: what becomes of each argument, and which action a
    // command line without --sheet means.
    void the_parser_reads_a_sheet_request()
    {
        // The options and the fields are mixed here, and the file's name has a blank in it: the
        // order must not matter, and an argument counts as one piece however it looks.
        const CommandLine line = parseCommandLine({"--sheet", "Tzuvario1", "rv=8", "--pdf", "a b.pdf", "fd=3000.5", "rh=08"});
        QCOMPARE(int(line.action), int(CommandLine::Action::Sheet));
        QCOMPARE(line.calculator, calculatorOfClass("Tzuvario1"));
        QCOMPARE(line.pdfPath, QStringLiteral("a b.pdf"));
        // In the order given, each text as it stands.
        const std::vector<std::pair<QString, QString>> fields{{"rv", "8"}, {"fd", "3000.5"}, {"rh", "08"}};
        // The texts are kept and not turned into numbers, so "08" must not come back as "8": the
        // sheet prints what was typed.
        QCOMPARE(line.fields, fields);
        // No arguments start the program as usual, and a single one that is no option names a
        // design to open, its ending in capitals too. Anything after such a file is an error.
        QCOMPARE(int(parseCommandLine({}).action), int(CommandLine::Action::Start));
        QCOMPARE(int(parseCommandLine({"--help"}).action), int(CommandLine::Action::Help));
        const CommandLine open = parseCommandLine({"Výhybka 1.ZUV"});
        QCOMPARE(int(open.action), int(CommandLine::Action::Open));
        QCOMPARE(open.openPath, QStringLiteral("Výhybka 1.ZUV"));
        QCOMPARE(parseCommandLine({"a.zuv", "b.zuv"}).error, QStringLiteral("zuvario: za souborem návrhu nečeká další argumenty"));
    }

    // The parser has read the measurement files and checked the models by the time it returns, so
    // the drivers can be compared here without starting the program.
    void the_parser_reads_the_drivers_of_the_bands()
    {
        const QString tweeterFile = QStringLiteral(ZUVARIO_DRIVERS_DIR "/vysky.zma");
        // The tweeter is given before the woofer, and the model's items stand in another order
        // than the fields of the driver model; neither order may be seen in the result.
        const CommandLine line = parseCommandLine({"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8", "--zma",
                                                   "vysky:" + tweeterFile, "--model",
                                                   "basy:dB=87.5,Re=6.4,Le=0.8,fs=38,Qms=3.2,Qes=.42,R2=3.5,L2=1.2",
                                                   "--pdf", "list.pdf"});
        QCOMPARE(line.error, QString());
        // In the row's order, basy before vysky, whatever the order given.
        QCOMPARE(line.drivers.size(), std::size_t{2});
        // The values are in the order Re, Le, fs, Qms, Qes, R2, L2 and dB, while the command line
        // began with dB. The argument's "Qes=.42" has no digit before the point and must still be
        // read as 0.42.
        Driver woofer;
        woofer.kind = Driver::Kind::Model;
        woofer.model = {6.4, 0.8, 38, 3.2, 0.42, 3.5, 1.2, 87.5};
        QVERIFY(line.drivers[0] == woofer);
        QCOMPARE(int(line.drivers[1].kind), int(Driver::Kind::Measured));
        QVERIFY(line.drivers[1].zma && !line.drivers[1].frd);
        QCOMPARE(QString::fromStdString(line.drivers[1].zma->name), QStringLiteral("vysky.zma"));
        QCOMPARE(measurementText(QByteArray::fromStdString(line.drivers[1].zma->bytes)), QString::fromUtf8(contentsOf(tweeterFile)));

        // None given: every band nominal; a plain resistance is a model of Re alone.
        const CommandLine plain = parseCommandLine({"--sheet", "Tzuvario4", "fd1=500", "fd2=3000", "rv=8", "rs=8", "rh=8",
                                                    "--model", "stredy:Re=8", "--pdf", "list.pdf"});
        // A band that is not named still has its entry, a nominal driver, so the index of a driver
        // is that of its band: the midrange's model is the second of three although it is the only
        // one given.
        QCOMPARE(plain.drivers.size(), std::size_t{3});
        QCOMPARE(int(plain.drivers[0].kind), int(Driver::Kind::Nominal));
        QCOMPARE(int(plain.drivers[2].kind), int(Driver::Kind::Nominal));
        Driver resistance;
        resistance.kind = Driver::Kind::Model;
        resistance.model.re = 8;
        QVERIFY(plain.drivers[1] == resistance);
        // The coil calculators have no drivers.
        QVERIFY(parseCommandLine({"--sheet", "Tzuvario8", "l=1", "rt=8", "--pdf", "list.pdf"}).drivers.empty());
    }

    // "Own" are the arguments that are answered without a window. Qt's own options and a design to
    // open lead to windows, so they must be false; an unknown option is true, as its refusal needs
    // no display.
    void only_the_programs_own_arguments_go_without_a_display_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("own");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("sheet") << QStringList{"--sheet", "Tzuvario1"} << true;
        QTest::newRow("help") << QStringList{"--help"} << true;
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << true;
        QTest::newRow("Qt's platform") << QStringList{"-platform", "xcb"} << false;
        QTest::newRow("Qt's style, two dashes") << QStringList{"--style=fusion"} << false;
        // A design to open opens a window.
        QTest::newRow("a design") << QStringList{"návrh.zuv"} << false;
        QTest::newRow("a design by another name") << QStringList{"./navrh"} << false;
        QTest::newRow("a design's sheet") << QStringList{"--sheet", "návrh.zuv", "--pdf", "list.pdf"} << true;
    }
    void only_the_programs_own_arguments_go_without_a_display()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, own);
        // The arguments are laid out as main gets them, with the program's name first and counted.
        // The vector of bytes owns the texts and must stay unchanged while argv, which only points
        // into it, is in use.
        std::vector<QByteArray> bytes{"zuvario"};
        for (const QString &argument : arguments)
            bytes.push_back(argument.toUtf8());
        std::vector<const char *> argv;
        for (const QByteArray &b : bytes)
            argv.push_back(b.constData());
        QCOMPARE(hasOwnArguments(int(argv.size()), argv.data()), own);
    }

    void a_missing_display_is_told_only_where_qt_would_need_one_data()
    {
        // An entry of the environment is NAME=value, but for "wayland-0", which asks the test to
        // put a file of that name into the runtime folder.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("lacking");
        QTest::newRow("nothing set") << QStringList{} << QStringList{} << true;
        QTest::newRow("X11 display") << QStringList{} << QStringList{"DISPLAY=:0"} << false;
        QTest::newRow("Wayland display") << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-1"} << false;
        // Naming xcb or a Wayland platform does not bring a display with it, so these rows still
        // lack one. Among several platforms a single one that needs no display is enough, as in
        // "xcb;offscreen".
        QTest::newRow("xcb named") << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb"} << true;
        QTest::newRow("wayland-egl named") << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland-egl"} << true;
        QTest::newRow("wayland, then xcb") << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland;xcb"} << true;
        QTest::newRow("offscreen named") << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
        QTest::newRow("xcb, then offscreen") << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb;offscreen"} << false;
        QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << QStringList{} << false;
        // The option on the command line goes before the variable: offscreen in the environment
        // does not help when -platform asks for xcb.
        QTest::newRow("-platform xcb over offscreen")
            << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << true;
        QTest::newRow("a compositor at Wayland's default socket") << QStringList{} << QStringList{"wayland-0"} << false;
    }

    void a_missing_display_is_told_only_where_qt_would_need_one()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, lacking);
        QTemporaryDir runtime;
        // The set of variables starts empty and holds only what the row and the lines here put in,
        // so the display this test itself may run on has no say.
        QProcessEnvironment variables;
        variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        for (const QString &entry : environment) {
            if (entry == QLatin1String("wayland-0")) {
                // A plain file takes the socket's place; for this row it is enough that something
                // of that name lies in the runtime folder.
                QFile socket(runtime.filePath(entry));
                QVERIFY(socket.open(QIODevice::WriteOnly));
            } else {
                // The entry is split at its first equals sign: "DISPLAY=:0" gives the name DISPLAY
                // and the value ":0".
                variables.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
            }
        }
        QCOMPARE(lacksDisplay(arguments, variables), lacking);
    }

    void every_calculator_writes_its_sheet_as_pdf_data()
    {
        // The rows come from the program's own table of calculators, so a new calculator is tested
        // without a change here, and fails until it has its entry in expectations().
        QTest::addColumn<QString>("windowClass");
        for (const Calculator &c : calculators())
            QTest::newRow(c.windowClass.data()) << fromView(c.windowClass);
    }
    void every_calculator_writes_its_sheet_as_pdf()
    {
        QFETCH(QString, windowClass);
        const Calculator &row = *calculatorOfClass(windowClass.toStdString());
        const auto expected = std::ranges::find_if(expectations(), [&](const Expected &e) { return windowClass == QLatin1String(e.windowClass); });
        QVERIFY2(expected != expectations().end(), "every calculator needs its expected texts here");

        // The request is put together from the row's input names and the worked example in the
        // same order, one "name=text" each, so the example must have as many texts as the window
        // has inputs or fewer.
        QStringList arguments{"--sheet", windowClass};
        const auto example = workedExample(row.windowClass);
        for (std::size_t i = 0; i < example.size(); ++i)
            arguments << fromView(row.inputs[i]) + QLatin1Char('=') + QString::fromStdU16String(std::u16string(example[i]));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("list.pdf"));
        const Run run = runProgram(arguments << "--pdf" << file, runtime_.path());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());

        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // The text is read with the page's layout kept, so that a caption, its number and its unit
        // stay in one row and pageRow can ask for them together. A number that is on the page but
        // beside another caption does not count.
        const QString text = pdfText(pdf.readAll(), true);
        QVERIFY(!text.isEmpty());
        const QString failure = QStringLiteral(" not on the page:\n") + text;
        for (const QString &wanted : {QStringLiteral("Zuvario Points"), QString::fromUtf8(expected->caption),
                                      QDate::currentDate().toString(Qt::ISODate)})
            QVERIFY2(text.contains(wanted), qPrintable(wanted + failure));
        // The inputs with the captions and units of the window's form.
        const auto window = row.makeWindow(row);
        // Captions and units are taken from a window built here, so the sheet is held to what the
        // user sees, and a caption changed in the form needs no change in this test.
        for (std::size_t i = 0; i < example.size(); ++i) {
            const QLineEdit *field = window->inputFields()[i];
            const QString value = QString::fromStdU16String(std::u16string(example[i]));
            QVERIFY2(text.contains(pageRow(window->captionOf(field), value, CalculatorWindow::unitOf(field))),
                     qPrintable(window->captionOf(field) + QLatin1Char(' ') + value + failure));
        }
        // The results are compared with the digits worked out by hand, not with those of a
        // calculation made here, so an error in the calculator cannot hide by being on both sides.
        for (const Result &result : expected->results) {
            const QString caption = QString::fromUtf8(result.caption);
            QVERIFY2(text.contains(pageRow(caption, QString::fromUtf8(result.text), QString::fromUtf8(result.unit))),
                     qPrintable(caption + QLatin1Char(' ') + QString::fromUtf8(result.text) + failure));
        }
        for (const char *wanted : expected->sheetTexts)
            QVERIFY2(text.contains(QString::fromUtf8(wanted)), qPrintable(QString::fromUtf8(wanted) + failure));
    }

    // The page's crossover notes end with the corrected and the best set's
    // crossings, in the form scripts read. The three-way 12 dB target is
    // exactly what its ladders can give into 8 Ohm, so the corrected design
    // crosses at the typed frequencies, where the second-order low-pass and
    // the midrange's M1² are both |1/(1 + j)|² = −6.02 dB. The sets' table
    // has both errors, the largest and the RMS.
    void the_page_names_the_crossings_of_the_parts_to_buy()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("list.pdf");
        // Ideal coils: the ladders of the calculator's own values.
        const Run run = runProgram({"--sheet", "Tzuvario4", "fd1=500", "fd2=3000", "rv=8", "rs=8", "rh=8", "--coils", "ideal",
                                    "--pdf", pdf},
                                   runtime_.path());
        QCOMPARE(run.status, 0);
        // Sentences wrap where the page's width says; simplified() turns each run of blanks and
        // line ends into one blank, so a sentence is found wherever it was broken.
        const QString text = pdfText(contentsOf(pdf)).simplified();
        // The first two texts stop before the best set's own crossing, which depends on the parts
        // chosen. The corrected design's figure can be written out: half the amplitude is
        // 20·log10(0.5) = −6.02 dB.
        for (const QString &wanted : {QStringLiteral(", s opraveným návrhem 500 Hz (−6.02 dB), s nejlepší kombinací řady E12 "),
                                      QStringLiteral(", s opraveným návrhem 3000 Hz (−6.02 dB), s nejlepší kombinací řady E12 "),
                                      QStringLiteral("Nejlepší kombinace E12"), QStringLiteral("Odchylka od cíle RMS")})
            QVERIFY2(text.contains(wanted), qPrintable(wanted + QStringLiteral(" not on the page:\n") + text));
        // The page is made whole: no cell of it is still searched for.
        QVERIFY(!text.contains(QChar(0x2026)));
        const Run help = runProgram({"--help"}, runtime_.path());
        QVERIFY2(help.out.contains(QStringLiteral("nejlepší kombinaci")), qPrintable(help.out));
    }

    // The 20 dB L-pad into 8 Ohm at 50 W, through the command line and its
    // design file: a = 0.1, R1 = 8(1 − a) = 7.2 Ohm, R2 = 8a/(1 − a) = 0.889 Ohm,
    // R2 ‖ 8 = 0.8 Ohm, so U = √(50·8) = 20 V drives I = 2.5 A: R1 takes
    // 2.5²·7.2 = 45 W (to buy: 50 W); the driver gets 20·0.8/8 = 2 V, R2
    // 2²/0.889 = 4.5 W (5 W), the driver 2²/8 = 0.5 W, at every frequency alike.
    void the_page_rates_the_parts_for_the_amplifiers_power()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("list.pdf"), design = dir.filePath("lpad.zuv"), again = dir.filePath("again.pdf");
        // The figures are worked out here once more from the divider, as numbers in full
        // precision, and rounded only when they are compared with the page, so a rounded 0.889 Ohm
        // does not shift the last digit.
        const double u = std::sqrt(50.0 * 8), r2 = 8 * 0.1 / 0.9, driver = u * (r2 * 8 / (r2 + 8)) / 8;
        const double r1Watts = std::pow(u / 8, 2) * 7.2, r2Watts = driver * driver / r2, driverWatts = driver * driver / 8;
        // The test's own arithmetic is held against the figure derived by hand before anything of
        // the program is compared with it.
        QCOMPARE(QString::number(r1Watts, 'f', 1), QStringLiteral("45.0"));
        const Run run = runProgram({"--sheet", "Tzuvario6", "fd=20", "rv=8", "--power", "50", "--pdf", pdf, "--design", design},
                                   runtime_.path());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        // The page of the design saved with it rates the same: the power went into its file.
        const Run saved = runProgram({"--sheet", design, "--pdf", again}, runtime_.path());
        QCOMPARE(saved.status, 0);
        // The power is part of the saved design: the second run names no --power, and its page can
        // show the same ratings only if it read them from the file.
        QCOMPARE(parseDesign(contentsOf(design)).design->amplifierPower, 50.0);
        for (const QString &file : {pdf, again}) {
            // Row by row as the page lays them out; a unit close after its number may read without the blank.
            const QString text = pdfText(contentsOf(file), true).simplified();
            // The wanted texts are regular expressions, so the decimal point of a number is
            // escaped; otherwise "45.0" would match "4530" as well.
            auto number = [](double value) { return QRegularExpression::escape(QString::number(value, 'f', 1)); };
            // Each text has %1 twice where the same power must stand in two columns, and arg()
            // fills both with the one number. The last figure of a resistor's row is the rating to
            // buy, the next one up: 45 W needs 50 W, 4.5 W needs 5 W.
            for (const QString &wanted :
                 {QStringLiteral("Zesilovač 50 W do 8\\.00 Ohm: %1 V ef\\.").arg(number(u)),
                  QStringLiteral("R1 %1 W 10\\.0 Hz %1 W 50 ?W").arg(number(r1Watts)),
                  QStringLiteral("R2 %1 W 10\\.0 Hz %1 W 5 ?W").arg(number(r2Watts)),
                  QStringLiteral("Reproduktor %1 W 10\\.0 Hz %1 W").arg(number(driverWatts))})
                QVERIFY2(text.contains(QRegularExpression(wanted)), qPrintable(wanted + QStringLiteral(" not on the page:\n") + text));
        }
    }

    // The parts list as CSV, read back by Python's csv module. The 20 dB
    // L-pad into 8 Ohm at 50 W (its figures derived in tests/calc/parts_list_test.cpp):
    // R1 6.8 Ohm and R2 0.82 Ohm of E12, two of each, ±5 %, 50 W and 5 W;
    // its units the same in every row, so named in the header. The two-way
    // crossover's coil and capacitor have units of their own: a column
    // "Jednotka" beside each such column, each number the sheet's. A cell
    // with a comma and quotes comes back whole. Over a FIFO nothing is written.
    void the_parts_list_is_written_as_csv()
    {
        // The file is read by a reader that is not the program's own, so a mistake in the quoting
        // cannot be undone by the same mistake in reading.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        QVERIFY2(!python.isEmpty(), "python3 reads the CSV back");
        // The strict reader stops with an error at malformed CSV, and newline='' leaves the line
        // ends to it. Python prints the rows as JSON, which it writes in ASCII by default, so the
        // encoding of its standard output does not matter. Any failure gives no rows, which no
        // comparison below accepts.
        auto readBack = [&](const QString &file) {
            QProcess process;
            process.start(python, {QStringLiteral("-c"),
                                   QStringLiteral("import csv, json, sys\n"
                                                  "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                                  "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                                   file});
            std::vector<QStringList> rows;
            if (!process.waitForFinished(30000) || process.exitCode() != 0)
                return rows;
            for (const QJsonValue &row : QJsonDocument::fromJson(process.readAllStandardOutput()).array())
                rows.push_back(row.toVariant().toStringList());
            return rows;
        };
        QTemporaryDir dir;
        const QString lpad = dir.filePath("lpad.csv"), design = dir.filePath("lpad.zuv");
        Run run = runProgram({"--sheet", "Tzuvario6", "fd=20", "rv=8", "--power", "50", "--csv", lpad, "--design", design},
                             runtime_.path());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QString());
        // The computed 7.2 and 0.889 Ohm lie nearest 6.8 and 0.82 Ohm in E12. The columns for
        // wire, turns and winding resistance stay in the file without a value, as a list without
        // coils still has them, so the columns keep their number and order.
        const std::vector<QStringList> expected{
            {"Součástka", "Hodnota [Ohm]", "Kusů", "Tolerance ± [%]", "Zatížení [W]", "Drát Ø", "Závitů", "Odpor vinutí"},
            {"R1", "6.8", "2", "5", "50", "", "", ""},
            {"R2", "0.82", "2", "5", "5", "", "", ""}};
        QCOMPARE(readBack(lpad), expected);
        // The saved design's list is the same, at its own power.
        const QString again = dir.filePath("again.csv");
        run = runProgram({"--sheet", design, "--csv", again}, runtime_.path());
        QCOMPARE(run.status, 0);
        // Byte for byte, not only cell for cell: the list from the saved design must have the same
        // quoting, line ends and order as the one written from the command line.
        QCOMPARE(contentsOf(again), contentsOf(lpad));

        const QStringList twoWay{"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8"};
        const QString crossover = dir.filePath("vyhybka.csv"), pdf = dir.filePath("vyhybka.pdf");
        run = runProgram(twoWay + QStringList{"--csv", crossover, "--pdf", pdf}, runtime_.path());
        QCOMPARE(run.status, 0);
        // The list and the page are asked for in one run, so this also shows that one output does
        // not replace or prevent the other.
        QVERIFY(contentsOf(pdf).startsWith("%PDF"));
        const std::vector<QStringList> rows = readBack(crossover);
        QCOMPARE(rows.size(), std::size_t(3));
        // A coil in mH and a capacitor in uF share no unit, and neither do the coil's current and
        // the capacitor's voltage, so each of these two columns is followed by one for the unit.
        // The wire and the winding have a single unit each, which stays in the header: eight
        // columns of the sheet become ten.
        QCOMPARE(rows[0], (QStringList{"Součástka", "Hodnota", "Jednotka", "Kusů", "Tolerance ± [%]", "Zatížení", "Jednotka",
                                       "Drát Ø [mm]", "Závitů", "Odpor vinutí [Ohm]"}));
        // The same request is parsed here and its sheet's text made in this process, without a
        // file. The CSV is thus compared with what the page shows, cell by cell.
        const CommandLine line = parseCommandLine(twoWay + QStringList{"--csv", crossover});
        const TextTable list = sheetTextOf(designOf(line)).partsList;
        QCOMPARE(list.rows.size(), std::size_t(2));
        for (std::size_t r = 0; r < list.rows.size(); ++r) {
            const std::vector<TextCell> &cells = list.rows[r];
            const QStringList &read = rows[r + 1];
            QCOMPARE(read.size(), 10);
            QCOMPARE(read[0], qtText(cells[0].text));
            // Value and unit, count, tolerance, rating and unit, then the coil's wire, turns and resistance.
            const std::pair<int, std::size_t> numbers[] = {{1, 1}, {3, 2}, {4, 3}, {5, 4}, {7, 5}, {8, 6}, {9, 7}};
            // Each pair is a column of the CSV and the cell of the sheet it comes from. The two
            // unit columns, 2 and 6, push those after them to the right: the count is cell 2 but
            // column 3, the wire's diameter cell 5 but column 7.
            for (const auto &[column, cell] : numbers) {
                // The sheet writes a dash where a part has no such value, as a capacitor has no
                // wire. In the CSV that cell must be empty, or a spreadsheet would take the column
                // for text.
                if (cells[cell].text == "\u2013") {
                    QCOMPARE(read[column], QString());
                    continue;
                }
                // The cell must read as a number with a decimal point before it is compared with
                // the sheet's text, so a number and its unit in one cell would be found here.
                bool number = false;
                read[column].toDouble(&number);
                QVERIFY2(number, qPrintable(read[column]));
                QCOMPARE(read[column], qtText(cells[cell].text));
            }
            QCOMPARE(read[2], qtText(cells[1].unit));
            QCOMPARE(read[6], qtText(cells[4].unit));
        }
        // Three cells are joined to be compared at once: the part's name, the unit of its value
        // and the unit of its rating. A coil is rated by its current, a capacitor by its voltage.
        QCOMPARE(rows[1][0] + rows[1][2] + rows[1][6], QStringLiteral("LxmHA ef."));
        QCOMPARE(rows[2][0] + rows[2][2] + rows[2][6], QStringLiteral("CxuFV"));

        const QString quoted = dir.filePath("quoted.csv");
        QFile file(quoted);
        // A table made by hand has what a calculator's list does not: a comma and quotes inside a
        // name, and a number with the typographic minus U+2212, which the CSV must give as "-" for
        // a reader to take it as a number.
        const TextTable names{{"Součástka", "Hodnota"}, {{{"L1, \"basy\""}, {"\u22120.5", "mH"}}, {{"C1"}, {"3.3", "uF"}}}};
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray::fromStdString(partsListCsv(names))) > 0);
        file.close();
        // One column of units serves a row whose numbers share theirs: beside the names.
        QCOMPARE(readBack(quoted), (std::vector<QStringList>{{"Součástka", "Jednotka", "Hodnota"},
                                                             {"L1, \"basy\"", "mH", "-0.5"},
                                                             {"C1", "uF", "3.3"}}));

        const QString fifo = dir.filePath("fifo.csv");
        // Writing to a FIFO would wait for a reader that never comes. The last check of this test
        // finds that it has not been replaced by an ordinary file either.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
        run = runProgram(twoWay + QStringList{"--csv", fifo}, runtime_.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, QStringLiteral("zuvario: Soubor „%1“ nelze uložit: je to roura (FIFO), ne obyčejný soubor\n").arg(fifo));
        QVERIFY(!QFileInfo(fifo).isFile());
    }

    // --coils chooses how the coils are taken, into the design and onto the
    // page: ideal (no wire's resistance), wound as designed, or of the wires
    // typed per coil in the circuit's order; with a saved design it replaces
    // the design's own choice. The two-way 12 dB design at 2500 Hz into 4 Ohm
    // (woofer) and 6 Ohm (tweeter): its coils L (woofer) and L1 (tweeter).
    void the_coils_are_taken_as_chosen()
    {
        using Kind = wound_coil::CoilChoice::Kind;
        QTemporaryDir dir;
        const QStringList crossover{"--sheet", "Tzuvario3", "fd=2500", "rv=6", "rh=4"};
        // The three runs write to the same two names, each over the last. The typed wires come
        // last on purpose: the design they leave behind is the one the second half of the test
        // starts from.
        for (const auto &[coils, kind, wires] : {std::tuple("ideal", Kind::Ideal, std::vector<double>{}),
                                                 std::tuple("wound", Kind::Wound, std::vector<double>{}),
                                                 std::tuple("0.8,1.0", Kind::Typed, std::vector<double>{0.8, 1.0})}) {
            const QString pdf = dir.filePath("list.pdf"), design = dir.filePath("vyhybka.zuv");
            const Run run = runProgram(crossover + QStringList{"--coils", coils, "--pdf", pdf, "--design", design}, runtime_.path());
            QCOMPARE(run.status, 0);
            QCOMPARE(run.err, QString());
            const DesignReading reading = parseDesign(contentsOf(design));
            QVERIFY2(reading.design, qPrintable(reading.refusal));
            // The whole choice is compared, kind and wires, so ideal and wound coils must also
            // have no wires left in the design.
            QCOMPARE(reading.design->coils, (wound_coil::CoilChoice{kind, wires}));
            // The page lists both coils, each with its wire's resistance but for ideal coils.
            const QString text = pdfText(contentsOf(pdf), true).simplified();
            QVERIFY2(text.contains(QStringLiteral("Cívka L Závity")), qPrintable(text));
            // L1 is 2·6/(2π·2500) H = 0.7639 mH, and 0.82 mH of E12 is 7.3 % more. The group at
            // the end catches either a dash or a resistance, and the check below asks for the dash
            // with ideal coils and only there.
            const QRegularExpression resistance(QStringLiteral("L1 0\\.7639 mH 0\\.82 mH \\+7\\.3 % (–|[0-9.]+ Ohm)"));
            const QRegularExpressionMatch found = resistance.match(text);
            QVERIFY2(found.hasMatch(), qPrintable(text));
            QCOMPARE(found.captured(1) == QStringLiteral("–"), kind == Kind::Ideal);
            // Typed: the tweeter's coil (the second) of 1.0 mm, its cell on the page.
            QCOMPARE(text.contains(QRegularExpression(QStringLiteral("L1 0\\.7639 mH .* 1 mm"))), kind == Kind::Typed);
        }
        // With a saved design: its choice, unless --coils replaces it.
        const QString design = dir.filePath("vyhybka.zuv"), again = dir.filePath("again.zuv");
        // The first run replaces the design's wires with ideal coils, the second takes the design
        // as it is and writes over the same file. That the typed wires come back shows that
        // --coils changed only the new file, not the design that was read.
        QCOMPARE(runProgram({"--sheet", design, "--coils", "ideal", "--design", again}, runtime_.path()).status, 0);
        QCOMPARE(parseDesign(contentsOf(again)).design->coils.kind, Kind::Ideal);
        QCOMPARE(runProgram({"--sheet", design, "--design", again}, runtime_.path()).status, 0);
        QCOMPARE(parseDesign(contentsOf(again)).design->coils, (wound_coil::CoilChoice{Kind::Typed, {0.8, 1.0}}));
        QVERIFY(runProgram({"--help"}, runtime_.path()).out.contains(QStringLiteral("\n  --coils ideal|wound|DRÁT,DRÁT…\n")));
    }

    // Without tolerances every build is the design itself: two of them match
    // exactly, "±0.00 dB", for the computed set and the best. The tolerances
    // go into the design, each kind given in any order over the usual ones,
    // and a saved design's own stand until --tolerance replaces those it names.
    void the_tolerances_spread_the_page_and_go_into_the_design()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("list.pdf"), design = dir.filePath("vyhybka.zuv"), again = dir.filePath("again.pdf");
        // The three kinds are given as R, L, C while the design keeps them as L, C, R. All are
        // zero here, so the order itself is shown by the single C of the calls further down.
        const Run run = runProgram({"--sheet", "Tzuvario3", "fd=2500", "rv=6", "rh=4", "--tolerance", "R=0,L=0,C=0",
                                    "--pdf", pdf, "--design", design},
                                   runtime_.path());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        const QString text = pdfText(contentsOf(pdf)).simplified();
        // With zero tolerances the builds cannot differ, so the figure of the match is known to
        // the last digit and can be compared as text.
        const QString wanted = QStringLiteral("Párová shoda (tolerance L 0 %, C 0 %, R 0 %): ±0.00 dB, s nejlepší kombinací ±0.00 dB");
        QVERIFY2(text.contains(wanted), qPrintable(text));
        QCOMPARE(parseDesign(contentsOf(design)).design->tolerances, (PartTolerances{0, 0, 0}));

        // Only C is named, so L and R must stay at the design's 0 % and not return to the usual 2
        // and 5 %. The text stops at "±", since the spread is no longer zero and its size depends
        // on the builds drawn.
        const Run saved = runProgram({"--sheet", design, "--tolerance", "C=2.5", "--pdf", again}, runtime_.path());
        QCOMPARE(saved.status, 0);
        QVERIFY2(pdfText(contentsOf(again)).simplified().contains(QStringLiteral("Párová shoda (tolerance L 0 %, C 2.5 %, R 0 %): ±")),
                 qPrintable(pdfText(contentsOf(again))));
        // With no design to start from, the kinds left out have the usual values: 2 % for L and 5
        // % for R, around the 10 % given for C.
        QCOMPARE(parseCommandLine({"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8", "--tolerance", "C=10", "--pdf", "a.pdf"}).tolerances,
                 (PartTolerances{2, 10, 5}));

        // The builds are drawn from a fixed seed: two runs give one figure.
        QStringList figures;
        // Two separate processes write two files from the same request. A seed taken from the
        // clock or from the system would show as two different figures.
        for (const QString &file : {dir.filePath("first.pdf"), dir.filePath("second.pdf")}) {
            QCOMPARE(runProgram({"--sheet", "Tzuvario3", "fd=2500", "rv=6", "rh=4", "--pdf", file}, runtime_.path()).status, 0);
            static const QRegularExpression pair(QStringLiteral("Párová shoda \\(tolerance L 2 %, C 5 %, R 5 %\\): ±[0-9.]+ dB, "
                                                                "s nejlepší kombinací ±[0-9.]+ dB"));
            // Without a match captured() is empty, and two empty texts would be equal; that is why
            // the first figure is checked to be there before the two are compared.
            figures << pair.match(pdfText(contentsOf(file)).simplified()).captured();
        }
        QVERIFY2(!figures[0].isEmpty(), qPrintable(figures.join('\n')));
        QCOMPARE(figures[1], figures[0]);
    }

    // Where each driver stands goes into the design file and onto the page, as given.
    void each_drivers_place_goes_into_the_design_and_onto_the_page()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("list.pdf"), design = dir.filePath("misto.zuv"), again = dir.filePath("again.pdf");
        // Each band is given only a part of what can be said about it: the woofer a depth but no
        // polarity, the tweeter a polarity but no depth. What is left out must come back as depth
        // 0 and as not reversed.
        const Run run = runProgram({"--sheet", "Tzuvario3", "fd=2500", "rv=6", "rh=4", "--depth", "basy:25.5", "--polarity", "vysky:-",
                                    "--baffle", "250,400", "--position", "basy:0,-80", "--position", "vysky:-12.5,120", "--pdf", pdf,
                                    "--design", design},
                                   runtime_.path());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        const DesignReading read = parseDesign(contentsOf(design));
        QVERIFY(read.design);
        // The two numbers are width and height in mm. Positions are counted from the middle of the
        // baffle, so the woofer's −80 and the tweeter's 120 lie inside the ±200 mm of a height of
        // 400.
        QCOMPARE(read.design->baffle, std::optional(Baffle{250, 400}));
        const std::vector<Driver> &drivers = read.design->drivers;
        QCOMPARE(drivers[0].depth, 25.5);
        QCOMPARE(drivers[0].reversed, false);
        QCOMPARE(drivers[0].position, (std::array<double, 2>{0, -80}));
        QCOMPARE(drivers[1].depth, 0.0);
        QCOMPARE(drivers[1].reversed, true);
        QCOMPARE(drivers[1].position, (std::array<double, 2>{-12.5, 120}));
        // A saved design's depth replaced on the command line, the rest kept.
        const Run saved = runProgram({"--sheet", design, "--depth", "basy:10", "--pdf", again}, runtime_.path());
        QCOMPARE(saved.status, 0);
        QCOMPARE(saved.err, QString());
        // The first page shows the depth that was typed, the second the one that replaced it,
        // written with a decimal as "10.0". The other rows are the same for both, so anything lost
        // with the new depth would be found.
        for (const auto &[file, depth] : {std::pair(pdf, "25.5"), std::pair(again, "10.0")}) {
            const QString text = pdfText(contentsOf(file), true).simplified();
            // The page writes negative numbers with U+2212 although the command line took a plain
            // "-". The blank before a unit is optional, because the text read from the PDF may
            // leave it out.
            for (const QString &wanted : {QStringLiteral("Basy %1 ?mm \\+ \\(kalkulačka\\) 0\\.0 ?mm −80\\.0 ?mm ohyb na hraně").arg(depth),
                                          QStringLiteral("Výšky 0\\.0 ?mm − \\(obráceně\\) −12\\.5 ?mm 120\\.0 ?mm ohyb na hraně"),
                                          QStringLiteral("Ozvučnice 250 × 400 mm")})
                QVERIFY2(text.contains(QRegularExpression(wanted)), qPrintable(wanted + QStringLiteral(" not on the page:\n") + text));
        }
    }

    // The target level, a band's attenuator and its compensation go into the
    // design as given, and the page of that design fits the same parts: the
    // tweeter forced off keeps no attenuator, the woofer forced on gains one,
    // the woofer's compensation starts from R = Re, C = Le/Re² = 19.53 µF.
    void the_target_level_and_each_bands_additions_go_into_the_design()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("list.pdf"), design = dir.filePath("fit.zuv");
        const QString drivers = QFINDTESTDATA("../../resources/drivers/");
        // The woofer is a model with a sensitivity and the tweeter a measurement, so both sources
        // of a level are in one request. The compensation of the woofer needs its Le; without it
        // --zobel would be refused.
        const Run run = runProgram({"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8", "--model", "basy:Re=6.4,Le=0.8,dB=87",
                                    "--frd", "vysky:" + drivers + "vysky.frd", "--zma", "vysky:" + drivers + "vysky.zma",
                                    "--level", "84.5", "--pad", "basy", "--pad", "vysky:off", "--zobel", "basy",
                                    "--pdf", pdf, "--design", design},
                                   runtime_.path());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        const DesignReading reading = parseDesign(contentsOf(design));
        QVERIFY2(reading.design, qPrintable(reading.refusal));
        // The attenuator is an optional yes or no: "--pad basy" stores yes and "--pad vysky:off"
        // stores no, and both must differ from a band that was not named. The compensation is a
        // plain yes or no and stays off for the tweeter.
        QCOMPARE(reading.design->targetLevel, std::optional<double>(84.5));
        QCOMPARE(reading.design->drivers[0].attenuator, std::optional<bool>(true));
        QVERIFY(reading.design->drivers[0].compensated);
        QCOMPARE(reading.design->drivers[1].attenuator, std::optional<bool>(false));
        QVERIFY(!reading.design->drivers[1].compensated);
        const QString text = pdfText(contentsOf(pdf)).simplified();
        // The names end with the letter of their band: the woofer's two attenuator resistors and
        // its compensation must be listed, while the tweeter's Ra1v, looked for below, must not
        // be.
        for (const QString &wanted : {QStringLiteral("Ra1b"), QStringLiteral("Ra2b"), QStringLiteral("Rkb"), QStringLiteral("Ckb"),
                                      QStringLiteral("kompenzace impedance 6.40 Ohm a 19.53 µF"),
                                      QStringLiteral("Cílová úroveň pásem: 84.50 dB SPL (zadaná)"), QStringLiteral(", akusticky ")})
            QVERIFY2(text.contains(wanted), qPrintable(wanted + QStringLiteral(" not on the page:\n") + text));
        QVERIFY(!text.contains(QStringLiteral("Ra1v")));
        // The example tweeter's .frd has its phase measured: the page gives its depth's estimate.
        const QRegularExpression estimate(QStringLiteral("Odhad hloubky akustického středu z fáze \\.frd: Výšky \u2212?\\d+ mm "
                                                         "\\(sklon fáze nad minimální fází v propustném pásmu\\)\\."));
        QVERIFY2(text.contains(estimate), qPrintable(text));
    }

    void help_lists_every_window_and_its_fields()
    {
        const Run run = runProgram({"--help"}, runtime_.path());
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains(QStringLiteral("--sheet")) && run.out.contains(QStringLiteral("--pdf")));
        // The drivers' options in the form scripts rely on.
        for (const QString &option : {QStringLiteral("\n  --model PÁSMO:Re=6.4[,Le=0.8,"), QStringLiteral("\n  --zma PÁSMO:SOUBOR "),
                                      QStringLiteral("\n  --frd PÁSMO:SOUBOR "), QStringLiteral("\n  --power W "),
                                      QStringLiteral("\n  --tolerance L=2,C=5,R=5 ")})
            QVERIFY2(run.out.contains(option), qPrintable(option));
        // A window's class and caption stand in one line with two blanks between them. The class
        // must be written exactly so after --sheet, which makes this line the place where a user
        // copies it from.
        for (const Expected &e : expectations()) {
            const QString line = QString::fromUtf8(e.windowClass) + QStringLiteral("  ") + QString::fromUtf8(e.caption);
            QVERIFY2(run.out.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + run.out));
        }
        // The name must begin a line after its indent and be followed by a blank, so "fd" is not
        // taken as found in a line for "fd1" or within some sentence.
        for (const Calculator &c : calculators())
            for (std::string_view input : c.inputs)
                QVERIFY2(run.out.contains(QRegularExpression(QStringLiteral("\\n\\s+%1\\s").arg(fromView(input)))),
                         input.data());
    }

    void without_a_display_the_program_says_in_one_czech_line_what_works_without_one()
    {
        // No arguments ask for the windows, and runProgram has removed every display. Status 1
        // keeps this case apart from the 2 of a refused request, so that a script can tell them
        // from each other.
        const Run run = runProgram({}, runtime_.path());
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.endsWith(QLatin1Char('\n')) && run.err.count(QLatin1Char('\n')) == 1, qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("displej")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("--sheet")) && run.err.contains(QStringLiteral("--pdf")),
                 qPrintable(run.err));

        // In the same environment the command line works as ever.
        const Run help = runProgram({"--help"}, runtime_.path());
        QCOMPARE(help.status, 0);
        QVERIFY(help.err.isEmpty());
    }

    void a_refused_request_says_why_in_one_line_and_leaves_no_file_data()
    {
        // A message that ends with a line break is the whole line; one without it fixes only the
        // beginning, since expectRefusal compares the start. Both kinds must still end as a single
        // line on standard error.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // This request is complete but for a file to write. On its own it is the row for a missing
        // output; the other rows add the output and the one thing that is to be refused.
        const QStringList crossover{"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8"};
        QTest::newRow("unknown window") << QStringList{"--sheet", "Tzuvario9", "fd=1", "--pdf", "@"}
                                        << QStringLiteral("zuvario: neznámé okno „Tzuvario9“");
        QTest::newRow("unknown field") << QStringList{"--sheet", "Tzuvario1", "xx=1", "--pdf", "@"}
                                       << QStringLiteral("zuvario: okno „Tzuvario1“ nemá pole „xx“");
        QTest::newRow("field without a value") << QStringList{"--sheet", "Tzuvario1", "fd", "--pdf", "@"}
                                               << QStringLiteral("zuvario: u pole „fd“ chybí hodnota (pole=text)");
        QTest::newRow("no --pdf") << crossover << QStringLiteral("zuvario: chybí --pdf SOUBOR, --csv SOUBOR nebo --design SOUBOR");
        // The values lie just outside the range: 49.9 under the least level of 50 dB, and 131 over
        // the most, 130 dB. The message quotes the value as it was typed.
        QTest::newRow("a target level below the least") << (crossover + QStringList{"--level", "49.9", "--pdf", "@"})
                                                        << QStringLiteral("zuvario: --level 49.9: cílová úroveň musí být od 50 do 130 dB");
        QTest::newRow("a target level beyond the most") << (crossover + QStringList{"--level", "131", "--pdf", "@"})
                                                        << QStringLiteral("zuvario: --level 131: cílová úroveň musí být od 50 do 130 dB");
        QTest::newRow("a target level twice") << (crossover + QStringList{"--level", "85", "--level", "86", "--pdf", "@"})
                                              << QStringLiteral("zuvario: --level je zadáno dvakrát");
        // The option stands last because only there is nothing left to take as its value. The rows
        // for --zobel, --power, --coils and --tolerance without a value are built the same way.
        QTest::newRow("no target level after --level") << (crossover + QStringList{"--pdf", "@", "--level"})
                                                       << QStringLiteral("zuvario: za --level chybí cílová úroveň v dB");
        QTest::newRow("an attenuator of no band") << (crossover + QStringList{"--pad", "hloubky", "--pdf", "@"})
                                                  << QStringLiteral("zuvario: --pad: neznámé pásmo „hloubky“ (zná „basy“, „stredy“, "
                                                                    "„vysky“ a „reproduktor“)");
        QTest::newRow("an attenuator of a band the window lacks") << (crossover + QStringList{"--pad", "stredy", "--pdf", "@"})
                                                                  << QStringLiteral("zuvario: okno „Tzuvario1“ nemá pásmo „stredy“ "
                                                                                    "(má „basy“ a „vysky“)");
        QTest::newRow("an attenuator neither on nor off") << (crossover + QStringList{"--pad", "vysky:on", "--pdf", "@"})
                                                          << QStringLiteral("zuvario: --pad „vysky:on“ nemá tvar PÁSMO nebo PÁSMO:off");
        QTest::newRow("an attenuator twice") << (crossover + QStringList{"--pad", "vysky", "--pad", "vysky:off", "--pdf", "@"})
                                             << QStringLiteral("zuvario: --pad pro pásmo „vysky“ je zadáno dvakrát");
        QTest::newRow("no band after --zobel") << (crossover + QStringList{"--pdf", "@", "--zobel"})
                                               << QStringLiteral("zuvario: za --zobel chybí pásmo (--zobel PÁSMO)");
        // A nominal driver is a plain resistance, so there is no inductance to compensate; the
        // message says which two kinds of driver would do.
        QTest::newRow("a compensation of a nominal driver") << (crossover + QStringList{"--zobel", "basy", "--pdf", "@"})
                                                            << QStringLiteral("zuvario: --zobel basy: kompenzace potřebuje model "
                                                                              "s Le nebo soubor .zma");
        QTest::newRow("a compensation twice") << (crossover + QStringList{"--model", "basy:Re=6.4,Le=0.8", "--zobel", "basy",
                                                                          "--zobel", "basy", "--pdf", "@"})
                                              << QStringLiteral("zuvario: --zobel pro pásmo „basy“ je zadáno dvakrát");
        // Where a driver stands.
        QTest::newRow("a polarity that is neither") << (crossover + QStringList{"--polarity", "vysky:x", "--pdf", "@"})
                                                    << QStringLiteral("zuvario: --polarity vysky:x: polarita je „+“ (jak zapojuje kalkulačka) nebo „-“ (obráceně)");
        QTest::newRow("a depth that is text") << (crossover + QStringList{"--depth", "basy:abc", "--pdf", "@"})
                                              << QStringLiteral("zuvario: „--depth basy:abc“ není číslo zapsané číslicemi, desetinnou tečkou „.“ a znaménkem „-“");
        // The value lies half a millimetre past the limit. The message repeats the argument with
        // the "-" that was typed but writes its own limit with U+2212, so the two minus signs in
        // this text are different characters.
        QTest::newRow("a depth beyond 1000 mm") << (crossover + QStringList{"--depth", "basy:-1000.5", "--pdf", "@"})
                                                << QStringLiteral("zuvario: --depth basy:-1000.5: hloubka musí být od −1000 do 1000 mm");
        QTest::newRow("a depth twice") << (crossover + QStringList{"--depth", "basy:1", "--depth", "basy:2", "--pdf", "@"})
                                       << QStringLiteral("zuvario: --depth pro pásmo „basy“ je zadáno dvakrát");
        QTest::newRow("a depth of a band the window lacks") << (crossover + QStringList{"--depth", "stredy:1", "--pdf", "@"})
                                                            << QStringLiteral("zuvario: okno „Tzuvario1“ nemá pásmo „stredy“ (má „basy“ a „vysky“)");
        QTest::newRow("a position without a baffle") << (crossover + QStringList{"--position", "basy:0,10", "--pdf", "@"})
                                                     << QStringLiteral("zuvario: --position basy: poloha platí jen na ozvučnici (--baffle ŠÍŘKA,VÝŠKA)");
        // The baffle of 200 by 300 mm reaches ±100 and ±150 mm from its middle. A height of 150 is
        // exactly on the edge, and this row holds the rule that the edge does not count as inside.
        QTest::newRow("a position outside the baffle")
            << (crossover + QStringList{"--baffle", "200,300", "--position", "basy:0,150", "--pdf", "@"})
            << QStringLiteral("zuvario: reproduktor pásma „basy“: poloha musí ležet uvnitř ozvučnice (x do ±100 mm, y do ±150 mm od jejího středu)");
        QTest::newRow("a position of one number") << (crossover + QStringList{"--baffle", "200,300", "--position", "basy:5", "--pdf", "@"})
                                                  << QStringLiteral("zuvario: „--position basy:5“ nejsou dvě čísla oddělená čárkou");
        QTest::newRow("a baffle too small") << (crossover + QStringList{"--baffle", "5,300", "--pdf", "@"})
                                            << QStringLiteral("zuvario: --baffle 5,300: rozměr ozvučnice musí být od 10 do 10000 mm");
        // Unlike a depth or a position, a size has no sign, so "-200" is refused as not being a
        // number of the allowed form, before its range is looked at.
        QTest::newRow("a baffle of negative width") << (crossover + QStringList{"--baffle", "-200,300", "--pdf", "@"})
                                                    << QStringLiteral("zuvario: „--baffle -200,300“ není číslo zapsané číslicemi a desetinnou tečkou „.“");
        // Zero is outside the range and 10000 is still in it, so the rows take 0 itself and
        // 10000.5.
        QTest::newRow("no power") << (crossover + QStringList{"--power", "0", "--pdf", "@"})
                                  << QStringLiteral("zuvario: --power 0: výkon zesilovače musí být větší než 0 a nejvýše 10000 W");
        QTest::newRow("a power beyond the most") << (crossover + QStringList{"--power", "10000.5", "--pdf", "@"})
                                                 << QStringLiteral("zuvario: --power 10000.5: výkon zesilovače musí být větší než 0 "
                                                                   "a nejvýše 10000 W");
        QTest::newRow("a power with a comma") << (crossover + QStringList{"--power", "5,5", "--pdf", "@"})
                                              << QStringLiteral("zuvario: „--power 5,5“ není číslo zapsané číslicemi a desetinnou "
                                                                "tečkou „.“");
        QTest::newRow("a negative power") << (crossover + QStringList{"--power", "-50", "--pdf", "@"})
                                          << QStringLiteral("zuvario: „--power -50“ není číslo zapsané číslicemi a desetinnou "
                                                            "tečkou „.“");
        QTest::newRow("no power after --power") << (crossover + QStringList{"--pdf", "@", "--power"})
                                                << QStringLiteral("zuvario: za --power chybí výkon zesilovače ve W");
        QTest::newRow("a power twice") << (crossover + QStringList{"--power", "50", "--power", "60", "--pdf", "@"})
                                       << QStringLiteral("zuvario: --power je zadáno dvakrát");
        QTest::newRow("coils of no kind") << (crossover + QStringList{"--coils", "x", "--pdf", "@"})
                                          << QStringLiteral("zuvario: „--coils x“ není číslo zapsané číslicemi a desetinnou tečkou "
                                                            "„.“ (zadejte ideal, wound nebo průměry drátů v mm oddělené čárkou)");
        QTest::newRow("a negative wire") << (crossover + QStringList{"--coils", "-1", "--pdf", "@"})
                                         << QStringLiteral("zuvario: „--coils -1“ není číslo zapsané číslicemi a desetinnou tečkou "
                                                           "„.“ (zadejte ideal, wound nebo průměry drátů v mm oddělené čárkou)");
        // The comma at the end opens a second item with nothing in it. It must be refused and not
        // taken for 0, which stands for a wire as designed.
        QTest::newRow("a wire left out") << (crossover + QStringList{"--coils", "0.8,", "--pdf", "@"})
                                         << QStringLiteral("zuvario: „--coils 0.8,“ není číslo zapsané číslicemi a desetinnou tečkou "
                                                           "„.“ (zadejte ideal, wound nebo průměry drátů v mm oddělené čárkou)");
        // The first wire is good, and the message quotes the one that is not beside the whole
        // argument. A wire of 0 is allowed although it is under 0.01 mm, as it means the designed
        // one.
        QTest::newRow("a wire thicker than any") << (crossover + QStringList{"--coils", "0.8,99999", "--pdf", "@"})
                                                 << QStringLiteral("zuvario: --coils 0.8,99999: průměr drátu „99999“ musí být od 0.01 do "
                                                                   "10 mm (0 = podle návrhu)");
        QTest::newRow("a wire thinner than any") << (crossover + QStringList{"--coils", "0.00001", "--pdf", "@"})
                                                 << QStringLiteral("zuvario: --coils 0.00001: průměr drátu „0.00001“ musí být od 0.01 do "
                                                                   "10 mm (0 = podle návrhu)");
        QTest::newRow("no coils after --coils") << (crossover + QStringList{"--pdf", "@", "--coils"})
                                                << QStringLiteral("zuvario: za --coils chybí ideal, wound nebo průměry drátů v mm");
        QTest::newRow("coils twice") << (crossover + QStringList{"--coils", "ideal", "--coils", "wound", "--pdf", "@"})
                                     << QStringLiteral("zuvario: --coils je zadáno dvakrát");
        QTest::newRow("an unknown kind of part") << (crossover + QStringList{"--tolerance", "Q=5", "--pdf", "@"})
                                                 << QStringLiteral("zuvario: --tolerance: neznámá součástka „Q“ (zná L, C a R)");
        QTest::newRow("a tolerance of 100 %") << (crossover + QStringList{"--tolerance", "L=1,C=100", "--pdf", "@"})
                                              // Its beginning: the rows' "%" stands for a folder.
                                              << QStringLiteral("zuvario: --tolerance C=100: tolerance musí být nejméně 0 a menší "
                                                                "než 100");
        QTest::newRow("a negative tolerance") << (crossover + QStringList{"--tolerance", "R=-1", "--pdf", "@"})
                                              << QStringLiteral("zuvario: „--tolerance R=-1“ není číslo zapsané číslicemi a "
                                                                "desetinnou tečkou „.“");
        QTest::newRow("a tolerance twice") << (crossover + QStringList{"--tolerance", "C=5,C=10", "--pdf", "@"})
                                           << QStringLiteral("zuvario: --tolerance: tolerance „C“ je zadána dvakrát");
        QTest::newRow("a tolerance without its value") << (crossover + QStringList{"--tolerance", "L=", "--pdf", "@"})
                                                       << QStringLiteral("zuvario: --tolerance: u „L“ chybí hodnota (L=procenta)");
        QTest::newRow("two commas in the tolerances") << (crossover + QStringList{"--tolerance", "L=1,,C=2", "--pdf", "@"})
                                                      << QStringLiteral("zuvario: --tolerance: prázdný údaj (údaje se oddělují "
                                                                        "jednou čárkou: L=2,C=5,R=5)");
        QTest::newRow("--tolerance twice") << (crossover + QStringList{"--tolerance", "L=1", "--tolerance", "C=1", "--pdf", "@"})
                                           << QStringLiteral("zuvario: --tolerance je zadáno dvakrát");
        QTest::newRow("nothing after --tolerance") << (crossover + QStringList{"--pdf", "@", "--tolerance"})
                                                   << QStringLiteral("zuvario: za --tolerance chybí tolerance součástek v "
                                                                     "procentech (L=2,C=5,R=5)");
        QTest::newRow("--pdf without a file") << (crossover + QStringList{"--pdf"})
                                              << QStringLiteral("zuvario: za --pdf chybí soubor");
        // What follows --sheet is an option and not a window, so the refusal is about the missing
        // window and not about one named "--pdf".
        QTest::newRow("no window") << QStringList{"--sheet", "--pdf", "@"}
                                   << QStringLiteral("zuvario: za --sheet chybí okno (viz zuvario --help)");
        QTest::newRow("unknown option") << QStringList{"--frobnicate"}
                                        << QStringLiteral("zuvario: neznámá volba „--frobnicate“ (viz zuvario --help)");
        // The command line stands for typing: what the fields' key filter
        // swallows is refused, not read as some other number.
        auto withFd = [](const QString &fd) { return QStringList{"--sheet", "Tzuvario1", fd, "rv=8", "rh=8", "--pdf", "@"}; };
        // The text is the number 1e-38 to many readers, but the window's fields take no "e" from
        // the keyboard. The refusal names the first character that does not pass.
        QTest::newRow("a pasted exponent") << withFd("fd=1e-38")
                                           << QStringLiteral("zuvario: v poli „fd“ je znak „e“, který pole nepřijme\n");
        QTest::newRow("decimal comma") << withFd("fd=3,5")
                                       << QStringLiteral("zuvario: v poli „fd“ je znak „,“, který pole nepřijme: "
                                                         "desetinná tečka je „.“\n");
        // The characters are checked before any number is read, so the good "3000" at the front
        // does not count, and the first letter after it is named.
        QTest::newRow("letters after the number") << withFd("fd=3000abc")
                                                  << QStringLiteral("zuvario: v poli „fd“ je znak „a“, který pole nepřijme\n");
        // Beyond ASCII a character is named by its code too: "−" looks like "-", "３" like "3".
        QTest::newRow("full-width digits") << withFd(QStringLiteral("fd=３０００"))
                                           << QStringLiteral("zuvario: v poli „fd“ je znak „３“ (U+FF13), který pole nepřijme\n");
        QTest::newRow("a minus sign") << withFd(QStringLiteral("fd=−3000"))
                                      << QStringLiteral("zuvario: v poli „fd“ je znak „−“ (U+2212), který pole nepřijme\n");
        QTest::newRow("a blank") << withFd("fd=30 00")
                                 << QStringLiteral("zuvario: v poli „fd“ je znak „ “ (U+0020), který pole nepřijme\n");
        // The frequency field takes 9 characters.
        QTest::newRow("longer than the field") << withFd("fd=" + QString(10, QLatin1Char('1')))
                                               << QStringLiteral("zuvario: text pole „fd“ má 10 znaků, pole jich pojme nejvýše 9\n");
        // The message gives the length and not the text itself, so even 10000 digits leave it a
        // single short line.
        QTest::newRow("10 000 digits") << withFd("fd=" + QString(10000, QLatin1Char('3')))
                                       << QStringLiteral("zuvario: text pole „fd“ má 10000 znaků, pole jich pojme nejvýše 9\n");
        QTest::newRow("a field twice") << QStringList{"--sheet", "Tzuvario1", "fd=3000", "fd=4000", "rv=8", "rh=8", "--pdf", "@"}
                                       << QStringLiteral("zuvario: pole „fd“ je zadáno dvakrát\n");
        QTest::newRow("an empty field") << withFd("fd=") << QStringLiteral("zuvario: pole „fd“ je prázdné\n");
        QTest::newRow("a field left out") << QStringList{"--sheet", "Tzuvario1", "fd=3000", "rv=8", "--pdf", "@"}
                                          << QStringLiteral("zuvario: chybí pole „rh“ (pole=text)\n");
        // 0 Hz has no crossover: the results stay empty, and a page of nothing would hide it.
        QTest::newRow("no results") << withFd("fd=0")
                                    << QStringLiteral("zuvario: zadání nedává výsledek (výsledky kalkulátoru jsou "
                                                      "prázdné, viz nápověda); soubor „@“ se neuložil\n");
        // Root may write into a read-only folder; a missing one stops anybody.
        QTest::newRow("file in a missing folder") << (crossover + QStringList{"--pdf", "@/chybí/list.pdf"})
                                                  << QStringLiteral("zuvario: Soubor „@/chybí/list.pdf“ nelze uložit: "
                                                                    "složka „@/chybí“ neexistuje\n");
        // With its ending the name has 304 characters, more than the 255 bytes a file name may
        // have on the usual Linux file systems. The folder exists, so the name is the only reason
        // to refuse.
        const QString longName = QString(300, QLatin1Char('x')) + QStringLiteral(".pdf");
        QTest::newRow("name too long") << (crossover + QStringList{"--pdf", "@/" + longName})
                                       << QStringLiteral("zuvario: Soubor „@/%1“ nelze uložit: název souboru nebo cesty "
                                                         "je příliš dlouhý\n").arg(longName);
        QTest::newRow("a folder as the file") << (crossover + QStringList{"--pdf", "@/"})
                                              << QStringLiteral("zuvario: Soubor „@/“ nelze uložit: je to složka, ne obyčejný soubor\n");
        QTest::newRow("a second --pdf") << (crossover + QStringList{"--pdf", "@/a.pdf", "--pdf", "@/b.pdf"})
                                        << QStringLiteral("zuvario: --pdf je zadáno dvakrát\n");
        // Design files, read from "%" (a folder of the test's own) or written to "@".
        QTest::newRow("a second --design") << (crossover + QStringList{"--design", "@/a.zuv", "--design", "@/b.zuv"})
                                           << QStringLiteral("zuvario: --design je zadáno dvakrát\n");
        // The first five arguments are --sheet, the window and its three fields, so mid() drops
        // the "--pdf @" that withFd adds, and the design is the only file asked for.
        QTest::newRow("a design without results") << withFd("fd=0").mid(0, 5) + QStringList{"--design", "@"}
                                                  << QStringLiteral("zuvario: zadání nedává výsledek (výsledky kalkulátoru jsou "
                                                                    "prázdné, viz nápověda); soubor „@“ se neuložil\n");
        // The fields come from the design, so one typed beside it is refused and does not quietly
        // replace the saved value.
        QTest::newRow("a design's fields given again") << QStringList{"--sheet", "%/good.zuv", "fd=1", "--pdf", "@"}
                                                       << QStringLiteral("zuvario: pole „fd“: pole dává soubor návrhu "
                                                                         "„%/good.zuv“, na příkazovém řádku se nezadávají\n");
        QTest::newRow("a design with a field its window lacks") << QStringList{"--sheet", "%/extra-field.zuv", "--pdf", "@"}
                                                                << QStringLiteral("zuvario: Soubor „%/extra-field.zuv“ nelze "
                                                                                  "otevřít: okno „Tzuvario1“ nemá pole „xx“\n");
        // A design's measurement is read as --zma reads its file: the same line, and no page.
        QTest::newRow("a design whose measurement is refused") << QStringList{"--sheet", "%/bad-measurement.zuv", "--pdf", "@"}
                                                               << QStringLiteral("zuvario: návrh „%/bad-measurement.zuv“, reproduktor "
                                                                                 "„basy“: Soubor „bad.zma“, řádek 3: ve 2. sloupci "
                                                                                 "není číslo, ale „x“\n");
        // 10 MiB where a file's name stands: refused at once, never laid out on a page.
        QTest::newRow("a design with a name of 10 MiB") << QStringList{"--sheet", "%/long-name.zuv", "--pdf", "@"}
                                                        << QStringLiteral("zuvario: Soubor „%/long-name.zuv“ nelze otevřít: reproduktor "
                                                                          "„vysky“: název souboru „zma“ má 10485760 bajtů, název "
                                                                          "souboru jich má nejvýše 255\n");
        // The design is read and then the page would be written over it. The file belongs to the
        // folder all rows share, and later rows read it again, so a program that wrote it would
        // make them fail too.
        QTest::newRow("the page over its own design") << QStringList{"--sheet", "%/good.zuv", "--pdf", "%/good.zuv"}
                                                      << QStringLiteral("zuvario: --pdf míří na soubor návrhu „%/good.zuv“, ze "
                                                                        "kterého se čte\n");
        QTest::newRow("a FIFO for a design") << QStringList{"--sheet", "%/fifo.zuv", "--pdf", "@"}
                                             << QStringLiteral("zuvario: Soubor „%/fifo.zuv“ nelze otevřít: je to roura "
                                                               "(FIFO), ne obyčejný soubor\n");
        // The parts list as CSV is refused as every other file is.
        QTest::newRow("--csv without a file") << (crossover + QStringList{"--csv"}) << QStringLiteral("zuvario: za --csv chybí soubor\n");
        QTest::newRow("a second --csv") << (crossover + QStringList{"--csv", "@/a.csv", "--csv", "@/b.csv"})
                                        << QStringLiteral("zuvario: --csv je zadáno dvakrát\n");
        QTest::newRow("a folder as the CSV") << (crossover + QStringList{"--csv", "@/"})
                                             << QStringLiteral("zuvario: Soubor „@/“ nelze uložit: je to složka, ne obyčejný soubor\n");
        // Both options get the same path, so the second file written would take the place of the
        // first. The message names the pair in the program's own order, CSV first.
        QTest::newRow("the CSV and the page in one file") << (crossover + QStringList{"--csv", "@", "--pdf", "@"})
                                                          << QStringLiteral("zuvario: --csv a --pdf míří na tentýž soubor „@“; "
                                                                            "každý se ukládá do svého\n");
        QTest::newRow("the CSV and the design in one file") << (crossover + QStringList{"--design", "@", "--csv", "@"})
                                                            << QStringLiteral("zuvario: --csv a --design míří na tentýž soubor „@“; "
                                                                              "každý se ukládá do svého\n");
        QTest::newRow("the CSV over its own design") << QStringList{"--sheet", "%/good.zuv", "--csv", "%/good.zuv"}
                                                     << QStringLiteral("zuvario: --csv míří na soubor návrhu „%/good.zuv“, ze "
                                                                       "kterého se čte\n");
        QTest::newRow("a CSV without results") << withFd("fd=0").mid(0, 5) + QStringList{"--csv", "@"}
                                               << QStringLiteral("zuvario: zadání nedává výsledek (výsledky kalkulátoru jsou "
                                                                 "prázdné, viz nápověda); soubor „@“ se neuložil\n");
        // withFd has asked for a page already, so two files are left unwritten and both must be
        // named. The message has no „@“ by itself, so every "@" in it becomes the folder, and the
        // page is written out as "@/list.pdf".
        QTest::newRow("a CSV and a page without results") << withFd("fd=0") + QStringList{"--csv", "@/b.csv"}
                                                          << QStringLiteral("zuvario: zadání nedává výsledek (výsledky kalkulátoru "
                                                                            "jsou prázdné, viz nápověda); soubory „@/list.pdf“ a "
                                                                            "„@/b.csv“ se neuložily\n");
        // The coil's own example is otherwise complete, so the refusal is about --csv alone: this
        // window designs one coil and has no list of parts to write.
        QTest::newRow("a CSV of a coil") << QStringList{"--sheet", "Tzuvario8", "l=1", "rt=8", "--csv", "@"}
                                         << QStringLiteral("zuvario: --csv: okno „Tzuvario8“ nemá seznam součástek (mají ho "
                                                           "výhybky, snížení citlivosti a kompenzace indukčnosti)\n");
    }
    void a_refused_request_says_why_in_one_line_and_leaves_no_file()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // The checks live in expectRefusal, and a failed QCOMPARE returns only from there. The
        // call is the last thing this test does, so nothing runs on after a failure.
        expectRefusal(arguments, message);
    }

    // The drivers of the bands, each refusal to the letter: these lines are
    // what a script reads.
    void a_refused_driver_says_why_in_one_line_and_leaves_no_file_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // The drivers go between the fields and the two outputs. Page and design are both asked
        // for, so each refusal must hold back both files; expectRefusal finds the folder empty
        // only then.
        auto twoWay = [](const QStringList &drivers) {
            return QStringList{"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8"} + drivers + QStringList{"--pdf", "@", "--design", "@/n.zuv"};
        };
        auto model = [&](const QString &text) { return twoWay({"--model", text}); };
        const QString bands = QStringLiteral("(zná „basy“, „stredy“, „vysky“ a „reproduktor“)");
        const QString keys = QStringLiteral("(zná Re, Le, fs, Qms, Qes, R2, L2 a dB)");
        QTest::newRow("unknown band") << model("pasivni:Re=8") << "zuvario: --model: neznámé pásmo „pasivni“ " + bands + "\n";
        // The file x.zma does not exist, yet the message is about the band: the name before the
        // colon is checked first, and "Basy" is not "basy".
        QTest::newRow("a band's name in capitals") << twoWay({"--zma", "Basy:x.zma"}) << "zuvario: --zma: neznámé pásmo „Basy“ " + bands + "\n";
        QTest::newRow("a band the window lacks") << model("stredy:Re=8")
                                                 << QStringLiteral("zuvario: okno „Tzuvario1“ nemá pásmo „stredy“ (má „basy“ a „vysky“)\n");
        QTest::newRow("the L-pad has one driver")
            << QStringList{"--sheet", "Tzuvario6", "fd=6", "rv=8", "--model", "basy:Re=8", "--pdf", "@"}
            << QStringLiteral("zuvario: okno „Tzuvario6“ nemá pásmo „basy“ (má „reproduktor“)\n");
        QTest::newRow("a coil has none") << QStringList{"--sheet", "Tzuvario8", "l=1", "rt=8", "--frd", "reproduktor:x.frd", "--pdf", "@"}
                                         << QStringLiteral("zuvario: okno „Tzuvario8“ nemá pásmo „reproduktor“ (nemá žádné reproduktory)\n");
        QTest::newRow("no band") << twoWay({"--zma", "basy.zma"}) << QStringLiteral("zuvario: --zma „basy.zma“ nemá tvar PÁSMO:SOUBOR\n");
        QTest::newRow("nothing after --model") << QStringList{"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8", "--pdf", "@", "--model"}
                                               << QStringLiteral("zuvario: za --model chybí PÁSMO:Re=…\n");
        QTest::newRow("no file") << twoWay({"--frd", "vysky:"}) << QStringLiteral("zuvario: --frd vysky: chybí soubor (--frd PÁSMO:SOUBOR)\n");
        // Keys as written: "re" is not Re.
        QTest::newRow("a key in other case") << model("basy:re=8") << "zuvario: --model basy: neznámý údaj „re“ " + keys + "\n";
        QTest::newRow("an unknown key") << model("basy:Re=8,Rms=1") << "zuvario: --model basy: neznámý údaj „Rms“ " + keys + "\n";
        QTest::newRow("a key twice") << model("basy:Re=8,Le=1,Re=6") << QStringLiteral("zuvario: --model basy: údaj „Re“ je zadán dvakrát\n");
        QTest::newRow("a key without a value") << model("basy:Re=8,Le")
                                               << QStringLiteral("zuvario: --model basy: u údaje „Le“ chybí hodnota (Le=číslo)\n");
        QTest::newRow("an empty value") << model("basy:Re=")
                                        << QStringLiteral("zuvario: --model basy: u údaje „Re“ chybí hodnota (Re=číslo)\n");
        QTest::newRow("an empty item") << model("basy:Re=8,,Le=1")
                                       << QStringLiteral("zuvario: --model basy: prázdný údaj (údaje se oddělují jednou čárkou: Re=6.4,Le=0.8)\n");
        QTest::newRow("a decimal comma") << model("basy:Re=6,4")
                                         << QStringLiteral("zuvario: --model basy: „4“ není údaj: údaje odděluje čárka, desetinná "
                                                           "tečka je „.“ (Re=6.4,Le=0.8)\n");
        // The message is the same for every item below; only the text in its quotes changes, and
        // it must be the item as written, its blank at the end included.
        const QString notANumber = QStringLiteral("zuvario: --model basy: „%1“ není číslo zapsané číslicemi a desetinnou tečkou „.“\n");
        // Most of these are numbers to a general reader of numbers: a sign, an exponent,
        // hexadecimal digits, infinity. The command line takes digits with at most one point, and
        // a point without any digit is not enough.
        for (const char *item : {"Re=-1", "Le=1e-3", "Re=8 ", "Re=0x10", "Re=.", "Re=1.2.3", "Re=inf"})
            QTest::addRow("not a number: %s", item) << model(QStringLiteral("basy:") + item) << notANumber.arg(item);
        // A 1 with 400 zeros is well formed, but a double ends near 1.8·10^308, so it has its own
        // message and does not become infinity.
        const QString huge = QStringLiteral("Re=1") + QString(400, QLatin1Char('0'));
        QTest::newRow("a number past any double") << model("basy:" + huge)
                                                  << QStringLiteral("zuvario: --model basy: „%1“ je příliš velké číslo\n").arg(huge);
        QTest::newRow("no Re") << model("basy:Le=0.8") << QStringLiteral("zuvario: --model basy: chybí Re (odpor kmitací cívky v Ohm)\n");
        QTest::newRow("nothing after the band") << model("basy:") << QStringLiteral("zuvario: --model basy: chybí Re (odpor kmitací cívky v Ohm)\n");
        QTest::newRow("a minus sign") << model(QStringLiteral("basy:Re=−5"))
                                      << QStringLiteral("zuvario: --model basy: „Re=−5“ není číslo zapsané číslicemi a desetinnou "
                                                        "tečkou „.“; je v něm znak „−“ (U+2212)\n");
        // Zero is written with decimals, so the value must be read and not the text compared. It
        // has a message of its own, apart from the range of 0.01 to 1000 Ohm that the next rows
        // are refused by.
        QTest::newRow("Re zero") << model("basy:Re=0.000") << QStringLiteral("zuvario: --model basy: Re musí být větší než 0 Ohm\n");
        // The rule of every model (the panel's, a design's): numbers within which the curves stay finite.
        QTest::newRow("Re of 1e-300 Ohm") << model("basy:Re=0." + QString(299, QLatin1Char('0')) + "1")
                                          << QStringLiteral("zuvario: --model basy: Re musí být od 0.01 do 1000 Ohm\n");
        QTest::newRow("Re past 1000 Ohm") << model("basy:Re=1000.5")
                                          << QStringLiteral("zuvario: --model basy: Re musí být od 0.01 do 1000 Ohm\n");
        // A 1 with 300 zeros still fits a double, so this one is refused by its range and not as
        // too large a number.
        QTest::newRow("a sensitivity of 1e300 dB") << model("basy:Re=6.4,dB=1" + QString(300, QLatin1Char('0')))
                                                   << QStringLiteral("zuvario: --model basy: citlivost dB musí být od 50 do 130 dB\n");
        QTest::newRow("a sensitivity of 0 dB") << model("basy:Re=6.4,dB=0")
                                               << QStringLiteral("zuvario: --model basy: citlivost dB musí být od 50 do 130 dB\n");
        // All three values of the resonance are there, so the rule that they come together is
        // kept, and it is the 0 Hz that is refused.
        QTest::newRow("a resonance at 0 Hz") << model("basy:Re=6.4,fs=0,Qms=3,Qes=0.4")
                                             << QStringLiteral("zuvario: --model basy: fs musí být větší než 0 Hz\n");
        // The message lists what is missing, here the two Qs, and not what was given.
        QTest::newRow("a resonance without its Qs") << model("basy:Re=6.4,fs=38")
                                                    << QStringLiteral("zuvario: --model basy: „fs“, „Qms“ a „Qes“ se zadávají jen spolu "
                                                                      "(chybí „Qms“ a „Qes“)\n");
        QTest::newRow("R2 without L2") << model("vysky:Re=6.4,R2=3")
                                       << QStringLiteral("zuvario: --model vysky: „R2“ a „L2“ se zadávají jen spolu (chybí „L2“)\n");
        // A band's driver once: a model, or its measurements, one file of each kind.
        const QString zma = QStringLiteral(ZUVARIO_DRIVERS_DIR "/basy.zma"), frd = QStringLiteral(ZUVARIO_DRIVERS_DIR "/basy.frd");
        // Both orders are tried, and the message names the options in the order they were given.
        // The measurement files are the program's example ones and can be read, so nothing but the
        // second driver is refused.
        QTest::newRow("a model and a measurement") << twoWay({"--model", "basy:Re=8", "--zma", "basy:" + zma})
                                                   << QStringLiteral("zuvario: reproduktor pásma „basy“ je zadán dvakrát (--model a --zma)\n");
        QTest::newRow("a measurement and a model") << twoWay({"--frd", "basy:" + frd, "--model", "basy:Re=8"})
                                                   << QStringLiteral("zuvario: reproduktor pásma „basy“ je zadán dvakrát (--frd a --model)\n");
        QTest::newRow("two models") << twoWay({"--model", "vysky:Re=8", "--model", "vysky:Re=6"})
                                    << QStringLiteral("zuvario: reproduktor pásma „vysky“ je zadán dvakrát (--model a --model)\n");
        // An impedance and a response together make one measured driver, so the .frd in the middle
        // is accepted and the refusal names the two --zma options.
        QTest::newRow("two impedances") << twoWay({"--zma", "basy:" + zma, "--frd", "basy:" + frd, "--zma", "basy:" + zma})
                                        << QStringLiteral("zuvario: reproduktor pásma „basy“ je zadán dvakrát (--zma a --zma)\n");
        // Files: looked at, never waited for; the reader's refusal names the file and the line.
        QTest::newRow("a missing file") << twoWay({"--zma", "basy:%/chybí.zma"})
                                        << QStringLiteral("zuvario: Soubor „%/chybí.zma“: nelze otevřít, soubor neexistuje\n");
        QTest::newRow("a FIFO") << twoWay({"--zma", "basy:%/fifo.zma"})
                                << QStringLiteral("zuvario: Soubor „%/fifo.zma“: nelze otevřít, je to roura (FIFO), ne obyčejný soubor\n");
        // This device gives bytes without end, so a program that began to read it would never come
        // to the end of the file. Its kind has to be looked at first.
        QTest::newRow("a device") << twoWay({"--frd", "vysky:/dev/zero"})
                                  << QStringLiteral("zuvario: Soubor „/dev/zero“: nelze otevřít, je to zařízení, ne obyčejný soubor\n");
        QTest::newRow("a folder") << twoWay({"--frd", "vysky:%"})
                                  << QStringLiteral("zuvario: Soubor „%“: nelze otevřít, je to složka, ne obyčejný soubor\n");
        QTest::newRow("past 16 MiB") << twoWay({"--frd", "vysky:%/big.frd"})
                                     << QStringLiteral("zuvario: Soubor „%/big.frd“: nelze otevřít, je větší než 16 MiB\n");
        // The file can be opened, and the refusal comes from its contents. That message has only
        // the file's name, while those about opening a file have the whole path.
        QTest::newRow("a file the reader refuses") << twoWay({"--zma", "basy:%/bad.zma"})
                                                   << QStringLiteral("zuvario: Soubor „bad.zma“, řádek 3: ve 2. sloupci není číslo, ale „x“\n");
        // A saved design brings its own drivers.
        QTest::newRow("drivers beside a design") << QStringList{"--sheet", "%/good.zuv", "--model", "basy:Re=8", "--pdf", "@"}
                                                 << QStringLiteral("zuvario: --model: reproduktory dává soubor návrhu „%/good.zuv“, "
                                                                   "na příkazovém řádku se nezadávají\n");
    }
    void a_refused_driver_says_why_in_one_line_and_leaves_no_file()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        expectRefusal(arguments, message);
    }

    // The PDF and the design into one file: the second would replace the
    // first. Refused whether the paths are spelt alike, lead there through a
    // folder's "..", or through a link to a file that is there or is not yet.
    void one_file_for_the_pdf_and_the_design_is_refused_data()
    {
        // The names are relative to the test's temporary folder. All the designs lead to navrh.zuv
        // in it, and each row has another way for the page to lead there as well.
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("design");
        QTest::newRow("one path") << "navrh.zuv" << "navrh.zuv";
        QTest::newRow("through the folder") << "navrh.zuv" << "slozka/../navrh.zuv";
        QTest::newRow("a link to the file") << "odkaz.pdf" << "navrh.zuv";
        QTest::newRow("a link to a file not yet there") << "odkaz.pdf" << "navrh.zuv";
        QTest::newRow("a link to the folder") << "odkaz-slozky/navrh.zuv" << "navrh.zuv";
    }
    void one_file_for_the_pdf_and_the_design_is_refused()
    {
        QFETCH(QString, pdf);
        QFETCH(QString, design);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("navrh.zuv"));
        // The two rows with odkaz.pdf have the same paths and differ only in their names: "not
        // yet" in the row's name decides that the target is not made. A row that is renamed must
        // keep these words or lose them knowingly.
        const bool existing = !QString::fromLatin1(QTest::currentDataTag()).contains("not yet");
        if (existing) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
        }
        // The folder has to exist, since a path through its ".." can be followed only when the
        // folder is there.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("slozka")));
        // The link is made whether or not its target exists. In the row where it does not, the
        // link leads nowhere until the design is written, so comparing two existing files would
        // not find that they are the same.
        QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("odkaz.pdf"))));
        QVERIFY(QFile::link(dir.path(), dir.filePath(QStringLiteral("odkaz-slozky"))));
        const Run run = runProgram({"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8", "--pdf", dir.filePath(pdf), "--design",
                                    dir.filePath(design)},
                                   runtime_.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, QStringLiteral("zuvario: --pdf a --design míří na tentýž soubor „%1“; každý se ukládá do svého\n")
                              .arg(dir.filePath(design)));
        // An old file must still have its three bytes, so the refusal has to come before either
        // output is opened for writing. Where there was none, contentsOf gives nothing, and the
        // next check makes sure that no empty file was left.
        QCOMPARE(contentsOf(target), existing ? QByteArray("old") : QByteArray());
        QCOMPARE(QFileInfo::exists(target), existing);
        // Two files of their own are written both.
        const Run both = runProgram({"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8", "--pdf", dir.filePath("list.pdf"),
                                     "--design", dir.filePath(design)},
                                    runtime_.path());
        // The same design path with a page elsewhere is accepted, so the refusal above was about
        // the two being one file and not about a link or a ".." as such.
        QCOMPARE(both.status, 0);
        QVERIFY(contentsOf(dir.filePath("list.pdf")).startsWith("%PDF"));
        QVERIFY(contentsOf(target).contains("\"zuvario-design\""));
    }

    // The two-way 6 dB crossover at 3000 Hz into a woofer of Re 6.4 Ohm and
    // Le 0.8 mH and a plain 8 Ohm tweeter. Lx = 8/(2π·3000) = 0.42441 mH and
    // Le in series before Re make the woofer's sound a first-order low-pass at
    // Re/(2π·(Lx + Le)) = 831.90 Hz; the tweeter keeps its high-pass at
    // 3000 Hz. Their magnitudes 1/√(1 + (f/831.9)²) and 1/√(1 + (3000/f)²) are
    // equal at f = √(831.9·3000) = 1579.78 Hz, written like the typed 3000:
    // 1580 Hz, where each is 10·log10(1/(1 + 3000/831.9)) = −6.63 dB; that is
    // 47.3 % below 3000 Hz, past the 10 % the sheet lets go unwarned.
    void a_sheet_with_driver_models_lists_them_and_their_crossing()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("list.pdf"), design = dir.filePath("vyhybka.zuv");
        // The coils are ideal because the resistance of a real wire would add to the woofer's 6.4
        // Ohm and shift the crossing away from the figure derived above.
        const Run run = runProgram({"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8", "--model", "basy:Re=6.4,Le=0.8",
                                    "--model", "vysky:Re=8", "--coils", "ideal", "--pdf", pdf, "--design", design},
                                   runtime_.path());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        const QString text = pdfText(contentsOf(pdf), true);
        // Two readings of one page: the rows of the drivers' table are looked for with the layout
        // kept, while sentences, which may wrap, are looked for in the text with its blanks and
        // line ends made one.
        const QString flat = text.simplified();
        for (const QRegularExpression &row : {pageRow("Reproduktor", "Druh", "Údaje"),
                                             pageRow("Basy", "model", "Re 6.4 Ohm, Le 0.8 mH"), pageRow("Výšky", "model", "Re 8 Ohm")})
            QVERIFY2(text.contains(row), qPrintable(row.pattern() + QStringLiteral(" not on the page:\n") + text));
        for (const QString &wanted : {QStringLiteral(", s reproduktory 1580 Hz (−6.63 dB)"),
                                      QStringLiteral("Pozor: s reproduktory se Basy/výšky kříží při 1580 Hz, o 47.3 % níže, "
                                                     "než bylo zadáno."),
                                      // The nominal loads' curves stay as thin references.
                                      QStringLiteral("Basy (nominální zátěž)")})
            QVERIFY2(flat.contains(wanted), qPrintable(wanted + QStringLiteral(" not on the page:\n") + text));

        // The design keeps the drivers in the row's order; its sheet is the same.
        const DesignReading reading = parseDesign(contentsOf(design));
        QVERIFY2(reading.design, qPrintable(reading.refusal));
        QCOMPARE(reading.design->drivers.size(), std::size_t{2});
        QCOMPARE(int(reading.design->drivers[0].kind), int(Driver::Kind::Model));
        // The values that were not given are absent in the design and not zero, so a model of Re
        // and Le must not gain a resonance or a sensitivity on its way through the file.
        QCOMPARE(reading.design->drivers[0].model, (DriverModel{6.4, 0.8, {}, {}, {}, {}, {}, {}}));
        QCOMPARE(reading.design->drivers[1].model, (DriverModel{8, {}, {}, {}, {}, {}, {}, {}}));
        // The second run has only the design, without --model or --coils, and must come to the
        // same crossing; drivers or a choice of coils lost in the file would move it.
        const Run again = runProgram({"--sheet", design, "--pdf", dir.filePath("again.pdf")}, runtime_.path());
        QCOMPARE(again.status, 0);
        const QString saved = pdfText(contentsOf(dir.filePath("again.pdf")), true).simplified();
        QVERIFY2(saved.contains(QStringLiteral(", s reproduktory 1580 Hz (−6.63 dB)")), qPrintable(saved));
    }

    // The program's example drivers (resources/drivers): 1/24 octave from
    // 10 Hz to the first step at or past 40 kHz, 10·2^(288/24) = 40960 Hz, so
    // 289 points each; stredy.frd has no phase, so its minimum phase is
    // computed. The three-way 12 dB design with three drivers still fits its
    // one page: the phase plot beneath the others keeps an axis of some height.
    void a_sheet_with_the_example_measurements_lists_them_and_fits_its_page()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("list.pdf"), design = dir.filePath("vyhybka.zuv");
        const QString drivers = QStringLiteral(ZUVARIO_DRIVERS_DIR "/");
        // The bands get both files, only a response, and both files in the other order. This tries
        // the joining of two options into one driver as well as a band whose impedance has to stay
        // nominal.
        const Run run = runProgram({"--sheet", "Tzuvario4", "fd1=500", "fd2=3000", "rv=8", "rs=8", "rh=8",
                                    "--zma", "basy:" + drivers + "basy.zma", "--frd", "basy:" + drivers + "basy.frd",
                                    "--frd", "stredy:" + drivers + "stredy.frd",
                                    "--frd", "vysky:" + drivers + "vysky.frd", "--zma", "vysky:" + drivers + "vysky.zma",
                                    "--pdf", pdf, "--design", design},
                                   runtime_.path());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        // The design embeds each file as it was chosen, a band's two files in one driver.
        const DesignReading reading = parseDesign(contentsOf(design));
        QVERIFY2(reading.design, qPrintable(reading.refusal));
        const std::vector<Driver> &kept = reading.design->drivers;
        QCOMPARE(kept.size(), std::size_t{3});
        for (const Driver &driver : kept)
            QCOMPARE(int(driver.kind), int(Driver::Kind::Measured));
        // The midrange has only its response, as given. For the other two it must not matter which
        // of the files came first.
        QVERIFY(kept[0].zma && kept[0].frd && !kept[1].zma && kept[1].frd && kept[2].zma && kept[2].frd);
        QCOMPARE(QString::fromStdString(kept[1].frd->name), QStringLiteral("stredy.frd"));
        QCOMPARE(measurementText(QByteArray::fromStdString(kept[2].frd->bytes)), QString::fromUtf8(contentsOf(drivers + "vysky.frd")));
        const QString text = pdfText(contentsOf(pdf)).simplified();
        // This is how the page describes a file after its name: the number of points and the
        // range, 288 steps from 10 Hz making 289 points.
        const QString range = QStringLiteral(": 289 bodů, 10.0 Hz – 40960 Hz");
        for (const QString &wanted :
             {"basy.zma" + range + "; basy.frd" + range, "stredy.frd" + range + ", fáze dopočtena z amplitudy; impedance nominální 8.00 Ohm",
              "vysky.zma" + range + "; vysky.frd" + range, QStringLiteral("Akustický tlak")})
            QVERIFY2(text.contains(wanted), qPrintable(wanted + QStringLiteral(" not on the page:\n") + text));
        // A three-way crossover has two crossings, between woofer and midrange and between
        // midrange and tweeter, and each must have its own figure with the drivers.
        QCOMPARE(text.count(QStringLiteral(", s reproduktory ")), 2);
        // Each set's figures, on this page or, where the plots need its room, on the next.
        for (const QString &wanted : {QStringLiteral("Středy/výšky: nula s obrácenou polaritou"), QStringLiteral("Nejnižší impedance")})
            QVERIFY2(text.contains(wanted), qPrintable(wanted + QStringLiteral(" not on the pages:\n") + text));

        // Every word on the page within its margins (40 pt of 842), and the
        // phase axis's labels 180 and −180 at least an inch apart.
        const QString boxes = pdfBoxes(contentsOf(pdf));
        // Each word comes with the corners of its box, in points, with y growing down the page.
        // The groups are left, top, right, bottom and the word itself.
        static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        std::optional<double> top, bottom;
        int words = 0;
        for (const auto &match : word.globalMatch(boxes)) {
            ++words;
            // The page is A4, 595.3 by 841.9 pt. The margin is 40 pt, and the 39 here leaves one
            // point for rounding and for letters that reach a little past their box.
            QVERIFY2(match.captured(1).toDouble() >= 39 && match.captured(3).toDouble() <= 595.3 - 39 &&
                         match.captured(2).toDouble() >= 39 && match.captured(4).toDouble() <= 841.9 - 39,
                     qPrintable(match.captured(0)));
            if (match.captured(5) == QLatin1String("180"))
                top = match.captured(2).toDouble();
            if (match.captured(5) == QStringLiteral("−180"))
                bottom = match.captured(2).toDouble();
        }
        QVERIFY(words > 100);
        QVERIFY(top && bottom);
        // The label 180 stands above −180, and y grows downwards, so the difference is positive;
        // 72 pt are one inch.
        QVERIFY2(*bottom - *top >= 72, qPrintable(QString::number(*bottom - *top)));
    }

    // Over a FIFO the page would be lost to whoever reads it, or the FIFO
    // replaced; past a file-size limit (`ulimit -f 8`: 8 kB) the old file
    // would be cut. Both are refused with the reason and change nothing.
    void a_target_that_cannot_take_the_page_is_left_as_it_was_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "fifo" << "je to roura (FIFO), ne obyčejný soubor";
        QTest::newRow("existing file past the size limit") << "limit" << "soubor by byl větší, než systém dovoluje";
    }
    void a_target_that_cannot_take_the_page_is_left_as_it_was()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("list.pdf"));
        QStringList arguments{"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8", "--pdf", file};
        Run run;
        // The FIFO lies where the page should go. Without a reader on it, a program that simply
        // opened it for writing would wait and end with status -1 here.
        if (target == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0644) == 0);
            run = runProgram(arguments, runtime_.path());
        } else {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
            old.close();
            // The three steps build what the shell gets after -c: first its script, then "sh" as
            // the script's own name $0, then the program with its arguments as "$@". The limit is
            // set in that shell only, and exec puts the program in its place, so the status is the
            // program's own.
            arguments.prepend(QStringLiteral(ZUVARIO_PROGRAM));
            arguments.prepend(QStringLiteral("ulimit -f 8; exec \"$@\""));
            arguments.insert(1, QStringLiteral("sh"));
            run = runProgram(QStringList{"-c"} + arguments, runtime_.path(), QStringLiteral("/bin/sh"));
            // The page is larger than the limit allows, so it must be found out before the old
            // file is touched; a file cut short or emptied would show here.
            QCOMPARE(contentsOf(file), QByteArray("old"));
        }
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, QStringLiteral("zuvario: Soubor „%1“ nelze uložit: %2\n").arg(file, reason));
        // Hidden files are listed so that a temporary file left beside the target is found. System
        // files are listed because QDir leaves out a FIFO otherwise.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("list.pdf")});
        QCOMPARE(QFileInfo(file).isFile(), target != QLatin1String("fifo"));
    }

    // One row for each calculator: the design the command line writes and the one the window saves
    // must be the same bytes, so a file from a script can be opened in the window as its own.
    void a_design_written_here_is_the_one_the_window_saves_data()
    {
        QTest::addColumn<QString>("windowClass");
        for (const Calculator &c : calculators())
            QTest::newRow(c.windowClass.data()) << fromView(c.windowClass);
    }
    void a_design_written_here_is_the_one_the_window_saves()
    {
        QFETCH(QString, windowClass);
        const Calculator &row = *calculatorOfClass(windowClass.toStdString());
        const auto example = workedExample(row.windowClass);
        QTemporaryDir dir;
        QStringList arguments{"--sheet", windowClass};
        for (std::size_t i = 0; i < example.size(); ++i)
            arguments << fromView(row.inputs[i]) + QLatin1Char('=') + QString::fromStdU16String(std::u16string(example[i]));
        const Run run = runProgram(arguments << "--design" << dir.filePath("here.zuv"), runtime_.path());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());

        RecordingScope scope;
        const auto window = row.makeWindow(row);
        // The example is typed key by key and not set as a text, so it passes the fields' key
        // filter and each key recalculates as it does for a user.
        for (std::size_t i = 0; i < example.size(); ++i) {
            window->inputFields()[i]->setFocus();
            QTest::keyClicks(window->inputFields()[i], QString::fromStdU16String(std::u16string(example[i])));
        }
        // The recorder answers the question for a file name, so no dialog opens and the design
        // goes into the test's folder.
        scope.recorder.saveAs = dir.filePath("window.zuv");
        QVERIFY(window->saveDesign(window.get()));
        // The same day in both, unless the run crossed midnight.
        const QByteArray here = contentsOf(dir.filePath("here.zuv")), saved = contentsOf(scope.recorder.saveAs);
        // Two files that are missing would compare as equal, since both read as empty bytes; this
        // check rules that out.
        QVERIFY(!here.isEmpty());
        QCOMPARE(here, saved);
    }

    void a_saved_design_gives_its_sheet_with_its_own_series()
    {
        QTemporaryDir dir;
        const QString design = dir.filePath("vyhybka.zuv");
        // One run writes both the page on E12, which is the series when none is chosen, and the
        // design that the second half changes and gives back to the program.
        Run run = runProgram({"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8", "--pdf", dir.filePath("e12.pdf"), "--design", design},
                             runtime_.path());
        QCOMPARE(run.status, 0);
        DesignReading reading = parseDesign(contentsOf(design));
        QVERIFY2(reading.design, qPrintable(reading.refusal));
        QCOMPARE(reading.design->inputs, (std::vector<std::u16string>{u"3000", u"8", u"8"}));
        // Lx = R/(2π·f) = 8/(2π·3000) H, Cx = 1/(2π·f·R) = 1/(2π·3000·8) F.
        QCOMPARE(*reading.written.results, (std::vector<std::string>{"0.4244", "6.6315"}));
        QCOMPARE(reading.design->series, Series::E12);

        // The same design with the sheet on E24: 0.4244 mH is nearest 0.43 mH there, 0.39 mH in E12.
        reading.design->series = Series::E24;
        QFile file(design);
        // The design is written over in place with only its series changed, so whatever differs on
        // the second page comes from the series.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(designBytes(*reading.design)) > 0);
        file.close();
        run = runProgram({"--sheet", design, "--pdf", dir.filePath("e24.pdf")}, runtime_.path());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        const QString e12 = pdfText(contentsOf(dir.filePath("e12.pdf"))), e24 = pdfText(contentsOf(dir.filePath("e24.pdf")));
        // In E12 the neighbours of 0.4244 mH are 0.39 and 0.47, and 0.39 is the nearer; E24 has
        // 0.43 between them. Each page must have its own value and not the other's, so a series
        // that was ignored fails in either direction.
        QVERIFY2(e12.contains(QStringLiteral("0.39 mH")) && !e12.contains(QStringLiteral("0.43 mH")), qPrintable(e12));
        QVERIFY2(e24.contains(QStringLiteral("0.43 mH")) && !e24.contains(QStringLiteral("0.39 mH")), qPrintable(e24));
    }

private:
    // Runs the program; it must end with status 2, the message as its one
    // line, and no file. "@" in the arguments stands for the file to write
    // (or its folder where it is part of a path), "%" for the test's folder
    // of inputs.
    void expectRefusal(QStringList arguments, QString message)
    {
        // The folder is new for each call and starts empty, so whatever lies in it at the end was
        // left by the program.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("list.pdf"));
        // An argument that is just "@" becomes the path of list.pdf, one that has "@" within it
        // gets the folder there: "@/a.csv" is a file beside list.pdf.
        for (QString &argument : arguments)
            argument = argument == QLatin1String("@") ? file : argument.replace(QLatin1Char('@'), dir.path());
        // The message follows the same rule, told by its quotes: with „@“ in it, each "@" becomes
        // the file, otherwise the folder. A message that needs both must write the file as
        // "@/list.pdf".
        message = message.contains(QStringLiteral("„@“")) ? message.replace(QLatin1Char('@'), file)
                                                         : message.replace(QLatin1Char('@'), dir.path());
        // The folder of inputs is put in the place of every "%". A message that has a percent sign
        // of its own can therefore be given only up to that sign.
        for (QString &argument : arguments)
            argument.replace(QLatin1Char('%'), inputs_.path());
        message.replace(QLatin1Char('%'), inputs_.path());

        const Run run = runProgram(arguments, runtime_.path());
        QCOMPARE(run.status, 2);
        // Only the beginning is compared, so a row may leave out the end of a long line; the next
        // check still asks for exactly one line break, at the very end.
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        QVERIFY2(run.err.endsWith(QLatin1Char('\n')) && run.err.count(QLatin1Char('\n')) == 1, qPrintable(run.err));
        QCOMPARE(run.out, QString());
        // Hidden entries count as well, so a temporary file that was begun and not removed is
        // found, not only the file that was asked for.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // This is the runtime folder handed to every run. It stays without a Wayland socket, so the
    // program finds no display there.
    QTemporaryDir runtime_;
    // The inputs are made once in initTestCase and then only read; the refusals find them under
    // "%". The test's own settings lie here too, so that saving a design from a window does not
    // reach the user's.
    QTemporaryDir inputs_;
};

ZP_UI_TEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
