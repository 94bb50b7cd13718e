// The sheet's "Reproduktory": for each band of a circuit, the driver at the
// end of its branch. Nominal (the resistance typed in the calculator), a
// model typed as its numbers (with the impedance compensation offered where
// it has Le), or measurements, a .zma and a .frd chosen with the desktop's
// file dialog. The panel only asks and shows: the sheet turns the choice into
// loads (app/sheet/sheet_drivers.h) and says here what the files hold.
#pragma once

#include "app/sheet/driver_choice.h"

#include <QGroupBox>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace zp {

struct Calculator;
struct SheetDrivers;

class DriverPanel : public QGroupBox {
    Q_OBJECT
public:
    DriverPanel(const Calculator &row, QWidget *parent);

    // One per row.drivers, as the controls stand. A model has only the
    // numbers that count: a number that is not one, and a resonance or an
    // LR-2 branch given in part, are left out (and marked in their fields).
    std::vector<DriverChoice> choices() const;
    // Shows a choice without telling of a change.
    void setChoices(const std::vector<DriverChoice> &choices);
    // Beside each measurement file, what the sheet made of it: its points
    // and the frequencies it covers.
    void showLoads(const SheetDrivers &loads);

signals:
    // The user changed the choice of the band (its index in row.drivers).
    void choiceChanged(std::size_t band);

private:
    // The model's numbers, in the order of DriverModel: Re, Le, fs, Qms, Qes, R2, L2, dB.
    static constexpr std::size_t kNumbers = 8;
    struct Band {
        QComboBox *kind = nullptr;
        QStackedWidget *pages = nullptr;
        std::array<QLineEdit *, kNumbers> numbers{};
        QCheckBox *compensation = nullptr;
        // The .zma, then the .frd.
        std::array<QPushButton *, 2> choose{}, drop{};
        std::array<QLabel *, 2> files{};
        std::array<std::optional<MeasurementFile>, 2> measurements;
        std::array<QString, 2> paths;
    };

    void buildBand(std::size_t index, const QString &name);
    QWidget *modelPage(std::size_t index, const QString &name);
    QWidget *measuredPage(std::size_t index, const QString &name);
    DriverChoice choiceOf(const Band &band) const;
    void chooseFile(std::size_t index, std::size_t file);
    void dropFile(std::size_t index, std::size_t file);
    // The controls that follow the choice: the page of the kind, the marks of
    // numbers that do not count, the compensation's values.
    void showChoice(std::size_t index);
    void changed(std::size_t index);

    const Calculator &row_;
    std::vector<Band> bands_;
    QString folder_; // where the last measurement file was chosen
};

} // namespace zp
