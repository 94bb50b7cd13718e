// Where a band's driver stands, as a factor on its sound: the delay of its
// acoustic centre behind the baffle, its polarity as connected, and the
// baffle's edge diffraction at its place. Made once per change of the
// choice, with the factor ready on the sheet's frequencies, so that a
// keystroke only multiplies.
#pragma once

#include "calc/baffle.h"

#include <complex>
#include <memory>
#include <optional>
#include <vector>

namespace zp {

class BandAcoustics {
public:
    using Complex = std::complex<double>;
    struct Placement {
        double delay = 0;      // s: the acoustic centre's depth over the speed of sound
        bool reversed = false; // connected the other way round than its calculator does
        std::optional<baffle::Diffraction> diffraction = {}; // none: no baffle's effect
    };
    // None where the placement changes nothing (no delay, the calculator's
    // polarity, no baffle).
    static std::shared_ptr<const BandAcoustics> make(Placement placement);

    // At the angular frequency ω (rad/s): e^(−jωτ) · (−1 when reversed) · H(ω).
    Complex factor(double omega) const;
    // The same on the sheet's frequencies, real and imaginary parts apart.
    const std::vector<double> &gridRe() const { return re_; }
    const std::vector<double> &gridIm() const { return im_; }
    const Placement &placement() const { return placement_; }

private:
    BandAcoustics() = default;
    Placement placement_;
    std::vector<double> re_, im_;
};

} // namespace zp
