// The sheet's "Reproduktory": for each band of a circuit, the driver at the
// end of its branch. Nominal (the resistance typed in the calculator), a
// model typed as its numbers (with the impedance compensation offered where
// it has Le), or measurements, a .zma and a .frd chosen with the desktop's
// file dialog; and for any of them the driver's own rating Pe [W]. The panel only asks and shows: it shows the bands of the
// design (calc/design.h) and reports each edit as the band's new driver,
// which the design's owner puts in place (with its load) before the panel
// shows what the files hold.
#pragma once

#include "app/sheet/retranslation.h"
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
    // Sets each band's place (depth, polarity, position) and the baffle from
    // the design, and each estimate of a depth, without telling of a change.
    void showPlacements();
    // Each band's depth estimated from its .frd over its passband, which
    // follows the calculator's crossover frequencies.
    void showEstimates();

signals:
    // The user changed the band's driver (its index in row.drivers) to this
    // one. A model has only the numbers that count: a number that is not one,
    // and a resonance or an LR-2 branch given in part, are left out (and
    // marked in their fields).
    void driverEdited(std::size_t band, const zp::Driver &driver);
    // The user changed the baffle (none: no baffle); only one every band's place lies inside.
    void baffleEdited(std::optional<zp::Baffle> baffle);

protected:
    void changeEvent(QEvent *event) override;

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
        QLineEdit *ratedPower = nullptr; // the driver's own Pe, W, for any kind
        // Where the driver stands, and the depth its .frd's phase tells.
        QLineEdit *depth = nullptr, *x = nullptr, *y = nullptr;
        QComboBox *polarity = nullptr;
        QLabel *estimate = nullptr;
        QPushButton *useEstimate = nullptr;
        QCheckBox *timeReference = nullptr, *infiniteBaffle = nullptr;
        std::optional<double> estimated; // mm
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
    // Pe as typed: taken where empty (none) or a positive number, else the
    // band keeps the Pe it had and the field says why.
    void ratedPowerEdited(std::size_t index);
    std::optional<double> ratedPowerOf(std::size_t index) const;
    QWidget *placementPage(std::size_t index, const QString &name);
    void buildBaffle(int line);
    // The band's name as its caption shows it, in the language spoken.
    QString shownName(std::size_t index) const;
    // The place as typed, onto the driver; false (and the fields marked) where
    // a text is refused: the driver then keeps its place from the design.
    bool readPlacement(std::size_t index, Driver &driver);
    void baffleChanged();

    const Calculator &row_;
    const Design &design_;
    std::vector<Band> bands_;
    QString folder_; // where the last measurement file was chosen
    QCheckBox *baffle_ = nullptr;
    QLineEdit *baffleWidth_ = nullptr, *baffleHeight_ = nullptr;
    Retranslation translate_;
};

} // namespace zp
