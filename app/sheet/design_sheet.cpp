#include "app/sheet/design_sheet.h"

#include "app/calculator_window.h"
#include "app/file_output.h"
#include "app/calculators/calculators.h"
#include "app/design_window.h"
#include "app/platform.h"
#include "app/sheet/copy_values.h"
#include "app/sheet/plot_widget.h"
#include "app/sheet/sheet_document.h"
#include "app/window_setup.h"
#include "calc/coil_figures.h"
#include "calc/sheet_analysis.h"
#include "core/numeric.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace zp {

namespace {

using network::Complex;
using network::Network;
using network::Role;

constexpr int kPoints = 400;
constexpr QSize kCircuitSize(640, 760);
constexpr QSize kCoilSize(480, 380);
// 10 kg of copper: a coil beyond it is a mistake in the inputs rather than a crossover part.
constexpr double kHeaviestSensibleCoil = 10000; // g

// Numbers as the result fields write them: a point, whatever the desktop's language.
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(QLatin1Char('-'), QChar(0x2212));
}

// A standard value: two significant digits, as the series write them.
QString standardText(double value)
{
    const int decimals = std::max(0, 1 - int(std::floor(std::log10(value))));
    return fixed(value, decimals);
}

QString signedText(double percent) { return (percent > 0 ? QStringLiteral("+") : QString()) + fixed(percent, 1); }

// A note writes every frequency with the decimals of its typed one, so that
// the same number always reads the same.
QString frequencyText(double hz, int decimals) { return fixed(hz, decimals) + QStringLiteral(" Hz"); }

QString seriesName(Series series)
{
    switch (series) {
    case Series::E6:
        return QStringLiteral("E6");
    case Series::E12:
        return QStringLiteral("E12");
    case Series::E24:
        return QStringLiteral("E24");
    case Series::Exact:
        break;
    }
    return QStringLiteral("přesné hodnoty");
}

QString roleName(Role role)
{
    switch (role) {
    case Role::Woofer:
        return QStringLiteral("Basy");
    case Role::Midrange:
        return QStringLiteral("Středy");
    case Role::Tweeter:
        return QStringLiteral("Výšky");
    case Role::Driver:
        break;
    }
    return QStringLiteral("Reproduktor");
}

const network::Part *partNamed(const Network &circuit, std::string_view name)
{
    for (const network::Branch &branch : circuit.branches)
        for (const network::Section &section : branch.sections)
            for (const network::Part *part : {&section.first, &section.second})
                if (part->name == name)
                    return part;
    return nullptr;
}

// One sweep of a circuit: each branch's transfer, their sum, the input impedance.
struct Response {
    std::vector<Complex> transfers, sums, inputs;
};

Response sweep(const Network &circuit, const std::vector<double> &frequencies)
{
    Response r;
    r.transfers.resize(circuit.branches.size() * frequencies.size());
    r.sums.resize(frequencies.size());
    r.inputs.resize(frequencies.size());
    network::sweep(circuit, frequencies, r.transfers, r.sums, r.inputs);
    return r;
}

// "3091 Hz (−3.01 dB)", and where the bands cross off the plot, that too.
QString crossingText(const std::optional<Crossing> &found, int decimals)
{
    if (!found)
        return QStringLiteral("se nekříží");
    QString text = frequencyText(found->frequency, decimals) + QStringLiteral(" (%1 dB").arg(fixed(found->levelDb, 2));
    if (!onAxis(found->frequency))
        text += QStringLiteral("; mimo rozsah 10 Hz – 40 kHz");
    return text + QLatin1Char(')');
}

QTableWidget *textTable(const QStringList &headers, QWidget *parent)
{
    auto *table = new QTableWidget(0, int(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the table for the next control: the cells are only read.
    table->setTabKeyNavigation(false);
    // One line a row: the table is as tall as its rows.
    table->setWordWrap(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    return table;
}

QString shown(const DesignSheet::Cell &cell)
{
    return cell.unit.isEmpty() ? cell.text : cell.text + QLatin1Char(' ') + cell.unit;
}

void fillTable(QTableWidget *table, const std::vector<std::vector<DesignSheet::Cell>> &rows)
{
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[std::size_t(r)].size()); ++c) {
            auto *item = new QTableWidgetItem(shown(rows[std::size_t(r)][std::size_t(c)]));
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    int height = table->horizontalHeader()->height() + 2 * table->frameWidth();
    for (int r = 0; r < table->rowCount(); ++r)
        height += table->rowHeight(r);
    table->setFixedHeight(height);
}

QStringList tableLines(const QTableWidget *table)
{
    QStringList lines;
    if (!table || table->isHidden())
        return lines;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

} // namespace

DesignSheet::DesignSheet(CalculatorWindow &calculator)
    : QWidget(&calculator, Qt::Window), calculator_(calculator), status_(new QLabel(this))
{
    setObjectName(QStringLiteral("DesignSheet"));
    setWindowTitle(QStringLiteral("Návrhový list – ") + calculator.windowTitle());
    // The Parts' pixel fonts stay in the calculator; the sheet reads in the desktop's size.
    QFont font = QApplication::font();
    font.setPixelSize(12);
    setFont(font);

    auto *layout = new QVBoxLayout(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    layout->addWidget(status_);
    // Under the tables: the crossover frequencies, or what a coil needs said.
    notes_ = new QLabel(this);
    notes_->setObjectName(QStringLiteral("notes"));
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notes_->setWordWrap(true);

    const Calculator &row = calculator.calculator();
    if (!row.parts.empty()) {
        plots_ = new QTabWidget(this);
        magnitude_ = new PlotWidget(plots_);
        magnitude_->setAxis(QStringLiteral("dB"));
        magnitude_->setAccessibleName(QStringLiteral("Graf kmitočtové charakteristiky"));
        phase_ = new PlotWidget(plots_);
        phase_->setAxis(QStringLiteral("°"), std::pair(-180.0, 180.0));
        phase_->setAccessibleName(QStringLiteral("Graf fáze"));
        impedance_ = new PlotWidget(plots_);
        impedance_->setAxis(QStringLiteral("Ohm"));
        impedance_->setAccessibleName(QStringLiteral("Graf impedance pro zesilovač"));
        plots_->addTab(magnitude_, QStringLiteral("Amplituda"));
        plots_->addTab(phase_, QStringLiteral("Fáze"));
        plots_->addTab(impedance_, QStringLiteral("Impedance"));
        layout->addWidget(plots_, 1);

        auto *readout = new PlotReadout(this);
        readout_ = readout;
        readout->setObjectName(QStringLiteral("readout"));
        readout->setReadout(QStringLiteral("Hodnoty pod ukazatelem myši se zobrazí zde."));
        for (PlotWidget *plot : {magnitude_, phase_, impedance_})
            connect(plot, &PlotWidget::readoutChanged, readout, [readout](const QString &text) {
                readout->setReadout(text.isEmpty() ? QStringLiteral("Hodnoty pod ukazatelem myši se zobrazí zde.") : text);
            });
        layout->addWidget(readout_);

        auto *choice = new QHBoxLayout;
        auto *caption = new QLabel(QStringLiteral("Řada &hodnot:"), this);
        seriesChoice_ = new QComboBox(this);
        seriesChoice_->setObjectName(QStringLiteral("series"));
        for (Series s : {Series::E6, Series::E12, Series::E24, Series::Exact})
            seriesChoice_->addItem(s == Series::Exact ? QStringLiteral("Přesné hodnoty") : seriesName(s), int(s));
        seriesChoice_->setCurrentIndex(1);
        caption->setBuddy(seriesChoice_);
        connect(seriesChoice_, &QComboBox::currentIndexChanged, this,
                [this] { setSeries(Series(seriesChoice_->currentData().toInt())); });
        choice->addWidget(caption);
        choice->addWidget(seriesChoice_);
        choice->addStretch();
        layout->addLayout(choice);

        headers_[std::size_t(Table::Parts)] = {QStringLiteral("Součástka"), QStringLiteral("Vypočteno"),
                                               QStringLiteral("Řada E12"), QStringLiteral("Odchylka")};
        parts_ = textTable(headers_[std::size_t(Table::Parts)], this);
        parts_->setObjectName(QStringLiteral("parts"));
        parts_->setAccessibleName(QStringLiteral("Součástky"));
        layout->addWidget(parts_);
        layout->addWidget(notes_);
        resize(kCircuitSize);
    } else {
        headers_[std::size_t(Table::Coil)] = {QStringLiteral("Drát cívky"), QStringLiteral("Hodnota")};
        coil_ = textTable(headers_[std::size_t(Table::Coil)], this);
        coil_->setObjectName(QStringLiteral("coil"));
        coil_->setAccessibleName(QStringLiteral("Drát cívky"));
        layout->addWidget(coil_);
        headers_[std::size_t(Table::Wires)] = {QStringLiteral("Normalizovaný drát"), QStringLiteral("Průměr"),
                                               QStringLiteral("Odpor")};
        wires_ = textTable(headers_[std::size_t(Table::Wires)], this);
        wires_->setObjectName(QStringLiteral("wires"));
        wires_->setAccessibleName(QStringLiteral("Normalizované dráty"));
        layout->addWidget(wires_);
        layout->addWidget(notes_);
        layout->addStretch();
        resize(kCoilSize);
    }
    for (QTableWidget *table : {parts_, coil_, wires_})
        if (table)
            table->installEventFilter(this);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *print = new QPushButton(QStringLiteral("&Tisk…"), this);
    print->setObjectName(QStringLiteral("print"));
    connect(print, &QPushButton::clicked, this, &DesignSheet::printSheet);
    buttons->addWidget(print);
    auto *savePdf = new QPushButton(QStringLiteral("&Uložit jako PDF…"), this);
    savePdf->setObjectName(QStringLiteral("savePdf"));
    connect(savePdf, &QPushButton::clicked, this, &DesignSheet::saveAsPdf);
    buttons->addWidget(savePdf);
    layout->addLayout(buttons);
    // A coil's sheet has nothing to choose: it opens on its first button, not in a table.
    if (!plots_)
        print->setFocus();

    connect(&calculator, &CalculatorWindow::recalculated, this, [this] {
        if (isVisible())
            refresh();
        else
            stale_ = true;
    });
    refresh();
}

void DesignSheet::showBeside()
{
    if (!isVisible()) {
        const QScreen *screen = calculator_.screen();
        if (screen)
            setGeometry(placeBeside(calculator_.frameGeometry(), size(), screen->availableGeometry(), 300));
    }
    show();
    raise();
}

void DesignSheet::bringUpToDate()
{
    if (stale_)
        refresh();
}

void DesignSheet::showEvent(QShowEvent *event)
{
    bringUpToDate();
    QWidget::showEvent(event);
}

void DesignSheet::setSeries(Series series)
{
    if (series == series_)
        return;
    series_ = series;
    if (seriesChoice_)
        seriesChoice_->setCurrentIndex(seriesChoice_->findData(int(series)));
    refresh();
}

bool DesignSheet::event(QEvent *event)
{
    // F1 and F6 here are the sheet's own: the calculator's keys, whose window
    // is this one's parent, must not take them first.
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F1 || key == Qt::Key_F2 || key == Qt::Key_F6) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

bool DesignSheet::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+Tab and Ctrl+Shift+Tab leave a table as in any dialog, like Tab.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers().testFlag(Qt::ControlModifier) && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            focusNextPrevChild(key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DesignSheet::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_F1:
        platform().showHelpTopic(this, kHelpTopic);
        return;
    case Qt::Key_F6:
        copyValues(calculator_, this);
        return;
    case Qt::Key_F2:
        saveDesign(calculator_, this);
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

QString DesignSheet::statusText() const { return status_->isHidden() ? QString() : status_->text(); }
QTableWidget *DesignSheet::table(Table which) const
{
    switch (which) {
    case Table::Parts:
        return parts_;
    case Table::Coil:
        return coil_;
    case Table::Wires:
        break;
    }
    return wires_;
}

QStringList DesignSheet::partsLines() const { return tableLines(parts_); }
QStringList DesignSheet::coilLines() const { return tableLines(coil_); }
QStringList DesignSheet::wireLines() const { return tableLines(wires_); }

QStringList DesignSheet::headerOf(Table which) const
{
    const QTableWidget *shown = table(which);
    QStringList header;
    if (shown && shown->rowCount() > 0)
        for (int c = 0; c < shown->columnCount(); ++c)
            header << shown->horizontalHeaderItem(c)->text();
    return header;
}

void DesignSheet::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("Kopírovat hodnoty\tF6"), this, [this] { copyValues(calculator_, this); });
    menu.addAction(QStringLiteral("Uložit návrh…\tF2"), this, [this] { saveDesign(calculator_, this); });
    menu.exec(event->globalPos());
}

QStringList DesignSheet::noteLines() const
{
    if (notes_->isHidden() || notes_->text().isEmpty())
        return {};
    return notes_->text().split(QLatin1Char('\n'));
}

std::vector<QStringList> DesignSheet::copyRows(Table which) const
{
    const std::vector<std::vector<Cell>> &rows = cells_[std::size_t(which)];
    if (rows.empty() || !table(which) || table(which)->isHidden())
        return {};
    QStringList header = headers_[std::size_t(which)];
    // A column whose unit is the same in every row names it in its header;
    // where it changes from row to row (mH, uF, Ohm) it gets a column of its own.
    std::vector<bool> unitPerRow(std::size_t(header.size()), false);
    for (std::size_t c = 1; c < unitPerRow.size(); ++c) {
        QString unit;
        for (const std::vector<Cell> &row : rows) {
            const QString &u = row[c].unit;
            if (u.isEmpty())
                continue;
            if (!unit.isEmpty() && u != unit)
                unitPerRow[c] = true;
            unit = u;
        }
        if (!unitPerRow[c] && !unit.isEmpty())
            header[qsizetype(c)] += QStringLiteral(" [%1]").arg(unit);
    }
    const bool unitColumn = std::ranges::find(unitPerRow, true) != unitPerRow.end();
    if (unitColumn)
        header.insert(1, QStringLiteral("Jednotka"));
    std::vector<QStringList> copied{header};
    for (const std::vector<Cell> &row : rows) {
        QStringList line;
        QString rowUnit;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // A number alone, as a spreadsheet reads it; "–" stands for nothing.
            line << (row[c].text == QStringLiteral("–") ? QString() : row[c].text);
            if (unitPerRow[c] && !row[c].unit.isEmpty())
                rowUnit = row[c].unit;
        }
        if (unitColumn)
            line.insert(1, rowUnit);
        copied.push_back(line);
    }
    return copied;
}

void DesignSheet::refresh()
{
    stale_ = false;
    if (!calculator_.lastFault().isEmpty()) {
        showNothing(QStringLiteral("Výpočet zastavila chyba „%1“ List proto nic neukazuje.").arg(calculator_.lastFault()));
        return;
    }
    FieldTexts texts;
    calculator_.readInputs(texts);
    std::optional<SheetModel> model;
    ResetFloatingPoint();
    try {
        model = calculator_.calculator().sheet(texts.inputs());
    } catch (const ArithmeticFault &) {
        model.reset();
    }
    ResetFloatingPoint();
    if (!model) {
        showNothing(QStringLiteral("Výsledky kalkulátoru jsou prázdné (některé pole je prázdné nebo zadání "
                                   "nedává výsledek, viz nápověda). List proto nic neukazuje."));
        return;
    }
    status_->hide();
    if (model->network)
        showCircuit(*model);
    else if (model->coil)
        showCoil(*model->coil);
}

void DesignSheet::showNothing(const QString &why)
{
    status_->setText(why);
    status_->show();
    for (PlotWidget *plot : {magnitude_, phase_, impedance_})
        if (plot)
            plot->clear();
    for (Table which : {Table::Parts, Table::Coil, Table::Wires})
        setRows(which, {});
    notes_->clear();
}

void DesignSheet::setRows(Table which, std::vector<std::vector<Cell>> rows)
{
    if (QTableWidget *shown = table(which))
        fillTable(shown, rows);
    cells_[std::size_t(which)] = std::move(rows);
}

void DesignSheet::showCircuit(const SheetModel &model)
{
    const Network &exact = *model.network;
    const bool rounded = series_ != Series::Exact;
    const Network standard = standardised(exact, series_);

    std::vector<double> frequencies(kPoints);
    network::logFrequencies(frequencies);
    const Response r = sweep(exact, frequencies);
    const Response s = sweep(standard, frequencies);
    const std::size_t branches = exact.branches.size();
    // Branches from the lowest band up, each in its band's colour.
    std::vector<std::size_t> order(branches);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t b) { return int(exact.branches[b].role); });
    auto colourOf = [&](std::size_t b) { return int(exact.branches[b].role) % 3; };
    const bool zobel = branches == 1 && exact.branches[0].load.inductance > 0;
    const QString suffix = QStringLiteral(" (%1)").arg(seriesName(series_));

    auto curve = [&](const QString &name, int colour, bool dashed, auto value) {
        PlotCurve c{name, std::vector<double>(frequencies.size()), colour, dashed ? Qt::DashLine : Qt::SolidLine};
        for (std::size_t k = 0; k < frequencies.size(); ++k)
            c.values[k] = value(k);
        return c;
    };
    auto branchCurves = [&](auto measure) {
        std::vector<PlotCurve> curves;
        for (const Response *response : {&r, &s}) {
            const bool dashed = response == &s;
            if (dashed && !rounded)
                break;
            for (const std::size_t b : order)
                curves.push_back(curve(roleName(exact.branches[b].role) + (dashed ? suffix : QString()), colourOf(b), dashed,
                                       [&](std::size_t k) { return measure(response->transfers[b * kPoints + k]); }));
            if (branches > 1)
                curves.push_back(curve(QStringLiteral("Součet") + (dashed ? suffix : QString()), 6, dashed,
                                       [&](std::size_t k) { return measure(response->sums[k]); }));
        }
        return curves;
    };

    for (PlotWidget *plot : {magnitude_, phase_, impedance_}) {
        plot->setFrequencies(frequencies);
        plot->setMarkers(model.crossovers);
    }
    magnitude_->setCurves(branchCurves([](Complex h) { return network::magnitudeDb(h); }));
    phase_->setCurves(branchCurves([](Complex h) { return network::phaseDegrees(h); }));

    std::vector<PlotCurve> impedances;
    if (zobel) {
        const network::Load load = exact.branches[0].load;
        impedances.push_back(curve(QStringLiteral("Reproduktor bez členu"), 1, false, [&](std::size_t k) {
            return std::abs(Complex(load.resistance, 2 * std::numbers::pi * frequencies[k] * load.inductance * 1e-3));
        }));
    }
    impedances.push_back(curve(zobel ? QStringLiteral("S členem") : QStringLiteral("Impedance pro zesilovač"), 0, false,
                               [&](std::size_t k) { return network::ohms(r.inputs[k]); }));
    if (rounded)
        impedances.push_back(curve((zobel ? QStringLiteral("S členem") : QStringLiteral("Impedance")) + suffix, 0, true,
                                   [&](std::size_t k) { return network::ohms(s.inputs[k]); }));
    impedance_->setCurves(impedances);
    plots_->setTabVisible(plots_->indexOf(magnitude_), !zobel);
    plots_->setTabVisible(plots_->indexOf(phase_), branches > 1);

    // The parts, each beside the text of its result field.
    const Calculator &row = calculator_.calculator();
    headers_[std::size_t(Table::Parts)][2] = rounded ? QStringLiteral("Řada ") + seriesName(series_) : QStringLiteral("Přesně");
    parts_->setHorizontalHeaderItem(2, new QTableWidgetItem(headers_[std::size_t(Table::Parts)][2]));
    std::vector<std::vector<Cell>> lines;
    for (const FieldPart &fieldPart : row.parts) {
        const auto index = std::size_t(std::ranges::find(row.results, fieldPart.field) - row.results.begin());
        const QLineEdit *field = calculator_.resultFields().at(index);
        const QString unit = CalculatorWindow::unitOf(field);
        const network::Part *part = partNamed(exact, fieldPart.part);
        std::vector<Cell> line{{nameText(fieldPart.part)}, {field->text().trimmed(), unit}};
        if (part && rounded) {
            const StandardValue nearest = nearestStandard(part->value, series_);
            line.push_back({standardText(nearest.value), unit});
            line.push_back({signedText(nearest.deviationPercent), QStringLiteral("%")});
        } else {
            line.push_back({QStringLiteral("–")});
            line.push_back({QStringLiteral("–")});
        }
        lines.push_back(std::move(line));
    }
    setRows(Table::Parts, std::move(lines));

    // What the rounding does to the crossover frequencies, and the level at
    // which the bands cross there; or what the attenuator gives.
    QStringList notes;
    for (std::size_t i = 0; i + 1 < branches; ++i) {
        const std::size_t lower = order[i], upper = order[i + 1];
        const double typed = model.crossovers[std::min(i, model.crossovers.size() - 1)];
        const int decimals = decimalsToShow(typed);
        QString note = QStringLiteral("Dělicí frekvence %1/%2: zadaná %3, s vypočtenými hodnotami %4")
                           .arg(roleName(exact.branches[lower].role), roleName(exact.branches[upper].role).toLower(),
                                frequencyText(typed, decimals), crossingText(crossing(exact, lower, upper, typed), decimals));
        if (rounded)
            note += QStringLiteral(", s hodnotami řady %1 %2")
                        .arg(seriesName(series_), crossingText(crossing(standard, lower, upper, typed), decimals));
        notes << note;
    }
    if (branches == 1 && !zobel) {
        const network::Branch &branch = exact.branches[0];
        const double r1 = branch.sections[0].first.value, r2 = branch.sections[1].first.value;
        notes << QStringLiteral("Odpor zdroje, který vidí reproduktor: %1 Ohm").arg(fixed(r1 * r2 / (r1 + r2), 4))
              << QStringLiteral("Impedance pro zesilovač: %1 Ohm").arg(fixed(network::ohms(r.inputs[0]), 4));
    }
    notes_->setText(notes.join(QLatin1Char('\n')));
    notes_->setVisible(!notes.isEmpty());
}

void DesignSheet::showCoil(const CoilModel &coil)
{
    const double driver = coil.driverImpedance.value_or(8.0);
    const CoilFigures figures = coilFigures(coil.turns, coil.meanRadius, coil.wireDiameter, driver);
    std::vector<std::vector<Cell>> lines{
        {{QStringLiteral("Délka drátu")}, {fixed(figures.wireLength, 2), QStringLiteral("m")}},
        {{QStringLiteral("Průměr drátu")}, {fixed(coil.wireDiameter, 6), QStringLiteral("mm")}},
        {{QStringLiteral("Odpor při 20 °C")}, {fixed(figures.resistance, 3), QStringLiteral("Ohm")}},
        {{QStringLiteral("Hmotnost mědi")}, {fixed(figures.mass, 0), QStringLiteral("g")}},
    };
    if (coil.driverImpedance) {
        lines.push_back({{QStringLiteral("Podíl z impedance reproduktoru")}, {fixed(figures.shareOfDriver, 2), QStringLiteral("%")}});
        // A loss is said as a positive number: "Ztráta −0.41 dB" would read as a gain.
        lines.push_back({{QStringLiteral("Ztráta na odporu cívky")}, {fixed(-figures.insertionLossDb, 2), QStringLiteral("dB")}});
    }
    setRows(Table::Coil, std::move(lines));

    // Each table's neighbours, or where the diameter lies beyond its end.
    std::vector<std::vector<Cell>> wires;
    auto add = [&](const QString &name, const std::optional<StandardWire> &wire, const QString &beyond) {
        if (wire)
            wires.push_back({{wire->gauge ? QStringLiteral("AWG %1").arg(*wire->gauge) : name},
                             {fixed(wire->diameter, 3), QStringLiteral("mm")},
                             {fixed(wire->resistance, 3), QStringLiteral("Ohm")}});
        else
            wires.push_back({{name}, {beyond}, {}});
    };
    const std::span<const double> nominal = nominalWireDiameters();
    const WireNeighbours iec = nearestNominalWires(coil.wireDiameter, figures.wireLength);
    const WireNeighbours awg = nearestAwgWires(coil.wireDiameter, figures.wireLength);
    add(QStringLiteral("IEC 60317, tenčí"), iec.thinner,
        QStringLiteral("tenčí než %1 mm, nejtenčí v tabulce").arg(fixed(nominal.front(), 3)));
    add(QStringLiteral("IEC 60317, silnější"), iec.thicker,
        QStringLiteral("silnější než %1 mm, nejsilnější v tabulce").arg(fixed(nominal.back(), 3)));
    add(QStringLiteral("AWG, tenčí"), awg.thinner,
        QStringLiteral("tenčí než AWG %1 (%2 mm)").arg(kThinnestGauge).arg(fixed(awgDiameter(kThinnestGauge), 3)));
    add(QStringLiteral("AWG, silnější"), awg.thicker,
        QStringLiteral("silnější než AWG %1 (%2 mm)").arg(kThickestGauge).arg(fixed(awgDiameter(kThickestGauge), 3)));
    setRows(Table::Wires, std::move(wires));

    // A wire beyond every table, or a coil heavier than a builder can handle,
    // is no coil to wind: said, not left to the numbers.
    const bool wireBeyondTables = !awg.thinner || !awg.thicker;
    const bool tooHeavy = figures.mass > kHeaviestSensibleCoil;
    if (wireBeyondTables || tooHeavy)
        notes_->setText(QStringLiteral("Takovou cívku nelze rozumně navinout: drát o průměru %1 mm, %2 kg mědi.")
                            .arg(fixed(coil.wireDiameter, coil.wireDiameter < 1 ? 3 : 1), fixed(figures.mass / 1000, 1)));
    else
        notes_->clear();
    notes_->setVisible(!notes_->text().isEmpty());
}

void DesignSheet::printSheet()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(calculator_.windowTitle());
    // The page keeps margins of its own.
    printer.setFullPage(true);
    if (!platform().askPrinter(this, printer))
        return;
    // Printing into a file goes the way of every saved file: whole or not at
    // all, never over a device or a FIFO, with the reason when it fails.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QByteArray pdf = sheetPdf(calculator_, *this, QDate::currentDate(), printer.pageLayout());
        if (const QString error = saveWholeFile(printer.outputFileName(), pdf); !error.isEmpty())
            platform().showFault(this, error);
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        platform().showFault(this, QStringLiteral("Návrhový list nelze vytisknout: tiskárna nepřijala tisk."));
        return;
    }
    paintSheetDocument(painter, QRectF(QPointF(), printer.paperRect(QPrinter::DevicePixel).size()), calculator_, *this,
                       QDate::currentDate());
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        platform().showFault(this, QStringLiteral("Návrhový list se nevytiskl: tiskárna ohlásila chybu."));
}

void DesignSheet::saveAsPdf()
{
    const QDate today = QDate::currentDate();
    const QString path =
        platform().askSaveFileName(this, QDir::home().filePath(proposedPdfName(calculator_.windowTitle(), today)));
    if (path.isEmpty())
        return;
    if (const QString error = saveSheetPdf(path, calculator_, *this, today); !error.isEmpty())
        platform().showFault(this, error);
}

} // namespace zp
