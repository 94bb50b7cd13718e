#include "app/batch.h"

#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "app/command_line.h"
#include "app/form_facts.h"
#include "app/sheet/sheet_document.h"
#include "app/sheet/sheet_source.h"

#include <QDate>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace zp {

namespace {

// A caption without its closing ":" or "=", as a list reads it.
QString bareCaption(QString caption)
{
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char('=')))
        caption = caption.chopped(1).trimmed();
    return caption;
}

QString usage()
{
    QString text = QStringLiteral(
        "Použití:\n"
        "  zuvario                       spustí program s hlavním oknem\n"
        "  zuvario --sheet OKNO POLE=TEXT… --pdf SOUBOR\n"
        "                                vyplní pole okna, jako by do nich byl text vložen, a uloží\n"
        "                                návrhový list jako PDF (jedna strana A4); bez okna a bez displeje\n"
        "  zuvario --help                vypíše tento popis\n"
        "\n"
        "Každé pole okna se zadá právě jednou, textem, který by šlo do pole napsat: číslice\n"
        "a desetinná tečka „.“, nejvýše tolik znaků, kolik pole pojme.\n"
        "\n"
        "Návratový kód: 0 hotovo; 2 chyba v argumentech, zadání bez výsledku, chyba výpočtu\n"
        "nebo soubor nelze uložit (jeden řádek na standardní chybový výstup; soubor pak nevznikne).\n"
        "\n"
        "Okna a jejich pole:\n");
    for (const Calculator &row : calculators()) {
        const FormFacts &form = formFacts(row);
        text += QStringLiteral("  %1  %2\n").arg(nameText(row.windowClass), form.caption);
        for (const FieldFacts &field : form.inputs)
            text += QStringLiteral("      %1  %2%3\n")
                        .arg(field.name.leftJustified(5), bareCaption(field.caption),
                             field.unit.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(field.unit));
    }
    text += QStringLiteral(
        "\n"
        "Příklad:\n"
        "  zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --pdf vyhybka.pdf\n"
        "\n"
        "V programu otevře návrhový list klávesa F5 v kalkulačce; list má tlačítka „Tisk…“\n"
        "a „Uložit jako PDF…“.\n");
    return text;
}

// The sheet's page from the texts alone, as a window would show it once they
// were typed; no widget is made.
int writeSheet(const CommandLine &line, QTextStream &errors)
{
    const Calculator &row = *line.calculator;
    const FormFacts &form = formFacts(row);
    std::vector<std::u16string> inputs;
    for (const FieldFacts &field : form.inputs) {
        const auto given = std::ranges::find(line.fields, field.name, [](const auto &f) { return f.first; });
        const QString text = given == line.fields.end() ? QString() : given->second;
        // A field takes no more than its length when typed into; cutting the
        // text would compute for another number than the one given.
        if (text.size() > field.maxLength) {
            errors << QStringLiteral("zuvario: text pole „%1“ má %2 znaků, pole jich pojme nejvýše %3")
                          .arg(field.name)
                          .arg(text.size())
                          .arg(field.maxLength)
                   << '\n';
            return 2;
        }
        inputs.push_back(text.toStdU16String());
    }
    const CalculatorState state = CalculatorState::recalculated(row, std::move(inputs));
    // A fault leaves the results empty and the sheet too: a page of nothing
    // would only hide the mistake from the script that asked.
    if (!state.fault.empty()) {
        errors << QStringLiteral("zuvario: výpočet zastavila chyba „%1“; soubor „%2“ se neuložil")
                      .arg(qtText(state.fault), line.pdfPath)
               << '\n';
        return 2;
    }
    if (std::ranges::all_of(state.results, [](const std::string &text) { return text.empty(); })) {
        errors << QStringLiteral("zuvario: zadání nedává výsledek (výsledky kalkulátoru jsou prázdné, viz nápověda); "
                                 "soubor „%1“ se neuložil")
                      .arg(line.pdfPath)
               << '\n';
        return 2;
    }
    const SheetPage page = sheetPage(row, state, kDefaultSeries);
    if (const QString error = saveSheetPdf(line.pdfPath, page, QDate::currentDate()); !error.isEmpty()) {
        errors << QStringLiteral("zuvario: ") << error << '\n';
        return 2;
    }
    return 0;
}

} // namespace

int runCommandLine(const CommandLine &line)
{
    QTextStream out(stdout), errors(stderr);
    switch (line.action) {
    case CommandLine::Action::Help:
        out << usage();
        return 0;
    case CommandLine::Action::Sheet:
        return writeSheet(line, errors);
    case CommandLine::Action::Error:
        errors << line.error << '\n';
        return 2;
    case CommandLine::Action::Start:
        break;
    }
    return 0;
}

} // namespace zp
