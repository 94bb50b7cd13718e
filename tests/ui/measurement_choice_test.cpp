// Measurement files from disk as the sheet, a design and the command line
// take them: UTF-16 with its byte-order mark as any other text, its text kept
// in a design so that the design reads back the same measurement; an 8-bit
// file kept byte for byte, up to 16 MiB on disk and in the design; and every
// note about a file in one form, "Soubor „…“: …".
#include "app/calculators/calculators.h"
#include "app/design_file.h"
#include "app/sheet/sheet_drivers.h"
#include "ui_fixture.h"

#include <QFile>
#include <QTemporaryDir>

using namespace zp;

namespace {

const Calculator &twoWay() { return *calculatorOfClass("Tzuvario1"); }

// 200 points, 20 … 2010 Hz every 10 Hz, 8.5 Ohm at −3°, under a Czech header.
const QString kHeader = QStringLiteral("* Měření impedance, 25 °C\n");
QString twoHundredLines()
{
    QString text = kHeader;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("%1\t8.5\t-3\n").arg(20 + 10 * i);
    return text;
}
std::vector<double> twoHundredFrequencies()
{
    std::vector<double> f;
    for (int i = 0; i < 200; ++i)
        f.push_back(20 + 10 * i);
    return f;
}

QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

// The woofer of the two-way calculator measured by `zma`.
std::vector<Driver> wooferMeasuredBy(const MeasurementFile &zma)
{
    std::vector<Driver> drivers(2);
    drivers[0].kind = Driver::Kind::Measured;
    drivers[0].zma = zma;
    return drivers;
}

// A .zma as a design file keeps it: its name and its text.
MeasurementFile kept(const QString &name, const QString &text)
{
    return measurementFile(name.toStdString(), measurementBytes(text).toStdString(), MeasurementKind::Impedance);
}

// The sheet's drivers of the two-way calculator, their loads made.
SheetDrivers sheetDrivers(std::vector<Driver> drivers)
{
    for (std::size_t band = 0; band < drivers.size(); ++band)
        makeLoad(drivers[band], twoWay().drivers[band]);
    return sheetDriversOf(twoWay().drivers, drivers);
}

// The frequencies the sheet takes from the woofer's file, none when it stays nominal.
std::vector<double> usedFrequencies(const SheetDrivers &sheet)
{
    const auto &load = sheet.loads[std::size_t(network::Role::Woofer)];
    if (!load || !load->impedanceFile())
        return {};
    return load->impedanceFile()->measurement.frequencies;
}

} // namespace

class MeasurementChoiceTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString written(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void a_utf16_file_is_used_and_a_design_keeps_its_text_data()
    {
        QTest::addColumn<bool>("bigEndian");
        QTest::newRow("little endian") << false;
        QTest::newRow("big endian") << true;
    }
    void a_utf16_file_is_used_and_a_design_keeps_its_text()
    {
        QFETCH(bool, bigEndian);
        const MeasurementChoice choice =
            readMeasurementFile(written(QStringLiteral("utf16.zma"), utf16(twoHundredLines(), bigEndian)), MeasurementKind::Impedance);
        QVERIFY2(choice.file, qPrintable(choice.refusal));
        QCOMPARE(measurementText(QByteArray::fromStdString(choice.file->bytes)), twoHundredLines());

        const std::vector<Driver> drivers = wooferMeasuredBy(*choice.file);
        const SheetDrivers sheet = sheetDrivers(drivers);
        QCOMPARE(sheet.notes, std::vector<std::string>{});
        QCOMPARE(usedFrequencies(sheet), twoHundredFrequencies());

        Design design = designFromTexts(twoWay(), {QStringLiteral("3000"), QStringLiteral("8"), QStringLiteral("8")}, Series::E12);
        design.drivers = drivers;
        const DesignReading back = parseDesign(designBytes(design));
        QVERIFY2(back.design, qPrintable(back.refusal));
        QCOMPARE(measurementText(QByteArray::fromStdString(back.design->drivers[0].zma->bytes)), twoHundredLines());
        QCOMPARE(usedFrequencies(sheetDrivers(back.design->drivers)), twoHundredFrequencies());
    }

    // A design may hold a UTF-16 file's bytes each as a character (as the
    // program once kept them): they are those bytes again, and read.
    void a_design_that_holds_utf16_bytes_as_characters_is_read()
    {
        const QString bytesAsText = QString::fromLatin1(utf16(twoHundredLines(), false));
        const SheetDrivers sheet = sheetDrivers(wooferMeasuredBy(kept(QStringLiteral("utf16.zma"), bytesAsText)));
        QCOMPARE(sheet.notes, std::vector<std::string>{});
        QCOMPARE(usedFrequencies(sheet), twoHundredFrequencies());
    }

    // Kept and given back to the reader, a file is its own bytes: an 8-bit
    // one (the header in CP1250), UTF-8, ASCII.
    void a_files_text_comes_back_as_its_bytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CP1250") << QByteArray("* M\xEC\xF8""en\xED, 25 \xB0""C\n20 8.5 -3\n");
        QTest::newRow("UTF-8") << twoHundredLines().toUtf8();
        QTest::newRow("ASCII") << QByteArray("20 8.5 -3\n30 8.5 -3\n");
    }
    void a_files_text_comes_back_as_its_bytes()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(measurementBytes(measurementText(bytes)), bytes);
    }

    // Exactly 16 MiB (a comment of 8-bit bytes before the ten points) is
    // taken, and its text in a design is read too; a byte more is refused.
    void a_file_of_16_mib_is_taken_and_one_byte_more_is_refused()
    {
        const QByteArray points = "100 8 0\n200 8 0\n300 8 0\n400 8 0\n500 8 0\n600 8 0\n700 8 0\n800 8 0\n900 8 0\n1000 8 0\n";
        QByteArray bytes = "*" + QByteArray((16 << 20) - points.size() - 2, '\xB0') + "\n" + points;
        QCOMPARE(bytes.size(), 16 << 20);
        const QString path = written(QStringLiteral("16 MiB.zma"), bytes);
        const MeasurementChoice choice = readMeasurementFile(path, MeasurementKind::Impedance);
        QVERIFY2(choice.file, qPrintable(choice.refusal));
        const SheetDrivers sheet = sheetDrivers(wooferMeasuredBy(*choice.file));
        QCOMPARE(sheet.notes, std::vector<std::string>{});
        QCOMPARE(usedFrequencies(sheet), (std::vector<double>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));

        QFile file(path);
        QVERIFY(file.open(QIODevice::Append) && file.write("\n") == 1);
        file.close();
        QCOMPARE(readMeasurementFile(path, MeasurementKind::Impedance).refusal,
                 QStringLiteral("Soubor „%1“: nelze otevřít, je větší než 16 MiB").arg(path));
    }

    // The file's name, a colon, why: alone, and inside a band's note.
    void every_note_about_a_file_has_one_form()
    {
        const QString gone = dir_.filePath(QStringLiteral("není.zma"));
        QCOMPARE(readMeasurementFile(gone, MeasurementKind::Impedance).refusal,
                 QStringLiteral("Soubor „%1“: nelze otevřít, soubor neexistuje").arg(gone));
        const QString bad = written(QStringLiteral("špatný.zma"), "100 8 0\n200 osm 0\n");
        QCOMPARE(readMeasurementFile(bad, MeasurementKind::Impedance).refusal,
                 QStringLiteral("Soubor „špatný.zma“, řádek 2: ve 2. sloupci není číslo, ale „osm“"));
        QCOMPARE(sheetDrivers(wooferMeasuredBy(kept(QStringLiteral("špatný.zma"), QStringLiteral("100 8 0\n200 osm 0\n")))).notes,
                 std::vector<std::string>{"Basy: soubor „špatný.zma“, řádek 2: ve 2. sloupci není číslo, ale „osm“; "
                                          "počítá se s nominální zátěží."});
        QCOMPARE(sheetDrivers(wooferMeasuredBy(kept(QStringLiteral("prázdný.zma"), QStringLiteral("* nic\n")))).notes,
                 std::vector<std::string>{"Basy: soubor „prázdný.zma“: neobsahuje žádné řádky s daty; počítá se s nominální zátěží."});
    }
};

ZP_UI_TEST_MAIN(MeasurementChoiceTest)
#include "measurement_choice_test.moc"
