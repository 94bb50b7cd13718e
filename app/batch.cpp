#include "app/batch.h"

#include "app/calculators/calculators.h"
#include "app/command_line.h"
#include "app/design_file.h"
#include "app/file_output.h"
#include "app/form_facts.h"
#include "app/sheet/sheet_document.h"
#include "app/sheet/sheet_source.h"
#include "calc/parts_list.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <span>

namespace zp {

namespace {

// The command line's own words, Czech as written, in the run's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zp::Batch)
};

// A caption without its closing ":" or "=", as a list reads it.
QString bareCaption(QString caption)
{
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char('=')))
        caption = caption.chopped(1).trimmed();
    return caption;
}

// The usage's paragraphs, a blank line between them, before the windows and
// their fields (from the forms, in the run's language) and after them.
const char *const kUsageBefore[] = {
    QT_TRANSLATE_NOOP("zp::Batch",
        "Použití:\n"
        "  zuvario                       spustí program s hlavním oknem\n"
        "  zuvario NÁVRH.zuv             otevře uložený návrh v jeho okně\n"
        "  zuvario --sheet OKNO POLE=TEXT… [REPRODUKTOR…] [--power W] [--coils C] [--tolerance …] --pdf SOUBOR [--design NÁVRH.zuv]\n"
        "                                vyplní pole okna, jako by do nich byl text vložen, a uloží\n"
        "                                návrhový list jako PDF (jedna strana A4), s --design i soubor\n"
        "                                návrhu (jako „Uložit návrh…“); bez okna a bez displeje;\n"
        "                                stačí i jen --design; list uvádí i součástky k nákupu:\n"
        "                                návrh opravený k cíli a nejlepší kombinaci hodnot řady,\n"
        "                                s odchylkou od cíle a dělicími frekvencemi každé sady\n"
        "  zuvario --sheet OKNO POLE=TEXT… --csv SOUBOR.csv\n"
        "                                uloží seznam součástek pro pár reproduktorů jako CSV\n"
        "                                (UTF-8, čárky, desetinná tečka, jednotky v záhlaví nebo ve\n"
        "                                sloupci „Jednotka“); lze spolu s --pdf, --design a --power\n"
        "  zuvario --sheet NÁVRH.zuv --pdf SOUBOR\n"
        "                                návrhový list uloženého návrhu (jeho pole, řada hodnot\n"
        "                                a reproduktory)\n"
        "  zuvario --help                vypíše tento popis\n"
        "  zuvario --lang cs|en …        s kterýmkoli z příkazů výše: jazyk programu pro tento běh\n"
        "                                (čeština, angličtina) místo zvoleného v nabídce hlavního\n"
        "                                okna a jazyka prostředí\n"),
    QT_TRANSLATE_NOOP("zp::Batch",
        "Každé pole okna se zadá právě jednou, textem, který by šlo do pole napsat: číslice\n"
        "a desetinná tečka „.“, nejvýše tolik znaků, kolik pole pojme.\n"),
    QT_TRANSLATE_NOOP("zp::Batch",
        "  --power W                     výkon zesilovače [W], pro který list určí zatížení\n"
        "                                součástek a výkon do reproduktorů: číslo větší než 0,\n"
        "                                nejvýše 10000; bez něj 100 W, u uloženého návrhu jeho vlastní\n"
        "  --coils ideal|wound|DRÁT,DRÁT…\n"
        "                                cívky výhybky: ideální (bez odporu), navinuté podle návrhu\n"
        "                                (výchozí; u uloženého návrhu jeho volba), nebo z drátu\n"
        "                                o zadaném průměru [mm] pro každou cívku v pořadí obvodu\n"
        "                                (0 = podle návrhu)\n"
        "  --tolerance L=2,C=5,R=5       tolerance cívek, kondenzátorů a odporů [%] (kterékoli z nich,\n"
        "                                v libovolném pořadí; od 0 do méně než 100), pro které list\n"
        "                                spočte pásmo kolem křivek a párovou shodu z 1000 sestav;\n"
        "                                bez ní 2, 5 a 5 %, u uloženého návrhu jeho vlastní\n"
        "  --level DB                    cílová úroveň pásem [dB SPL] pro součástky k nákupu: číslo\n"
        "                                od 50 do 130; bez ní nejnižší z úrovní pásem\n"
        "  --pad PÁSMO[:off]             útlumový článek (L-článek) pásma zapnout, s :off vypnout;\n"
        "                                bez něj se zapne sám u pásma o 1 dB a více hlasitějšího\n"
        "  --zobel PÁSMO                 kompenzace impedance (R a C přes reproduktor) pásma;\n"
        "                                potřebuje model s Le nebo soubor .zma\n"),
    QT_TRANSLATE_NOOP("zp::Batch",
        "Reproduktory: bez nich list počítá s nominální zátěží (odporem zadaným v okně); každé\n"
        "pásmo se zadá nejvýše jednou, modelem, nebo měřením (--zma, --frd nebo obojí):\n"
        "  --model PÁSMO:Re=6.4[,Le=0.8,fs=38,Qms=3.2,Qes=0.42,R2=3.5,L2=1.2,dB=87]\n"
        "                                model reproduktoru: Re odpor kmitací cívky [Ohm] (povinný,\n"
        "                                viz rozsahy), Le její indukčnost [mH], fs rezonance [Hz],\n"
        "                                Qms a Qes činitele jakosti (jen všechny tři spolu), R2 [Ohm]\n"
        "                                a L2 [mH] modelu LR-2 (jen spolu), dB citlivost\n"
        "                                (2.83 V / 1 m); --model vysky:Re=8 je prostý odpor 8 Ohm;\n"
        "                                rozsahy: Re 0.01 až 1000, Le a L2 0 až 1000, R2 0 až 1000,\n"
        "                                fs 1 až 100000, Qms a Qes 0.01 až 1000, dB 50 až 130\n"
        "  --zma PÁSMO:SOUBOR            změřená impedance (.zma)\n"
        "  --frd PÁSMO:SOUBOR            změřená odezva (.frd)\n"
        "PÁSMO je basy, stredy nebo vysky, u snížení citlivosti (Tzuvario6) a kompenzace\n"
        "indukčnosti (TZuvario7) reproduktor; tlumivky reproduktory nemají. Názvy údajů přesně\n"
        "takto (velká a malá písmena), čísla jen číslicemi a desetinnou tečkou „.“. Soubor měření\n"
        "musí být obyčejný soubor do 16 MiB, který program umí přečíst.\n"),
    QT_TRANSLATE_NOOP("zp::Batch",
        "Kde reproduktory stojí (každé nejvýše jednou za pásmo, i přes uložený návrh):\n"
        "  --depth PÁSMO:MM              hloubka akustického středu za ozvučnicí [mm], −1000 až 1000\n"
        "                                (zpoždění hloubka/343 m/s); záporná: před ozvučnicí\n"
        "  --polarity PÁSMO:+|-          + jak zapojuje kalkulačka, - obráceně\n"
        "  --baffle ŠÍŘKA,VÝŠKA          ozvučnice [mm], 10 až 10000: ohyb vlny na její hraně\n"
        "  --position PÁSMO:X,Y          poloha reproduktoru na ozvučnici [mm] od jejího středu\n"
        "                                (x doprava, y nahoru), jen s ozvučnicí a uvnitř ní\n"),
    QT_TRANSLATE_NOOP("zp::Batch",
        "Návratový kód: 0 hotovo; 2 chyba v argumentech, soubor měření nelze přečíst, zadání bez\n"
        "výsledku, chyba výpočtu nebo soubor nelze uložit (jeden řádek na standardní chybový výstup;\n"
        "soubor pak nevznikne).\n"),
    QT_TRANSLATE_NOOP("zp::Batch",
        "Okna a jejich pole:\n"),
};
const char *const kUsageAfter[] = {
    QT_TRANSLATE_NOOP("zp::Batch",
        "Příklad:\n"
        "  zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --pdf vyhybka.pdf\n"
        "\n"
        "  zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --design vyhybka.zuv\n"
        "\n"
        "  zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --model basy:Re=6.4,Le=0.8 \\\n"
        "          --model vysky:Re=8 --pdf vyhybka.pdf\n"
        "\n"
        "  zuvario --sheet Tzuvario4 fd1=500 fd2=3000 rv=8 rs=8 rh=8 \\\n"
        "          --zma basy:basy.zma --frd basy:basy.frd --frd stredy:stredy.frd \\\n"
        "          --zma vysky:vysky.zma --frd vysky:vysky.frd --pdf vyhybka.pdf\n"
        "  (ukázkové reproduktory programu: po instalaci ve složce /usr/share/zuvario-points/drivers,\n"
        "  ve zdrojích programu v resources/drivers)\n"),
    QT_TRANSLATE_NOOP("zp::Batch",
        "V programu otevře návrhový list klávesa F5 v kalkulačce; list má tlačítka „Tisk…“\n"
        "a „Uložit jako PDF…“. Klávesa F2 uloží návrh, F3 otevře uložený návrh.\n"),
};

QString paragraphs(std::span<const char *const> czech)
{
    QStringList spoken;
    for (const char *paragraph : czech)
        spoken << Words::tr(paragraph);
    return spoken.join(QLatin1Char('\n'));
}

QString usage()
{
    QString text = paragraphs(kUsageBefore);
    for (const Calculator &row : calculators()) {
        const FormFacts &form = formFacts(row);
        text += QStringLiteral("  %1  %2\n").arg(nameText(row.windowClass), form.caption);
        for (const FieldFacts &field : form.inputs)
            text += QStringLiteral("      %1  %2%3\n")
                        .arg(field.name.leftJustified(5), bareCaption(field.caption),
                             field.unit.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(field.unit));
    }
    return text + QLatin1Char('\n') + paragraphs(kUsageAfter);
}

// The files not saved, as a refusal names them: "soubor „a.pdf“ se
// neuložil", "soubory „a.pdf“ a „b.csv“ se neuložily".
QString notSaved(const QStringList &paths)
{
    QStringList files;
    for (const QString &path : paths)
        if (!path.isEmpty())
            files << Words::tr("„%1“").arg(path);
    return files.size() == 1 ? Words::tr("soubor %1 se neuložil").arg(files.front())
                             : Words::tr("soubory %1 a %2 se neuložily").arg(files.front(), files.back());
}

// Why a design gives no page and no file: the fault that stopped its
// recalculation, or results all empty; empty when it has results.
QString noResult(const std::string &fault, const std::vector<std::string> &results, const QStringList &paths)
{
    if (!fault.empty())
        return Words::tr("výpočet zastavila chyba „%1“; %2").arg(qtText(fault), notSaved(paths));
    if (std::ranges::all_of(results, &std::string::empty))
        return Words::tr("zadání nedává výsledek (výsledky kalkulátoru jsou prázdné, viz nápověda); %1").arg(notSaved(paths));
    return {};
}

// The sheet's page from the texts alone, as a window would show it once they
// were typed, as a PDF and its parts list as CSV, each where asked for; no
// widget is made.
int writeSheet(const CommandLine &line, QTextStream &errors)
{
    const Calculator &row = *line.calculator;
    const Design design = designOf(line);
    const CalculatorState state = stateOf(design);
    // A fault leaves the results empty and the sheet too: a page of nothing
    // would only hide the mistake from the script that asked.
    if (const QString why = noResult(state.fault, state.results, {line.pdfPath, line.csvPath}); !why.isEmpty()) {
        errors << QStringLiteral("zuvario: ") << why << '\n';
        return 2;
    }
    const SheetPage page = sheetPage(row, state, design.series, sheetDriversOf(design), sheetChoicesOf(design));
    if (!line.pdfPath.isEmpty())
        if (const QString error = saveSheetPdf(line.pdfPath, page, QDate::currentDate()); !error.isEmpty()) {
            errors << QStringLiteral("zuvario: ") << error << '\n';
            return 2;
        }
    if (!line.csvPath.isEmpty())
        if (const QString error = saveWholeFile(line.csvPath, QByteArray::fromStdString(partsListCsv(page.sheet.partsList)));
            !error.isEmpty()) {
            errors << QStringLiteral("zuvario: ") << error << '\n';
            return 2;
        }
    return 0;
}

// The design file "Uložit návrh…" would write for these texts, made without
// a window: the texts, the row and the results of its recalculation.
int writeDesign(const CommandLine &line, QTextStream &errors)
{
    const Design design = designOf(line);
    if (const QString why = noResult(design.fault, design.results, {line.designPath}); !why.isEmpty()) {
        errors << QStringLiteral("zuvario: ") << why << '\n';
        return 2;
    }
    if (const QString error = saveDesignFile(line.designPath, design); !error.isEmpty()) {
        errors << QStringLiteral("zuvario: ") << error << '\n';
        return 2;
    }
    return 0;
}

} // namespace

Design designOf(const CommandLine &line)
{
    const Calculator &row = *line.calculator;
    std::vector<std::u16string> inputs;
    for (const std::string_view name : row.inputs) {
        // The parser refused a field given twice, one left out, and a text no
        // field would take (typingRefusal).
        const auto given = std::ranges::find(line.fields, nameText(name), [](const auto &f) { return f.first; });
        inputs.push_back(given == line.fields.end() ? std::u16string() : given->second.toStdU16String());
    }
    Design design = zp::designOf(row, std::move(inputs));
    design.series = line.series;
    design.amplifierPower = line.amplifierPower;
    design.coils = line.coils;
    design.tolerances = line.tolerances;
    design.targetLevel = line.targetLevel;
    if (line.drivers.size() == design.drivers.size())
        design.drivers = line.drivers;
    design.baffle = line.baffle;
    for (std::size_t band = 0; band < design.drivers.size(); ++band)
        makeLoad(design.drivers[band], row.drivers[band]);
    makeAcoustics(design.drivers, design.baffle);
    return design;
}

int runCommandLine(const CommandLine &line)
{
    QTextStream out(stdout), errors(stderr);
    switch (line.action) {
    case CommandLine::Action::Help:
        out << usage();
        return 0;
    case CommandLine::Action::Sheet:
        if (const int status = line.pdfPath.isEmpty() && line.csvPath.isEmpty() ? 0 : writeSheet(line, errors); status != 0)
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
