#include "calc/driver_model.h"

#include "calc/phrase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <stdexcept>

namespace zp {

namespace {

using Complex = std::complex<double>;
using std::numbers::pi;

// A number the model gives as positive; a left-out, zero or negative one is none.
bool given(const std::optional<double> &v) { return v && *v > 0; }

bool resonates(const DriverModel &d) { return given(d.fs) && given(d.qms) && given(d.qes); }

// The coil's impedance: jωLe, and with the LR-2 model also R2 ‖ jωL2, the
// eddy-current losses that make a real coil rise slower than an inductor.
Complex coilImpedance(const DriverModel &d, double omega)
{
    Complex z = given(d.le) ? Complex{0.0, omega * *d.le * 1e-3} : Complex{};
    if (given(d.r2) && given(d.l2)) {
        const Complex jwl2{0.0, omega * *d.l2 * 1e-3};
        z += *d.r2 * jwl2 / (*d.r2 + jwl2);
    }
    return z;
}

struct NumberRule {
    ModelNumber number;
    std::optional<double> DriverModel::*value; // none for Re
    const char *name, *unit; // a symbol's name; none where it has words (sensitivityName)
    double lowest, highest;
    bool positive; // zero or below means nothing: no resistance, no resonance
};
constexpr NumberRule kRules[] = {
    {ModelNumber::Re, nullptr, "Re", "Ohm", 0.01, 1000, true},
    {ModelNumber::Le, &DriverModel::le, "Le", "mH", 0, 1000, false},
    {ModelNumber::Fs, &DriverModel::fs, "fs", "Hz", 1, 100000, true},
    {ModelNumber::Qms, &DriverModel::qms, "Qms", "", 0.01, 1000, true},
    {ModelNumber::Qes, &DriverModel::qes, "Qes", "", 0.01, 1000, true},
    {ModelNumber::R2, &DriverModel::r2, "R2", "Ohm", 0, 1000, false},
    {ModelNumber::L2, &DriverModel::l2, "L2", "mH", 0, 1000, false},
    {ModelNumber::Sensitivity, &DriverModel::sensitivity, nullptr, "dB", 50, 130, false},
};

std::string nameOf(const NumberRule &rule) { return rule.name ? rule.name : say(Phrase::SensitivityName); }

std::string limitText(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

// "„fs“, „Qms“ a „Qes“": names quoted, the last two joined by ListOfTwo.
std::string quotedList(const std::vector<const char *> &names)
{
    std::string text;
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        text += (i == 0 ? "" : ", ") + say(Phrase::Quoted, {names[i]});
    const std::string last = say(Phrase::Quoted, {names.back()});
    return names.size() == 1 ? last : say(Phrase::ListOfTwo, {text, last});
}

} // namespace

std::optional<ModelFault> modelFault(const DriverModel &model)
{
    for (const NumberRule &rule : kRules) {
        const std::optional<double> value = rule.value ? model.*rule.value : std::optional<double>(model.re);
        if (!value || (*value >= rule.lowest && *value <= rule.highest))
            continue;
        const std::string unit = *rule.unit ? std::string(" ") + rule.unit : std::string();
        // A number that must be positive says so first: the range is then the detail.
        if (rule.positive && !(*value > 0))
            return ModelFault{rule.number, say(Phrase::ModelNumberNotPositive, {nameOf(rule), unit})};
        return ModelFault{rule.number, say(Phrase::ModelNumberOutOfRange,
                                           {nameOf(rule), limitText(rule.lowest), limitText(rule.highest), unit})};
    }
    // The resonance and the LR-2 branch count only whole: a number given
    // alone would not count, and the sheet would list it all the same.
    const std::vector<const NumberRule *> groups[] = {{&kRules[2], &kRules[3], &kRules[4]}, {&kRules[5], &kRules[6]}};
    for (const std::vector<const NumberRule *> &group : groups) {
        std::vector<const char *> names, missing;
        std::optional<ModelNumber> first;
        for (const NumberRule *rule : group) {
            names.push_back(rule->name);
            if (!(model.*rule->value)) {
                missing.push_back(rule->name);
                first = first.value_or(rule->number);
            }
        }
        if (!missing.empty() && missing.size() < group.size())
            return ModelFault{*first, say(Phrase::ModelNumbersTogether, {quotedList(names), quotedList(missing)})};
    }
    return std::nullopt;
}

Complex impedance(const DriverModel &d, double omega)
{
    Complex z = d.re + coilImpedance(d, omega);
    // At ω = 0 the suspension's inductance Lces shorts the resonance.
    if (resonates(d) && omega > 0) {
        const double w0 = 2 * pi * *d.fs;
        const double res = d.re * *d.qms / *d.qes;
        const double cmes = *d.qes / (w0 * d.re);
        const double lces = d.re / (w0 * *d.qes);
        z += 1.0 / Complex{1.0 / res, omega * cmes - 1.0 / (omega * lces)};
    }
    return z;
}

Complex acousticResponse(const DriverModel &d, double omega)
{
    Complex h = d.sensitivity ? std::pow(10.0, *d.sensitivity / 20) : 1.0;
    if (resonates(d)) {
        const double w0 = 2 * pi * *d.fs;
        const double qts = *d.qms * *d.qes / (*d.qms + *d.qes);
        // s²/(s² + s·ω0/Qts + ω0²) with s = jω
        h *= -omega * omega / Complex{w0 * w0 - omega * omega, omega * w0 / qts};
    }
    return h * d.re / (d.re + coilImpedance(d, omega));
}

namespace {

// Legendre's chi, χ₂(z) = Σ z^k/k² over odd k, for 0 ≤ z ≤ √2 − 1: there
// z² ≤ 0.1716, and 17 terms leave less than 10⁻¹⁶.
constexpr std::array<double, 17> kChiCoefficients = [] {
    std::array<double, 17> c{};
    for (std::size_t m = 0; m < c.size(); ++m)
        c[m] = 1.0 / double((2 * m + 1) * (2 * m + 1));
    return c;
}();

inline double chi2(double z)
{
    const double t = z * z;
    double p = kChiCoefficients.back();
    for (std::size_t m = kChiCoefficients.size() - 1; m-- > 0;)
        p = p * t + kChiCoefficients[m];
    return z * p;
}

constexpr double kSilverRatio = 1.0 + std::numbers::sqrt2; // where the two forms of F meet
constexpr double kQuarterPiSquared = pi * pi / 4;

// The weight of a change of slope an interval v = ln(f_far/f_near) away:
// F(v) = ∫₀^v ln coth(t/2) dt, written with x = e^{−v} = f_near/f_far < 1.
// Since ln coth(t/2) = 2·Σ e^{−kt}/k over odd k, F = π²/4 − 2χ₂(x); near
// x = 1 that series is slow, and Landen's identity for χ₂ turns it into
// F = ln x · ln y + 2χ₂(y) with y = (1 − x)/(1 + x).
inline double weightFar(double x) { return kQuarterPiSquared - 2 * chi2(x); }
inline double weightNear(double lnX, double fNear, double fFar)
{
    const double y = (fFar - fNear) / (fFar + fNear);
    return lnX * std::log(y) + 2 * chi2(y);
}

// The least-squares slope of a over u over the points [first, last).
double fittedSlope(const std::vector<double> &u, const std::vector<double> &a, std::size_t first, std::size_t last)
{
    const double n = double(last - first);
    double su = 0, sa = 0;
    for (std::size_t k = first; k < last; ++k)
        su += u[k], sa += a[k];
    double suu = 0, sua = 0;
    for (std::size_t k = first; k < last; ++k) {
        suu += (u[k] - su / n) * (u[k] - su / n);
        sua += (u[k] - su / n) * (a[k] - sa / n);
    }
    return sua / suu;
}

// Bode: φ(u₀) = (1/π)·∫ A′(u)·ln coth(|u − u₀|/2) du, with u = ln f and
// A = ln|H|. With A linear between the points, A′ is a step function and the
// integral a sum over its steps: each change of slope Δ at u_j adds
// −Δ·F(u_j − u₀) (F odd), and the two end slopes, going on for ever, add
// (s_low + s_high)·π²/4. A direct sum over all pairs, n²/2 weights.
// The points' frequencies, u and a (nepers); the slopes in nepers per neper.
std::vector<double> bodePhaseDegrees(std::span<const double> frequencies, const std::vector<double> &u,
                                     const std::vector<double> &a, double lowSlope, double highSlope)
{
    const std::size_t n = u.size();

    // w[j]: the slope before point j less the slope after it.
    std::vector<double> w(n);
    double before = lowSlope;
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const double after = (a[j + 1] - a[j]) / (u[j + 1] - u[j]);
        w[j] = before - after;
        before = after;
    }
    w[n - 1] = before - highSlope;

    // For each pair i < j one weight F(u_j − u_i): +w_j·F into point i, and
    // −w_i·F into point j, which lies above.
    std::vector<double> phase(n, (lowSlope + highSlope) * kQuarterPiSquared);
    std::size_t far = 0; // the first point at least 1 + √2 times f_i
    for (std::size_t i = 0; i < n; ++i) {
        const double fi = frequencies[i], wi = w[i];
        if (far <= i)
            far = i + 1;
        while (far < n && frequencies[far] < kSilverRatio * fi)
            ++far;
        double sum = 0;
        for (std::size_t j = i + 1; j < far; ++j) {
            const double f = weightNear(u[i] - u[j], fi, frequencies[j]);
            sum += w[j] * f;
            phase[j] -= wi * f;
        }
        for (std::size_t j = far; j < n; ++j) {
            const double f = weightFar(fi / frequencies[j]);
            sum += w[j] * f;
            phase[j] -= wi * f;
        }
        phase[i] += sum;
    }
    for (double &p : phase)
        p *= 180 / (pi * pi);
    return phase;
}

// An impedance's ends (MagnitudeEnds::Impedance) as points 1/12 octave apart
// added before and after the file's, until the extension has reached its
// asymptote (level below, 6 dB per octave above) to a millionth, or has gone
// eight decades.
struct Extended {
    std::vector<double> u, a;
    std::size_t first; // where the file's own points begin
    double lowSlope, highSlope;
};

Extended impedanceEnds(const std::vector<double> &u, const std::vector<double> &a, double lowSlope, double highSlope)
{
    constexpr double kStep = std::numbers::ln2 / 12;
    constexpr double kReach = 8 * std::numbers::ln10;
    constexpr double kClose = 1e-6;
    const std::size_t n = u.size();
    std::vector<double> lowU, lowA;
    // |Z|² = R0²·(1 + y), y = y0·(f/f_first)^(2m): the lowest point's level at
    // y = y0, its slope m·y0/(1 + y0).
    const double r0 = *std::min_element(a.begin(), a.end());
    const double q = std::exp(2 * (r0 - a[0])); // R0²/|Z_first|²
    if (lowSlope > 0 && q < 1) {
        const double y0 = 1 / q - 1, m = lowSlope / (1 - q);
        for (double d = kStep; d <= kReach; d += kStep) {
            const double y = y0 * std::exp(-2 * m * d);
            lowU.push_back(u[0] - d);
            lowA.push_back(r0 + 0.5 * std::log1p(y));
            if (y < kClose)
                break;
        }
    }
    std::vector<double> highU, highA;
    // |Z|² = R²·(1 + x·(f/f_last)²): the last point's slope x/(1 + x).
    if (highSlope > 0 && highSlope < 1) {
        const double x = highSlope / (1 - highSlope), r = a[n - 1] - 0.5 * std::log1p(x);
        for (double d = kStep; d <= kReach; d += kStep) {
            const double y = x * std::exp(2 * d);
            highU.push_back(u[n - 1] + d);
            highA.push_back(r + 0.5 * std::log1p(y));
            if (1 / y < kClose)
                break;
        }
    }
    Extended e{{lowU.rbegin(), lowU.rend()}, {lowA.rbegin(), lowA.rend()}, lowU.size(), 0.0,
               highSlope > 0 ? 1.0 : 0.0};
    e.u.insert(e.u.end(), u.begin(), u.end());
    e.a.insert(e.a.end(), a.begin(), a.end());
    e.u.insert(e.u.end(), highU.begin(), highU.end());
    e.a.insert(e.a.end(), highA.begin(), highA.end());
    return e;
}

} // namespace

std::vector<double> minimumPhaseDegrees(std::span<const double> frequencies, std::span<const double> magnitudeDb,
                                        MagnitudeEnds ends)
{
    const std::size_t n = frequencies.size();
    if (magnitudeDb.size() != n)
        throw std::invalid_argument("minimumPhaseDegrees: as many magnitudes as frequencies");
    for (std::size_t k = 0; k < n; ++k)
        if (!(frequencies[k] > (k == 0 ? 0.0 : frequencies[k - 1])))
            throw std::invalid_argument("minimumPhaseDegrees: frequencies positive and strictly ascending");
    if (n < 2)
        return std::vector<double>(n, 0.0);

    std::vector<double> u(n), a(n);
    for (std::size_t k = 0; k < n; ++k) {
        u[k] = std::log(frequencies[k]);
        a[k] = magnitudeDb[k] * (std::numbers::ln10 / 20);
    }

    // Each end's slope from its last third of an octave, at least two points:
    // one point's step would carry a measurement's noise to infinity.
    const double span = std::numbers::ln2 / 3;
    std::size_t low = 2, high = n - 2;
    while (low < n && u[low] <= u[0] + span)
        ++low;
    while (high > 0 && u[high - 1] >= u[n - 1] - span)
        --high;
    const double lowSlope = fittedSlope(u, a, 0, low);
    const double highSlope = fittedSlope(u, a, high, n);
    if (ends == MagnitudeEnds::Slopes)
        return bodePhaseDegrees(frequencies, u, a, lowSlope, highSlope);

    const Extended e = impedanceEnds(u, a, lowSlope, highSlope);
    std::vector<double> hz(e.u.size());
    std::ranges::transform(e.u, hz.begin(), [](double v) { return std::exp(v); });
    std::ranges::copy(frequencies, hz.begin() + std::ptrdiff_t(e.first));
    const std::vector<double> phase = bodePhaseDegrees(hz, e.u, e.a, e.lowSlope, e.highSlope);
    return {phase.begin() + std::ptrdiff_t(e.first), phase.begin() + std::ptrdiff_t(e.first + n)};
}

} // namespace zp
