#include "calc/band_acoustics.h"

#include "calc/network.h"

#include <numbers>

namespace zp {

std::shared_ptr<const BandAcoustics> BandAcoustics::make(Placement placement)
{
    if (placement.delay == 0 && !placement.reversed && !placement.diffraction)
        return nullptr;
    std::shared_ptr<BandAcoustics> made(new BandAcoustics);
    made->placement_ = std::move(placement);
    const std::span<const double> frequencies = network::sheetFrequencies();
    made->re_.resize(frequencies.size());
    made->im_.resize(frequencies.size());
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        const Complex v = made->factor(2 * std::numbers::pi * frequencies[k]);
        made->re_[k] = v.real();
        made->im_[k] = v.imag();
    }
    return made;
}

BandAcoustics::Complex BandAcoustics::factor(double omega) const
{
    Complex v = std::polar(placement_.reversed ? -1.0 : 1.0, -omega * placement_.delay);
    if (placement_.diffraction)
        v *= placement_.diffraction->at(omega);
    return v;
}

} // namespace zp
