// The design sheet of a calculator: what its results do and what to buy.
// For a circuit, the response over frequency (each driver's branch, their
// sum, the phase, the impedance the amplifier sees) from the values behind
// the result texts, and the parts rounded to a standard series with what that
// does to the crossover frequencies; for a coil, its wire's length,
// resistance and mass and the standard wires nearest to it. It stands beside
// its calculator, follows every recalculation, and is closed with it.
#pragma once

#include "calc/sheet_model.h"
#include "calc/standard_values.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace zp {

class CalculatorWindow;
class PlotWidget;

class DesignSheet : public QWidget {
    Q_OBJECT
public:
    // A window of its own, child of the calculator so that it stays usable
    // while the calculator runs modally.
    explicit DesignSheet(CalculatorWindow &calculator);

    // Shows the sheet beside its calculator (placed when it was hidden).
    void showBeside();

    // Brings a hidden sheet up to date: while hidden it skips the
    // recalculations, so that a closed sheet costs a keystroke nothing.
    void bringUpToDate();

    Series series() const { return series_; }
    void setSeries(Series series);

    // What the sheet shows, as text: the status line (empty when the sheet
    // shows results), and its tables: the parts, the coil's figures and the
    // standard wires, a line a row with cells separated by a tab, and each
    // table's header (empty while it has no rows).
    enum class Table { Parts, Coil, Wires };
    QString statusText() const;
    QStringList headerOf(Table table) const;
    QStringList partsLines() const;
    QStringList coilLines() const;
    QStringList wireLines() const;
    // The notes under the tables, a line each: the crossover frequencies and
    // the levels there, the attenuator's figures, or a warning about a coil.
    QStringList noteLines() const;
    // A table for the clipboard: its header, then a row of cells each; numbers
    // stand alone, their unit in the header or in a column "Jednotka" of its
    // own when it changes from row to row. Empty while the table has no rows.
    std::vector<QStringList> copyRows(Table which) const;

    // The help topic F1 opens here: the main window's, where the sheet is described.
    static constexpr int kHelpTopic = 10;

    // A table's cell as the sheet shows it: a text, and the unit after a number.
    struct Cell {
        QString text;
        QString unit = {};
    };

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void refresh();
    void showNothing(const QString &why);
    void showCircuit(const SheetModel &model);
    void showCoil(const CoilModel &coil);
    QTableWidget *table(Table which) const;
    void setRows(Table which, std::vector<std::vector<Cell>> rows);
    // The sheet as one page (app/sheet/sheet_document.h), on paper or as a PDF file.
    void printSheet();
    void saveAsPdf();

    CalculatorWindow &calculator_;
    Series series_ = Series::E12;
    bool stale_ = false;
    QLabel *status_;
    QTabWidget *plots_ = nullptr;
    PlotWidget *magnitude_ = nullptr;
    PlotWidget *phase_ = nullptr;
    PlotWidget *impedance_ = nullptr;
    QLabel *readout_ = nullptr;
    QComboBox *seriesChoice_ = nullptr;
    QTableWidget *parts_ = nullptr;
    QLabel *notes_ = nullptr;
    QTableWidget *coil_ = nullptr;
    QTableWidget *wires_ = nullptr;
    // What each table (by Table) shows, and its header.
    std::array<std::vector<std::vector<Cell>>, 3> cells_;
    std::array<QStringList, 3> headers_;
};

} // namespace zp
