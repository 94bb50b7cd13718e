// The design sheet of a calculator: what its results do and what to buy.
// For a circuit, the response over frequency (each driver's branch, their
// sum, the phase, the impedance the amplifier sees) from the values behind
// the result texts, and the parts rounded to a standard series with what that
// does to the crossover frequencies; for a coil, its wire's length,
// resistance and mass and the standard wires nearest to it. It stands beside
// its calculator, follows every recalculation, and is closed with it.
//
// The sheet only shows: it shows its calculator's design (calc/design.h),
// which the calculator's window owns, and asks that window for every change
// of it by a signal; its texts and curves come whole from
// app/sheet/sheet_source.h, the same the page and the command line use. The
// parts to buy (the corrected design and the best standard values) take longer
// than a keystroke: each refresh shows the quick step at once and searches
// for them on a worker thread, stopped by the next refresh.
#pragma once

#include "app/sheet/retranslation.h"
#include "app/sheet/sheet_source.h"
#include "calc/design.h"
#include "calc/sheet_text.h"
#include "calc/standard_values.h"

#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace zp {

struct Calculator;
class DriverPanel;
class PlotWidget;
class SheetWorker;
struct SheetPage;

class DesignSheet : public QWidget {
    Q_OBJECT
public:
    // A window of its own, child of the calculator's window so that it stays
    // usable while the calculator runs modally; it shows `design`, which
    // that window owns and keeps for as long as the sheet lives.
    DesignSheet(QWidget &calculator, const Calculator &row, const Design &design);

    // Shows the sheet beside its calculator (placed when it was hidden).
    void showBeside();

    // Brings a hidden sheet up to date: while hidden it skips the
    // recalculations, so that a closed sheet costs a keystroke nothing.
    void bringUpToDate();

    // The design's series, its drivers at the ends of the branches (one per
    // row.drivers) and whose curves the plots show over the others'.
    Series series() const { return design_.series; }
    const std::vector<Driver> &drivers() const { return design_.drivers; }
    CurveSet curves() const { return design_.curves; }
    // Another series or set of curves, as if chosen in the sheet: asked of
    // the design's owner (seriesChosen, curvesChosen).
    void setSeries(Series series);
    void setCurves(CurveSet curves);
    // The amplifier's power (W) the parts are rated for, as if typed into
    // "Zesilovač [W]": asked of the design's owner (powerChosen) when it
    // lies in (0, kHighestAmplifierPower]; else the field says why.
    void setAmplifierPower(const QString &text);
    // How the circuit's coils are taken, as if chosen under "Vinutí:"; a
    // coil's wire (mm) as if typed into its cell of the coils' table (the
    // row's), taken when it is a positive number (nothing: as designed),
    // else the refusal says why and the design stays; a coil's row
    // activated: its inductor design asked for (coilDesignAsked). Each
    // choice is asked of the design's owner (coilsChosen).
    void setCoilKind(wound_coil::CoilChoice::Kind kind);
    void setCoilWire(std::size_t row, const QString &text);
    void activateCoil(std::size_t row);
    // A kind of part's tolerance (per cent), as if typed into its field beside
    // "Tolerance [%]": asked of the design's owner (tolerancesChosen) when it
    // lies in [0, 100); else the field says why.
    void setTolerance(network::PartKind kind, const QString &text);
    // The bands' target level (dB) as if typed into "Cílová úroveň [dB]":
    // empty is automatic; a number from kLowestTargetLevel to
    // kHighestTargetLevel is asked of the design's owner (targetLevelChosen);
    // else the field says why.
    void setTargetLevel(const QString &text);

    // What the design's owner calls after changing it: its texts (a
    // recalculation), its series, its curves, all its drivers (a design
    // opened), or the driver of one band (an edit in the panel).
    void designChanged();
    void seriesChanged();
    void curvesChanged();
    void powerChanged();
    void coilsChanged();
    void tolerancesChanged();
    void targetLevelChanged();
    void driversChanged();
    void driverChanged(std::size_t band);
    void baffleChanged();
    // Sets the controls from the design's series, curves and drivers without
    // refreshing: a design opened, which its recalculation then shows.
    void showChoices();

    // Whether the parts to buy are still being searched for.
    bool searchingParts() const;

    // What the sheet shows, as of its last update.
    const SheetText &text() const { return text_; }
    // The whole page the sheet prints: the calculator's fields and the sheet, as they stand.
    SheetPage page() const;

    // The same as lines of text: the status (empty when the sheet shows
    // results), a table's rows with a tab between cells, the notes.
    QString statusText() const;
    QStringList partsLines() const;
    QStringList setLines() const;
    QStringList setFigureLines() const;
    QStringList coilLines() const;
    QStringList wireLines() const;
    QStringList noteLines() const;
    QStringList driverLines() const;
    QStringList ratingLines() const;
    QStringList driverPowerLines() const;
    QStringList partsListLines() const;
    QStringList coilsLines() const;

    // The help F1 opens here: the sheet's own section of the main window's topic.
    static constexpr int kHelpTopic = 11;

signals:
    // The builder chose another series, set of curves or driver of a band in the sheet.
    void seriesChosen(zp::Series series);
    void curvesChosen(zp::CurveSet curves);
    void powerChosen(double watts);
    void coilsChosen(const zp::wound_coil::CoilChoice &coils);
    // A coil's row activated: the inductor design with these input texts.
    void coilDesignAsked(const std::vector<std::u16string> &inputs);
    void tolerancesChosen(zp::PartTolerances tolerances);
    void targetLevelChosen(std::optional<double> decibels);
    void driverChosen(std::size_t band, const zp::Driver &driver);
    void baffleChosen(std::optional<zp::Baffle> baffle);
    // F2 or "Uložit návrh…": the design is to be saved, asked over the sheet.
    void saveAsked();
    // The sheet was shown or hidden.
    void shownChanged(bool shown);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Retranslation translate_;
    // A tab under the plots, its title in the language spoken.
    void addLowerTab(QWidget *page, const char *title);
    void buildPlots(QVBoxLayout *layout);
    void buildSeriesChoice(QVBoxLayout *layout);
    void buildTolerances(QHBoxLayout *row);
    // The fields from the design's tolerances, none of them refused.
    void showTolerances();
    void buildTargetLevel(QBoxLayout *layout);
    QTableWidget *addTable(QBoxLayout *layout, const QString &name, const char *accessibleName);
    void buildButtons(QVBoxLayout *layout);
    void buildDrivers();
    void buildCoils();
    void showCoilChoice();
    // Refreshes now when shown, else once it is.
    void refreshWhenShown();

    // Moves the calculator out from under the sheet's frame where the screen has room for both.
    void stepCalculatorAside(const QRect &sheetFrame);

    void refresh();
    void showText();
    void keepNotesRoom(int notesHeight);
    // The sheet as one page (app/sheet/sheet_document.h), on paper or as a PDF file.
    void printSheet();
    void saveAsPdf();

    QWidget &calculator_;
    const Calculator &row_;
    const Design &design_;
    bool stale_ = false;
    SheetText text_;
    QLabel *status_ = nullptr;
    QTabWidget *plots_ = nullptr;
    std::array<PlotWidget *, 3> plotWidgets_{}; // as SheetText::plots
    QComboBox *seriesChoice_ = nullptr;
    QComboBox *curveChoice_ = nullptr;
    QLineEdit *power_ = nullptr;
    std::array<QLineEdit *, 3> tolerances_{}; // coils, capacitors, resistors
    QLineEdit *targetLevel_ = nullptr;
    SheetWorker *worker_ = nullptr;
    std::optional<PartsToBuyInput> pendingSearch_; // to start on the event loop's next turn
    QTabWidget *lowerTabs_ = nullptr; // the tables, and the drivers where the circuit has them
    QTableWidget *parts_ = nullptr;
    QTableWidget *sets_ = nullptr;
    QTableWidget *setFigures_ = nullptr;
    QLabel *amplifier_ = nullptr;
    QTableWidget *ratings_ = nullptr;
    QTableWidget *driverPower_ = nullptr;
    QTableWidget *partsList_ = nullptr; // what to buy for a pair of speakers
    QLabel *searching_ = nullptr;
    QWidget *coilsPage_ = nullptr; // the tab "Cívky", shown where the circuit has coils
    QComboBox *coilKind_ = nullptr;
    QTableWidget *coils_ = nullptr;
    QLabel *coilRefusal_ = nullptr;
    // What the layout's own measure of the sheet was last taken for (the
    // tables' rows, whether a status, the notes and the pair's figure show), and what it found:
    // the widest row beside the tables' tab, the smallest height, and the
    // notes' share of that height.
    std::array<std::size_t, 7> layoutShape_{};
    int widestOtherRow_ = 0;
    int smallestHeight_ = 0;
    int notesMinimumHeight_ = 0;
    int notesRoom_ = 0; // the room the notes keep (see keepNotesRoom)
    QTableWidget *coil_ = nullptr;
    QTableWidget *wires_ = nullptr;
    QLabel *notes_ = nullptr;
    QLabel *pairMatch_ = nullptr; // the pair's figure, from the notes
    DriverPanel *driverPanel_ = nullptr;
};

} // namespace zp
