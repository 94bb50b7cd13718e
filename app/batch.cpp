#include "app/batch.h"

#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "app/command_line.h"
#include "app/design_file.h"
#include "app/platform.h"
#include "app/sheet/design_sheet.h"
#include "app/sheet/sheet_document.h"

#include <QDate>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace zp {

namespace {

// Nobody sits at the desktop: no sound, no dialog; a fault is read from the
// calculator once the fields are filled.
class BatchPlatform final : public Platform {
public:
    void beep() override {}
    void showFault(QWidget *, const QString &) override {}
    void showHelpTopic(QWidget *, int) override {}
    void quitHelp() override {}
    QString askSaveFileName(QWidget *, const QString &) override { return {}; }
    bool askPrinter(QWidget *, QPrinter &) override { return false; }
};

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
        const std::unique_ptr<CalculatorWindow> window = row.makeWindow(row);
        text += QStringLiteral("  %1  %2\n").arg(nameText(row.windowClass), window->windowTitle());
        for (std::size_t i = 0; i < row.inputs.size() && i < window->inputFields().size(); ++i) {
            const QLineEdit *field = window->inputFields()[i];
            const QString unit = CalculatorWindow::unitOf(field);
            text += QStringLiteral("      %1  %2%3\n")
                        .arg(nameText(row.inputs[i]).leftJustified(5), bareCaption(window->captionOf(field)),
                             unit.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(unit));
        }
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

int writeSheet(const CommandLine &line, QTextStream &errors)
{
    BatchPlatform batch;
    setPlatform(&batch);
    const auto restore = qScopeGuard([] { setPlatform(nullptr); });

    const Calculator &row = *line.calculator;
    const std::unique_ptr<CalculatorWindow> window = row.makeWindow(row);
    for (const auto &[name, text] : line.fields) {
        const QByteArray key = name.toUtf8();
        const auto index = std::size_t(std::ranges::find(row.inputs, std::string_view(key.constData(), std::size_t(key.size()))) -
                                       row.inputs.begin());
        // The parser refused a text longer than its field (typingRefusal).
        window->inputFields().at(index)->setText(text);
    }
    // A fault leaves the results as they were and the sheet empty: a page of
    // nothing would only hide the mistake from the script that asked.
    if (!window->lastFault().isEmpty()) {
        errors << QStringLiteral("zuvario: výpočet zastavila chyba „%1“; soubor „%2“ se neuložil")
                      .arg(window->lastFault(), line.pdfPath)
               << '\n';
        return 2;
    }
    if (std::ranges::all_of(window->resultFields(), [](const QLineEdit *field) { return field->text().trimmed().isEmpty(); })) {
        errors << QStringLiteral("zuvario: zadání nedává výsledek (výsledky kalkulátoru jsou prázdné, viz nápověda); "
                                 "soubor „%1“ se neuložil")
                      .arg(line.pdfPath)
               << '\n';
        return 2;
    }
    auto *sheet = new DesignSheet(*window); // the window's child, gone with it
    sheet->setSeries(line.series);
    if (const QString error = saveSheetPdf(line.pdfPath, *window, *sheet, QDate::currentDate()); !error.isEmpty()) {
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
