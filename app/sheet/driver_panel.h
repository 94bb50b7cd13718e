// The sheet's "Reproduktory": for each band of a circuit, the driver at the
// end of its branch. Nominal (the resistance typed in the calculator), a
// model typed as its numbers (with the impedance compensation offered where
// it has Le), or measurements, a .zma and a .frd chosen with the desktop's
// file dialog. The panel only asks and shows: it shows the bands of the
// design (calc/design.h) and reports each edit as the band's new driver,
// which the design's owner puts in place (with its load) before the panel
// shows what the files hold.
#pragma once

#include "calc/design.h"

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

class DriverPanel : public QGroupBox {
    Q_OBJECT
public:
    DriverPanel(const Calculator &row, const Design &design, QWidget *parent);

    // Sets every control from the design's drivers, without telling of a change.
    void showDrivers();
    // Shows what became of an edit of the band: beside each measurement file
    // what the reader made of it (its points and the frequencies it covers).
    void showUse(std::size_t band);

signals:
    // The user changed the band's driver (its index in row.drivers) to this
    // one. A model has only the numbers that count: a number that is not one,
    // and a resonance or an LR-2 branch given in part, are left out (and
    // marked in their fields).
    void driverEdited(std::size_t band, const zp::Driver &driver);

private:
    // The model's numbers, in the order of DriverModel: Re, Le, fs, Qms, Qes, R2, L2, dB.
    static constexpr std::size_t kNumbers = 8;
    struct Band {
        QComboBox *kind = nullptr;
        QStackedWidget *pages = nullptr;
        std::array<QLineEdit *, kNumbers> numbers{};
        QCheckBox *compensation = nullptr;         // a model's
        QCheckBox *measuredCompensation = nullptr; // a measured impedance's
        QComboBox *attenuator = nullptr;           // automatic, on, off
        // The .zma, then the .frd.
        std::array<QPushButton *, 2> choose{}, drop{};
        std::array<QLabel *, 2> files{};
        // The files chosen for the band, kept while another kind is shown,
        // as the numbers are kept in their fields.
        std::array<std::optional<MeasurementFile>, 2> measurements;
    };

    void buildBand(std::size_t index, const QString &name);
    QWidget *modelPage(std::size_t index, const QString &name);
    QWidget *measuredPage(std::size_t index, const QString &name);
    Driver driverOf(const Band &band) const;
    void chooseFile(std::size_t index, std::size_t file);
    void dropFile(std::size_t index, std::size_t file);
    // The controls that follow the choice: the page of the kind, the marks of
    // numbers that do not count, the compensation's values.
    void showChoice(std::size_t index);
    void changed(std::size_t index);

    const Calculator &row_;
    const Design &design_;
    std::vector<Band> bands_;
    QString folder_; // where the last measurement file was chosen
};

} // namespace zp
