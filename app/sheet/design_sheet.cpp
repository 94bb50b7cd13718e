#include "app/sheet/design_sheet.h"

#include "app/calculators/calculators.h"
#include "app/file_output.h"
#include "app/platform.h"
#include "app/sheet/copy_values.h"
#include "app/sheet/driver_panel.h"
#include "app/sheet/plot_widget.h"
#include "app/sheet/sheet_document.h"
#include "app/sheet/sheet_source.h"
#include "app/sheet/sheet_worker.h"
#include "app/window_setup.h"
#include "calc/phrase.h"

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
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace zp {

namespace {

constexpr QSize kCircuitSize(920, 720);
constexpr QSize kCoilSize(480, 380);
const char kNothingText[] = "\u2013"; // "–", as the sheet's cells show no value
const char kReadoutHint[] = QT_TRANSLATE_NOOP("zp::DesignSheet", "Hodnoty pod ukazatelem myši se zobrazí zde.");
const char kSearchingNote[] = QT_TRANSLATE_NOOP("zp::DesignSheet", "Hledám nejlepší kombinaci hodnot…");

// The power as the field shows it: "100", "12.5".
QString powerText(double watts) { return QString::number(watts, 'g', 15); }
// The target level as its field shows it: "84.5", empty for automatic.
QString levelText(std::optional<double> decibels) { return decibels ? QString::number(*decibels, 'g', 15) : QString(); }

// Each kind of part's tolerance field: its label and its share of the design's tolerances.
struct ToleranceField {
    network::PartKind kind;
    const char *label, *accessibleName;
    double PartTolerances::*percent;
};
constexpr std::array<ToleranceField, 3> kToleranceFields{{
    {network::PartKind::Coil, "L", QT_TRANSLATE_NOOP("zp::DesignSheet", "Tolerance cívek [%]"), &PartTolerances::coilPercent},
    {network::PartKind::Capacitor, "C", QT_TRANSLATE_NOOP("zp::DesignSheet", "Tolerance kondenzátorů [%]"), &PartTolerances::capacitorPercent},
    {network::PartKind::Resistor, "R", QT_TRANSLATE_NOOP("zp::DesignSheet", "Tolerance odporů [%]"), &PartTolerances::resistorPercent},
}};

QString bestCurvesName(Series series)
{
    return series == Series::Exact ? DesignSheet::tr("nejlepší (přesné hodnoty)")
                                   : DesignSheet::tr("nejlepší řady %1").arg(qtText(seriesName(series)));
}

QStringList tableLines(const TextTable &table)
{
    QStringList lines;
    for (const std::vector<TextCell> &row : table.rows) {
        QStringList cells;
        for (const TextCell &cell : row)
            cells << qtText(cell.shown());
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

// A table whose columns, measured to their contents, count every row: Qt's
// own measure counts only the rows its viewport shows, and a table that has
// just grown has not been laid out to its new height yet.
class TextTableWidget : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

    bool editing() const { return state() == EditingState; }

    int sizeHintForColumn(int column) const override
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        int width = 0;
        for (int row = 0; row < rowCount(); ++row) {
            const QModelIndex index = model()->index(row, column);
            width = std::max(width, itemDelegateForIndex(index)->sizeHint(option, index).width());
        }
        return width + (showGrid() ? 1 : 0);
    }
};

QTableWidget *textTable(QWidget *parent)
{
    auto *table = new TextTableWidget(parent);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the table for the next control: the cells are only read.
    table->setTabKeyNavigation(false);
    // One line a row: the table is as tall as its rows.
    table->setWordWrap(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    return table;
}

// The coils table's column for a typed wire, in the words the table was made with.
QString typedWireHeader() { return qtText(say(Phrase::CoilsTypedWire)); }

// How a table's columns share its width: the coil's tables stretch over the
// sheet; the parts and the sets stand side by side, each as wide as its words.
enum class Columns { Stretch, AsWideAsWords };

void fillTable(QTableWidget *table, const TextTable &text, Columns columns)
{
    QHeaderView *header = table->horizontalHeader();
    // A new shape measures every column again; a keystroke's new numbers only
    // where one is wider than the text it replaces: measuring every cell of
    // every column is most of what a keystroke costs these tables.
    bool reshaped = false;
    std::vector<int> widened; // the columns a keystroke made wider
    if (table->columnCount() != int(text.header.size())) {
        table->setColumnCount(int(text.header.size()));
        // Measured by hand below, once a keystroke: a column left to measure
        // itself does so again for every cell that changes.
        header->setSectionResizeMode(columns == Columns::Stretch ? QHeaderView::Stretch : QHeaderView::Fixed);
        if (columns == Columns::Stretch)
            header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        reshaped = true;
    }
    const QStringList labels = qtTexts(text.header);
    for (int c = 0; c < labels.size(); ++c)
        if (const QTableWidgetItem *item = table->horizontalHeaderItem(c); !item || item->text() != labels[c]) {
            table->setHorizontalHeaderItem(c, new QTableWidgetItem(labels[c]));
            reshaped = true;
        }
    if (table->rowCount() != int(text.rows.size())) {
        table->setRowCount(int(text.rows.size()));
        reshaped = true;
    }
    const QFontMetrics metrics = table->fontMetrics();
    for (int r = 0; r < int(text.rows.size()); ++r)
        for (int c = 0; c < int(text.rows[std::size_t(r)].size()); ++c) {
            // A cell that stays as it was is left alone: most of a keystroke's cells do.
            const QString shown = qtText(text.rows[std::size_t(r)][std::size_t(c)].shown());
            if (QTableWidgetItem *item = table->item(r, c)) {
                if (item->text() != shown) {
                    if (metrics.horizontalAdvance(shown) > metrics.horizontalAdvance(item->text()) &&
                        std::ranges::find(widened, c) == widened.end())
                        widened.push_back(c);
                    item->setText(shown);
                }
                continue;
            }
            auto *item = new QTableWidgetItem(shown);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
            reshaped = true;
        }
    if (columns == Columns::AsWideAsWords && (reshaped || !widened.empty())) {
        // No value cut short ("5.09…" would be a wrong value); the room left
        // over stays beside the table. Only the columns that grew are measured
        // again: each measure lays out every cell of its column.
        if (reshaped)
            header->resizeSections(QHeaderView::ResizeToContents);
        else
            for (const int c : widened)
                table->resizeColumnToContents(c);
        table->setFixedWidth(header->length() + 2 * table->frameWidth());
    }
    int height = header->height() + 2 * table->frameWidth();
    for (int r = 0; r < table->rowCount(); ++r)
        height += table->rowHeight(r);
    table->setFixedHeight(height);
}

} // namespace

DesignSheet::DesignSheet(QWidget &calculator, const Calculator &row, const Design &design)
    : QWidget(&calculator, Qt::Window), calculator_(calculator), row_(row), design_(design)
{
    setObjectName(QStringLiteral("DesignSheet"));
    translate_([this] { setWindowTitle(tr("Návrhový list – %1").arg(calculator_.windowTitle())); });
    // The Parts' pixel fonts stay in the calculator; the sheet reads in the desktop's size.
    QFont font = QApplication::font();
    font.setPixelSize(12);
    setFont(font);

    auto *layout = new QVBoxLayout(this);
    // Close together, so that a three-way sheet with its drivers fits a screen 768 pixels high.
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    layout->addWidget(status_);
    // Under the tables: the crossover frequencies, or what a coil needs said.
    notes_ = new QLabel(this);
    notes_->setObjectName(QStringLiteral("notes"));
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notes_->setWordWrap(true);
    // The room the notes keep for lines to come lies under them.
    notes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    if (!row.parts.empty()) {
        buildPlots(layout);
        buildSeriesChoice(layout);
        // The tables and the drivers take turns under the plots, so that the
        // plots keep their height on a screen 768 pixels high.
        lowerTabs_ = new QTabWidget(this);
        lowerTabs_->setObjectName(QStringLiteral("lowerTabs"));
        auto *partsPage = new QWidget(lowerTabs_);
        auto *tables = new QHBoxLayout(partsPage);
        tables->setContentsMargins(4, 4, 4, 4);
        parts_ = addTable(tables, QStringLiteral("parts"), QT_TR_NOOP("Součástky"));
        sets_ = addTable(tables, QStringLiteral("sets"), QT_TR_NOOP("Sady hodnot"));
        tables->addStretch();
        addLowerTab(partsPage, QT_TR_NOOP("S&oučástky"));
        buildDrivers();
        // What each part must stand and what the drivers receive: a tab of
        // their own, so that the plots keep their height.
        auto *ratingsPage = new QWidget(lowerTabs_);
        auto *ratingTables = new QHBoxLayout(ratingsPage);
        ratingTables->setContentsMargins(4, 4, 4, 4);
        ratings_ = addTable(ratingTables, QStringLiteral("ratings"), QT_TR_NOOP("Zatížení součástek"));
        // The amplifier's line over what the drivers receive, which has fewer
        // rows than the parts: so the tab is no taller than the parts' own.
        auto *amplifierAndDrivers = new QVBoxLayout;
        amplifier_ = new QLabel(ratingsPage);
        amplifier_->setObjectName(QStringLiteral("amplifier"));
        amplifierAndDrivers->addWidget(amplifier_);
        driverPower_ = addTable(amplifierAndDrivers, QStringLiteral("driverPower"), QT_TR_NOOP("Výkon do reproduktorů"));
        amplifierAndDrivers->addStretch();
        ratingTables->addLayout(amplifierAndDrivers);
        ratingTables->addStretch();
        addLowerTab(ratingsPage, QT_TR_NOOP("Z&atížení"));
        buildCoils();
        // What to buy for a pair of speakers: a row a part, as tall as the parts' tab.
        auto *listPage = new QWidget(lowerTabs_);
        auto *listTables = new QHBoxLayout(listPage);
        listTables->setContentsMargins(4, 4, 4, 4);
        partsList_ = addTable(listTables, QStringLiteral("partsList"), QT_TR_NOOP("Seznam součástek"));
        listTables->addStretch();
        addLowerTab(listPage, QT_TR_NOOP("&Seznam součástek"));
        // Each set's deviations, crossings' phases and nulls and lowest
        // impedance: a tab of their own, scrolled within the others' height
        // rather than making the tabs taller.
        auto *figuresScroll = new QScrollArea(lowerTabs_);
        figuresScroll->setObjectName(QStringLiteral("setFiguresArea"));
        figuresScroll->setFrameShape(QFrame::NoFrame);
        figuresScroll->setWidgetResizable(true);
        figuresScroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        auto *figuresPage = new QWidget(figuresScroll);
        auto *figureTables = new QHBoxLayout(figuresPage);
        figureTables->setContentsMargins(4, 4, 4, 4);
        setFigures_ = addTable(figureTables, QStringLiteral("setFigures"), QT_TR_NOOP("Odchylky a fáze sad"));
        // Beside them the level the bands are aimed at; empty: the lowest of their own.
        auto *level = new QHBoxLayout;
        level->setAlignment(Qt::AlignTop);
        buildTargetLevel(level);
        figureTables->addLayout(level);
        figureTables->addStretch();
        figuresScroll->setWidget(figuresPage);
        addLowerTab(figuresScroll, QT_TR_NOOP("Odchylky a &fáze"));
        connect(lowerTabs_, &QTabWidget::currentChanged, this, [this, figuresScroll](int index) {
            if (lowerTabs_->widget(index) == figuresScroll)
                fillTable(setFigures_, text_.setFigures, Columns::AsWideAsWords);
        });
        layout->addWidget(lowerTabs_);
        searching_ = new QLabel(this);
        searching_->setObjectName(QStringLiteral("searching"));
        // Beside the buttons, never widening the sheet.
        searching_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(notes_);
        // The pair's figure on a line of its own: its text stays while the
        // builder types (it is "…" until the search ends), so that the
        // keystroke never lays it out again as it does the notes.
        pairMatch_ = new QLabel(this);
        pairMatch_->setObjectName(QStringLiteral("pairMatch"));
        pairMatch_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        pairMatch_->setWordWrap(true);
        layout->addWidget(pairMatch_);
        resize(kCircuitSize);
        worker_ = new SheetWorker(this);
        connect(worker_, &SheetWorker::finished, this, [this](const SheetText &text) {
            text_ = text;
            showText();
        });
    } else {
        coil_ = addTable(layout, QStringLiteral("coil"), QT_TR_NOOP("Drát cívky"));
        wires_ = addTable(layout, QStringLiteral("wires"), QT_TR_NOOP("Normalizované dráty"));
        layout->addWidget(notes_);
        layout->addStretch();
        resize(kCoilSize);
    }
    buildButtons(layout);

    refresh();
}

void DesignSheet::buildPlots(QVBoxLayout *layout)
{
    plots_ = new QTabWidget(this);
    const char *names[] = {QT_TR_NOOP("Graf kmitočtové charakteristiky"), QT_TR_NOOP("Graf fáze"),
                           QT_TR_NOOP("Graf impedance pro zesilovač")};
    for (std::size_t i = 0; i < plotWidgets_.size(); ++i) {
        plotWidgets_[i] = new PlotWidget(plots_);
        translate_([plot = plotWidgets_[i], name = names[i]] { plot->setAccessibleName(tr(name)); });
        plots_->addTab(plotWidgets_[i], QString());
    }
    layout->addWidget(plots_, 1);

    auto *readout = new PlotReadout(this);
    readout->setObjectName(QStringLiteral("readout"));
    translate_([readout] { readout->setReadout(tr(kReadoutHint)); });
    for (PlotWidget *plot : plotWidgets_)
        connect(plot, &PlotWidget::readoutChanged, readout, [readout](const QString &text) {
            readout->setReadout(text.isEmpty() ? tr(kReadoutHint) : text);
        });
    layout->addWidget(readout);
}

void DesignSheet::buildDrivers()
{
    if (row_.drivers.empty())
        return;
    driverPanel_ = new DriverPanel(row_, design_, lowerTabs_);
    // Its tab names it.
    driverPanel_->setTitle(QString());
    driverPanel_->setFlat(true);
    addLowerTab(driverPanel_, QT_TR_NOOP("Re&produktory"));
    driverPanel_->showDrivers();
    connect(driverPanel_, &DriverPanel::driverEdited, this, &DesignSheet::driverChosen);
    connect(driverPanel_, &DriverPanel::baffleEdited, this, &DesignSheet::baffleChosen);
}

void DesignSheet::buildCoils()
{
    using Kind = wound_coil::CoilChoice::Kind;
    coilsPage_ = new QWidget(lowerTabs_);
    auto *page = new QVBoxLayout(coilsPage_);
    page->setContentsMargins(4, 4, 4, 4);
    auto *choice = new QHBoxLayout;
    auto *caption = new QLabel(coilsPage_);
    coilKind_ = new QComboBox(coilsPage_);
    coilKind_->setObjectName(QStringLiteral("coilKind"));
    coilKind_->addItem(QString(), int(Kind::Ideal));
    coilKind_->addItem(QString(), int(Kind::Wound));
    coilKind_->addItem(QString(), int(Kind::Typed));
    translate_([this, caption] {
        caption->setText(tr("&Vinutí:"));
        coilKind_->setItemText(0, tr("ideální cívky"));
        coilKind_->setItemText(1, tr("navinuté podle návrhu"));
        coilKind_->setItemText(2, tr("drát zadaný ručně"));
    });
    caption->setBuddy(coilKind_);
    connect(coilKind_, &QComboBox::currentIndexChanged, this,
            [this] { setCoilKind(Kind(coilKind_->currentData().toInt())); });
    choice->addWidget(caption);
    choice->addWidget(coilKind_);
    // Why a typed wire was refused, beside the choice.
    coilRefusal_ = new QLabel(coilsPage_);
    coilRefusal_->setObjectName(QStringLiteral("coilRefusal"));
    choice->addSpacing(16);
    choice->addWidget(coilRefusal_, 1);
    page->addLayout(choice);
    coils_ = addTable(page, QStringLiteral("coils"), QT_TR_NOOP("Cívky"));
    // Only a typed wire's cell is edited (its items say so); a row activated opens its coil's design.
    coils_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    coils_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(coils_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        setCoilWire(std::size_t(item->row()), item->text());
    });
    // An edit ended: the cell shows the wire in use again (a refused text's reason stays beside the choice).
    connect(coils_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        QTimer::singleShot(0, this, &DesignSheet::showText);
    });
    connect(coils_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        const QTableWidgetItem *header = coils_->horizontalHeaderItem(column);
        if (!header || header->text() != typedWireHeader() || design_.coils.kind != wound_coil::CoilChoice::Kind::Typed)
            activateCoil(std::size_t(row));
    });
    page->addStretch();
    addLowerTab(coilsPage_, QT_TR_NOOP("&Cívky"));
    showCoilChoice();
}

void DesignSheet::showCoilChoice()
{
    if (!coilKind_)
        return;
    const QSignalBlocker quiet(coilKind_);
    coilKind_->setCurrentIndex(coilKind_->findData(int(design_.coils.kind)));
    coilRefusal_->clear();
}

void DesignSheet::setCoilKind(wound_coil::CoilChoice::Kind kind)
{
    if (kind == design_.coils.kind)
        return;
    // The typed wires stay for when they are chosen again.
    wound_coil::CoilChoice coils = design_.coils;
    coils.kind = kind;
    emit coilsChosen(coils);
}

void DesignSheet::setCoilWire(std::size_t row, const QString &text)
{
    if (row >= text_.coilRows.size())
        return;
    const QString typed = text.trimmed();
    // Nothing (or the dash the cell shows for none): as designed.
    const bool none = typed.isEmpty() || typed == QString::fromUtf8(kNothingText);
    bool number = false;
    const double mm = none ? 0.0 : typed.toDouble(&number);
    if (!none && !(number && wound_coil::isTypedWire(mm))) {
        coilRefusal_->setText(tr("Průměr drátu „%1“: musí být číslo od %2 do %3 mm (s desetinnou tečkou); "
                                 "počítá se s dosavadním drátem.")
                                  .arg(typed)
                                  .arg(wound_coil::kThinnestTypedWire)
                                  .arg(wound_coil::kThickestTypedWire));
        coilRefusal_->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
        return;
    }
    coilRefusal_->clear();
    wound_coil::CoilChoice coils = design_.coils;
    coils.kind = wound_coil::CoilChoice::Kind::Typed;
    const std::size_t coil = text_.coilRows[row].coil;
    if (coils.wires.size() <= coil)
        coils.wires.resize(coil + 1, 0.0);
    coils.wires[coil] = mm;
    if (coils != design_.coils)
        emit coilsChosen(coils);
}

void DesignSheet::activateCoil(std::size_t row)
{
    if (row >= text_.coilRows.size())
        return;
    std::vector<std::u16string> inputs;
    for (const std::string &text : text_.coilRows[row].designInputs)
        inputs.emplace_back(text.begin(), text.end());
    emit coilDesignAsked(inputs);
}

void DesignSheet::coilsChanged()
{
    showCoilChoice();
    refresh();
}

void DesignSheet::refreshWhenShown()
{
    if (isVisible())
        refresh();
    else
        stale_ = true;
}

void DesignSheet::designChanged()
{
    // A depth's estimate follows the band's passband, which the crossover
    // frequencies set; a hidden sheet's, once it is shown.
    if (driverPanel_ && isVisible())
        driverPanel_->showEstimates();
    refreshWhenShown();
}

void DesignSheet::driversChanged()
{
    if (driverPanel_)
        driverPanel_->showDrivers();
    refreshWhenShown();
}

void DesignSheet::driverChanged(std::size_t band)
{
    if (driverPanel_)
        driverPanel_->showUse(band);
    refreshWhenShown();
}

void DesignSheet::baffleChanged()
{
    if (driverPanel_)
        driverPanel_->showPlacements();
    refreshWhenShown();
}

void DesignSheet::buildSeriesChoice(QVBoxLayout *layout)
{
    auto *choice = new QHBoxLayout;
    auto *caption = new QLabel(this);
    seriesChoice_ = new QComboBox(this);
    seriesChoice_->setObjectName(QStringLiteral("series"));
    for (Series s : {Series::E6, Series::E12, Series::E24, Series::Exact})
        seriesChoice_->addItem(qtText(seriesName(s)), int(s));
    seriesChoice_->setCurrentIndex(seriesChoice_->findData(int(design_.series)));
    caption->setBuddy(seriesChoice_);
    connect(seriesChoice_, &QComboBox::currentIndexChanged, this,
            [this] { setSeries(Series(seriesChoice_->currentData().toInt())); });
    choice->addWidget(caption);
    choice->addWidget(seriesChoice_);
    // Whose curves are drawn over the others': the calculator's, the corrected design's, the best standard values'.
    auto *curvesCaption = new QLabel(this);
    curveChoice_ = new QComboBox(this);
    curveChoice_->setObjectName(QStringLiteral("curves"));
    for (CurveSet curves : {CurveSet::Computed, CurveSet::Corrected, CurveSet::Best})
        curveChoice_->addItem(QString(), int(curves));
    curveChoice_->setCurrentIndex(curveChoice_->findData(int(design_.curves)));
    curvesCaption->setBuddy(curveChoice_);
    connect(curveChoice_, &QComboBox::currentIndexChanged, this,
            [this] { setCurves(CurveSet(curveChoice_->currentData().toInt())); });
    choice->addSpacing(16);
    choice->addWidget(curvesCaption);
    choice->addWidget(curveChoice_);
    // The amplifier the parts are rated for, typed as the driver panel's numbers are.
    auto *powerCaption = new QLabel(this);
    power_ = new QLineEdit(this);
    power_->setObjectName(QStringLiteral("power"));
    translate_([this, caption, curvesCaption, powerCaption] {
        caption->setText(tr("Řada &hodnot:"));
        seriesChoice_->setItemText(seriesChoice_->findData(int(Series::Exact)), tr("Přesné hodnoty"));
        curvesCaption->setText(tr("&Křivky:"));
        curveChoice_->setItemText(curveChoice_->findData(int(CurveSet::Computed)), tr("vypočtené"));
        curveChoice_->setItemText(curveChoice_->findData(int(CurveSet::Corrected)), tr("opravené"));
        curveChoice_->setItemText(curveChoice_->findData(int(CurveSet::Best)), bestCurvesName(design_.series));
        powerCaption->setText(tr("&Zesilovač [W]:"));
        power_->setAccessibleName(tr("Zesilovač [W]"));
    });
    power_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), power_));
    power_->setMaxLength(8);
    power_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 10);
    power_->setText(powerText(design_.amplifierPower));
    powerCaption->setBuddy(power_);
    connect(power_, &QLineEdit::textEdited, this, &DesignSheet::setAmplifierPower);
    choice->addSpacing(16);
    choice->addWidget(powerCaption);
    choice->addWidget(power_);
    buildTolerances(choice);
    choice->addStretch();
    layout->addLayout(choice);
}

void DesignSheet::buildTolerances(QHBoxLayout *row)
{
    // The parts' tolerances the bands and the pair's figure are found for, typed as the power is.
    auto *caption = new QLabel(this);
    translate_([caption] { caption->setText(tr("Tol&erance [%]:")); });
    row->addSpacing(16);
    row->addWidget(caption);
    for (std::size_t i = 0; i < kToleranceFields.size(); ++i) {
        const ToleranceField &field = kToleranceFields[i];
        auto *label = new QLabel(QString::fromLatin1(field.label), this);
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("tolerance") + QString::fromLatin1(field.label));
        translate_([edit, name = field.accessibleName] { edit->setAccessibleName(tr(name)); });
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), edit));
        edit->setMaxLength(5);
        edit->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00")) + 10);
        label->setBuddy(edit);
        connect(edit, &QLineEdit::textEdited, this, [this, kind = field.kind](const QString &text) { setTolerance(kind, text); });
        if (i == 0)
            caption->setBuddy(edit);
        row->addSpacing(i == 0 ? 2 : 6);
        row->addWidget(label);
        row->addWidget(edit);
        tolerances_[i] = edit;
    }
    showTolerances();
}

void DesignSheet::showTolerances()
{
    for (std::size_t i = 0; i < tolerances_.size(); ++i)
        if (QLineEdit *edit = tolerances_[i]) {
            edit->setText(QString::number(design_.tolerances.*kToleranceFields[i].percent, 'g', 15));
            edit->setToolTip(QString());
            edit->setStyleSheet(QString());
        }
}

void DesignSheet::buildTargetLevel(QBoxLayout *layout)
{
    // Its caption's Alt+R also from the other tabs: it shows the field's tab first.
    auto *levelCaption = new QLabel(this);
    auto *reach = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this);
    connect(reach, &QShortcut::activated, this, [this] {
        for (QWidget *page = targetLevel_; page; page = page->parentWidget())
            if (lowerTabs_->indexOf(page) >= 0)
                lowerTabs_->setCurrentWidget(page);
        targetLevel_->setFocus(Qt::ShortcutFocusReason);
    });
    targetLevel_ = new QLineEdit(this);
    targetLevel_->setObjectName(QStringLiteral("targetLevel"));
    translate_([this, levelCaption] {
        levelCaption->setText(tr("Cílová úroveň [dB]:"));
        targetLevel_->setAccessibleName(tr("Cílová úroveň [dB]"));
        targetLevel_->setPlaceholderText(tr("samočinně"));
        targetLevel_->setFixedWidth(fontMetrics().horizontalAdvance(tr("samočinně")) + 10);
    });
    targetLevel_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), targetLevel_));
    targetLevel_->setMaxLength(7);
    targetLevel_->setText(levelText(design_.targetLevel));
    levelCaption->setBuddy(targetLevel_);
    connect(targetLevel_, &QLineEdit::textEdited, this, &DesignSheet::setTargetLevel);
        layout->addWidget(levelCaption);
    layout->addWidget(targetLevel_);
}

QTableWidget *DesignSheet::addTable(QBoxLayout *layout, const QString &name, const char *accessibleName)
{
    QTableWidget *table = textTable(this);
    table->setObjectName(name);
    translate_([table, accessibleName] { table->setAccessibleName(tr(accessibleName)); });
    table->installEventFilter(this);
    layout->addWidget(table, 0, Qt::AlignTop);
    return table;
}

void DesignSheet::buildButtons(QVBoxLayout *layout)
{
    auto *buttons = new QHBoxLayout;
    if (searching_)
        buttons->addWidget(searching_, 1);
    else
        buttons->addStretch();
    auto *print = new QPushButton(this);
    print->setObjectName(QStringLiteral("print"));
    connect(print, &QPushButton::clicked, this, &DesignSheet::printSheet);
    buttons->addWidget(print);
    auto *savePdf = new QPushButton(this);
    translate_([print, savePdf] {
        print->setText(tr("&Tisk…"));
        savePdf->setText(tr("&Uložit jako PDF…"));
    });
    savePdf->setObjectName(QStringLiteral("savePdf"));
    connect(savePdf, &QPushButton::clicked, this, &DesignSheet::saveAsPdf);
    buttons->addWidget(savePdf);
    layout->addLayout(buttons);
    // A coil's sheet has nothing to choose: it opens on its first button, not in a table.
    if (!plots_)
        print->setFocus();
}

void DesignSheet::showBeside()
{
    if (!isVisible()) {
        const QScreen *screen = calculator_.screen();
        // Never narrower than the sheet can be: where the screen has no room
        // beside the calculator, the sheet stands over it, whole on the screen.
        // The spot is a frame's, which this window has not yet got: it will
        // get one like the calculator's.
        if (screen) {
            const QSize frame = calculator_.frameGeometry().size() - calculator_.size();
            const QRect spot = placeBeside(calculator_.frameGeometry(), size() + frame, screen->availableGeometry(),
                                           std::max(300, minimumSizeHint().width()) + frame.width());
            resize(spot.size() - frame);
            move(spot.topLeft());
            stepCalculatorAside(spot);
        }
    }
    show();
    raise();
}

void DesignSheet::stepCalculatorAside(const QRect &sheetFrame)
{
    // A calculator stands where it was shown, at the screen's middle, where
    // a wide sheet has no room on either side of it: rather than be covered,
    // it steps aside, as long as it stays whole on the screen.
    const QRect asker = calculator_.frameGeometry();
    const QScreen *screen = calculator_.screen();
    if (!screen || !sheetFrame.intersects(asker.adjusted(-kBesideGap, 0, kBesideGap, 0)))
        return;
    const QRect room = screen->availableGeometry();
    const int toTheRight = sheetFrame.right() + 1 + kBesideGap - asker.left();
    const int toTheLeft = sheetFrame.left() - kBesideGap - (asker.right() + 1);
    const bool rightFirst = asker.center().x() >= sheetFrame.center().x();
    for (const int shift : {rightFirst ? toTheRight : toTheLeft, rightFirst ? toTheLeft : toTheRight})
        if (asker.left() + shift >= room.left() && asker.right() + shift <= room.right()) {
            calculator_.move(calculator_.pos() + QPoint(shift, 0));
            return;
        }
}

void DesignSheet::bringUpToDate()
{
    if (!stale_)
        return;
    if (driverPanel_)
        driverPanel_->showEstimates();
    refresh();
}

void DesignSheet::showEvent(QShowEvent *event)
{
    bringUpToDate();
    QWidget::showEvent(event);
    emit shownChanged(true);
}

void DesignSheet::hideEvent(QHideEvent *event)
{
    // A hidden sheet does no work: the search stops, and starts again when it shows.
    if (searchingParts()) {
        worker_->cancel();
        pendingSearch_.reset();
        stale_ = true;
    }
    QWidget::hideEvent(event);
    emit shownChanged(false);
}

void DesignSheet::setSeries(Series series)
{
    if (series != design_.series)
        emit seriesChosen(series);
}

void DesignSheet::setCurves(CurveSet curves)
{
    if (curves != design_.curves)
        emit curvesChosen(curves);
}

void DesignSheet::setAmplifierPower(const QString &text)
{
    bool number = false;
    const double watts = text.toDouble(&number);
    const bool taken = number && watts > 0 && watts <= kHighestAmplifierPower;
    power_->setToolTip(taken ? QString()
                             : tr("výkon zesilovače musí být větší než 0 a nejvýše %1 W; počítá se s %2 W")
                                   .arg(kHighestAmplifierPower)
                                   .arg(powerText(design_.amplifierPower)));
    power_->setStyleSheet(taken ? QString() : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
    if (taken && watts != design_.amplifierPower)
        emit powerChosen(watts);
}

void DesignSheet::setTolerance(network::PartKind kind, const QString &text)
{
    const auto field = std::ranges::find(kToleranceFields, kind, &ToleranceField::kind);
    QLineEdit *edit = tolerances_[std::size_t(field - kToleranceFields.begin())];
    if (!edit)
        return;
    bool number = false;
    const double percent = text.toDouble(&number);
    const bool taken = number && percent >= 0 && percent < 100;
    const double kept = design_.tolerances.*field->percent;
    edit->setToolTip(taken ? QString()
                           : tr("tolerance musí být nejméně 0 a menší než 100 %; počítá se s %1 %")
                                 .arg(QString::number(kept, 'g', 15)));
    edit->setStyleSheet(taken ? QString() : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
    if (taken && percent != kept) {
        PartTolerances tolerances = design_.tolerances;
        tolerances.*field->percent = percent;
        emit tolerancesChosen(tolerances);
    }
}

void DesignSheet::tolerancesChanged()
{
    // A tolerance typed here is already in its field as typed ("2." stays).
    if (std::ranges::none_of(tolerances_, [](const QLineEdit *edit) { return edit && edit->hasFocus(); }))
        showTolerances();
    refresh();
}

void DesignSheet::setTargetLevel(const QString &text)
{
    bool number = false;
    const double decibels = text.toDouble(&number);
    const bool taken = text.isEmpty() || (number && decibels >= kLowestTargetLevel && decibels <= kHighestTargetLevel);
    targetLevel_->setToolTip(taken ? QString()
                                   : tr("cílová úroveň musí být od %1 do %2 dB, nebo prázdná (samočinně)")
                                         .arg(kLowestTargetLevel)
                                         .arg(kHighestTargetLevel));
    targetLevel_->setStyleSheet(taken ? QString() : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
    const std::optional<double> level = text.isEmpty() ? std::nullopt : std::optional(decibels);
    if (taken && level != design_.targetLevel)
        emit targetLevelChosen(level);
}

void DesignSheet::targetLevelChanged()
{
    if (targetLevel_ && !targetLevel_->hasFocus()) {
        targetLevel_->setText(levelText(design_.targetLevel));
        targetLevel_->setToolTip(QString());
        targetLevel_->setStyleSheet(QString());
    }
    refresh();
}

void DesignSheet::powerChanged()
{
    // A power typed here is already in the field as typed ("50." stays).
    if (power_ && !power_->hasFocus()) {
        power_->setText(powerText(design_.amplifierPower));
        power_->setToolTip(QString());
        power_->setStyleSheet(QString());
    }
    refresh();
}

void DesignSheet::seriesChanged()
{
    if (seriesChoice_) {
        const QSignalBlocker quiet(seriesChoice_);
        seriesChoice_->setCurrentIndex(seriesChoice_->findData(int(design_.series)));
    }
    if (curveChoice_)
        curveChoice_->setItemText(curveChoice_->findData(int(CurveSet::Best)), bestCurvesName(design_.series));
    refresh();
}

void DesignSheet::showChoices()
{
    if (seriesChoice_) {
        const QSignalBlocker quiet(seriesChoice_);
        seriesChoice_->setCurrentIndex(seriesChoice_->findData(int(design_.series)));
    }
    if (curveChoice_) {
        const QSignalBlocker quiet(curveChoice_);
        curveChoice_->setItemText(curveChoice_->findData(int(CurveSet::Best)), bestCurvesName(design_.series));
        curveChoice_->setCurrentIndex(curveChoice_->findData(int(design_.curves)));
    }
    if (power_) {
        power_->setText(powerText(design_.amplifierPower));
        power_->setToolTip(QString());
        power_->setStyleSheet(QString());
    }
    showTolerances();
    if (targetLevel_) {
        targetLevel_->setText(levelText(design_.targetLevel));
        targetLevel_->setToolTip(QString());
        targetLevel_->setStyleSheet(QString());
    }
    if (driverPanel_)
        driverPanel_->showDrivers();
    showCoilChoice();
}

void DesignSheet::curvesChanged()
{
    if (curveChoice_) {
        const QSignalBlocker quiet(curveChoice_);
        curveChoice_->setCurrentIndex(curveChoice_->findData(int(design_.curves)));
    }
    showText();
}

bool DesignSheet::searchingParts() const { return worker_ && (pendingSearch_ || worker_->busy()); }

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
    // A choice that needs more room (a driver's two lines, a longer note)
    // grows the sheet to its new smallest size; it stays whole on the screen,
    // judged as soon as it has grown.
    const bool handled = QWidget::event(event);
    if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize) && isVisible() && screen()) {
        const QRect room = screen()->availableGeometry(), frame = frameGeometry();
        const QPoint at(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())),
                        std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
        if (at != frame.topLeft()) {
            // Moved back onto the screen, it keeps clear of its calculator as it did.
            const bool clearOfCalculator = !frame.intersects(calculator_.frameGeometry());
            move(at);
            if (clearOfCalculator)
                stepCalculatorAside(frame.translated(at - frame.topLeft()));
        }
    }
    return handled;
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
        // Enter on a coil's row opens its design; the Enter that ends a cell's
        // edit reaches the table from its editor, which still has the focus.
        if (watched == coils_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && coils_->currentRow() >= 0 &&
            QApplication::focusWidget() == coils_) {
            activateCoil(std::size_t(coils_->currentRow()));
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
        copyValues(page(), true);
        return;
    case Qt::Key_F2:
        emit saveAsked();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void DesignSheet::changeEvent(QEvent *event)
{
    // Another language: the sheet's own texts, and its tables, notes and
    // curves made again in the new words (the search too, on the worker).
    if (event->type() == QEvent::LanguageChange) {
        translate_.apply();
        refreshWhenShown();
    }
    QWidget::changeEvent(event);
}

void DesignSheet::addLowerTab(QWidget *page, const char *title)
{
    lowerTabs_->addTab(page, QString());
    translate_([this, page, title] { lowerTabs_->setTabText(lowerTabs_->indexOf(page), tr(title)); });
}

void DesignSheet::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(tr("Kopírovat hodnoty\tF6"), this, [this] { copyValues(page(), true); });
    menu.addAction(tr("Uložit návrh…\tF2"), this, &DesignSheet::saveAsked);
    menu.exec(event->globalPos());
}

QString DesignSheet::statusText() const { return qtText(text_.status); }
QStringList DesignSheet::partsLines() const { return tableLines(text_.parts); }
QStringList DesignSheet::setLines() const { return tableLines(text_.sets); }
QStringList DesignSheet::setFigureLines() const { return tableLines(text_.setFigures); }
QStringList DesignSheet::coilLines() const { return tableLines(text_.coil); }
QStringList DesignSheet::wireLines() const { return tableLines(text_.wires); }
QStringList DesignSheet::noteLines() const { return qtTexts(text_.notes); }
QStringList DesignSheet::driverLines() const { return tableLines(text_.drivers); }
QStringList DesignSheet::ratingLines() const { return tableLines(text_.ratings); }
QStringList DesignSheet::driverPowerLines() const { return tableLines(text_.driverPower); }
QStringList DesignSheet::partsListLines() const { return tableLines(text_.partsList); }
QStringList DesignSheet::coilsLines() const { return tableLines(text_.coils); }

void DesignSheet::refresh()
{
    stale_ = false;
    const Series series = design_.series;
    SheetSteps steps = sheetStepsOf(row_, stateOf(design_), series, sheetDriversOf(design_), sheetChoicesOf(design_));
    text_ = std::move(steps.quick);
    // The parts to buy from copies, on the worker: this keystroke's search
    // stops the one before, and only the newest result arrives.
    // It starts once this keystroke is on screen (the event loop's next turn),
    // so that it never competes with the keystroke's own work.
    if (worker_)
        worker_->cancel();
    pendingSearch_.reset();
    if (steps.partsToBuy && worker_) {
        addPartsSearching(text_, series);
        addSpreadSearching(text_, steps.partsToBuy->purpose, steps.partsToBuy->choices.tolerances);
        pendingSearch_ = std::move(steps.partsToBuy);
        QTimer::singleShot(0, this, [this] {
            if (!pendingSearch_)
                return;
            // The sheet as it stands, its "…" replaced by what the search finds.
            worker_->start([quick = text_, input = *std::exchange(pendingSearch_, std::nullopt)](std::stop_token stop) {
                return withPartsToBuy(quick, input, stop).value_or(SheetText{});
            });
        });
    }
    showText();
}

void DesignSheet::showText()
{
    status_->setText(qtText(text_.status));
    status_->setVisible(!text_.status.empty());
    for (std::size_t i = 0; i < plotWidgets_.size(); ++i) {
        PlotWidget *plot = plotWidgets_[i];
        if (!plot)
            continue;
        const TextPlot &shown = text_.plots[i];
        plot->setData(plotData(text_, shown, design_.curves));
        plots_->setTabText(int(i), qtText(shown.title));
        // An empty sheet keeps its tabs; a circuit shows the plots it has.
        if (text_.status.empty())
            plots_->setTabVisible(int(i), shown.shown);
    }
    for (const auto &[table, text, columns] :
         {std::tuple(parts_, &text_.parts, Columns::AsWideAsWords), std::tuple(sets_, &text_.sets, Columns::AsWideAsWords),
          // The sets' figures only while their tab is shown (its change fills them).
          std::tuple(setFigures_ && setFigures_->isVisible() ? setFigures_ : nullptr, &text_.setFigures,
                     Columns::AsWideAsWords),
          std::tuple(ratings_, &text_.ratings, Columns::AsWideAsWords),
          std::tuple(driverPower_, &text_.driverPower, Columns::AsWideAsWords),
          std::tuple(partsList_, &text_.partsList, Columns::AsWideAsWords),
          std::tuple(coil_, &text_.coil, Columns::Stretch), std::tuple(wires_, &text_.wires, Columns::Stretch)})
        if (table)
            fillTable(table, *text, columns);
    if (sets_)
        sets_->setVisible(!text_.sets.rows.empty());
    // A cell being typed into keeps its editor: the search's end refills no table under it.
    if (coils_ && !static_cast<const TextTableWidget *>(coils_)->editing()) {
        // The table's own texts are no edits.
        const QSignalBlocker quiet(coils_);
        fillTable(coils_, text_.coils, Columns::AsWideAsWords);
        const bool typed = design_.coils.kind == wound_coil::CoilChoice::Kind::Typed;
        const auto typedColumn = std::ranges::find(text_.coils.header, typedWireHeader().toStdString());
        for (int r = 0; r < coils_->rowCount(); ++r)
            for (int c = 0; c < coils_->columnCount(); ++c)
                if (QTableWidgetItem *item = coils_->item(r, c)) {
                    const bool editable = typed && c == int(typedColumn - text_.coils.header.begin());
                    const Qt::ItemFlags flags = editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable;
                    if (flags != item->flags())
                        item->setFlags(flags);
                }
        lowerTabs_->setTabVisible(lowerTabs_->indexOf(coilsPage_), !text_.coils.header.empty());
    }
    if (amplifier_)
        amplifier_->setText(qtText(text_.amplifier));
    // The line keeps its place while nothing is searched for, so that the
    // sheet does not jump with every keystroke.
    if (searching_)
        searching_->setText(searchingParts() ? tr(kSearchingNote) : QString());
    QStringList notes;
    QString pairMatch;
    for (const std::string &note : text_.notes) {
        if (isSpreadNote(note))
            pairMatch = qtText(note);
        else
            notes << qtText(note);
    }
    notes_->setText(notes.join(QLatin1Char('\n')));
    notes_->setVisible(!notes.isEmpty());
    if (pairMatch_) {
        pairMatch_->setText(pairMatch);
        pairMatch_->setVisible(!pairMatch.isEmpty());
    }
    QLayout *box = layout();
    if (!box)
        return;
    // The layout's own measure goes through every row and wraps the notes
    // afresh, too slow for every keystroke: it is taken again only when the
    // rows change. A keystroke changes the tables' widths, which the tab
    // widget, asked itself, knows at once, and the notes' wrapping.
    const std::array<std::size_t, 7> shape{text_.parts.rows.size(), text_.sets.rows.size(), text_.coil.rows.size(),
                                           text_.wires.rows.size(), std::size_t(text_.status.empty()),
                                           std::size_t(notes_->isVisibleTo(this)),
                                           std::size_t(pairMatch_ && pairMatch_->isVisibleTo(this))};
    if (shape != layoutShape_) {
        layoutShape_ = shape;
        box->invalidate();
        widestOtherRow_ = 0;
        for (int i = 0; i < box->count(); ++i)
            if (QLayoutItem *item = box->itemAt(i); !lowerTabs_ || item->widget() != lowerTabs_)
                widestOtherRow_ = std::max(widestOtherRow_, item->minimumSize().width());
        smallestHeight_ = box->totalMinimumSize().height();
        // What the measure counted for the notes: the room they keep, else their own least.
        notesMinimumHeight_ = !notes_->isVisibleTo(this) ? 0
                              : notes_->minimumHeight() > 0 ? notes_->minimumHeight()
                                                            : notes_->minimumSizeHint().height();
    }
    const QMargins margins = box->contentsMargins();
    const int inside = std::max(widestOtherRow_, lowerTabs_ ? lowerTabs_->minimumSizeHint().width() : 0);
    // The notes wrap: at the sheet's narrowest they take more lines than the
    // layout's minimum counts, and the sheet must keep room for them.
    // Their lines as the label wraps them, measured on their own: the label's
    // measure counts the room it keeps as well.
    const int notesLines = !notes_->isVisibleTo(this) ? 0
        : notes_->fontMetrics().boundingRect(QRect(0, 0, inside, 1 << 20), int(notes_->alignment()) | Qt::TextWordWrap,
                                             notes_->text()).height();
    keepNotesRoom(notesLines);
    const int notesHeight = notesLines > 0 ? std::max({notesLines, notes_->minimumHeight(), notesMinimumHeight_}) : 0;
    // Grown, it keeps clear of its calculator as it did.
    const bool clearOfCalculator = isVisible() && !frameGeometry().intersects(calculator_.frameGeometry());
    setMinimumSize(inside + margins.left() + margins.right(), smallestHeight_ - notesMinimumHeight_ + notesHeight);
    if (clearOfCalculator)
        stepCalculatorAside(frameGeometry());
}

void DesignSheet::keepNotesRoom(int notesHeight)
{
    // The notes keep the most room they have taken, and from the start a
    // line under the crossings for each warning a real driver may bring
    // ("Pozor: …"), and until one is chosen a line more for each crossing's
    // note, which then goes on "…, s reproduktory …", and a line for the
    // warning of an amplifier's load below the typed impedance: the plots and the
    // drivers above them stay where they are while the builder types and
    // chooses, when the search ends, and when a choice widens the sheet.
    // Measured at the sheet's narrowest, the room is never short of what the
    // notes take.
    if (notesHeight > 0) {
        const int crossings = int(text_.crossoverNotes);
        // The pair's figure has a line of its own, under the notes.
        const int others = int(std::ranges::count_if(text_.notes, [](const std::string &n) { return !isSpreadNote(n); })) - crossings;
        const int lowImpedance = crossings > 0 ? 1 : 0;
        const int linesToCome = std::max(0, crossings * (text_.drivers.rows.empty() ? 2 : 1) + lowImpedance - others);
        notesRoom_ = std::max(notesRoom_, notesHeight + linesToCome * notes_->fontMetrics().lineSpacing());
    }
    notes_->setMinimumHeight(notesRoom_);
}

SheetPage DesignSheet::page() const
{
    // The sheet as it stands, once its parts to buy are in; else both steps now.
    if (!stale_ && !searchingParts())
        return sheetPage(row_, stateOf(design_), text_);
    return sheetPage(row_, stateOf(design_), design_.series, sheetDriversOf(design_), sheetChoicesOf(design_));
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
        const QByteArray pdf = sheetPdf(page(), QDate::currentDate(), printer.pageLayout());
        if (const QString error = saveWholeFile(printer.outputFileName(), pdf); !error.isEmpty())
            platform().showFault(this, error);
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        platform().showFault(this, tr("Návrhový list nelze vytisknout: tiskárna nepřijala tisk."));
        return;
    }
    paintSheetDocument(painter, QRectF(QPointF(), printer.paperRect(QPrinter::DevicePixel).size()), page(),
                       QDate::currentDate());
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        platform().showFault(this, tr("Návrhový list se nevytiskl: tiskárna ohlásila chybu."));
}

void DesignSheet::saveAsPdf()
{
    const QDate today = QDate::currentDate();
    const QString path =
        platform().askSaveFileName(this, QDir::home().filePath(proposedPdfName(calculator_.windowTitle(), today)));
    if (path.isEmpty())
        return;
    if (const QString error = saveSheetPdf(path, page(), today); !error.isEmpty())
        platform().showFault(this, error);
}

} // namespace zp
