// The window every calculator is: input fields whose every change recomputes
// every result, result fields that only show text, help and close buttons.
//
// How a keystroke becomes results. A key pressed in an input field reaches
// NumericKeyFilter first, which asks the core's FilterNumericKey whether the
// typed character may enter a number; a digit, the point or Backspace is
// carried out on the field at once, anything else is swallowed with a beep
// (text committed by an input method goes through the same rule). The field's
// textChanged signal calls recalculate(), which hands every input text to the
// calculator's recalculation, the formula unit in calc/ named by its row of
// the table (app/calculators/calculators.h). The formula reads each text with
// TextToValue, computes in checked 80-bit arithmetic (Ext), stores quantities
// as 6-byte reals where the calculator does, and formats each result with
// FormatFixed. recalculate() then writes those texts into the result fields in
// order, or empties them; a fault (ArithmeticFault) shows its message instead
// and leaves every result as it was.
//
// The window owns the calculator's design (calc/design.h): every
// recalculation puts the texts and what they gave into it, and the sheet,
// the design file, the remembered drivers, the page, the clipboard read it
// there and ask the window to change it.
#pragma once

#include "app/design_file.h"
#include "app/qt_text.h"
#include "calc/design.h"
#include "calc/standard_values.h"
#include "core/recalculation.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

class QLineEdit;

namespace zp {

struct Calculator;
class DesignSheet;

// The input fields' texts as a recalculation reads them: copies of the
// fields' strings and views borrowing them, copying no characters.
struct FieldTexts {
    std::array<QString, kMaxInputs> texts;
    std::array<std::u16string_view, kMaxInputs> views;
    std::size_t count = 0;
    InputTexts inputs() const { return {views.data(), count}; }
};

class CalculatorWindow : public QDialog {
    Q_OBJECT
signals:
    // After every recalculation, whatever its end.
    void recalculated();
    // F3 or "Otevřít návrh…" in the window's right-click menu: the program
    // asks for a design file and opens it in its calculator's window.
    void openDesignAsked();

public:
    explicit CalculatorWindow(const Calculator &calculator, QWidget *parent = nullptr);

    // Recomputes every result from the input texts (the recalculation cycle).
    void recalculate();

    const Calculator &calculator() const { return calculator_; }
    // The input fields in field order, the result fields in writing order.
    const std::vector<QLineEdit *> &inputFields() const { return inputs_; }
    const std::vector<QLineEdit *> &resultFields() const { return results_; }
    void readInputs(FieldTexts &into) const;

    // A field's caption (the text of the label the form makes its buddy) and
    // its unit (the form's accessible description of the field); empty when
    // the form gives none.
    QString captionOf(const QLineEdit *field) const;
    static QString unitOf(const QLineEdit *field);

    // The design the window holds: its texts, what the last recalculation
    // gave (the fault that stopped it too), the sheet's series, curves and
    // drivers, and whether the sheet is open. Its drivers are the ones
    // remembered from the last run until the sheet is first shown or a design
    // is opened or saved, which read their files.
    const Design &design() const
    {
        readDrivers();
        return design_;
    }

    // Changes of the design, as chosen in the sheet: each marks the design
    // changed and shows in the sheet. A band's driver is remembered for the
    // next run; drivers set all at once are a design's, which are not.
    void setSeries(Series series);
    void setCurves(CurveSet curves);
    void setAmplifierPower(double watts);
    void setCoils(const wound_coil::CoilChoice &coils);
    void setTolerances(PartTolerances tolerances);
    void setTargetLevel(std::optional<double> decibels);
    void setDriver(std::size_t band, Driver driver);
    void setDrivers(std::vector<Driver> drivers);
    // The baffle the drivers stand on (none: no baffle): every band's acoustics made again.
    void setBaffle(std::optional<Baffle> baffle);

    // The design sheet beside this window (F5, or the window's right-click
    // menu): made on first request, then reused; closed with this window.
    void showDesignSheet();
    DesignSheet *designSheet() const { return sheet_; }

    // "Uložit návrh…" (F2): asks over `over` where to save (offering the file
    // the design came from, else a name made of the caption and the date in
    // the home folder), writes the file and remembers it among the recent
    // designs; a failure is shown with its reason. True when saved.
    bool saveDesign(QWidget *over);

    // Opens the design, which must be of this calculator, as if its texts
    // were typed: every text set in its field at once, the design taken
    // whole, then one recalculation; the file as the window's design. Tells
    // in one line, once the window is shown, when the results differ from
    // those written in the file; opens the sheet then when the design says
    // it was open.
    void openDesign(const Design &design, const WrittenBy &written, const QString &path);

    // The design file the window's texts were last opened from or saved to;
    // empty when none. Changed marks a change since:
    // a typed text, or another choice in the sheet. Either shows in the
    // sheet's title, "Návrhový list – … – návrh.zuv*"; the caption stays.
    const QString &designPath() const { return designPath_; }
    bool designChanged() const { return designChanged_; }
    void setDesignPath(const QString &path);

    // The calculator that a button of this one's form opens (see the row's "opens").
    void setOpenedCalculator(CalculatorWindow &opened) { opened_ = &opened; }

    // The inductor design that a coil of the sheet opens, filled with that
    // coil's texts (L, Rt) as if typed, and shown modally over the sheet.
    void setCoilDesigner(CalculatorWindow &designer) { coilDesigner_ = &designer; }
    void openCoilDesign(const std::vector<std::u16string> &inputs);

protected:
    // Shows the opened calculator modally over this window; returns when it closes.
    void openOpenedCalculator();

    // Called by a window once its form is set up: finds the fields its row
    // names and wires them.
    void setUpCalculator();

    // Focus and a full selection in the first input field.
    void FormShow();

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The form's texts again, in the language now installed: each window's
    // uic retranslateUi.
    virtual void retranslateForm() {}

private:
    const Calculator &calculator_;
    std::vector<QLineEdit *> inputs_;
    std::vector<QLineEdit *> results_;
    std::vector<qsizetype> resultCapacity_; // characters each result field shows whole
    CalculatorWindow *opened_ = nullptr;
    CalculatorWindow *coilDesigner_ = nullptr;
    DesignSheet *sheet_ = nullptr;
    // Its drivers are read when first asked for: the remembered ones read their files.
    mutable Design design_;
    mutable bool driversRead_ = false; // the remembered drivers are in the design, or a design's
    void readDrivers() const;
    // The recalculation without telling anyone; the fault's message, empty when none.
    void runRecalculation();
    QString designPath_;
    bool designChanged_ = false;
    void markDesignChanged();
    void showDesignInTitle();
    bool focusOnActivation_ = false;
    bool dressed_ = false;
};

// The key filter of every input field: only typed characters that pass the
// numeric key filter reach the field; others are swallowed with a beep.
// The message when the results computed now differ from those in the file.
QString differingResultsNote();

class NumericKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace zp
