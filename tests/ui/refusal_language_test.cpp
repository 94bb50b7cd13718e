// The refusals of files and typed values in the language chosen: a
// measurement file's line and a driver model's number (said by the formulas
// as phrases), a design file's field and a file that cannot be saved (said by
// the program), each in Czech as ever and in English with the same file's
// name, line and numbers.
#include "app/design_file.h"
#include "app/language.h"
#include "calc/driver_model.h"
#include "calc/measurement_file.h"
#include "ui_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using namespace zp;

namespace {

// The formulas give refusals as UTF-8 std::string, the program as QString; this brings both to one
// type for comparison.
QString qt(const std::string &utf8) { return QString::fromStdString(utf8); }

// Six good lines of a response, then whatever follows as line 7 on.
std::string responseWith(const char *rest)
{
    return std::string("100 85.0\n200 85.5\n400 86.0\n800 86.5\n1600 87.0\n3200 87.5\n") + rest;
}

// A two-way crossover's design with `frequency` in its field "fd".
QByteArray crossoverWith(const char *frequency)
{
    // `frequency` goes into the JSON unescaped, so it must hold no quote or backslash.
    return QByteArray("{\"format\": \"zuvario-design\", \"version\": 1, \"calculator\": \"Tzuvario1\", "
                      "\"inputs\": {\"fd\": \"") + frequency + "\", \"rv\": \"8\", \"rh\": \"8\"}}";
}

// What a refusal gives in each language, and what the English one must be.
struct Refusal {
    const char *name;
    // A function rather than a text, because the words depend on the language installed at the
    // moment of the call.
    std::function<QString()> refusal;
    QString czech, english;
};

// The functions returned run later, so by then `folder` must hold a crossover.zuv without the
// field "rh".
std::vector<Refusal> refusals(const QString &folder)
{
    const QString design = folder + QStringLiteral("/crossover.zuv");
    // The subfolder "missing" is never created, which is what makes the save fail.
    const QString unsaved = folder + QStringLiteral("/missing/crossover.zuv");
    const auto measurement = [](const char *file, std::string bytes, MeasurementKind kind) {
        // Captured by value, since the function outlives this call; the bytes are read afresh each
        // time it runs.
        return [file, bytes, kind] { return qt(readMeasurement(file, bytes, kind).refusal); };
    };
    // The model must have a fault, because `why` is read straight from the result.
    const auto fault = [](DriverModel model) { return [model] { return qt(modelFault(model)->why); }; };
    // Marks a figure not given. In the models below Re stands first, fs, Qms and Qes third to
    // fifth and the sensitivity last: 2000 in fifth place exceeds the limit of 1000 for Qes.
    constexpr std::optional<double> none;
    return {
        {"a letter in the 1st column of line 7",
         measurement("woofer.frd", responseWith("1O00 89\n12800 88.5\n"), MeasurementKind::Response),
         "Soubor „woofer.frd“, řádek 7: v 1. sloupci není číslo, ale „1O00“",
         "File “woofer.frd”, line 7: column 1 holds “1O00”, not a number"},
        {"an impedance of zero on line 7", measurement("woofer.zma", responseWith("6400 0 12\n"), MeasurementKind::Impedance),
         "Soubor „woofer.zma“, řádek 7: impedance musí být větší než 0 Ohm, je „0“",
         "File “woofer.zma”, line 7: the impedance must be greater than 0 Ohm, it is “0”"},
        {"a phase on line 7 alone", measurement("tweeter.frd", responseWith("6400 88 -20\n"), MeasurementKind::Response),
         "Soubor „tweeter.frd“, řádek 7: má 3. sloupec (fáze), který řádek 1 nemá",
         "File “tweeter.frd”, line 7: has column 3 (phase), which line 1 lacks"},
        {"too few frequencies", measurement("tweeter.frd", responseWith(""), MeasurementKind::Response),
         "Soubor „tweeter.frd“: má jen 6 různých frekvencí, měření jich potřebuje aspoň 10",
         "File “tweeter.frd”: has only 6 different frequencies; a measurement needs at least 10"},
        {"Qes out of range", fault({6.4, none, 40, 3, 2000, none, none, none}), "Qes musí být od 0.01 do 1000",
         "Qes must be from 0.01 to 1000"},
        {"a sensitivity out of range", fault({6.4, none, none, none, none, none, none, 140}),
         "citlivost dB musí být od 50 do 130 dB", "sensitivity must be from 50 to 130 dB"},
        {"no Re", fault({0, none, none, none, none, none, none, none}), "Re musí být větší než 0 Ohm",
         "Re must be greater than 0 Ohm"},
        {"fs alone", fault({6.4, none, 40, none, none, none, none, none}),
         "„fs“, „Qms“ a „Qes“ se zadávají jen spolu (chybí „Qms“ a „Qes“)",
         "“fs”, “Qms” and “Qes” must be given together (“Qms” and “Qes” missing)"},
        {"a design's field left out", [design] { return readDesignFile(design).refusal; },
         QStringLiteral("Soubor „%1“ nelze otevřít: chybí pole „rh“").arg(design),
         QStringLiteral("Cannot open file “%1”: field “rh” is missing").arg(design)},
        {"a minus sign typed into a design's field",
         [] { return parseDesign(crossoverWith("−3000")).refusal; },
         QStringLiteral("v poli „fd“ je znak „−“ (U+2212), který pole nepřijme"),
         QStringLiteral("field “fd” holds the character “−” (U+2212), which the field does not take")},
        {"a design saved into a folder that is not there",
         [unsaved] { return saveDesignFile(unsaved, *parseDesign(crossoverWith("3000")).design); },
         QStringLiteral("Soubor „%1“ nelze uložit: složka „%2/missing“ neexistuje").arg(unsaved, folder),
         QStringLiteral("Cannot save file “%1”: folder “%2/missing” does not exist").arg(unsaved, folder)},
    };
}

} // namespace

class RefusalLanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, even one that a failed check left early with
    // English still installed.
    void cleanup() { installLanguage(Language::Czech); }

    void a_refusal_speaks_the_language_chosen_with_the_same_names_and_numbers()
    {
        // Removed with its contents when the test function ends, so it has to outlive every call
        // of a refusal.
        const QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("crossover.zuv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // "rh" is left out on purpose: the refusal expected from reading this file names it.
        file.write("{\"format\": \"zuvario-design\", \"version\": 1, \"calculator\": \"Tzuvario1\",\n"
                   "\"inputs\": {\"fd\": \"3000\", \"rv\": \"8\"}}\n");
        // Closing flushes the text to disk before a refusal reads the file by its path.
        file.close();
        // No letter of Czech's own nor its opening quote, and no code said for want of words.
        const QRegularExpression czechLetter(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ„]"));
        const QRegularExpression fallback(QStringLiteral("#\\d"));
        for (const Refusal &r : refusals(folder.path())) {
            // Needed in every round, as the one before ended in English.
            installLanguage(Language::Czech);
            const QString czech = r.refusal();
            installLanguage(Language::English);
            const QString english = r.refusal();
            // Names the case and shows both texts, since a failed check leaves the function and
            // the later cases do not run.
            const QString said = QString::fromLatin1(r.name) + QStringLiteral(": ") + czech + QStringLiteral(" | ") + english;
            QVERIFY2(czech == r.czech, qPrintable(said));
            // Also catches a wrong expected text in the table, which the exact comparison alone
            // would accept. Two refusals quote the temporary folder's path, so that path must
            // match neither pattern.
            QVERIFY2(!english.contains(czechLetter) && !english.contains(fallback), qPrintable(said));
            QVERIFY2(english == r.english, qPrintable(said));
        }
    }
};

// The test class is declared in a .cpp file, so its moc output is included below, after the class.
ZP_UI_TEST_MAIN(RefusalLanguageTest)

#include "refusal_language_test.moc"
