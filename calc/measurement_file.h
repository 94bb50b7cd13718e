// A driver's measurement as the measuring programs export it: plain text, one
// point a line, the frequency (Hz), the magnitude (impedance in Ohm for a
// .zma file, the level in dB for a .frd file) and optionally the phase (°).
// The programs differ in separators, decimal commas, thousands separators,
// quotes, comments, headers, line ends and encodings (UTF-8, 8-bit, UTF-16
// with its byte-order mark); this reads them all, or refuses the file with one
// line in the language chosen (calc/phrase.h) that names the file and the
// line. The app reads the bytes from disk.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

// What the second column is: impedance (.zma, Ohm) or level (.frd, dB).
enum class MeasurementKind { Impedance, Response };

// At least kMinimumMeasurementPoints points, their frequencies strictly
// ascending, positive and at most kMaximumMeasurementFrequency. Phases, when the file had any that were not
// all zero, are unwrapped along the frequencies; otherwise they are empty and
// a later step has to compute the minimum phase.
struct Measurement {
    MeasurementKind kind;
    std::vector<double> frequencies;
    std::vector<double> magnitudes; // Ohm or dB, as in the file
    std::vector<double> phasesDegrees;
    // The data began with a line at 0 Hz (as a spectrum's bins do), left out.
    bool zeroHertzLeftOut = false;

    bool hasPhase() const { return !phasesDegrees.empty(); }
};

// A measurement, or else why not.
struct MeasurementReading {
    std::optional<Measurement> measurement;
    std::string refusal; // UTF-8; empty when read
};

inline constexpr std::size_t kMaximumMeasurementBytes = 16u << 20;
inline constexpr std::size_t kMaximumMeasurementLines = 200'000; // data lines
inline constexpr std::size_t kMinimumMeasurementPoints = 10;     // distinct frequencies
inline constexpr double kMaximumMeasurementFrequency = 1e6;       // Hz

// Reads a file's bytes; `fileName` (UTF-8) only names the file in a refusal.
MeasurementReading readMeasurement(std::string_view fileName, std::string_view bytes, MeasurementKind kind);

// How many files readMeasurement has read since the program started: a
// choice reads its files once, and the tests count that it does.
std::size_t measurementsRead();

// The text of a file in UTF-16 with its byte-order mark (either byte order),
// as UTF-8 without the mark; none for any other file. The reader reads it so,
// and a design keeps this text.
std::optional<std::string> utf16Text(std::string_view bytes);

// The frequencies the measurement covers, its first and last (Hz).
struct FrequencyRange {
    double lowest, highest;
};
FrequencyRange coveredRange(const Measurement &measurement);

// The measurement at each of `frequencies` (Hz, any order): the magnitude in
// the file's unit and the unwrapped phase, each interpolated linearly on a
// logarithmic frequency axis, the magnitude as a level (an impedance through
// 20·log10 of its Ohm). Outside the covered range both are NaN, and so is the
// phase of a measurement without one. `magnitudes` has the size of
// `frequencies`; `phasesDegrees` too, or is empty when not wanted. The
// measurement is one readMeasurement gave (two points at least).
void resample(const Measurement &measurement, std::span<const double> frequencies, std::span<double> magnitudes,
              std::span<double> phasesDegrees);

} // namespace zp
