// Design files: every calculator's design saved and opened again, the file's
// format with drivers of each kind, the files refused (each leaving the open
// window as it was), results that differ from the file's, the sheet's series,
// the keys and menus, opening from one calculator into another, and the
// recent designs.
#include "app/application.h"
#include "app/design_file.h"
#include "app/calculator_window.h"
#include "app/recent_designs.h"
#include "app/main_window.h"
#include "app/sheet/design_sheet.h"
#include "app/sheet/driver_choice.h"
#include "app/window_setup.h"
#include "ui_fixture.h"
#include "worked_examples.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

using namespace zp;
using namespace zp::test;

namespace {

// A string_view need not end in a zero byte, so the length is passed along with the pointer, and
// the bytes are read as UTF-8.
QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A file that cannot be opened gives the same empty array as an empty file. Callers notice it by
// what they look for next: JSON parsed from no bytes is an empty object, in which every key looked
// up is missing.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncating matters where a test writes the same path twice: a shorter text must not keep the
// tail of the longer one. A write that stores fewer bytes than asked counts as a failure, and the
// file is closed when the function returns.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The file without its line of the date, which a later save changes.
QByteArray withoutDate(const QByteArray &bytes)
{
    // Splitting and joining at the same character leaves the other lines byte for byte as they
    // were, so two results can be compared exactly. It needs the date to stand on a line of its
    // own, as it does in indented JSON.
    QByteArrayList lines = bytes.split('\n');
    // The line is trimmed for the test alone, so the depth of indentation does not matter, and the
    // lines that stay keep theirs.
    lines.removeIf([](const QByteArray &line) { return line.trimmed().startsWith("\"date\""); });
    return lines.join('\n');
}

// Types the texts into the window's fields, as a user would.
void typeInto(CalculatorWindow &window, const std::vector<QString> &texts)
{
    // Texts go to fields by position, so the list must be in the order of inputFields() and no
    // longer than it: the index is not checked. A shorter list leaves the remaining fields
    // untouched.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QLineEdit *field = window.inputFields()[i];
        field->setFocus();
        field->selectAll();
        // Backspace on the selected text empties the field even when the new text is empty, which
        // typing over the selection would not do. Both go through key events instead of setText(),
        // so the field's own limits on what may be typed apply to them.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, texts[i]);
    }
}

// Turns the worked example's UTF-16 texts into strings of their own, in the order of the window's
// input fields, which is the order typeInto() expects.
std::vector<QString> exampleOf(std::string_view windowClass)
{
    std::vector<QString> texts;
    for (const std::u16string_view text : workedExample(windowClass))
        texts.push_back(QString::fromUtf16(text.data(), qsizetype(text.size())));
    return texts;
}

// The texts come in the order of the fields, so two of these lists can be compared as wholes,
// before and after an action or between two windows.
QStringList textsOf(const std::vector<QLineEdit *> &fields)
{
    QStringList texts;
    for (const QLineEdit *field : fields)
        texts << field->text();
    return texts;
}

// The program's own window for the class, the one that openDesign() shows, unlike the separate
// windows made with makeWindow(). The view passed on borrows the bytes of the local `name`, which
// live until the function returns.
CalculatorWindow *calculatorOf(Application &program, const QString &windowClass)
{
    const QByteArray name = windowClass.toLatin1();
    return program.calculator(std::string_view(name.constData(), std::size_t(name.size())));
}

// A hand-written design of the two-way 6 dB crossover for 3000 Hz and 8 Ohm,
// to be spoilt one way per row of the refusals.
QJsonObject crossoverDesign()
{
    // Written as version 1 and without results, so opening it compares nothing and causes no note
    // unless a test adds some. The rows below change one thing at a time, so a refusal can come
    // from that change alone.
    return QJsonObject{
        {"format", "zuvario-design"},
        {"version", 1},
        {"program", "Zuvario Points 1.1"},
        {"date", "2026-03-01"},
        {"calculator", "Tzuvario1"},
        {"inputs", QJsonObject{{"fd", "3000"}, {"rv", "8"}, {"rh", "8"}}},
        {"sheet", QJsonObject{{"series", "E12"}, {"open", false}}},
        {"drivers", QJsonObject{{"basy", QJsonObject{{"kind", "nominal"}}}, {"vysky", QJsonObject{{"kind", "nominal"}}}}},
    };
}

// A QJsonObject holds each key once and writes its keys sorted, so the designs with a repeated key
// cannot be made this way and are written out as text instead.
QByteArray bytesOf(const QJsonObject &object) { return QJsonDocument(object).toJson(); }

// The object is taken by value, so the caller's stays as it was. A key already there has its whole
// value replaced: giving "sheet" as {"series": "E48"} drops the sheet's "open" as well.
QJsonObject with(QJsonObject object, const QString &key, const QJsonValue &value)
{
    object.insert(key, value);
    return object;
}

// Replaces one input's value, adds a field the calculator does not have, or, given
// QJsonValue::Undefined, takes the field out. The value may be of any JSON type, so a number can
// stand where a text belongs.
QJsonObject withInput(const QString &field, const QJsonValue &text)
{
    QJsonObject inputs = crossoverDesign().value("inputs").toObject();
    if (text.isUndefined())
        inputs.remove(field);
    else
        inputs.insert(field, text);
    return with(crossoverDesign(), "inputs", inputs);
}

// Replaces the driver of one band and keeps the other. A band that the design lacks, such as
// "stredy" in this two-way circuit, is added, which is how the row of the unknown band is made.
QJsonObject withDriver(const QString &band, const QJsonObject &driver)
{
    QJsonObject drivers = crossoverDesign().value("drivers").toObject();
    drivers.insert(band, driver);
    return with(crossoverDesign(), "drivers", drivers);
}

// Gives the woofer a model with these members beside its kind. "Re" is not added for the caller,
// so the rows that mean to spoil another number have to pass a good one too.
QJsonObject withModel(const QJsonObject &numbers)
{
    QJsonObject model{{"kind", "model"}};
    for (auto it = numbers.begin(); it != numbers.end(); ++it)
        model.insert(it.key(), it.value());
    return withDriver("basy", model);
}

// The measurement holds two points and no response; the rows that use it vary the length of the
// name alone.
QJsonObject withMeasurementName(const QString &name)
{
    return withDriver("vysky", {{"kind", "measured"}, {"zma", QJsonObject{{"name", name}, {"text", "100 8.1 0\n200 8.3 5\n"}}}});
}

// The two-way crossover's design by hand, with `inputs` as its inputs' members.
QByteArray designWithInputs(const QByteArray &inputs)
{
    return "{\n\"format\": \"zuvario-design\", \"version\": 1, \"calculator\": \"Tzuvario1\",\n\"inputs\": {" + inputs + "}\n}";
}

// The texts of the menu a right click on the widget opens.
QStringList rightClickMenu(QWidget *widget)
{
    // Stays empty when no menu opens, so a check that it contains an entry fails in place of
    // waiting for ever.
    QStringList offered;
    // The timer has to be set before the event is sent. A menu that runs its own event loop holds
    // sendEvent() up until it closes, and this timer, firing inside that loop, is what reads and
    // closes it.
    QTimer::singleShot(0, widget, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            // A submenu is shown by its title, an arrow and the number of its entries, as in
            // "Nedávné návrhy ▸ 8", so a test can count the recent designs without opening the
            // submenu.
            for (QAction *action : menu->actions())
                offered << (action->menu() ? action->text() + QStringLiteral(" ▸ ") + QString::number(action->menu()->actions().size())
                                           : action->text());
            menu->close();
        }
    });
    // A context menu event carries its position twice, in the widget and on the screen; both are
    // made from the same point so that they agree.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
    return offered;
}

} // namespace

// Qt Test runs each private slot as a test, and one whose name ends in _data supplies the rows for
// its namesake. The tests share two folders for the whole run, so designs remembered and drivers
// stored by one test are still there for the next: each uses file names of its own, and a check on
// the recent designs must allow for earlier ones.
class DesignFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // A member and not a local of initTestCase(), because the folder is deleted with its
    // QTemporaryDir and the settings are needed until the last test.
    QTemporaryDir config_;
    // A file's full path in the shared folder. Nothing is created by asking for it.
    QString path(const QString &name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        // The recent designs go to the settings: a folder of the test's own, never the user's.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        // A failure here makes Qt Test skip the other slots, so no test goes on without its
        // folders.
        QVERIFY(dir_.isValid() && config_.isValid());
    }

    void every_calculator_saves_its_design_and_opens_it_again_data()
    {
        // One row per calculator in the program's table, so a calculator added there is tested
        // without a change here. The row's name is taken as a C string, which requires windowClass
        // to end in a zero byte.
        QTest::addColumn<QString>("windowClass");
        for (const Calculator &row : calculators())
            QTest::newRow(row.windowClass.data()) << fromView(row.windowClass);
    }
    void every_calculator_saves_its_design_and_opens_it_again()
    {
        QFETCH(QString, windowClass);
        // Takes the place of the file dialogs and messages during the test: `saveAs` is the answer
        // to the next save, while proposed names, notes and faults are collected for the checks.
        RecordingScope scope;
        const QByteArray name = windowClass.toLatin1();
        // The result is dereferenced unchecked, which holds because the row's class name came from
        // the same table of calculators.
        const Calculator &row = *calculatorOfClass(std::string_view(name.constData(), std::size_t(name.size())));
        const std::vector<QString> example = exampleOf(row.windowClass);

        // Two windows are made from the same row: this one is typed into, and the later one gets
        // its content from the file alone, so whatever it shows must have been saved.
        const std::unique_ptr<CalculatorWindow> typed = row.makeWindow(row);
        typed->show();
        // Typing relies on the keyboard focus, which a field can have only once its window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(typed.get()));
        typeInto(*typed, example);
        const QStringList results = textsOf(typed->resultFields());
        // A null QString equals an empty one, so this finds any result field left blank. With
        // blanks, the comparisons below could pass without proving anything.
        QVERIFY2(!results.contains(QString()), "the worked example gives every result");

        // The answer has to be in place before saveDesign() runs, because it is asked for during
        // the call.
        scope.recorder.saveAs = path(windowClass + QStringLiteral(".zuv"));
        QVERIFY(typed->saveDesign(typed.get()));
        // Offered in the home folder, named by the caption and the day, as the PDF is.
        QCOMPARE(scope.recorder.proposedFileNames.back(),
                 QDir::home().filePath(proposedDesignName(typed->windowTitle(), QDate::currentDate())));
        // Checks the end of the name apart from proposedDesignName(), which the line above uses
        // for its own expectation. A design saved on 1 March 2026 has to end in "-2026-03-01.zuv".
        QVERIFY(scope.recorder.proposedFileNames.back().endsWith(QStringLiteral("-") +
                                                                 QDate::currentDate().toString(Qt::ISODate) + ".zuv"));

        // The file says what a reader needs: the window, every text as typed, the results.
        const QByteArray saved = contentsOf(scope.recorder.saveAs);
        const QJsonObject file = QJsonDocument::fromJson(saved).object();
        QCOMPARE(file.value("format").toString(), QStringLiteral("zuvario-design"));
        // Designs are written as version 2, while the hand-written ones in this document, marked
        // version 1, must still open, and version 3 is refused.
        QCOMPARE(file.value("version").toInt(), 2);
        QCOMPARE(file.value("calculator").toString(), windowClass);
        QCOMPARE(file.value("date").toString(), QDate::currentDate().toString(Qt::ISODate));
        // The file stores inputs under their field names, while the example is a plain list. The
        // test relies on row.inputs naming the fields in the order in which the window shows them.
        for (std::size_t i = 0; i < row.inputs.size(); ++i)
            QCOMPARE(file.value("inputs").toObject().value(fromView(row.inputs[i])).toString(), example[i]);
        for (std::size_t i = 0; i < row.results.size(); ++i)
            QCOMPARE(file.value("results").toObject().value(fromView(row.results[i])).toString(), results[qsizetype(i)]);
        QCOMPARE(file.value("sheet").toObject().value("series").toString(), QStringLiteral("E12"));
        // Nobody chose a driver here, yet each band of the circuit has its entry in the file.
        QCOMPARE(file.value("drivers").toObject().size(), qsizetype(row.drivers.size()));

        const std::unique_ptr<CalculatorWindow> opened = row.makeWindow(row);
        // The outcome is either a design or a refusal in words, so the refusal serves as the
        // message when the design is missing.
        const DesignReading reading = readDesignFile(scope.recorder.saveAs);
        QVERIFY2(reading.design, qPrintable(reading.refusal));
        // The path goes in with the design so that the window knows its file: the second save
        // below must propose this very path and not a new name in the home folder.
        opened->openDesign(*reading.design, reading.written, scope.recorder.saveAs);
        opened->show();
        QVERIFY(QTest::qWaitForWindowActive(opened.get()));
        QCOMPARE(textsOf(opened->inputFields()), QStringList(example.begin(), example.end()));
        QCOMPARE(textsOf(opened->resultFields()), results);
        QCOMPARE(opened->windowTitle(), typed->windowTitle());
        // The note about differing results comes later, through the event loop. Without this pause
        // the check would run before a wrong note had a chance to appear.
        QTest::qWait(20);
        QVERIFY(scope.recorder.notes.empty());

        // A second name keeps the first file as it was, both for comparing the bytes and for
        // showing that the name proposed is the opened file's, not the one about to be written.
        scope.recorder.saveAs = path(windowClass + QStringLiteral("-again.zuv"));
        QVERIFY(opened->saveDesign(opened.get()));
        QCOMPARE(scope.recorder.proposedFileNames.back(), path(windowClass + QStringLiteral(".zuv"))); // its own file
        // Equality of bytes and not just of meaning: the order of keys and the way numbers are
        // written must survive opening and saving, or a design kept under version control would
        // change with every save.
        QCOMPARE(withoutDate(contentsOf(scope.recorder.saveAs)), withoutDate(saved));
        QVERIFY(scope.recorder.faults.empty());
    }

    void drivers_of_every_kind_are_read_and_written_back_alike()
    {
        // In this raw string \t, \n and \r stay as backslash and letter, so they are JSON escapes
        // that the design's parser turns into characters. The sample mixes a full model, a model
        // of one number, a measurement with both files, a text with tabs and one with CR LF line
        // ends.
        const QByteArray text = R"({
            "format": "zuvario-design", "version": 1, "calculator": "Tzuvario2",
            "inputs": {"fd1": "500", "fd2": "4000", "rv": "6", "rs": "8", "rh": "4"},
            "sheet": {"series": "exact"},
            "drivers": {
                "basy": {"kind": "model", "Re": 5.6, "Le": 0.82, "fs": 38.5, "Qms": 3.1, "Qes": 0.42,
                         "R2": 7.25, "L2": 1.5, "dB": 87.5},
                "stredy": {"kind": "measured",
                           "zma": {"name": "středy ZMA.zma", "text": "* impedance\n100\t6.2\t-12.5\n"},
                           "frd": {"name": "středy.frd", "text": "100 85.1 10\r\n200 86.0 5\r\n"}},
                "vysky": {"kind": "model", "Re": 8}
            },
            "comment": "keys this program does not know are passed over"
        })";
        // Parses the bytes directly, without a file, so nothing about paths or the disk takes
        // part.
        const DesignReading reading = parseDesign(text);
        QVERIFY2(reading.design, qPrintable(reading.refusal));
        const Design &design = *reading.design;
        QCOMPARE(design.series, Series::Exact);
        QVERIFY(!reading.written.results); // none written: nothing to compare
        QCOMPARE(design.drivers.size(), std::size_t(3));
        // Drivers are reached by the calculator's band order: 0 is "basy", 1 is "stredy", 2 is
        // "vysky".
        const Driver &woofer = design.drivers[0];
        QCOMPARE(woofer.kind, Driver::Kind::Model);
        // The members stand in the order Re, Le, fs, Qms, Qes, R2, L2, dB. Each number in the
        // sample is different, so two members swapped by the reader would show.
        QCOMPARE(woofer.model, (DriverModel{5.6, 0.82, 38.5, 3.1, 0.42, 7.25, 1.5, 87.5}));
        // A model of its resistance alone: a plain 8 Ohm tweeter.
        QCOMPARE(design.drivers[2].kind, Driver::Kind::Model);
        // Numbers left out of the file must come back as the model's empty members and not as
        // made-up values.
        QCOMPARE(design.drivers[2].model, (DriverModel{8.0, {}, {}, {}, {}, {}, {}, {}}));
        const Driver &midrange = design.drivers[1];
        QCOMPARE(midrange.kind, Driver::Kind::Measured);
        QCOMPARE(QString::fromStdString(midrange.zma->name), QStringLiteral("středy ZMA.zma"));
        // The measurement is kept as its raw bytes: the tabs here, and the CR LF line ends of the
        // response below, must come back unchanged. One or two points do not keep the design
        // itself from opening.
        QCOMPARE(midrange.zma->bytes, std::string("* impedance\n100\t6.2\t-12.5\n"));
        QCOMPARE(midrange.frd->bytes, std::string("100 85.1 10\r\n200 86.0 5\r\n"));

        // Written and read again: the same design, and the same bytes from then on.
        const QByteArray written = designBytes(design, reading.written);
        // The first writing may differ from the hand-written text in layout and drop what is
        // unknown. From then on reading and writing must change nothing, which the two comparisons
        // below check for the design and for its bytes.
        const DesignReading again = parseDesign(written);
        QVERIFY2(again.design, qPrintable(again.refusal));
        QVERIFY(*again.design == design);
        QCOMPARE(designBytes(*again.design, again.written), written);
        // The unknown key is passed over on reading and is not carried into the file written
        // afterwards.
        QVERIFY(!written.contains("comment"));

        // A design without drivers has a nominal driver in every band.
        const DesignReading plain = parseDesign(bytesOf(with(crossoverDesign(), "drivers", QJsonObject{})));
        // Two default drivers, one for each band of the two-way circuit: an empty "drivers" object
        // is no fault.
        QVERIFY(plain.design);
        QCOMPARE(plain.design->drivers, std::vector<Driver>(2));
    }

    // Every choice a design holds comes back from its file, each on its own
    // (a value that stands for another would pass unseen among defaults),
    // and a model's choices come back from the remembered settings too.
    void every_field_of_a_design_comes_back_from_its_file()
    {
        // A field added to these stops the bindings compiling: it then needs a case below and a key in the file.
        // What follows from the rest (the results and the fault from the
        // inputs, a file's measurement and refusal from its bytes, a driver's
        // load and note from its choice) is made again from it, checked below.
        [[maybe_unused]] const auto &[calculator, inputs, results, fault, series, curves, sheetOpen, amplifierPower, coils, tolerances, targetLevel, drivers, baffle] = Design{};
        // A structured binding must name as many members as the type has, so a new member is a
        // compile error here. The names are not used otherwise, hence maybe_unused.
        [[maybe_unused]] const auto &[writtenResults, program, date] = WrittenBy{};
        [[maybe_unused]] const auto &[kind, model, zma, frd, compensated, ratedPower, depth, reversed, timeReference, infiniteBaffle,
                                         position, attenuator, load, note, acoustics] = Driver{};
        [[maybe_unused]] const auto &[re, le, fs, qms, qes, r2, l2, sensitivity] = DriverModel{};
        [[maybe_unused]] const auto &[name, bytes, path, measurement, refusal] = MeasurementFile{};

        // A three-way circuit leaves room to change the woofer, the midrange and the tweeter in
        // different cases.
        const Calculator &threeWay = *calculatorOfClass("Tzuvario2");
        Design base = designFromTexts(threeWay, exampleOf("Tzuvario2"), Series::E12);
        // The woofer starts as a model of its resistance alone, so each case for a model adds one
        // number or group to it. It also makes the check of the remembered settings at the end of
        // the loop run for most cases.
        base.drivers[0] = Driver{Driver::Kind::Model, DriverModel{6.4, {}, {}, {}, {}, {}, {}, {}}, {}, {}, false};
        // A program name and a date that differ from today's: a writer that put in its own would
        // fail the comparison of `written`.
        const WrittenBy baseWritten{base.results, QStringLiteral("Zuvario Points 1.1"), QDate(2026, 3, 1)};
        // Ten points of an impedance and of a response, each a file the reader takes.
        std::string impedanceBytes = "* impedance\n", responseBytes;
        // Points at 100, 200 and so on up to 1000 Hz. The impedance uses tabs and plain line ends,
        // the response spaces and CR LF, so both styles make the trip through JSON.
        for (int point = 1; point <= 10; ++point) {
            impedanceBytes += std::to_string(100 * point) + "\t6.2\t-12.5\n";
            responseBytes += std::to_string(100 * point) + " 85.1 10\r\n";
        }
        const MeasurementFile impedance = measurementFile("středy.zma", impedanceBytes, MeasurementKind::Impedance);
        const MeasurementFile response = measurementFile("středy.frd", responseBytes, MeasurementKind::Response);
        // Both samples have to be accepted. If the reader refused them, the comparison of points
        // further down would be skipped without a word.
        QVERIFY(impedance.measurement && response.measurement);
        // Returns a reference into the design handed over, so the short cases below change that
        // design's woofer and not a copy.
        auto woofer = [](Design &d) -> DriverModel & { return d.drivers[0].model; };
        using Case = std::function<void(Design &, WrittenBy &)>;
        // Each case changes the design, what the file says of its writing, or both. The name goes
        // into the failure messages, since the cases share one loop and one test row.
        const std::vector<std::pair<const char *, Case>> cases = {
            {"calculator", [](Design &d, WrittenBy &w) {
                 // Another calculator brings other inputs, results and bands, so the whole design
                 // is replaced and the written results are replaced with it. The old ones belong
                 // to another circuit's result fields.
                 d = designFromTexts(*calculatorOfClass("Tzuvario4"), exampleOf("Tzuvario4"), Series::E12);
                 w.results = d.results;
             }},
            {"inputs", [](Design &d, WrittenBy &) { d.inputs[0] = u"450"; recalculate(d); }},
            {"results", [](Design &, WrittenBy &w) { (*w.results)[0] = "1.2345"; }},
            {"no results", [](Design &, WrittenBy &w) { w.results.reset(); }},
            {"series E6", [](Design &d, WrittenBy &) { d.series = Series::E6; }},
            {"series E24", [](Design &d, WrittenBy &) { d.series = Series::E24; }},
            {"series exact", [](Design &d, WrittenBy &) { d.series = Series::Exact; }},
            {"sheetOpen", [](Design &d, WrittenBy &) { d.sheetOpen = true; }},
            {"curves corrected", [](Design &d, WrittenBy &) { d.curves = CurveSet::Corrected; }},
            {"curves best", [](Design &d, WrittenBy &) { d.curves = CurveSet::Best; }},
            {"power 50", [](Design &d, WrittenBy &) { d.amplifierPower = 50; }},
            {"power 12.5", [](Design &d, WrittenBy &) { d.amplifierPower = 12.5; }},
            {"power at the most", [](Design &d, WrittenBy &) { d.amplifierPower = 10000; }},
            {"targetLevel", [](Design &d, WrittenBy &) { d.targetLevel = 84.5; }},
            {"targetLevel at the least", [](Design &d, WrittenBy &) { d.targetLevel = 50; }},
            {"attenuator on", [](Design &d, WrittenBy &) { d.drivers[2].attenuator = true; }},
            {"attenuator off", [](Design &d, WrittenBy &) { d.drivers[0].attenuator = false; }},
            {"compensated measurement", [&](Design &d, WrittenBy &) {
                 // Compensation together with both measurement files, where the later case named
                 // "compensated" sets it on a model.
                 d.drivers[1] = Driver{Driver::Kind::Measured, {}, impedance, response, true};
             }},
            {"coils ideal", [](Design &d, WrittenBy &) { d.coils.kind = wound_coil::CoilChoice::Kind::Ideal; }},
            {"coils typed", [](Design &d, WrittenBy &) { d.coils = {wound_coil::CoilChoice::Kind::Typed, {0.8, 0, 1.25}}; }},
            {"coils wound, wires kept", [](Design &d, WrittenBy &) { d.coils.wires = {0.315}; }},
            {"no tolerances", [](Design &d, WrittenBy &) { d.tolerances = {0, 0, 0}; }},
            {"tolerances of tenths", [](Design &d, WrittenBy &) { d.tolerances = {0.5, 10, 1.25}; }},
            {"tolerances just under 100 %", [](Design &d, WrittenBy &) { d.tolerances = {99.99, 99.5, 99}; }},
            {"program", [](Design &, WrittenBy &w) { w.program = QStringLiteral("Zuvario Points 0.9"); }},
            {"date", [](Design &, WrittenBy &w) { w.date = QDate(2024, 2, 29); }},
            {"kind nominal", [](Design &d, WrittenBy &) { d.drivers[0] = Driver{}; }},
            {"Re", [&](Design &d, WrittenBy &) { woofer(d).re = 5.6; }},
            {"Le", [&](Design &d, WrittenBy &) { woofer(d).le = 0.82; }},
            {"fs, Qms, Qes", [&](Design &d, WrittenBy &) { woofer(d).fs = 38.5; woofer(d).qms = 3.1; woofer(d).qes = 0.42; }},
            {"R2, L2", [&](Design &d, WrittenBy &) { woofer(d).r2 = 7.25; woofer(d).l2 = 1.5; }},
            {"sensitivity", [&](Design &d, WrittenBy &) { woofer(d).sensitivity = 87.5; }},
            {"compensated", [&](Design &d, WrittenBy &) { woofer(d).le = 0.82; d.drivers[0].compensated = true; }},
            {"Pe of a model", [&](Design &d, WrittenBy &) { d.drivers[0].ratedPower = 60; }},
            {"Pe of a nominal driver", [&](Design &d, WrittenBy &) { d.drivers[2].ratedPower = 12.5; }},
            {"Pe of a measured driver", [&](Design &d, WrittenBy &) {
                 // The rating is tested on a nominal driver, a model and a measured driver,
                 // because it belongs to the driver and not to its model.
                 d.drivers[1] = Driver{Driver::Kind::Measured, {}, impedance, {}, false};
                 d.drivers[1].ratedPower = 0.25;
             }},
            {"zma", [&](Design &d, WrittenBy &) { d.drivers[1] = Driver{Driver::Kind::Measured, {}, impedance, {}, false}; }},
            {"frd", [&](Design &d, WrittenBy &) { d.drivers[1] = Driver{Driver::Kind::Measured, {}, {}, response, false}; }},
            {"zma and frd", [&](Design &d, WrittenBy &) { d.drivers[2] = Driver{Driver::Kind::Measured, {}, impedance, response, false}; }},
            {"a byte-order mark before the points", [&](Design &d, WrittenBy &) {
                 // The three bytes EF BB BF open the text in front of ten good points. They are
                 // part of the file's bytes and must come back with them.
                 d.drivers[2] = Driver{Driver::Kind::Measured, {}, {},
                                       measurementFile("bom.frd", "\xEF\xBB\xBF" + responseBytes, MeasurementKind::Response), false};
             }},
            {"a refused measurement's bytes", [&](Design &d, WrittenBy &) {
                 // A single point is not enough for the reader, so this file has a refusal and no
                 // measurement. Its bytes still belong to the design and must be saved, after
                 // which the loop below expects the same refusal again.
                 d.drivers[1] = Driver{Driver::Kind::Measured, {}, measurementFile("kus.zma", "100 8 0\n", MeasurementKind::Impedance), {}, false};
             }},
            // The reader takes a byte-order mark opening a JSON string as no character.
            {"texts that begin with U+FEFF", [&](Design &d, WrittenBy &w) {
                 (*w.results)[0] = "\xEF\xBB\xBF" "1.2345";
                 // The mark stands at the start of three kinds of text here: a result, the
                 // program's name and a measurement's name. Losing it in any of them makes the
                 // comparison fail.
                 w.program = QStringLiteral("\uFEFFZuvario Points 1.1");
                 MeasurementFile named = impedance;
                 named.name = "\xEF\xBB\xBF" "st\xC5\x99" "edy.zma";
                 d.drivers[1] = Driver{Driver::Kind::Measured, {}, named, {}, false};
             }},
            {"depth", [&](Design &d, WrittenBy &) { d.drivers[0].depth = 23.5; }},
            {"depth in front", [&](Design &d, WrittenBy &) { d.drivers[2].depth = -1000; }},
            {"reversed", [&](Design &d, WrittenBy &) { d.drivers[1].reversed = true; }},
            {"timeReference", [&](Design &d, WrittenBy &) {
                 // Set on a driver with a measured response, unlike the neighbouring cases of
                 // depth and polarity, which need no file.
                 d.drivers[2] = Driver{Driver::Kind::Measured, {}, {}, response, false};
                 d.drivers[2].timeReference = true;
             }},
            {"infiniteBaffle", [&](Design &d, WrittenBy &) {
                 d.drivers[2] = Driver{Driver::Kind::Measured, {}, {}, response, false};
                 d.drivers[2].infiniteBaffle = true;
             }},
            {"position", [&](Design &d, WrittenBy &) { d.drivers[0].position = {-12.5, 80}; }},
            {"baffle", [&](Design &d, WrittenBy &) { d.baffle = Baffle{250, 420.5}; }},
            {"baffle and a position on it", [&](Design &d, WrittenBy &) {
                 // On a baffle of 200 by 300 mm a position may reach towards ±100 mm across and
                 // ±150 mm up or down, measured from the middle. 99.5 and -149 lie just inside, so
                 // they must come back and not be refused.
                 d.baffle = Baffle{200, 300};
                 d.drivers[1].position = {99.5, -149};
             }},
            {"a file's name of 255 bytes", [&](Design &d, WrittenBy &) {
                 MeasurementFile named = impedance;
                 // 127 letters of two bytes each and one of a single byte make 2·127 + 1 = 255
                 // bytes, the longest name accepted. The refusals below try 256.
                 named.name = QString(QString(127, QChar(0x010D)) + 'x').toStdString();
                 d.drivers[1] = Driver{Driver::Kind::Measured, {}, named, {}, false};
             }},
        };
        for (const auto &[what, change] : cases) {
            // Every case starts from a fresh copy of the base, so a change made by one case cannot
            // hide what another loses.
            Design design = base;
            WrittenBy written = baseWritten;
            change(design, written);
            // Guards the table itself: a case whose value happens to equal the base's would pass
            // even if the file lost the field.
            QVERIFY2(!(design == base && written == baseWritten), what); // the case changes something
            const DesignReading again = parseDesign(designBytes(design, written));
            QVERIFY2(again.design, qPrintable(QStringLiteral("%1: %2").arg(what, again.refusal)));
            QVERIFY2(*again.design == design, what);
            // What the file says of its writing is compared apart from the design: the stored
            // results are allowed to differ from those the design computes, as the "results" case
            // makes them.
            QVERIFY2(again.written == written, what);
            // Each measurement read again from its bytes: the same points, or the same refusal.
            for (std::size_t band = 0; band < design.drivers.size(); ++band)
                for (const auto file : {&Driver::zma, &Driver::frd}) {
                    // `file` is a pointer to member, so one loop body serves both the impedance
                    // and the response of each band.
                    const std::optional<MeasurementFile> &before = design.drivers[band].*file;
                    const std::optional<MeasurementFile> &after = again.design->drivers[band].*file;
                    if (!before)
                        continue;
                    QCOMPARE(after->refusal, before->refusal);
                    // The presence is compared first, because the points below are read through
                    // both optionals and both must hold something.
                    QCOMPARE(bool(after->measurement), bool(before->measurement));
                    if (before->measurement) {
                        // Frequencies, magnitudes and phases are compared as exact numbers. The
                        // same bytes through the same reader have no reason to differ even in the
                        // last digit.
                        QCOMPARE(after->measurement->measurement.frequencies, before->measurement->measurement.frequencies);
                        QCOMPARE(after->measurement->measurement.magnitudes, before->measurement->measurement.magnitudes);
                        QCOMPARE(after->measurement->measurement.phasesDegrees, before->measurement->measurement.phasesDegrees);
                    }
                }
            // The loads and notes made from what came back are those made from what went in.
            for (std::size_t band = 0; band < design.drivers.size(); ++band) {
                // Copies, because makeLoad() writes the load and the note into the driver it is
                // given, and the designs are compared and used as they are elsewhere in the loop.
                Driver sent = design.drivers[band], received = again.design->drivers[band];
                makeLoad(sent, design.calculator->drivers[band]);
                makeLoad(received, design.calculator->drivers[band]);
                // For the loads only their presence is compared; the notes are compared word for
                // word.
                QCOMPARE(bool(received.load), bool(sent.load));
                QCOMPARE(received.note, sent.note);
            }
            // The settings keep a model as the file does.
            const Driver &first = design.drivers[0];
            // The check of the settings is made for models alone, so the cases with a nominal
            // woofer pass it by. It uses band 0, the woofer that the cases for a model change.
            if (first.kind == Driver::Kind::Model) {
                rememberDriver(*design.calculator, 0, first);
                const std::vector<Driver> remembered = rememberedDrivers(*design.calculator);
                QVERIFY2(remembered[0] == first, what);
                // An empty note shows that the model was accepted from the settings: one out of
                // range would leave a note there.
                QCOMPARE(remembered[0].note, std::string());
            }
        }
        // The file names the compensation as it is.
        Design compensatedDesign = base;
        // The compensation is set together with an inductance, on a copy of the base, so the
        // loop's cases are not involved.
        compensatedDesign.drivers[0].model.le = 0.8;
        compensatedDesign.drivers[0].compensated = true;
        const QJsonObject basy = QJsonDocument::fromJson(designBytes(compensatedDesign)).object()["drivers"].toObject()["basy"].toObject();
        // Compared as a JSON value, so the text "true" would not do: the file must hold a real
        // boolean, as the reader demands.
        QCOMPARE(basy.value("compensated"), QJsonValue(true));
    }

    // A model edited by hand in the settings obeys the rule the panel keeps:
    // its band stays nominal and its note says why.
    void a_remembered_model_out_of_its_range_is_nominal_with_a_note()
    {
        const Calculator &row = *calculatorOfClass("Tzuvario1");
        // The woofer's Le of -5 lies below its range of 0 to 1000 mH. The tweeter's sensitivity of
        // 1e300 on the next line is finite but far beyond 130 dB, so a test for finite numbers
        // alone would let it through.
        rememberDriver(row, 0, Driver{Driver::Kind::Model, DriverModel{6.4, -5, {}, {}, {}, {}, {}, {}}, {}, {}, false});
        rememberDriver(row, 1, Driver{Driver::Kind::Model, DriverModel{8, {}, {}, {}, {}, {}, {}, 1e300}, {}, {}, false});
        const std::vector<Driver> remembered = rememberedDrivers(row);
        // The drivers carry notes, as the next checks show, and still have to equal default ones,
        // so the comparison of drivers must pass over the note.
        QCOMPARE(remembered, std::vector<Driver>(2));
        QCOMPARE(QString::fromStdString(remembered[0].note),
                 QStringLiteral("Basy: model nelze použít: Le musí být od 0 do 1000 mH; počítá se s nominální zátěží."));
        QCOMPARE(QString::fromStdString(remembered[1].note),
                 QStringLiteral("Výšky: model nelze použít: citlivost dB musí být od 50 do 130 dB; počítá se s nominální zátěží."));
        // The settings folder serves the whole run. Both bands are put back to nominal so that
        // these spoilt models are not left for the tests that follow.
        for (std::size_t band = 0; band < 2; ++band)
            rememberDriver(row, band, Driver{});
    }

    // A key is repeated only within one object: the same key in two objects,
    // and a key's text inside a string, are no repetition.
    void a_key_counts_twice_only_within_one_object()
    {
        // Written out plainly: a key's text inside a string needs its quotes escaped.
        const QByteArray text = "{\"format\": \"zuvario-design\", \"version\": 1, \"calculator\": \"Tzuvario1\",\n"
                                "\"inputs\": {\"fd\": \"3000\", \"rv\": \"8\", \"rh\": \"8\"},\n"
                                "\"drivers\": {\"basy\": {\"kind\": \"model\", \"Re\": 6.4}, \"vysky\": {\"kind\": \"model\", \"Re\": 8}},\n"
                                "\"comment\": \"\\\"fd\\\": \\\"100\\\", \\\"fd\\\": {\",\n"
                                "\"notes\": [{\"fd\": 1}, {\"fd\": 2}, [\"fd\", \"fd\"]]}";
        // The text repeats "Re" in two drivers, "fd" in two objects of one array and again as
        // plain strings in an inner array, and has an unbalanced brace inside a string. None of
        // these is a repeated key.
        const DesignReading reading = parseDesign(text);
        QVERIFY2(reading.design, qPrintable(reading.refusal));
        // "fd" is the 3000 of the inputs, not the 100 that stands inside the comment's string.
        QCOMPARE(reading.design->inputs, (std::vector<std::u16string>{u"3000", u"8", u"8"}));
    }

    // The tolerances are always written, each kind by its letter; a file
    // without them, or without a kind, takes the usual 2 %, 5 % and 5 %.
    void tolerances_left_out_take_their_defaults()
    {
        // The hand-written design has a sheet without "tolerance", as a file from before the
        // tolerances would.
        const DesignReading older = parseDesign(bytesOf(crossoverDesign()));
        QVERIFY2(older.design, qPrintable(older.refusal));
        QCOMPARE(older.design->tolerances, (PartTolerances{2, 5, 5}));
        // Giving C alone as 10 changes C alone: L stays at 2 and R at 5, so the expected set is
        // {2, 10, 5}.
        const DesignReading some =
            parseDesign(bytesOf(with(crossoverDesign(), "sheet", QJsonObject{{"tolerance", QJsonObject{{"C", 10}}}})));
        QVERIFY2(some.design, qPrintable(some.refusal));
        QCOMPARE(some.design->tolerances, (PartTolerances{2, 10, 5}));
        Design design = *older.design;
        // A tolerance of 0 has to be written like any other. If it were left out as empty, reading
        // the file again would turn R from 0 into its default of 5.
        design.tolerances = {1, 2.5, 0};
        QCOMPARE(QJsonDocument::fromJson(designBytes(design)).object()["sheet"].toObject()["tolerance"],
                 QJsonValue(QJsonObject{{"L", 1}, {"C", 2.5}, {"R", 0}}));
    }

    // 10 MiB where a measurement's name stands is refused in proportion to
    // its size: a line of the page once took minutes to lay it out.
    void a_name_of_10_mib_is_refused_at_once()
    {
        // 10 << 20 is 10485760, and each letter is one byte, which gives the size quoted in the
        // refusal. The bytes are made before the clock starts, so only the parsing is timed.
        const QByteArray bytes = bytesOf(withMeasurementName(QString(10 << 20, 'n')));
        QElapsedTimer clock;
        clock.start();
        const DesignReading reading = parseDesign(bytes);
        const qint64 took = clock.elapsed();
        QVERIFY(!reading.design);
        // The refusal states the length of the name in place of quoting it, so the message stays
        // short whatever the file holds.
        QCOMPARE(reading.refusal,
                 QStringLiteral("reproduktor „vysky“: název souboru „zma“ má 10485760 bajtů, název souboru jich má nejvýše 255"));
        // A limit of one second leaves ample room on a slow machine and still catches work that
        // grows much faster than the text. The time taken is the message on failure.
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));
    }

    void a_file_that_cannot_be_a_design_is_refused_and_changes_nothing_data()
    {
        // `file` is a name in the test's folder or an absolute path, `bytes` the content or a word
        // telling the test what to make, and `reason` the end of the fault that the user sees.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The row's name also names its file, so the names must differ from one another and be
        // usable as file names.
        auto row = [](const char *name, const QJsonObject &design, const QString &reason) {
            QTest::newRow(name) << QString::fromLatin1(name) + ".zuv" << bytesOf(design) << reason;
        };
        // The colon after "format" is missing on the second line of the text, and that is the line
        // the message has to give.
        QTest::newRow("not JSON") << "not-json.zuv" << QByteArray("{\n  \"format\" \"zuvario-design\"\n}\n")
                                  << "není to text JSON (chyba na řádku 2)";
        row("another format", with(crossoverDesign(), "format", "something-else"),
            "není to návrh programu Zuvario Points (chybí „format“: „zuvario-design“)");
        // One above the highest version known, 2: the file may hold something this program would
        // misread, so it is refused whole and not read in part.
        row("a newer version", with(crossoverDesign(), "version", 3),
            "návrh je ve formátu verze 3, tento program zná nejvýše verzi 2; otevřete ho novější verzí programu");
        row("an unknown calculator", with(crossoverDesign(), "calculator", "Tzuvario9"), "neznámé okno „Tzuvario9“");
        // The three real fields are all present, so the extra one is the only reason to refuse.
        row("a field the calculator lacks", withInput("xx", "1"), "okno „Tzuvario1“ nemá pole „xx“");
        row("a field left out", withInput("rh", QJsonValue::Undefined), "chybí pole „rh“");
        // The frequency field takes 9 characters.
        row("a text longer than its field", withInput("fd", "1234567890"),
            "text pole „fd“ má 10 znaků, pole jich pojme nejvýše 9");
        // A comma is the likeliest slip in Czech notation, so its message adds the hint about the
        // decimal point, which the exponent's message on the next row does not have.
        row("a decimal comma", withInput("fd", "3000,5"), "v poli „fd“ je znak „,“, který pole nepřijme: desetinná tečka je „.“");
        row("an exponent", withInput("fd", "3e3"), "v poli „fd“ je znak „e“, který pole nepřijme");
        // Inputs are stored as typed, as texts: "3000" and "3000.0" are different designs to the
        // window, so a bare number is refused and not converted.
        row("a number for a text", withInput("fd", 3000), "pole „fd“ nemá text (hodnota musí být v uvozovkách)");
        row("an unknown series", with(crossoverDesign(), "sheet", QJsonObject{{"series", "E48"}}),
            "neznámá řada hodnot „E48“ (zná „E6“, „E12“, „E24“ a „exact“)");
        // The number 12 must not be taken for "E12". The message quotes it like an unknown name.
        row("a series that is a number", with(crossoverDesign(), "sheet", QJsonObject{{"series", 12}}),
            "neznámá řada hodnot „12“ (zná „E6“, „E12“, „E24“ a „exact“)");
        row("an unknown set of curves", with(crossoverDesign(), "sheet", QJsonObject{{"curves", "nahoře"}}),
            "neznámá volba křivek „nahoře“ (zná „computed“, „corrected“ a „best“)");
        // The range leaves out 0 and includes 10000, which a case of the round trip above accepts;
        // 10000.5 is just beyond. The text "100" is refused for its type although its number would
        // fit.
        for (const auto &[name, power, text] : {std::tuple("no power", QJsonValue(0), "0"),
                                                std::tuple("a negative power", QJsonValue(-5), "-5"),
                                                std::tuple("a power beyond the most", QJsonValue(10000.5), "10000.5"),
                                                std::tuple("a power as a text", QJsonValue("100"), "100")})
            row(name, with(crossoverDesign(), "sheet", QJsonObject{{"power", power}}),
                QStringLiteral("výkon zesilovače „%1“ není číslo větší než 0 a nejvýše 10000 W").arg(text));
        const QString coilsRefusal =
            QStringLiteral("volba cívek „%1“ není {\"kind\": \"ideal\", \"wound\" nebo \"typed\", \"wires\": [průměry drátů v mm]}");
        // The expected texts have their keys sorted, as QJsonObject writes them: "mm" comes before
        // "wires" although the row names it last. A key that is not known is refused here, unlike
        // at the top of the file, where it is passed over.
        for (const auto &[name, coils, text] :
             {std::tuple("an unknown kind of coils", QJsonValue(QJsonObject{{"kind", "air"}, {"wires", QJsonArray{}}}),
                         R"({"kind":"air","wires":[]})"),
              std::tuple("coils without wires", QJsonValue(QJsonObject{{"kind", "wound"}}), R"({"kind":"wound"})"),
              std::tuple("coils as a text", QJsonValue("ideal"), "ideal"),
              std::tuple("coils with another key",
                         QJsonValue(QJsonObject{{"kind", "typed"}, {"wires", QJsonArray{1}}, {"mm", 1}}),
                         R"({"kind":"typed","mm":1,"wires":[1]})")})
            row(name, with(crossoverDesign(), "sheet", QJsonObject{{"coils", coils}}), coilsRefusal.arg(text));
        // The bad wire comes second, behind a good one of 0.8 mm, so a reader that checked the
        // first wire alone would fail. 0.005 lies below the least of 0.01 mm and 12 above the most
        // of 10 mm, while 0 itself is allowed.
        for (const auto &[name, wire, text] : {std::tuple("a negative wire", QJsonValue(-1), "-1"),
                                               std::tuple("a wire thinner than any", QJsonValue(0.005), "0.005"),
                                               std::tuple("a wire thicker than any", QJsonValue(12), "12"),
                                               std::tuple("a wire as a text", QJsonValue("0.8"), "0.8")})
            row(name, with(crossoverDesign(), "sheet", QJsonObject{{"coils", QJsonObject{{"kind", "typed"}, {"wires", QJsonArray{0.8, wire}}}}}),
                QStringLiteral("průměr drátu cívky „%1“ není číslo 0 (podle návrhu) nebo od 0.01 do 10 mm").arg(text));
        // L is good and C is not, so the message has to name the right one. 100 is refused because
        // the range ends below it: the round trip above accepts 99.99.
        for (const auto &[name, tolerance, text] : {std::tuple("a tolerance of 100 %", QJsonValue(100), "100"),
                                                    std::tuple("a negative tolerance", QJsonValue(-1), "-1"),
                                                    std::tuple("a tolerance as a text", QJsonValue("5"), "5")})
            row(name, with(crossoverDesign(), "sheet", QJsonObject{{"tolerance", QJsonObject{{"L", 2}, {"C", tolerance}}}}),
                QStringLiteral("tolerance „C“: „%1“ není číslo od 0 do méně než 100 %").arg(text));
        row("an unknown tolerance", with(crossoverDesign(), "sheet", QJsonObject{{"tolerance", QJsonObject{{"Q", 5}}}}),
            "neznámá tolerance „Q“ (zná „L“, „C“ a „R“)");
        // Half a decibel beyond each end of the range. The lower end, 50, is accepted in the round
        // trip above.
        for (const auto &[name, level, text] : {std::tuple("a target level below the least", QJsonValue(49.5), "49.5"),
                                                std::tuple("a target level beyond the most", QJsonValue(130.5), "130.5"),
                                                std::tuple("a target level as a text", QJsonValue("85"), "85")})
            row(name, with(crossoverDesign(), "sheet", QJsonObject{{"targetLevel", level}}),
                QStringLiteral("cílová úroveň „%1“ není číslo od 50 do 130 dB").arg(text));
        row("an attenuator that is text", withModel({{"Re", 6.4}, {"attenuator", "ano"}}),
            "reproduktor „basy“: „attenuator“ musí být true nebo false");
        row("tolerances that are no object", with(crossoverDesign(), "sheet", QJsonObject{{"tolerance", 5}}),
            "tolerance součástek „5“ nejsou objekt {\"L\": 2, \"C\": 5, \"R\": 5}");
        // A key with the value null is there and wrong, which is not the same as a key left out:
        // it does not fall back to the default series.
        row("a series that is none", with(crossoverDesign(), "sheet", QJsonObject{{"series", QJsonValue::Null}}),
            "neznámá řada hodnot „null“ (zná „E6“, „E12“, „E24“ a „exact“)");
        // A name from the file is quoted as far as a line can show it.
        row("a field of 10 MiB", withInput(QString(10 << 20, 'x'), "1"),
            "okno „Tzuvario1“ nemá pole „" + QString(60, 'x') + "…“");
        // QJsonDocument would keep one of the two without a word.
        QTest::newRow("a field twice") << "field-twice.zuv" << designWithInputs("\n\"fd\": \"3000\", \"rv\": \"8\",\n\"fd\": \"100\", \"rh\": \"8\"")
                                       << "klíč „fd“ je v jednom objektu dvakrát (řádek 5)";
        QTest::newRow("a field twice, once with an escape")
            << "field-escaped.zuv" << designWithInputs(R"("fd": "3000", "rv": "8", "rh": "8", "f\u0064": "100")")
            << "klíč „fd“ je v jednom objektu dvakrát (řádek 3)";
        // The repetition sits two objects deep, within one driver, so the search for repeated keys
        // has to go into nested objects.
        QTest::newRow("a model's number twice")
            << "number-twice.zuv"
            << QByteArray(R"({"format": "zuvario-design", "version": 1, "calculator": "Tzuvario1",
                 "inputs": {"fd": "3000", "rv": "8", "rh": "8"}, "drivers": {"basy": {"kind": "model", "Re": 6, "Re": 8}}})")
            << "klíč „Re“ je v jednom objektu dvakrát (řádek 2)";
        // Both values are the same, and the file is still refused: the rule is about the key and
        // does not look at whether the two agree.
        QTest::newRow("a top-level key twice")
            << "top-twice.zuv"
            << QByteArray(R"({"format": "zuvario-design", "version": 1, "version": 1, "calculator": "Tzuvario1",
                 "inputs": {"fd": "3000", "rv": "8", "rh": "8"}})")
            << "klíč „version“ je v jednom objektu dvakrát (řádek 1)";
        // A model obeys the panel's rule and the command line's.
        row("a negative inductance", withModel({{"Re", 6.4}, {"Le", -5}}), "reproduktor „basy“: Le musí být od 0 do 1000 mH");
        // Qms and Qes are given and good, so the group is whole and the sign of fs is the only
        // fault.
        row("a negative resonance", withModel({{"Re", 6.4}, {"fs", -40}, {"Qms", 3}, {"Qes", 0.4}}),
            "reproduktor „basy“: fs musí být větší než 0 Hz");
        row("a negative Qes", withModel({{"Re", 6.4}, {"fs", 40}, {"Qms", 3}, {"Qes", -0.4}}),
            "reproduktor „basy“: Qes musí být větší než 0");
        row("a sensitivity of -1e6 dB", withModel({{"Re", 6.4}, {"dB", -1e6}}),
            "reproduktor „basy“: citlivost dB musí být od 50 do 130 dB");
        // As finite as any other number, so only the range from 50 to 130 dB can refuse it.
        row("a sensitivity of 1e300 dB", withModel({{"Re", 6.4}, {"dB", 1e300}}),
            "reproduktor „basy“: citlivost dB musí být od 50 do 130 dB");
        // Positive, and yet refused for being below 0.01 Ohm. The negative value on the next row
        // gets another message, so the sign is judged before the range.
        row("Re of 1e-300 Ohm", withModel({{"Re", 1e-300}}), "reproduktor „basy“: Re musí být od 0.01 do 1000 Ohm");
        row("a negative Re", withModel({{"Re", -8}}), "reproduktor „basy“: Re musí být větší než 0 Ohm");
        // The three numbers of the resonance describe it together. With Qms missing, the message
        // lists the group and names the one absent.
        row("a resonance not whole", withModel({{"Re", 6.4}, {"fs", 40}, {"Qes", 0.4}}),
            "reproduktor „basy“: „fs“, „Qms“ a „Qes“ se zadávají jen spolu (chybí „Qms“)");
        row("R2 without L2", withModel({{"Re", 6.4}, {"R2", 3}}), "reproduktor „basy“: „R2“ a „L2“ se zadávají jen spolu (chybí „L2“)");
        // Le is present, so there is something to compensate and the fault lies in the type of
        // "compensated" alone.
        row("a compensation that is text", withModel({{"Re", 6.4}, {"Le", 0.8}, {"compensated", "ano"}}),
            "reproduktor „basy“: „compensated“ musí být true nebo false");
        // 128 letters of two bytes each: one byte more than a file's name can have.
        row("a file's name of 256 bytes", withMeasurementName(QString(128, QChar(0x010D))),
            "reproduktor „vysky“: název souboru „zma“ má 256 bajtů, název souboru jich má nejvýše 255");
        // The driver itself is a good one. The two-way circuit has the bands "basy" and "vysky"
        // and no middle one.
        row("a band the circuit lacks", withDriver("stredy", {{"kind", "nominal"}}), "okno „Tzuvario1“ nemá reproduktor „stredy“");
        row("an unknown kind of driver", withDriver("basy", {{"kind", "horn"}}),
            "reproduktor „basy“: neznámý druh „horn“ (zná „nominal“, „model“ a „measured“)");
        row("a model without its resistance", withDriver("basy", {{"kind", "model"}, {"Le", 0.5}}),
            "reproduktor „basy“: modelu chybí číslo „Re“");
        row("a model's number that is text", withDriver("basy", {{"kind", "model"}, {"Re", 6}, {"fs", "40"}}),
            "reproduktor „basy“: číslo modelu „fs“ není konečné číslo");
        // One of the two files would be enough, as the round trips with an impedance alone and a
        // response alone show.
        row("measurements without a file", withDriver("vysky", {{"kind", "measured"}}),
            "reproduktor „vysky“: měření nemá soubor „zma“ ani „frd“");
        // A driver's own rating of any kind is a positive number of watts.
        for (const auto &[name, driver, text] :
             {std::tuple("a rating of 0 W", QJsonObject{{"kind", "nominal"}, {"Pe", 0}}, "0"),
              std::tuple("a negative rating", QJsonObject{{"kind", "model"}, {"Re", 6.4}, {"Pe", -50}}, "-50"),
              std::tuple("a rating as a text", QJsonObject{{"kind", "nominal"}, {"Pe", "50"}}, "50"),
              std::tuple("a rating that is none", QJsonObject{{"kind", "nominal"}, {"Pe", QJsonValue::Null}}, "null")})
            row(name, withDriver("basy", driver), QStringLiteral("reproduktor „basy“: Pe „%1“ není kladné konečné číslo (W)").arg(text));
        // Where a driver stands, as the panel and the command line take it.
        row("a depth that is text", withDriver("basy", {{"kind", "nominal"}, {"depth", "abc"}}),
            "reproduktor „basy“: hloubka „depth“ „abc“ není číslo od −1000 do 1000 mm");
        // Half a millimetre beyond the limit; the case "depth in front" accepts exactly -1000.
        row("a depth beyond 1000 mm", withDriver("basy", {{"kind", "nominal"}, {"depth", -1000.5}}),
            "reproduktor „basy“: hloubka „depth“ „-1000.5“ není číslo od −1000 do 1000 mm");
        row("a polarity that is text", withDriver("vysky", {{"kind", "nominal"}, {"reversed", "ano"}}),
            "reproduktor „vysky“: „reversed“ musí být true nebo false");
        row("a position of one number", withDriver("basy", {{"kind", "nominal"}, {"position", QJsonArray{5}}}),
            "reproduktor „basy“: poloha „position“ musí být dvojice čísel [x, y] v mm");
        // A height of 300 mm puts the edge at 150 mm from the middle, and a driver at exactly 150
        // is refused, so its position has to lie inside the edge and not on it.
        row("a position outside the baffle",
            with(withDriver("basy", {{"kind", "nominal"}, {"position", QJsonArray{0, 150}}}), "baffle",
                 QJsonObject{{"width", 200}, {"height", 300}}),
            "reproduktor „basy“: poloha musí ležet uvnitř ozvučnice (x do ±100 mm, y do ±150 mm od jejího středu)");
        row("a baffle without its height", with(crossoverDesign(), "baffle", QJsonObject{{"width", 200}}),
            "ozvučnice „baffle“ musí mít „width“ a „height“ od 10 do 10000 mm");
        // Special files are refused without reading them (the test makes them).
        QTest::newRow("a FIFO") << "fifo.zuv" << QByteArray("mkfifo") << "je to roura (FIFO), ne obyčejný soubor";
        // For the special rows `bytes` is a word the test looks for, not content: "mkdir" makes a
        // folder, "huge" a file one byte over the limit, and "none" leaves the path without a
        // file.
        QTest::newRow("a folder") << "folder.zuv" << QByteArray("mkdir") << "je to složka, ne obyčejný soubor";
        // The absolute path marks a file that is there already, so the test neither makes nor
        // writes it.
        QTest::newRow("a device") << "/dev/null" << QByteArray() << "je to zařízení, ne obyčejný soubor";
        QTest::newRow("over 16 MiB") << "huge.zuv" << QByteArray("huge") << "je větší než 16 MiB";
        QTest::newRow("gone") << "gone.zuv" << QByteArray("none") << "soubor neexistuje";
    }
    void a_file_that_cannot_be_a_design_is_refused_and_changes_nothing()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // Relative names go into the test's folder; an absolute one is used as it stands.
        const QString where = file.startsWith('/') ? file : path(file);
        // Mode 0600 lets the owner read and write, so the refusal cannot come from missing
        // permission. Opening a FIFO for reading waits until someone writes to it, so a program
        // that opened it without looking at its kind first would hang here.
        if (bytes == "mkfifo")
            QCOMPARE(::mkfifo(QFile::encodeName(where).constData(), 0600), 0);
        else if (bytes == "mkdir")
            QVERIFY(QDir().mkpath(where));
        else if (bytes == "huge") {
            // One byte more than the limit, so the test also fixes on which side of the limit a
            // file is refused.
            QFile huge(where);
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(kDesignSizeLimit + 1)); // sparse: nothing written
        } else if (bytes != "none" && !file.startsWith('/'))
            QVERIFY(writeFile(where, bytes));

        RecordingScope scope;
        Application program;
        // The open window is of another calculator than the one most of the refused designs name,
        // so a design partly applied would show either here or in the Tzuvario1 window checked
        // below.
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario4"));
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        typeInto(*window, exampleOf("Tzuvario4"));
        // Taken after the example is typed and before the file is opened, as the state that must
        // still be there at the end.
        const QStringList inputs = textsOf(window->inputFields()), results = textsOf(window->resultFields());

        program.openDesign(where, window);
        // The whole list is compared, so a second message would fail too. Path and reason go in
        // through one arg() call, which fills both places at once and does not look for markers
        // inside the texts.
        QCOMPARE(scope.recorder.faults, std::vector<QString>{QStringLiteral("Soubor „%1“ nelze otevřít: %2").arg(where, reason)});
        QCOMPARE(textsOf(window->inputFields()), inputs);
        QCOMPARE(textsOf(window->resultFields()), results);
        // The refused file must not become the window's own, or the next save would propose to
        // write over it.
        QVERIFY(window->designPath().isEmpty());
        QVERIFY(window->isVisible());
        QVERIFY(!calculatorOf(program, QStringLiteral("Tzuvario1"))->isVisible());
        // The recent designs are looked up by absolute path, and a file that did not open has no
        // place among them.
        QVERIFY(recentDesigns().indexOf(QFileInfo(where).absoluteFilePath()) < 0);
        QVERIFY(scope.recorder.notes.empty());
    }

    void results_that_differ_from_the_file_are_computed_and_said_in_one_line()
    {
        // 3000 Hz at 8 Ohm: Lx = 8/(2π·3000) H = 0.4244 mH and Cx = 1/(2π·3000·8) F = 6.6315 µF;
        // the file claims other results, as an earlier version might have written.
        const QString file = path("other-results.zuv");
        // The first result is off by one in its last digit, 0.4245 against 0.4244, and the second
        // agrees: one small difference is enough for the note.
        QVERIFY(writeFile(file, bytesOf(with(crossoverDesign(), "results", QJsonObject{{"Edit1", "0.4245"}, {"Edit2", "6.6315"}}))));
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario1"));
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        program.openDesign(file, window);
        QCOMPARE(textsOf(window->inputFields()), (QStringList{"3000", "8", "8"}));
        // The window shows what it computes from the inputs now, not the numbers written in the
        // file.
        QCOMPARE(textsOf(window->resultFields()), (QStringList{"0.4244", "6.6315"}));
        // The note comes through the event loop after the design is open, so the test waits for it
        // and does not look at once.
        QTRY_COMPARE(scope.recorder.notes.size(), std::size_t(1));
        QCOMPARE(scope.recorder.notes.front(),
                 QStringLiteral("Výsledky se liší od uložených v souboru: program mezitím mohl opravit některé pravidlo."));
        QVERIFY(scope.recorder.faults.empty());

        // Results written as computed now say nothing.
        QVERIFY(writeFile(file, bytesOf(with(crossoverDesign(), "results", QJsonObject{{"Edit1", "0.4244"}, {"Edit2", "6.6315"}}))));
        // The same file opened again in the same window, now with matching results. The count of
        // notes has to stay at one after the wait, which gives a wrong note time to arrive.
        program.openDesign(file, window);
        QTest::qWait(50);
        QCOMPARE(scope.recorder.notes.size(), std::size_t(1));
    }

    void the_sheets_series_its_curves_and_the_file_name_go_with_the_design()
    {
        // One recorder serves both programs below, so its list of proposed names runs on: one
        // after the first block and two after the second save.
        RecordingScope scope;
        const QString file = path("series.zuv");
        {
            // The block ends the first program before the second starts, so the sheet's choices
            // can reach the second only through the file.
            Application program;
            CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario1"));
            window->show();
            QVERIFY(QTest::qWaitForWindowActive(window));
            typeInto(*window, exampleOf("Tzuvario1"));
            // The sheet has to be shown before designSheet() is used to change it.
            window->showDesignSheet();
            window->designSheet()->setSeries(Series::E24);
            window->designSheet()->setCurves(CurveSet::Best);
            scope.recorder.saveAs = file;
            // F2 in the sheet saves once, over the sheet.
            window->designSheet()->activateWindow();
            // The key must arrive in the sheet while the sheet is the active window, as it would
            // for a user who presses F2 there.
            QVERIFY(QTest::qWaitForWindowActive(window->designSheet()));
            QTest::keyClick(window->designSheet(), Qt::Key_F2);
            // The calculator behind the sheet knows F2 too, so a key handled by both would ask for
            // a file name twice.
            QCOMPARE(scope.recorder.proposedFileNames.size(), std::size_t(1));
        }
        const QJsonObject sheet = QJsonDocument::fromJson(contentsOf(file)).object().value("sheet").toObject();
        QCOMPARE(sheet.value("series").toString(), QStringLiteral("E24"));
        QCOMPARE(sheet.value("open").toBool(), true);
        QCOMPARE(sheet.value("curves").toString(), QStringLiteral("best"));

        Application program;
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario1"));
        // Read before the design is opened: the calculator's caption has to stay the same, and the
        // file's name appears in the sheet's title alone.
        const QString caption = window->windowTitle();
        // Opening is started from a timer, and the checks from a second one, so they do not depend
        // on openDesign() returning while the calculator is still open.
        QTimer::singleShot(0, window, [&] { program.openDesign(file, &program.mainWindow()); });
        // A QVERIFY that fails inside the lambda leaves the lambda alone and not the test. The
        // flag is set after the last check, so the loop below runs out of time if any of them
        // stopped early.
        bool checked = false;
        QTimer::singleShot(300, window, [&] {
            // The sheet was open: it opens again, with its series; the file's name is in its title.
            QVERIFY(window->isVisible());
            QTRY_VERIFY(window->designSheet() && window->designSheet()->isVisible());
            DesignSheet *shown = window->designSheet();
            QCOMPARE(shown->series(), Series::E24);
            QCOMPARE(shown->curves(), CurveSet::Best);
            QCOMPARE(window->windowTitle(), caption);
            // The [*] is Qt's place for the mark of unsaved changes. windowTitle() returns it as
            // written, whether or not the mark is shown at that moment.
            QCOMPARE(shown->windowTitle(), QStringLiteral("Návrhový list – %1 – series.zuv[*]").arg(caption));
            QVERIFY(!shown->isWindowModified());
            // A change is marked until the design is saved again.
            // The calculator, not its sheet, has the keyboard (the offscreen platform keeps the sheet active).
            QApplication::setActiveWindow(window);
            // The 5 is added behind the text already there: "3000" becomes "30005", which the file
            // saved below must hold.
            QTest::keyClick(window->inputFields()[0], Qt::Key_5);
            QVERIFY(shown->isWindowModified());
            scope.recorder.saveAs = file;
            QTest::keyClick(window->inputFields()[0], Qt::Key_F2);
            QCOMPARE(scope.recorder.proposedFileNames.size(), std::size_t(2));
            // Saving clears the mark at once, in the sheet, although the key was pressed in the
            // calculator.
            QVERIFY(!shown->isWindowModified());
            QCOMPARE(QJsonDocument::fromJson(contentsOf(file)).object().value("inputs").toObject().value("fd").toString(),
                     QStringLiteral("30005"));
            checked = true;
            window->close();
        });
        program.mainWindow().show();
        QTRY_VERIFY_WITH_TIMEOUT(checked, 10000);
        // Closing the calculator has to bring back the main window from which the design was
        // opened.
        QTRY_VERIFY(program.mainWindow().isVisible());
        QVERIFY(scope.recorder.faults.empty());
    }

    void a_design_opened_in_one_calculator_runs_in_its_own_in_its_place()
    {
        RecordingScope scope;
        const QString crossover = path("third.zuv"), attenuator = path("attenuator.zuv");
        // The crossover's design with another calculator's name on it. It fits because this
        // calculator has the same three input fields, fd, rv and rh.
        QVERIFY(writeFile(crossover, bytesOf(with(withInput("fd", "2500"), "calculator", "Tzuvario3"))));
        // saveDesignFile() gives back the fault in words, so an empty text means that the file was
        // written.
        QVERIFY(saveDesignFile(attenuator, designFromTexts(*calculatorOfClass("Tzuvario6"), {"6", "8"}, Series::E12)).isEmpty());

        Application program;
        CalculatorWindow *third = calculatorOf(program, QStringLiteral("Tzuvario3"));
        CalculatorWindow *sixth = calculatorOf(program, QStringLiteral("Tzuvario6"));
        // A line is added by each calculator reached, and only if the window before it is hidden.
        // A wrong hand-over therefore leaves the list short, and the wait at the end fails.
        QStringList steps;
        // From the main window (F3), into the second-order crossover; from
        // there (its menu's F3) into the attenuator; closing it shows the main window.
        QTimer::singleShot(0, &program.mainWindow(), [&] {
            QVERIFY(QTest::qWaitForWindowActive(&program.mainWindow()));
            scope.recorder.openFrom = crossover;
            // The next step's timer is set before F3 is pressed, since the key may not return
            // until the calculator it opens is closed again. The step for the attenuator is nested
            // in the same way.
            QTimer::singleShot(0, third, [&] {
                QVERIFY(QTest::qWaitForWindowActive(third));
                if (!program.mainWindow().isVisible())
                    steps << textsOf(third->inputFields()).join(' ') + " | " + textsOf(third->resultFields()).join(' ');
                // Changed to the second file only now: each F3 takes the file that `openFrom`
                // names at that moment.
                scope.recorder.openFrom = attenuator;
                QTimer::singleShot(0, sixth, [&] {
                    QVERIFY(QTest::qWaitForWindowActive(sixth));
                    if (!third->isVisible())
                        steps << textsOf(sixth->inputFields()).join(' ');
                    // The attenuator took the crossover's place, so closing this one window has to
                    // lead straight back to the main window.
                    sixth->close();
                });
                QTest::keyClick(third, Qt::Key_F3);
            });
            QTest::keyClick(&program.mainWindow(), Qt::Key_F3);
        });
        program.mainWindow().show();
        // Both steps run from timers while this line keeps the event loop going, for ten seconds
        // at the most.
        QTRY_COMPARE_WITH_TIMEOUT(steps.size(), 2, 10000);
        // 2500 Hz, 8 and 8 Ohm, the second-order Linkwitz–Riley crossover:
        // L = R/(π·f) = 8/(π·2500) H and C = 1/(4π·f·R) = 1/(4π·2500·8) F, the same in both branches.
        QCOMPARE(steps[0], QStringLiteral("2500 8 8 | 1.0186 3.9789 1.0186 3.9789"));
        QCOMPARE(steps[1], QStringLiteral("6 8"));
        QTRY_VERIFY(program.mainWindow().isVisible());
        // Two presses of F3 and two questions for a file, so neither key press opened the dialog
        // twice.
        QCOMPARE(scope.recorder.offeredFolders.size(), std::size_t(2));
        QVERIFY(scope.recorder.faults.empty());
    }

    // A design whose sheet was open opens it where F5 puts it: beside its
    // calculator, which steps aside from the screen's middle where the sheet
    // has no room on either side of it but the screen has room for both.
    // The full-HD run (tests/ui/CMakeLists.txt) has room beside every calculator.
    void a_sheet_opened_with_its_design_stands_where_f5_puts_it_data()
    {
        // Calculators without parts are left out, because the test waits for the sheet's search
        // for parts.
        QTest::addColumn<QString>("windowClass");
        for (const Calculator &row : calculators())
            if (!row.parts.empty())
                QTest::newRow(row.windowClass.data()) << fromView(row.windowClass);
    }
    void a_sheet_opened_with_its_design_stands_where_f5_puts_it()
    {
        QFETCH(QString, windowClass);
        RecordingScope scope;
        const QString file = path(windowClass + QStringLiteral("-sheet.zuv"));
        // The part of the screen left free by panels and docks, in which both windows have to fit.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The calculator's and the sheet's frames once the parts to buy are in.
        const auto framesOf = [](CalculatorWindow *window) {
            // The frames include the title bar and borders, which is what overlaps on the screen.
            // They are returned as copies, so they outlast the windows, which are closed soon
            // after.
            return std::pair(window->frameGeometry(), window->designSheet()->frameGeometry());
        };
        std::pair<QRect, QRect> byKey, opened;
        {
            Application program;
            CalculatorWindow *window = calculatorOf(program, windowClass);
            // Set before runCalculator(), which does not return until the calculator is closed:
            // the whole visit, from typing to closing, happens inside this timer.
            QTimer::singleShot(0, window, [&] {
                QVERIFY(QTest::qWaitForWindowActive(window));
                typeInto(*window, exampleOf(window->calculator().windowClass));
                QTest::keyClick(window->inputFields().front(), Qt::Key_F5);
                DesignSheet *sheet = window->designSheet();
                QVERIFY(sheet && sheet->isVisible());
                QTRY_VERIFY(!sheet->searchingParts());
                byKey = framesOf(window);
                // The least width the sheet can have with its borders: its minimum, plus what the
                // frame adds to the content. With a minimum of 600 px and a frame 16 px wider than
                // the sheet inside, that is 616 px.
                const int narrowest = sheet->minimumWidth() + (sheet->frameGeometry().width() - sheet->width());
                // Whether calculator, gap and narrowest sheet fit side by side. On a smaller
                // screen they may have to overlap, so the checks on overlap and on staying within
                // the screen are made only where there is room.
                const bool roomForBoth = byKey.first.width() + kBesideGap + narrowest <= screen.width();
                if (screen.width() >= 1920)
                    QVERIFY(roomForBoth);
                if (roomForBoth) {
                    QVERIFY2(!byKey.second.intersects(byKey.first), qPrintable(QStringLiteral("%1 px covered").arg(
                        byKey.second.intersected(byKey.first).width())));
                    QVERIFY(screen.contains(byKey.first) && screen.contains(byKey.second));
                }
                // Saved while the sheet is open, so the file records it as open and the second
                // program shows it without F5.
                scope.recorder.saveAs = file;
                QVERIFY(window->saveDesign(window));
                window->close();
            });
            program.mainWindow().runCalculator(*window);
        }
        // A default QRect is empty, so this fails if the timer's checks stopped before the frames
        // were taken.
        QVERIFY(!byKey.first.isEmpty());

        Application program;
        CalculatorWindow *window = calculatorOf(program, windowClass);
        QTimer::singleShot(0, window, [&] { program.openDesign(file, &program.mainWindow()); });
        // Runs beside the timer that opens the design and waits for the sheet and its parts
        // itself, so the order of the two does not matter. The frames are taken before the window
        // closes.
        QTimer::singleShot(0, window, [&] {
            QTRY_VERIFY(window->designSheet() && window->designSheet()->isVisible() &&
                        !window->designSheet()->searchingParts());
            opened = framesOf(window);
            window->close();
        });
        program.mainWindow().show();
        QTRY_VERIFY_WITH_TIMEOUT(!opened.first.isEmpty(), 10000);
        // The same pixels and not just the same side: opening with a design has to place both
        // windows exactly as the key does, the calculator's step aside included.
        QCOMPARE(opened.first, byKey.first);
        QCOMPARE(opened.second, byKey.second);
        QVERIFY(scope.recorder.faults.empty());
    }

    void the_right_click_menus_offer_saving_and_opening()
    {
        RecordingScope scope;
        Application program;
        program.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowActive(&program.mainWindow()));
        const QStringList main = rightClickMenu(&program.mainWindow());
        QVERIFY2(main.contains(QStringLiteral("Otevřít návrh…\tF3")), qPrintable(main.join('|')));
        // How many designs are remembered depends on the tests run before this one, so the number
        // behind the arrow is left out of the check.
        QVERIFY2(std::ranges::any_of(main, [](const QString &text) { return text.startsWith(QStringLiteral("Nedávné návrhy ▸")); }),
                 qPrintable(main.join('|')));
        program.mainWindow().hide();

        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario8"));
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QStringList calculator = rightClickMenu(window);
        QVERIFY(calculator.contains(QStringLiteral("Uložit návrh…\tF2")));
        QVERIFY(calculator.contains(QStringLiteral("Otevřít návrh…\tF3")));
        // The sheet has a menu of its own, which has to offer saving as well. It must be shown
        // first, since a menu needs a visible window under the click.
        window->showDesignSheet();
        QVERIFY(rightClickMenu(window->designSheet()).contains(QStringLiteral("Uložit návrh…\tF2")));
    }

    void the_last_eight_designs_are_remembered_and_a_gone_one_is_dropped_with_a_note()
    {
        RecordingScope scope;
        std::vector<QString> files;
        {
            Application program;
            CalculatorWindow *window = calculatorOf(program, QStringLiteral("TZuvario7"));
            typeInto(*window, exampleOf("TZuvario7"));
            // Nine files, one more than the list keeps, so the first must fall out. files[0] is
            // recent-1.zuv and files[8], saved last, is recent-9.zuv.
            for (int i = 1; i <= 9; ++i) {
                files.push_back(path(QStringLiteral("recent-%1.zuv").arg(i)));
                scope.recorder.saveAs = files.back();
                QVERIFY(window->saveDesign(window));
            }
        }
        // Newest first, the ninth pushing the first out; kept when the program starts again.
        QCOMPARE(recentDesigns(), (QStringList{files[8], files[7], files[6], files[5], files[4], files[3], files[2], files[1]}));

        Application program;
        program.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowActive(&program.mainWindow()));
        // Eight entries in the submenu of a program started afresh, so the list was read back from
        // the settings.
        QVERIFY(rightClickMenu(&program.mainWindow()).contains(QStringLiteral("Nedávné návrhy ▸ 8")));
        // Deleted behind the program's back, while the list still names it.
        QVERIFY(QFile::remove(files[8]));
        program.openRecentDesign(files[8]);
        // A remembered file that is gone gives a note and no fault, while a missing file opened by
        // openDesign() is refused with a fault, as in the row "gone" above.
        QCOMPARE(scope.recorder.notes,
                 std::vector<QString>{QStringLiteral("Návrh „%1“ už neexistuje; byl odebrán ze seznamu nedávných návrhů.").arg(files[8])});
        // Seven remain: the design pushed out by the ninth does not come back to fill the place.
        QCOMPARE(recentDesigns().size(), 7);
        QVERIFY(!recentDesigns().contains(files[8]));
        QVERIFY(program.mainWindow().isVisible());
        QVERIFY(scope.recorder.faults.empty());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc makes for it is included
// at the end, after the class it describes.
ZP_UI_TEST_MAIN(DesignFileTest)
#include "design_file_test.moc"
