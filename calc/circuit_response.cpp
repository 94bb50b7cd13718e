#include "calc/circuit_response.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace zp::network {

SeriesParts seriesParts(const Section &section)
{
    SeriesParts s;
    for (const Part &part : section.parts) {
        s.resistance += part.seriesResistance;
        switch (part.kind) {
        case PartKind::Coil:
            s.inductance += part.value;
            s.coil = true;
            break;
        case PartKind::Capacitor:
            s.capacitance = s.capacitor ? s.capacitance * part.value / (s.capacitance + part.value) : part.value;
            s.capacitor = true;
            break;
        case PartKind::Resistor:
            s.resistance += part.value;
            break;
        }
    }
    return s;
}

namespace {

// One section of the ladder at every frequency: resistance r, a coil of l mH
// and a capacitor of c µF in series (each only where the template says so).
// In the line it adds its voltage drop i·z to v, across it its current v/z to i.
template <bool Coil, bool Capacitor, bool Series>
[[gnu::always_inline]] inline void step(std::size_t n, const double *__restrict omega, double r, double l, double c,
                                        double *__restrict vr, double *__restrict vi, double *__restrict ir,
                                        double *__restrict ii)
{
    for (std::size_t k = 0; k < n; ++k) {
        const double x = (Coil ? omega[k] * l * 1e-3 : 0.0) + (Capacitor ? -1e6 / (omega[k] * c) : 0.0);
        if constexpr (Series) {
            const double re = ir[k] * r - ii[k] * x, im = ir[k] * x + ii[k] * r;
            vr[k] += re;
            vi[k] += im;
        } else {
            const double scale = 1.0 / (r * r + x * x);
            const double yr = r * scale, yi = -x * scale;
            const double re = vr[k] * yr - vi[k] * yi, im = vr[k] * yi + vi[k] * yr;
            ir[k] += re;
            ii[k] += im;
        }
    }
}

template <bool Coil, bool Capacitor>
[[gnu::always_inline]] inline void step(bool series, std::size_t n, const double *omega, double r, double l, double c,
                                        double *vr, double *vi, double *ir, double *ii)
{
    if (series)
        step<Coil, Capacitor, true>(n, omega, r, l, c, vr, vi, ir, ii);
    else
        step<Coil, Capacitor, false>(n, omega, r, l, c, vr, vi, ir, ii);
}

[[gnu::always_inline]] inline void step(const Section &section, std::size_t n, const double *omega, double *vr,
                                        double *vi, double *ir, double *ii)
{
    const SeriesParts s = seriesParts(section);
    const bool series = section.placement == Section::Placement::Series;
    const double r = s.resistance, l = s.inductance, c = s.capacitance;
    if (s.coil && s.capacitor)
        step<true, true>(series, n, omega, r, l, c, vr, vi, ir, ii);
    else if (s.coil)
        step<true, false>(series, n, omega, r, l, c, vr, vi, ir, ii);
    else if (s.capacitor)
        step<false, true>(series, n, omega, r, l, c, vr, vi, ir, ii);
    else
        step<false, false>(series, n, omega, r, l, c, vr, vi, ir, ii);
}

// A section's reactance x and, across the line, its admittance y = 1/(r + jx)
// at every frequency, for the slopes.
[[gnu::always_inline]] inline void impedances(const SeriesParts &s, bool series, std::size_t n,
                                              const double *__restrict omega, double *__restrict x,
                                              double *__restrict yr, double *__restrict yi)
{
    const double r = s.resistance, l = s.inductance, c = s.capacitance;
    for (std::size_t k = 0; k < n; ++k)
        x[k] = (s.coil ? omega[k] * l * 1e-3 : 0.0) + (s.capacitor ? -1e6 / (omega[k] * c) : 0.0);
    if (!series)
        for (std::size_t k = 0; k < n; ++k) {
            const double scale = 1.0 / (r * r + x[k] * x[k]);
            yr[k] = r * scale;
            yi[k] = -x[k] * scale;
        }
}

// The slopes of (v, i) by ln p for one followed part p through one section,
// before the section's own step: in the line v moves by i·z, so its slope
// by the slope of i times z; across it i moves by v·y, so its slope by the
// slope of v times y.
[[gnu::always_inline]] inline void carrySlopes(bool series, double r, std::size_t n, const double *__restrict x,
                                               const double *__restrict yr, const double *__restrict yi,
                                               double *__restrict dvr, double *__restrict dvi,
                                               double *__restrict dir, double *__restrict dii)
{
    if (series)
        for (std::size_t k = 0; k < n; ++k) {
            dvr[k] += dir[k] * r - dii[k] * x[k];
            dvi[k] += dir[k] * x[k] + dii[k] * r;
        }
    else
        for (std::size_t k = 0; k < n; ++k) {
            dir[k] += dvr[k] * yr[k] - dvi[k] * yi[k];
            dii[k] += dvr[k] * yi[k] + dvi[k] * yr[k];
        }
}

// And where p is in the section: its impedance moves by dz = z_p·d ln p (a
// capacitor's by −z_p), so v by i·dz in the line, i by v·dy across it, with
// dy = −y²·dz. A coil's and a capacitor's dz is j·d, a resistor's its value.
[[gnu::always_inline]] inline void ownSlope(bool series, const Part &part, std::size_t n,
                                            const double *__restrict omega, const double *__restrict yr,
                                            const double *__restrict yi, const double *__restrict vr,
                                            const double *__restrict vi, const double *__restrict ir,
                                            const double *__restrict ii, double *__restrict dvr,
                                            double *__restrict dvi, double *__restrict dir, double *__restrict dii)
{
    const double value = part.value;
    if (part.kind == PartKind::Resistor) {
        if (series)
            for (std::size_t k = 0; k < n; ++k) {
                dvr[k] += ir[k] * value;
                dvi[k] += ii[k] * value;
            }
        else
            for (std::size_t k = 0; k < n; ++k) {
                const double y2r = yr[k] * yr[k] - yi[k] * yi[k], y2i = 2 * yr[k] * yi[k];
                const double dyr = -value * y2r, dyi = -value * y2i;
                dir[k] += vr[k] * dyr - vi[k] * dyi;
                dii[k] += vr[k] * dyi + vi[k] * dyr;
            }
        return;
    }
    const bool coil = part.kind == PartKind::Coil;
    const double coilScale = value * 1e-3, capacitorScale = 1e6 / value;
    for (std::size_t k = 0; k < n; ++k) {
        const double d = coil ? omega[k] * coilScale : capacitorScale / omega[k];
        if (series) {
            dvr[k] -= ii[k] * d;
            dvi[k] += ir[k] * d;
        } else {
            const double y2r = yr[k] * yr[k] - yi[k] * yi[k], y2i = 2 * yr[k] * yi[k];
            const double dyr = d * y2i, dyi = -d * y2r;
            dir[k] += vr[k] * dyr - vi[k] * dyi;
            dii[k] += vr[k] * dyi + vi[k] * dyr;
        }
    }
}

// The end of a branch's walk at each frequency: its output H = polarity·gain·conj(v)/|v|²,
// times the driver's sound p where it has one, goes to (hr, hi) and is
// added to the sum (sr, si); i·conj(v)/|v|² is added to the admittance
// (ar, ai), and |v|²/|p|²/gain² = 1/|H|² goes to oneOverNorm. Apart, so that
// the compiler knows the arrays do not overlap.
template <bool Sound>
[[gnu::always_inline]] inline void collect(std::size_t n, double polarity, double gain, const double *__restrict vr,
                                           const double *__restrict vi, const double *__restrict ir,
                                           const double *__restrict ii, const double *__restrict pr,
                                           const double *__restrict pi, double *__restrict hr, double *__restrict hi,
                                           double *__restrict oneOverNorm, double *__restrict sr,
                                           double *__restrict si, double *__restrict ar, double *__restrict ai)
{
    const double scale = polarity * gain, perGainSquared = 1.0 / (gain * gain);
    for (std::size_t k = 0; k < n; ++k) {
        const double norm = vr[k] * vr[k] + vi[k] * vi[k], perNorm = 1.0 / norm;
        const double er = scale * perNorm * vr[k], ei = scale * perNorm * -vi[k];
        const double outR = Sound ? er * pr[k] - ei * pi[k] : er, outI = Sound ? er * pi[k] + ei * pr[k] : ei;
        ar[k] += (ir[k] * vr[k] + ii[k] * vi[k]) * perNorm;
        ai[k] += (ii[k] * vr[k] - ir[k] * vi[k]) * perNorm;
        sr[k] += outR;
        si[k] += outI;
        oneOverNorm[k] = (Sound ? norm / (pr[k] * pr[k] + pi[k] * pi[k]) : norm) * perGainSquared;
        hr[k] = outR;
        hi[k] = outI;
    }
}

// Whether the frequencies are the sheet's own, on which a driver has its values ready.
bool onSheetFrequencies(std::span<const double> frequencies)
{
    const std::span<const double> sheet = sheetFrequencies();
    return frequencies.size() == sheet.size() && std::ranges::equal(frequencies, sheet);
}

// A real driver's values on these frequencies: its own where they are the
// sheet's, else computed here. Where a measurement has no value (NaN), the
// walk goes on with a harmless 1 Ohm and 0 dB, and `missing` marks branch b's
// point, so that its figures are made NaN there afterwards. The values (real
// and imaginary parts): the grid's own arrays where it has them all, else
// `re` and `im` filled here.
[[gnu::always_inline]] inline std::pair<const double *, const double *>
driverValues(const DriverLoad &driver, bool sound, std::size_t b, std::size_t branches,
             std::span<const double> omega, bool sheetGrid, std::vector<double> &re, std::vector<double> &im,
             std::vector<unsigned char> &missing)
{
    const std::size_t n = omega.size();
    if (sheetGrid) {
        const DriverLoad::OnGrid &grid = driver.onGrid();
        const std::vector<double> &gridRe = sound ? grid.responseRe : grid.impedanceRe;
        const std::vector<double> &gridIm = sound ? grid.responseIm : grid.impedanceIm;
        bool complete = true;
        for (std::size_t k = 0; k < n; ++k)
            complete &= !std::isnan(gridRe[k]) & !std::isnan(gridIm[k]);
        if (complete)
            return {gridRe.data(), gridIm.data()};
        re.assign(gridRe.begin(), gridRe.end());
        im.assign(gridIm.begin(), gridIm.end());
    } else {
        re.resize(n);
        im.resize(n);
        for (std::size_t k = 0; k < n; ++k) {
            const Complex v = sound ? driver.acousticResponse(omega[k]) : driver.impedance(omega[k]);
            re[k] = v.real();
            im[k] = v.imag();
        }
    }
    for (std::size_t k = 0; k < n; ++k)
        if (std::isnan(re[k]) || std::isnan(im[k])) {
            re[k] = 1.0;
            im[k] = 0.0;
            missing.resize(branches * n);
            missing[b * n + k] = 1;
        }
    return {re.data(), im.data()};
}

// The driver's sound (re, im; none: 1) times the factor of where it stands,
// into (outRe, outIm): the factor's own arrays on the sheet's frequencies,
// else computed here.
[[gnu::always_inline]] inline std::pair<const double *, const double *>
placedSound(const BandAcoustics &acoustics, const double *re, const double *im, std::span<const double> omega,
            bool sheetGrid, std::vector<double> &outRe, std::vector<double> &outIm)
{
    const std::size_t n = omega.size();
    outRe.resize(n);
    outIm.resize(n);
    if (!sheetGrid)
        for (std::size_t k = 0; k < n; ++k) {
            const Complex v = acoustics.factor(omega[k]);
            outRe[k] = v.real();
            outIm[k] = v.imag();
        }
    const double *const fr = sheetGrid ? acoustics.gridRe().data() : outRe.data();
    const double *const fi = sheetGrid ? acoustics.gridIm().data() : outIm.data();
    if (!re)
        return {fr, fi};
    double *const pr = outRe.data(), *const pi = outIm.data();
    for (std::size_t k = 0; k < n; ++k) {
        const double a = re[k] * fr[k] - im[k] * fi[k], b = re[k] * fi[k] + im[k] * fr[k];
        pr[k] = a;
        pi[k] = b;
    }
    return {pr, pi};
}

// The load's admittance at every frequency, into (yr, yi); `re` and `im` for a real driver's values.
[[gnu::always_inline]] inline void loadAdmittance(const Load &load, std::size_t b, std::size_t branches,
                                                  std::span<const double> omega, bool sheetGrid,
                                                  std::vector<double> &re, std::vector<double> &im,
                                                  std::vector<unsigned char> &missing, double *__restrict yr,
                                                  double *__restrict yi)
{
    const std::size_t n = omega.size();
    if (load.nominal()) {
        const double resistance = load.resistance, inductance = load.inductance;
        for (std::size_t k = 0; k < n; ++k) {
            const double reactance = omega[k] * inductance * 1e-3;
            const double scale = 1.0 / (resistance * resistance + reactance * reactance);
            yr[k] = resistance * scale;
            yi[k] = -reactance * scale;
        }
    } else {
        const auto [zr, zi] = driverValues(*load.driver, false, b, branches, omega, sheetGrid, re, im, missing);
        for (std::size_t k = 0; k < n; ++k) {
            const double scale = 1.0 / (zr[k] * zr[k] + zi[k] * zi[k]);
            yr[k] = zr[k] * scale;
            yi[k] = -zi[k] * scale;
        }
    }
}

} // namespace

// On x86-64 built twice, for the baseline (two doubles a step) and for AVX2
// (four), the loader picking what the processor runs. Neither fuses a
// multiply with an add (-ffp-contract=off), so both give the same bits.
#if defined(__x86_64__) && !defined(ZUVARIO_NO_TARGET_CLONES)
[[gnu::target_clones("avx2", "default")]]
#endif
void walkLadder(std::span<const Section> sections, std::span<const double> omega, const double *yr, const double *yi,
                LadderWalk &walk, std::span<const PartSlot> followed, bool recordSections)
{
    const std::size_t n = omega.size(), m = followed.size();
    walk.n = n;
    for (std::vector<double> *a : {&walk.vr, &walk.vi, &walk.ir, &walk.ii})
        a->resize(n);
    std::fill(walk.vr.begin(), walk.vr.end(), 1.0);
    std::fill(walk.vi.begin(), walk.vi.end(), 0.0);
    std::copy(yr, yr + n, walk.ir.begin());
    std::copy(yi, yi + n, walk.ii.begin());
    for (std::vector<double> *a : {&walk.dvr, &walk.dvi, &walk.dir, &walk.dii})
        a->assign(m * n, 0.0);
    if (m > 0)
        for (std::vector<double> *a : {&walk.x, &walk.yr, &walk.yi})
            a->resize(n);
    if (recordSections)
        for (std::vector<double> *a : {&walk.sectionVr, &walk.sectionVi, &walk.sectionIr, &walk.sectionIi})
            a->resize(sections.size() * n);
    for (std::size_t q = sections.size(); q-- > 0;) {
        const Section &section = sections[q];
        if (m > 0) {
            const SeriesParts s = seriesParts(section);
            const bool series = section.placement == Section::Placement::Series;
            impedances(s, series, n, omega.data(), walk.x.data(), walk.yr.data(), walk.yi.data());
            for (std::size_t p = 0; p < m; ++p) {
                double *const dvr = walk.dvr.data() + p * n, *const dvi = walk.dvi.data() + p * n;
                double *const dir = walk.dir.data() + p * n, *const dii = walk.dii.data() + p * n;
                carrySlopes(series, s.resistance, n, walk.x.data(), walk.yr.data(), walk.yi.data(), dvr, dvi, dir,
                            dii);
                if (followed[p].section == q)
                    ownSlope(series, section.parts[followed[p].slot], n, omega.data(), walk.yr.data(),
                             walk.yi.data(), walk.vr.data(), walk.vi.data(), walk.ir.data(), walk.ii.data(), dvr,
                             dvi, dir, dii);
            }
        }
        if (recordSections) {
            std::copy(walk.vr.begin(), walk.vr.end(), walk.sectionVr.begin() + std::ptrdiff_t(q * n));
            std::copy(walk.vi.begin(), walk.vi.end(), walk.sectionVi.begin() + std::ptrdiff_t(q * n));
            std::copy(walk.ir.begin(), walk.ir.end(), walk.sectionIr.begin() + std::ptrdiff_t(q * n));
            std::copy(walk.ii.begin(), walk.ii.end(), walk.sectionIi.begin() + std::ptrdiff_t(q * n));
        }
        step(section, n, omega.data(), walk.vr.data(), walk.vi.data(), walk.ir.data(), walk.ii.data());
    }
}

#if defined(__x86_64__) && !defined(ZUVARIO_NO_TARGET_CLONES)
[[gnu::target_clones("avx2", "default")]]
#endif
void respond(const Network &network, std::span<const double> frequencies, CircuitResponse &r)
{
    const std::size_t n = frequencies.size(), branches = network.branches.size();
    r.n = n;
    r.branches = branches;
    for (std::vector<double> *a : {&r.hr, &r.hi, &r.oneOverNorm})
        a->resize(branches * n);
    for (std::vector<double> *a : {&r.sr, &r.si, &r.ar, &r.ai})
        a->assign(n, 0.0);
    r.missing.clear();

    std::vector<double> &omega = r.omega, &zr = r.yr, &zi = r.yi, &pr = r.pr, &pi = r.pi;
    omega.resize(n);
    zr.resize(n);
    zi.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        omega[k] = 2.0 * std::numbers::pi * frequencies[k];

    const bool sheetGrid = onSheetFrequencies(frequencies);
    LadderWalk &walk = r.walk;
    for (std::size_t b = 0; b < branches; ++b) {
        const Branch &branch = network.branches[b];
        loadAdmittance(branch.load, b, branches, omega, sheetGrid, pr, pi, r.missing, zr.data(), zi.data());
        walkLadder(branch.sections, omega, zr.data(), zi.data(), walk);

        const double polarity = double(branch.polarity), gain = branch.load.assumedGain();
        double *const hr = r.hr.data() + b * n, *const hi = r.hi.data() + b * n;
        double *const oneOverNorm = r.oneOverNorm.data() + b * n;
        const bool driverSound = branch.load.driver && branch.load.driver->hasAcousticResponse();
        if (driverSound || branch.load.acoustics) {
            const auto [re, im] = driverSound ? driverValues(*branch.load.driver, true, b, branches, omega, sheetGrid, pr, pi, r.missing)
                                              : std::pair<const double *, const double *>{nullptr, nullptr};
            const auto [soundRe, soundIm] = branch.load.acoustics
                ? placedSound(*branch.load.acoustics, re, im, omega, sheetGrid, r.placedRe, r.placedIm)
                : std::pair{re, im};
            collect<true>(n, polarity, gain, walk.vr.data(), walk.vi.data(), walk.ir.data(), walk.ii.data(), soundRe,
                          soundIm, hr, hi, oneOverNorm, r.sr.data(), r.si.data(), r.ar.data(),
                          r.ai.data());
        } else {
            collect<false>(n, polarity, gain, walk.vr.data(), walk.vi.data(), walk.ir.data(), walk.ii.data(),
                           nullptr, nullptr, hr, hi, oneOverNorm, r.sr.data(), r.si.data(), r.ar.data(),
                           r.ai.data());
        }
    }
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t i = 0; i < r.missing.size(); ++i)
        if (r.missing[i]) {
            const std::size_t k = i % n;
            r.hr[i] = r.hi[i] = r.oneOverNorm[i] = kNone;
            r.sr[k] = r.si[k] = r.ar[k] = r.ai[k] = kNone;
        }
}

#if defined(__x86_64__) && !defined(ZUVARIO_NO_TARGET_CLONES)
[[gnu::target_clones("avx2", "default")]]
#endif
void sectionCurrents(const Network &network, std::span<const double> frequencies, CircuitCurrents &c)
{
    const std::size_t n = frequencies.size(), branches = network.branches.size();
    c.n = n;
    c.branches = branches;
    c.firstSection.assign(1, 0);
    for (const Branch &branch : network.branches)
        c.firstSection.push_back(c.firstSection.back() + branch.sections.size());
    c.cr.resize(c.firstSection.back() * n);
    c.ci.resize(c.firstSection.back() * n);
    for (std::vector<double> *a : {&c.ur, &c.ui, &c.yr, &c.yi})
        a->resize(branches * n);
    c.missing.clear();
    c.omega.resize(n);
    for (std::vector<double> *a : {&c.x, &c.sr, &c.si})
        a->resize(n);
    for (std::size_t k = 0; k < n; ++k)
        c.omega[k] = 2.0 * std::numbers::pi * frequencies[k];
    const bool sheetGrid = onSheetFrequencies(frequencies);

    LadderWalk &walk = c.walk;
    for (std::size_t b = 0; b < branches; ++b) {
        const Branch &branch = network.branches[b];
        double *const yr = c.yr.data() + b * n, *const yi = c.yi.data() + b * n;
        loadAdmittance(branch.load, b, branches, c.omega, sheetGrid, c.pr, c.pi, c.missing, yr, yi);
        walkLadder(branch.sections, c.omega, yr, yi, walk, {}, true);
        // The walk gives the driver 1 V and the amplifier v: per volt of the
        // amplifier everything is divided by v, the driver's voltage is 1/v.
        double *const ur = c.ur.data() + b * n, *const ui = c.ui.data() + b * n;
        for (std::size_t k = 0; k < n; ++k) {
            const double perNorm = 1.0 / (walk.vr[k] * walk.vr[k] + walk.vi[k] * walk.vi[k]);
            ur[k] = walk.vr[k] * perNorm;
            ui[k] = -walk.vi[k] * perNorm;
        }
        // In the line a section carries the current i towards the driver,
        // across it v/z; both per volt of the amplifier.
        for (std::size_t q = 0; q < branch.sections.size(); ++q) {
            const Section &section = branch.sections[q];
            const bool series = section.placement == Section::Placement::Series;
            const double *const vr = walk.sectionVr.data() + q * n, *const vi = walk.sectionVi.data() + q * n;
            const double *const ir = walk.sectionIr.data() + q * n, *const ii = walk.sectionIi.data() + q * n;
            double *const cr = c.cr.data() + (c.firstSection[b] + q) * n;
            double *const ci = c.ci.data() + (c.firstSection[b] + q) * n;
            if (series)
                for (std::size_t k = 0; k < n; ++k) {
                    cr[k] = ir[k] * ur[k] - ii[k] * ui[k];
                    ci[k] = ir[k] * ui[k] + ii[k] * ur[k];
                }
            else {
                impedances(seriesParts(section), false, n, c.omega.data(), c.x.data(), c.sr.data(), c.si.data());
                for (std::size_t k = 0; k < n; ++k) {
                    const double jr = vr[k] * c.sr[k] - vi[k] * c.si[k], ji = vr[k] * c.si[k] + vi[k] * c.sr[k];
                    cr[k] = jr * ur[k] - ji * ui[k];
                    ci[k] = jr * ui[k] + ji * ur[k];
                }
            }
        }
    }
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t i = 0; i < c.missing.size(); ++i)
        if (c.missing[i]) {
            const std::size_t b = i / n, k = i % n;
            c.ur[i] = c.ui[i] = c.yr[i] = c.yi[i] = kNone;
            for (std::size_t q = c.firstSection[b]; q < c.firstSection[b + 1]; ++q)
                c.cr[q * n + k] = c.ci[q * n + k] = kNone;
        }
}

} // namespace zp::network
