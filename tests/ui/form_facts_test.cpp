// A calculator's form read without its window: caption, fields with their
// captions, units, lengths and places, and the schematic, checked against
// what the built window says of itself.
#include "app/form_facts.h"
#include "app/language.h"
#include "controls/lrsbmp32.h"
#include "ui_fixture.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace zp;

namespace {

QStringList namesOf(const std::vector<FieldFacts> &fields)
{
    QStringList names;
    for (const FieldFacts &field : fields)
        names << field.name;
    return names;
}

// The fields as the built window places them: top to bottom, then left to right.
QStringList namesOnScreen(const CalculatorWindow &window, std::vector<QLineEdit *> fields)
{
    std::ranges::stable_sort(fields, {}, [&](const QLineEdit *field) {
        const QPoint p = field->mapTo(&window, QPoint(0, 0));
        return std::pair(p.y(), p.x());
    });
    QStringList names;
    for (const QLineEdit *field : fields)
        names << field->objectName();
    return names;
}

} // namespace

class FormFactsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { installLanguage(Language::Czech); }

    void every_calculator_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < calculators().size(); ++i) {
            const std::string_view name = calculators()[i].windowClass;
            QTest::newRow(std::string(name).c_str()) << int(i);
        }
    }

    // In either language: the form's texts as the window translates its own.
    void every_form_says_what_its_window_says_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("language");
        for (const Language language : {Language::Czech, Language::English})
            for (std::size_t i = 0; i < calculators().size(); ++i) {
                const std::string name = std::string(calculators()[i].windowClass) + ' ' + languageCode(language).toStdString();
                QTest::newRow(name.c_str()) << int(i) << int(language);
            }
    }
    void every_form_says_what_its_window_says()
    {
        QFETCH(int, index);
        QFETCH(int, language);
        installLanguage(Language(language));
        const Calculator &row = calculators()[std::size_t(index)];
        const FormFacts &facts = formFacts(row);
        const std::unique_ptr<CalculatorWindow> window = row.makeWindow(row);

        QCOMPARE(facts.caption, window->windowTitle());
        auto compareFields = [&](const std::vector<FieldFacts> &fields, const std::vector<QLineEdit *> &built) {
            QCOMPARE(fields.size(), built.size());
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const FieldFacts &field = fields[i];
                const QLineEdit *edit = built[i];
                QCOMPARE(field.name, edit->objectName());
                QVERIFY2(!field.caption.isEmpty(), qPrintable(field.name));
                QCOMPARE(field.caption, window->captionOf(edit));
                QCOMPARE(field.unit, CalculatorWindow::unitOf(edit));
                QCOMPARE(field.maxLength, edit->maxLength());
                QCOMPARE(field.position, edit->mapTo(window.get(), QPoint(0, 0)));
            }
            QCOMPARE(namesOf(sortedOnScreen(fields)), namesOnScreen(*window, built));
        };
        compareFields(facts.inputs, window->inputFields());
        compareFields(facts.results, window->resultFields());

        const auto *bitmap = window->findChild<const TLrsBmp *>();
        QCOMPARE(facts.picture, bitmap ? bitmap->property("Picture").toString() : QString());
        if (!facts.picture.isEmpty())
            QVERIFY2(!QImage(facts.picture).isNull(), qPrintable(facts.picture));
    }

    // The formulas' table states what the forms state of the fields, for
    // the command line and the sheet that read no form: each input's length,
    // each result's unit.
    void every_form_states_the_formulas_lengths_and_units_data() { every_calculator_data(); }
    void every_form_states_the_formulas_lengths_and_units()
    {
        QFETCH(int, index);
        const Calculator &row = calculators()[std::size_t(index)];
        const CalculatorFormula &formula = *formulaOfClass(row.windowClass);
        const FormFacts &facts = formFacts(row);
        QCOMPARE(facts.inputs.size(), formula.inputs.size());
        QCOMPARE(formula.inputLengths.size(), formula.inputs.size());
        for (std::size_t i = 0; i < facts.inputs.size(); ++i) {
            QCOMPARE(facts.inputs[i].name, nameText(formula.inputs[i]));
            QCOMPARE(facts.inputs[i].maxLength, formula.inputLengths[i]);
        }
        QCOMPARE(facts.results.size(), formula.results.size());
        QCOMPARE(formula.resultUnits.size(), formula.results.size());
        for (std::size_t i = 0; i < facts.results.size(); ++i) {
            QCOMPARE(facts.results[i].name, nameText(formula.results[i]));
            QCOMPARE(facts.results[i].unit, nameText(formula.resultUnits[i]));
        }
    }

    // Every formula has its window and every window its formula, in one order.
    void the_windows_are_the_formulas_in_their_order()
    {
        QStringList windows, formulas;
        for (const Calculator &row : calculators())
            windows << nameText(row.windowClass);
        for (const CalculatorFormula &row : calculatorFormulas())
            formulas << nameText(row.windowClass);
        QCOMPARE(windows, formulas);
    }

    // As the form gives it: "Dělící frekvence :" is the buddy of fd, which
    // lies at (96, 16) in the group box at (8, 8), takes 9 characters of Hz.
    void a_field_lies_where_its_group_box_puts_it()
    {
        const FormFacts &facts = formFacts(*calculatorOfClass("Tzuvario1"));
        QCOMPARE(facts.caption, QStringLiteral("Dvoupásmová výhybka prvního řádu (6dB)"));
        QCOMPARE(namesOf(facts.inputs), QStringList({"fd", "rv", "rh"}));
        const FieldFacts &fd = facts.inputs.front();
        QCOMPARE(fd.caption, QStringLiteral("Dělící frekvence :"));
        QCOMPARE(fd.unit, QStringLiteral("Hz"));
        QCOMPARE(fd.maxLength, 9);
        QCOMPARE(fd.position, QPoint(104, 24));
    }

    // In English the window's title, a caption and a unit come through the
    // translation of the form's class, the same texts as in Czech.
    void a_form_speaks_english_through_its_translation()
    {
        const auto turnsUnit = [](const FormFacts &facts) {
            return std::ranges::find(facts.results, QStringLiteral("n"), &FieldFacts::name)->unit;
        };
        installLanguage(Language::English);
        const FormFacts &english = formFacts(*calculatorOfClass("Tzuvario8"));
        QCOMPARE(english.caption, QCoreApplication::translate("Tzuvario8", "Návrh tlumivky"));
        QVERIFY(english.caption != QStringLiteral("Návrh tlumivky"));
        QCOMPARE(english.inputs.front().caption, QCoreApplication::translate("Tzuvario8", "Indukčnost tlumivky :"));
        QCOMPARE(turnsUnit(english), QCoreApplication::translate("Tzuvario8", "ot"));
        QVERIFY(turnsUnit(english) != QStringLiteral("ot"));
        installLanguage(Language::Czech);
        const FormFacts &czech = formFacts(*calculatorOfClass("Tzuvario8"));
        QCOMPARE(czech.caption, QStringLiteral("Návrh tlumivky"));
        QCOMPARE(turnsUnit(czech), QStringLiteral("ot"));
    }

    void the_fields_sort_top_to_bottom_then_left_to_right()
    {
        auto field = [](const char *name, int x, int y) { return FieldFacts{name, {}, {}, 0, QPoint(x, y)}; };
        const std::vector<FieldFacts> fields{field("a", 10, 20), field("b", 5, 20), field("c", 50, 5),
                                             field("d", 5, 20), field("e", 0, 21)};
        // b and d share a place: they keep their order.
        QCOMPARE(namesOf(sortedOnScreen(fields)), QStringList({"c", "b", "d", "a", "e"}));
        QCOMPARE(namesOf(fields), QStringList({"a", "b", "c", "d", "e"})); // a copy: the fields stay
    }
};

ZP_UI_TEST_MAIN(FormFactsTest)
#include "form_facts_test.moc"
