#include "app/sheet/design_sheet.h"

#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "app/platform.h"
#include "app/sheet/copy_values.h"
#include "app/sheet/plot_widget.h"
#include "app/sheet/sheet_document.h"
#include "app/window_setup.h"
#include "calc/coil_figures.h"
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

QString percentText(double percent)
{
    return (percent > 0 ? QStringLiteral("+") : QString()) + fixed(percent, 1) + QStringLiteral(" %");
}

QString frequencyText(double hz) { return fixed(hz, hz < 100 ? 1 : 0) + QStringLiteral(" Hz"); }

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

// The same circuit with every part rounded to the series.
Network standardised(Network circuit, Series series)
{
    for (network::Branch &branch : circuit.branches)
        for (network::Section &section : branch.sections)
            for (network::Part *part : {&section.first, &section.second})
                if (!part->name.empty())
                    part->value = nearestStandard(part->value, series).value;
    return circuit;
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

// Where two branches' magnitudes are equal nearest to `near` (Hz), refined by
// bisection on a log scale; none when they do not cross within the axis.
std::optional<double> crossing(const Network &circuit, std::size_t a, std::size_t b,
                               const std::vector<double> &frequencies, const Response &r, double near)
{
    const std::size_t n = frequencies.size();
    auto gap = [&](std::size_t k) { return std::norm(r.transfers[a * n + k]) - std::norm(r.transfers[b * n + k]); };
    std::optional<std::size_t> best;
    for (std::size_t k = 0; k + 1 < n; ++k)
        if ((gap(k) <= 0) != (gap(k + 1) <= 0) &&
            (!best || std::abs(std::log(frequencies[k] / near)) < std::abs(std::log(frequencies[*best] / near))))
            best = k;
    if (!best)
        return std::nullopt;
    std::vector<Complex> transfers(circuit.branches.size());
    auto gapAt = [&](double f) {
        Complex sum, input;
        network::evaluate(circuit, f, transfers, sum, input);
        return std::norm(transfers[a]) - std::norm(transfers[b]);
    };
    double low = frequencies[*best], high = frequencies[*best + 1];
    const bool lowBelow = gapAt(low) <= 0;
    for (int i = 0; i < 60; ++i) {
        const double middle = std::sqrt(low * high);
        ((gapAt(middle) <= 0) == lowBelow ? low : high) = middle;
    }
    return std::sqrt(low * high);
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
    // One line a row: the table is as tall as its rows.
    table->setWordWrap(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    return table;
}

void fillTable(QTableWidget *table, const std::vector<QStringList> &rows)
{
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[std::size_t(r)].size()); ++c) {
            auto *item = new QTableWidgetItem(rows[std::size_t(r)][c]);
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

        parts_ = textTable({QStringLiteral("Součástka"), QStringLiteral("Vypočteno"), QStringLiteral("Řada E12"),
                            QStringLiteral("Odchylka")},
                           this);
        parts_->setObjectName(QStringLiteral("parts"));
        parts_->setAccessibleName(QStringLiteral("Součástky"));
        layout->addWidget(parts_);
        crossovers_ = new QLabel(this);
        crossovers_->setObjectName(QStringLiteral("crossovers"));
        crossovers_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        crossovers_->setWordWrap(true);
        layout->addWidget(crossovers_);
        resize(kCircuitSize);
    } else {
        coil_ = textTable({QStringLiteral("Drát cívky"), QStringLiteral("Hodnota")}, this);
        coil_->setObjectName(QStringLiteral("coil"));
        coil_->setAccessibleName(QStringLiteral("Drát cívky"));
        layout->addWidget(coil_);
        wires_ = textTable({QStringLiteral("Normalizovaný drát"), QStringLiteral("Průměr"), QStringLiteral("Odpor")}, this);
        wires_->setObjectName(QStringLiteral("wires"));
        wires_->setAccessibleName(QStringLiteral("Normalizované dráty"));
        layout->addWidget(wires_);
        layout->addStretch();
        resize(kCoilSize);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *print = new QPushButton(QStringLiteral("Tisk…"), this);
    print->setObjectName(QStringLiteral("print"));
    connect(print, &QPushButton::clicked, this, &DesignSheet::printSheet);
    buttons->addWidget(print);
    auto *savePdf = new QPushButton(QStringLiteral("Uložit jako PDF…"), this);
    savePdf->setObjectName(QStringLiteral("savePdf"));
    connect(savePdf, &QPushButton::clicked, this, &DesignSheet::saveAsPdf);
    buttons->addWidget(savePdf);
    layout->addLayout(buttons);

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
    // F6 here copies the sheet too: the calculator's own F6, whose window is
    // this one's parent, must not take the key first.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F6) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void DesignSheet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F6) {
        copyValues(calculator_, this);
        return;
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
    menu.exec(event->globalPos());
}

QStringList DesignSheet::crossoverLines() const
{
    if (!crossovers_ || crossovers_->isHidden() || crossovers_->text().isEmpty())
        return {};
    return crossovers_->text().split(QLatin1Char('\n'));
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
    for (QTableWidget *table : {parts_, coil_, wires_})
        if (table)
            fillTable(table, {});
    if (crossovers_)
        crossovers_->clear();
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
    parts_->setHorizontalHeaderItem(2, new QTableWidgetItem(rounded ? QStringLiteral("Řada ") + seriesName(series_)
                                                                    : QStringLiteral("Přesně")));
    std::vector<QStringList> lines;
    for (std::size_t i = 0; i < row.parts.size() && i < calculator_.resultFields().size(); ++i) {
        const QLineEdit *field = calculator_.resultFields()[i];
        const QString unit = CalculatorWindow::unitOf(field);
        const network::Part *part = partNamed(exact, row.parts[i]);
        QStringList line{nameText(row.parts[i]), field->text().trimmed() + QLatin1Char(' ') + unit};
        if (part && rounded) {
            const StandardValue nearest = nearestStandard(part->value, series_);
            line << standardText(nearest.value) + QLatin1Char(' ') + unit << percentText(nearest.deviationPercent);
        } else {
            line << QStringLiteral("–") << QStringLiteral("–");
        }
        lines.push_back(line);
    }
    fillTable(parts_, lines);

    // What the rounding does to the crossover frequencies, or to the attenuator.
    QStringList notes;
    for (std::size_t i = 0; i + 1 < branches; ++i) {
        const std::size_t lower = order[i], upper = order[i + 1];
        const double typed = model.crossovers[std::min(i, model.crossovers.size() - 1)];
        QString note = QStringLiteral("Dělicí frekvence %1/%2: zadaná %3")
                           .arg(roleName(exact.branches[lower].role), roleName(exact.branches[upper].role).toLower(),
                                frequencyText(typed));
        if (const auto f = crossing(exact, lower, upper, frequencies, r, typed))
            note += QStringLiteral(", s vypočtenými hodnotami %1").arg(frequencyText(*f));
        if (rounded) {
            const auto f = crossing(standard, lower, upper, frequencies, s, typed);
            note += QStringLiteral(", s hodnotami řady %1 %2")
                        .arg(seriesName(series_), f ? frequencyText(*f) : QStringLiteral("se nekříží"));
        }
        notes << note;
    }
    if (branches == 1 && !zobel) {
        const network::Branch &branch = exact.branches[0];
        const double r1 = branch.sections[0].first.value, r2 = branch.sections[1].first.value;
        notes << QStringLiteral("Odpor zdroje, který vidí reproduktor: %1 Ohm").arg(fixed(r1 * r2 / (r1 + r2), 4))
              << QStringLiteral("Impedance pro zesilovač: %1 Ohm").arg(fixed(network::ohms(r.inputs[0]), 4));
    }
    crossovers_->setText(notes.join(QLatin1Char('\n')));
    crossovers_->setVisible(!notes.isEmpty());
}

void DesignSheet::showCoil(const CoilModel &coil)
{
    const double driver = coil.driverImpedance.value_or(8.0);
    const CoilFigures figures = coilFigures(coil.turns, coil.meanRadius, coil.wireDiameter, driver);
    std::vector<QStringList> lines{
        {QStringLiteral("Délka drátu"), fixed(figures.wireLength, 2) + QStringLiteral(" m")},
        {QStringLiteral("Průměr drátu"), fixed(coil.wireDiameter, 6) + QStringLiteral(" mm")},
        {QStringLiteral("Odpor při 20 °C"), fixed(figures.resistance, 3) + QStringLiteral(" Ohm")},
        {QStringLiteral("Hmotnost mědi"), fixed(figures.mass, 0) + QStringLiteral(" g")},
    };
    if (coil.driverImpedance) {
        lines.push_back({QStringLiteral("Podíl z impedance reproduktoru"), fixed(figures.shareOfDriver, 2) + QStringLiteral(" %")});
        lines.push_back({QStringLiteral("Ztráta na odporu cívky"), fixed(figures.insertionLossDb, 2) + QStringLiteral(" dB")});
    }
    fillTable(coil_, lines);

    std::vector<QStringList> wires;
    auto add = [&](const QString &name, const std::optional<StandardWire> &wire) {
        if (wire)
            wires.push_back({wire->gauge ? QStringLiteral("AWG %1").arg(*wire->gauge) : name,
                             fixed(wire->diameter, 3) + QStringLiteral(" mm"), fixed(wire->resistance, 3) + QStringLiteral(" Ohm")});
    };
    const WireNeighbours nominal = nearestNominalWires(coil.wireDiameter, figures.wireLength);
    const WireNeighbours awg = nearestAwgWires(coil.wireDiameter, figures.wireLength);
    add(QStringLiteral("IEC 60317, tenčí"), nominal.thinner);
    add(QStringLiteral("IEC 60317, silnější"), nominal.thicker);
    add({}, awg.thinner);
    add({}, awg.thicker);
    fillTable(wires_, wires);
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
    QPainter painter;
    if (!painter.begin(&printer)) {
        platform().showFault(this, QStringLiteral("Návrhový list nelze vytisknout: tiskárna nepřijala tisk."));
        return;
    }
    paintSheetDocument(painter, QRectF(QPointF(), printer.paperRect(QPrinter::DevicePixel).size()), calculator_, *this,
                       QDate::currentDate());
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
