#include "app/batch.h"

#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "app/command_line.h"
#include "app/design_file.h"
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
        "  zuvario NÁVRH.zuv             otevře uložený návrh v jeho okně\n"
        "  zuvario --sheet OKNO POLE=TEXT… --pdf SOUBOR [--design NÁVRH.zuv]\n"
        "                                vyplní pole okna, jako by do nich byl text vložen, a uloží\n"
        "                                návrhový list jako PDF (jedna strana A4), s --design i soubor\n"
        "                                návrhu (jako „Uložit návrh…“); bez okna a bez displeje;\n"
        "                                stačí i jen --design\n"
        "  zuvario --sheet NÁVRH.zuv --pdf SOUBOR\n"
        "                                návrhový list uloženého návrhu (jeho pole a řada hodnot)\n"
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
        "  zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --design vyhybka.zuv\n"
        "\n"
        "V programu otevře návrhový list klávesa F5 v kalkulačce; list má tlačítka „Tisk…“\n"
        "a „Uložit jako PDF…“. Klávesa F2 uloží návrh, F3 otevře uložený návrh.\n");
    return text;
}

// The sheet's page from the texts alone, as a window would show it once they
// were typed; no widget is made.
int writeSheet(const CommandLine &line, QTextStream &errors)
{
    const Calculator &row = *line.calculator;
    std::vector<std::u16string> inputs;
    for (const std::string_view name : row.inputs) {
        // The parser refused a field given twice, one left out, and a text no
        // field would take (typingRefusal).
        const auto given = std::ranges::find(line.fields, nameText(name), [](const auto &f) { return f.first; });
        inputs.push_back(given == line.fields.end() ? std::u16string() : given->second.toStdU16String());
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
    const SheetPage page = sheetPage(row, state, line.series);
    if (const QString error = saveSheetPdf(line.pdfPath, page, QDate::currentDate()); !error.isEmpty()) {
        errors << QStringLiteral("zuvario: ") << error << '\n';
        return 2;
    }
    return 0;
}

// The design file "Uložit návrh…" would write for these texts, made without
// a window: the texts, the row and the results of its recalculation.
int writeDesign(const CommandLine &line, QTextStream &errors)
{
    const Calculator &row = *line.calculator;
    std::vector<QString> texts(row.inputs.size());
    for (const auto &[name, text] : line.fields)
        for (std::size_t i = 0; i < row.inputs.size(); ++i)
            if (nameText(row.inputs[i]) == name)
                texts[i] = text;
    const Design design = designFromTexts(row, texts, line.series);
    QString fault;
    recalculatedResults(design, &fault);
    if (!fault.isEmpty()) {
        errors << QStringLiteral("zuvario: výpočet zastavila chyba „%1“; soubor „%2“ se neuložil").arg(fault, line.designPath) << '\n';
        return 2;
    }
    if (std::ranges::all_of(*design.results, &QString::isEmpty)) {
        errors << QStringLiteral("zuvario: zadání nedává výsledek (výsledky kalkulátoru jsou prázdné, viz nápověda); "
                                 "soubor „%1“ se neuložil")
                      .arg(line.designPath)
               << '\n';
        return 2;
    }
    if (const QString error = saveDesignFile(line.designPath, design); !error.isEmpty()) {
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
        if (const int status = line.pdfPath.isEmpty() ? 0 : writeSheet(line, errors); status != 0)
            return status;
        return line.designPath.isEmpty() ? 0 : writeDesign(line, errors);
    case CommandLine::Action::Error:
        errors << line.error << '\n';
        return 2;
    case CommandLine::Action::Start:
    case CommandLine::Action::Open:
        break;
    }
    return 0;
}

} // namespace zp
