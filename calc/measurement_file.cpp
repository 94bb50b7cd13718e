#include "calc/measurement_file.h"

#include "calc/phrase.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace zp {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The file's lines, ended by LF, CRLF or a lone CR, numbered from 1.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}

    bool next(std::string_view &line)
    {
        if (rest_.empty())
            return false;
        ++number_;
        std::size_t end = 0;
        while (end < rest_.size() && rest_[end] != '\n' && rest_[end] != '\r')
            ++end;
        line = rest_.substr(0, end);
        if (end < rest_.size() && rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n')
            ++end;
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        return true;
    }
    std::size_t number() const { return number_; }

private:
    std::string_view rest_;
    std::size_t number_ = 0;
};

// A line the reader skips whatever follows: empty, or a comment by its first
// character. A line that starts with a double quote is a note too, unless it
// is a row of two or more quoted fields (quotedFields).
bool isComment(std::string_view line) { return line.empty() || std::string_view("*;#'").find(line.front()) != line.npos; }

bool isSeparator(char c) { return isBlank(c) || c == ',' || c == ';'; }

// A line of fields each in double quotes, as spreadsheets write CSV
// ("100.0","6,2";"-12"): into `fields` the fields out of their quotes with a
// tab between them, so that a comma inside a field never separates; how many
// fields, or 0 when anything but separators stands outside the quotes.
std::size_t quotedFields(std::string_view line, std::string &fields)
{
    fields.clear();
    std::size_t count = 0, i = 0;
    while (i < line.size()) {
        const std::size_t close = line[i] == '"' ? line.find('"', i + 1) : line.npos;
        if (close == line.npos || (close + 1 < line.size() && !isSeparator(line[close + 1])))
            return 0;
        if (count++)
            fields += '\t';
        fields.append(line.substr(i + 1, close - i - 1));
        for (i = close + 1; i < line.size() && isSeparator(line[i]);)
            ++i;
    }
    return count;
}

// What a comma is on a line without semicolons.
enum class Commas { Decimal, Separator, Ambiguous };

Commas commasOn(std::string_view line)
{
    if (line.find_first_of(" \t\v\f") == line.npos) {
        // "20.0,85.3" separates; "20,85" can only be two numbers; "20,0,85,3" is
        // two numbers with decimal commas or four without.
        if (line.find('.') != line.npos || std::count(line.begin(), line.end(), ',') == 1)
            return Commas::Separator;
        return Commas::Ambiguous;
    }
    // Blanks separate the fields too: a comma beside a blank separates with it
    // ("20.0, 85.3"), one between digits is a decimal comma ("20,0 85,3").
    std::size_t beside = 0, between = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ',')
            continue;
        if (i == 0 || i + 1 == line.size() || isBlank(line[i - 1]) || isBlank(line[i + 1]))
            ++beside;
        else
            ++between;
    }
    if (between == 0)
        return Commas::Separator;
    return beside == 0 ? Commas::Decimal : Commas::Ambiguous;
}

// A line's first fields (at most three) and how its numbers are written.
struct Fields {
    std::string_view field[3];
    std::size_t count = 0; // up to 3; more columns are ignored
    bool decimalComma = false;
};

Fields fieldsOf(std::string_view line, bool commaSeparates, bool decimalComma)
{
    Fields fields;
    fields.decimalComma = decimalComma;
    auto separates = [&](char c) { return isBlank(c) || c == ';' || (commaSeparates && c == ','); };
    std::size_t i = 0;
    while (fields.count < 3) {
        while (i < line.size() && separates(line[i]))
            ++i;
        if (i == line.size())
            break;
        const std::size_t start = i;
        while (i < line.size() && !separates(line[i]))
            ++i;
        fields.field[fields.count++] = line.substr(start, i - start);
    }
    return fields;
}

enum class Number { Text, Finite, NotFinite };

// Whether a number from_chars found out of range is too large rather than too
// small: the power of ten of its leading digit plus its exponent.
bool overflows(std::string_view s)
{
    std::size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    long long power = 0;
    bool point = false, leading = false;
    for (; i < s.size(); ++i) {
        if (s[i] == '.') {
            point = true;
        } else if (!isDigit(s[i])) {
            break;
        } else if (leading) {
            power += point ? 0 : 1;
        } else {
            power -= point ? 1 : 0;
            leading = s[i] != '0';
        }
    }
    long long exponent = 0;
    if (i + 1 < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        const std::size_t from = i + 1 + (s[i + 1] == '+' ? 1 : 0);
        if (std::from_chars(s.data() + from, s.data() + s.size(), exponent).ec != std::errc{})
            exponent = s[i + 1] == '-' ? -1'000'000'000'000LL : 1'000'000'000'000LL;
        exponent = std::clamp(exponent, -1'000'000'000'000LL, 1'000'000'000'000LL);
    }
    return power + exponent > 0;
}

// A number with thousands separators where they cannot be read otherwise:
// beside the decimal mark, which comes last ("1.000,5", "1,000.5"), or
// repeated ("1.000.000"); into `scratch` without them and with a decimal
// point. False for any other field: "1.000" and "1,000" stay read as ever,
// as a decimal mark.
bool ungrouped(std::string_view field, std::string &scratch)
{
    const std::size_t start = (!field.empty() && field[0] == '-') ? 1 : 0;
    std::size_t end = start;
    while (end < field.size() && (isDigit(field[end]) || field[end] == '.' || field[end] == ','))
        ++end;
    const std::string_view mantissa = field.substr(start, end - start);
    const std::size_t last = mantissa.find_last_of(".,");
    if (last == mantissa.npos)
        return false;
    const char other = mantissa[last] == '.' ? ',' : '.';
    std::string_view whole = mantissa, fraction;
    char group = other;
    if (mantissa.find(other) != mantissa.npos) {
        whole = mantissa.substr(0, last);
        fraction = mantissa.substr(last);
    } else if (std::count(mantissa.begin(), mantissa.end(), mantissa[last]) >= 2) {
        group = mantissa[last];
    } else {
        return false;
    }
    // One to three digits, then groups of three.
    scratch.assign(field.substr(0, start));
    for (std::size_t i = 0, digits = 0; i <= whole.size(); ++i) {
        if (i < whole.size() && isDigit(whole[i])) {
            scratch += whole[i];
            ++digits;
            continue;
        }
        if (digits == 0 || digits > 3 || (digits != 3 && i != digits) || (i < whole.size() && whole[i] != group))
            return false;
        digits = 0;
    }
    if (!fraction.empty())
        scratch.append(".").append(fraction.substr(1));
    scratch.append(field.substr(end));
    return true;
}

Number numberOf(std::string_view field, bool decimalComma, std::string &scratch, double &value)
{
    if (field.size() > 1 && field[0] == '+' && field[1] != '-' && field[1] != '+')
        field.remove_prefix(1); // from_chars takes no plus sign
    if (ungrouped(field, scratch)) {
        field = scratch;
    } else if (decimalComma && field.find(',') != field.npos) {
        scratch.assign(field);
        std::replace(scratch.begin(), scratch.end(), ',', '.');
        field = scratch;
    }
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (end != field.data() + field.size() || error == std::errc::invalid_argument)
        return Number::Text;
    if (error == std::errc::result_out_of_range) {
        if (overflows(field))
            return Number::NotFinite;
        value = field[0] == '-' ? -0.0 : 0.0;
    }
    return std::isfinite(value) ? Number::Finite : Number::NotFinite;
}

// A field as a refusal may quote it: printable ASCII, shortened.
std::string quoted(std::string_view field)
{
    std::string s;
    for (std::size_t i = 0; i < field.size() && i < 24; ++i)
        s += (field[i] >= 0x20 && field[i] < 0x7f) ? field[i] : '?';
    return say(Phrase::Quoted, {field.size() > 24 ? s + "…" : s});
}

// Whether the file looks like UTF-16 without its byte-order mark: text
// holds no NUL bytes, but such a file has one in every other place, at the
// same side of most characters' two bytes (judged by the first 512 bytes).
bool isUtf16WithoutMark(std::string_view bytes)
{
    const std::size_t pairs = std::min<std::size_t>(bytes.size(), 512) / 2;
    std::size_t nul[2] = {0, 0};
    for (std::size_t i = 0; i < 2 * pairs; ++i)
        nul[i % 2] += bytes[i] == '\0';
    return pairs >= 2 && ((nul[0] == 0 && 2 * nul[1] > pairs) || (nul[1] == 0 && 2 * nul[0] > pairs));
}

void appendUtf8(std::string &text, char32_t c)
{
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

struct Point {
    double frequency, magnitude, phase;
};

// Whether any line of the file writes its numbers with decimal points and
// separates them by commas alone ("20.5,85.3,-12"): then so does a line
// without points ("1000,90,0").
bool fileSeparatesByCommas(std::string_view text)
{
    Lines lines(text);
    std::string_view line;
    std::string scratch;
    double value;
    while (lines.next(line)) {
        line = trimmed(line);
        if (isComment(line) || line.find(';') != line.npos || line.find_first_of(" \t\v\f") != line.npos ||
            line.find('.') == line.npos || line.find(',') == line.npos)
            continue;
        if (numberOf(line.substr(0, line.find(',')), false, scratch, value) != Number::Text)
            return true;
    }
    return false;
}

} // namespace

namespace {
std::atomic<std::size_t> readings{0};
} // namespace

std::size_t measurementsRead() { return readings.load(std::memory_order_relaxed); }

MeasurementReading readMeasurement(std::string_view fileName, std::string_view bytes, MeasurementKind kind)
{
    readings.fetch_add(1, std::memory_order_relaxed);
    MeasurementReading reading;
    auto refuse = [&](std::size_t line, const std::string &why) {
        reading.refusal = line ? say(Phrase::MeasurementLineRefused, {fileName, std::to_string(line), why})
                               : say(Phrase::MeasurementRefused, {fileName, why});
        return reading;
    };
    if (bytes.size() > kMaximumMeasurementBytes)
        return refuse(0, say(Phrase::FileTooBig));

    // UTF-16 is read as its text in UTF-8, the text a design keeps: so it is
    // read again alike, under the same limit.
    const std::optional<std::string> wide = utf16Text(bytes);
    if (wide) {
        if (wide->size() > kMaximumMeasurementBytes)
            return refuse(0, say(Phrase::FileTooBig));
        bytes = *wide;
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    } else if (isUtf16WithoutMark(bytes)) {
        return refuse(0, say(Phrase::Utf16WithoutMark));
    }

    const bool impedance = kind == MeasurementKind::Impedance;
    std::vector<Point> points;
    std::size_t dataLines = 0, lineWithPhase = 0, lineWithoutPhase = 0;
    bool zeroHertzLeftOut = false;
    int commaFile = -1; // fileSeparatesByCommas, once asked
    std::string scratch, unquoted;
    Lines lines(bytes);
    std::string_view line;
    while (lines.next(line)) {
        line = trimmed(line);
        if (line.starts_with('"')) {
            // A quoted note, as ever, unless it is a row of quoted fields.
            if (quotedFields(line, unquoted) < 2)
                continue;
            line = unquoted;
        } else if (isComment(line)) {
            continue;
        }
        bool commaSeparates = false, decimalComma = false, ambiguous = false;
        if (line.find(',') != line.npos) {
            if (line.find(';') != line.npos) {
                decimalComma = true;
            } else {
                switch (commasOn(line)) {
                case Commas::Decimal: decimalComma = true; break;
                case Commas::Separator: commaSeparates = true; break;
                case Commas::Ambiguous: ambiguous = true; commaSeparates = true; break;
                }
            }
        }
        const Fields fields = fieldsOf(line, commaSeparates, decimalComma);
        if (fields.count == 0)
            continue; // separators alone: a spreadsheet's empty row
        double values[3] = {0, 0, 0};
        const auto column = [](std::size_t c) {
            return say(c == 0 ? Phrase::InFirstColumn : c == 1 ? Phrase::InSecondColumn : Phrase::InThirdColumn);
        };
        const auto notANumber = [&](std::size_t c) { return say(Phrase::NotANumber, {column(c), quoted(fields.field[c])}); };
        const Number first = numberOf(fields.field[0], decimalComma, scratch, values[0]);
        const std::size_t n = lines.number();
        // Before the data a line whose first field is no number is a header;
        // after it, a line of data gone wrong, never to be dropped unsaid.
        if (first == Number::Text) {
            if (dataLines == 0)
                continue;
            return refuse(n, notANumber(0));
        }
        if (++dataLines > kMaximumMeasurementLines)
            return refuse(n, say(Phrase::TooManyDataLines));
        // A spectrum starts at 0 Hz, where no driver is measured.
        if (first == Number::Finite && values[0] == 0 && points.empty()) {
            zeroHertzLeftOut = true;
            continue;
        }
        if (ambiguous) {
            if (commaFile < 0)
                commaFile = fileSeparatesByCommas(bytes);
            if (!commaFile)
                return refuse(n, say(Phrase::AmbiguousCommas));
        }
        if (fields.count < 2)
            return refuse(n, say(impedance ? Phrase::ImpedanceColumnMissing : Phrase::LevelColumnMissing));
        for (std::size_t c = 0; c < fields.count; ++c) {
            const Number number = c == 0 ? first : numberOf(fields.field[c], decimalComma, scratch, values[c]);
            if (number == Number::Text)
                return refuse(n, notANumber(c));
            if (number == Number::NotFinite)
                return refuse(n, say(Phrase::NumberNotFinite, {quoted(fields.field[c]), column(c)}));
        }
        if (!(values[0] > 0))
            return refuse(n, say(Phrase::FrequencyNotPositive, {quoted(fields.field[0])}));
        if (values[0] > kMaximumMeasurementFrequency)
            return refuse(n, say(Phrase::FrequencyTooHigh, {quoted(fields.field[0])}));
        if (impedance && !(values[1] > 0))
            return refuse(n, say(Phrase::ImpedanceNotPositive, {quoted(fields.field[1])}));
        std::size_t &thisKind = fields.count == 3 ? lineWithPhase : lineWithoutPhase;
        if (!thisKind)
            thisKind = n;
        if (lineWithPhase && lineWithoutPhase)
            return refuse(n, fields.count == 3 ? say(Phrase::PhaseColumnExtra, {std::to_string(lineWithoutPhase)})
                                               : say(Phrase::PhaseColumnMissing, {std::to_string(lineWithPhase)}));
        points.push_back({values[0], values[1], values[2]});
    }

    // Sorted by frequency; a file's order among equal frequencies stays.
    const auto byFrequency = [](const Point &a, const Point &b) { return a.frequency < b.frequency; };
    if (!std::is_sorted(points.begin(), points.end(), byFrequency))
        std::stable_sort(points.begin(), points.end(), byFrequency);

    const bool phase = std::any_of(points.begin(), points.end(), [](const Point &p) { return p.phase != 0; });
    if (phase) {
        // Each step from the previous point is taken as the shorter way round
        // the circle (fmod keeps it finite for any finite phases).
        double previous = points.empty() ? 0 : points[0].phase;
        for (std::size_t i = 1; i < points.size(); ++i) {
            double step = std::fmod(points[i].phase - previous, 360.0);
            if (!std::isfinite(step))
                step = std::fmod(std::fmod(points[i].phase, 360.0) - std::fmod(previous, 360.0), 360.0);
            step -= 360.0 * std::round(step / 360.0);
            previous = points[i].phase;
            points[i].phase = points[i - 1].phase + step;
        }
    }

    Measurement m{kind, {}, {}, {}, zeroHertzLeftOut};
    m.frequencies.reserve(points.size());
    m.magnitudes.reserve(points.size());
    if (phase)
        m.phasesDegrees.reserve(points.size());
    for (std::size_t i = 0; i < points.size();) {
        // Points at one frequency are averaged, as a running mean that cannot overflow.
        double magnitude = points[i].magnitude, phaseDegrees = points[i].phase;
        std::size_t j = i + 1;
        for (; j < points.size() && points[j].frequency == points[i].frequency; ++j) {
            const double k = double(j - i + 1);
            magnitude = magnitude * ((k - 1) / k) + points[j].magnitude / k;
            phaseDegrees = phaseDegrees * ((k - 1) / k) + points[j].phase / k;
        }
        m.frequencies.push_back(points[i].frequency);
        m.magnitudes.push_back(magnitude);
        if (phase)
            m.phasesDegrees.push_back(phaseDegrees);
        i = j;
    }
    if (m.frequencies.size() < kMinimumMeasurementPoints)
        return refuse(0, m.frequencies.empty() ? say(Phrase::NoDataLines)
                                               : say(Phrase::TooFewFrequencies, {std::to_string(m.frequencies.size())}));
    reading.measurement = std::move(m);
    return reading;
}

std::optional<std::string> utf16Text(std::string_view bytes)
{
    const bool big = bytes.starts_with("\xFE\xFF");
    if (!big && !bytes.starts_with("\xFF\xFE"))
        return std::nullopt;
    const auto unit = [&](std::size_t i) -> char32_t {
        const unsigned char first = bytes[i], second = bytes[i + 1];
        return big ? first << 8 | second : second << 8 | first;
    };
    std::string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 2; i < bytes.size(); i += 2) {
        // A lone byte at the end, or half a surrogate pair, is no character.
        char32_t c = i + 1 < bytes.size() ? unit(i) : 0xFFFD;
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        appendUtf8(text, c);
    }
    return text;
}

FrequencyRange coveredRange(const Measurement &measurement)
{
    return {measurement.frequencies.front(), measurement.frequencies.back()};
}

void resample(const Measurement &m, std::span<const double> frequencies, std::span<double> magnitudes,
              std::span<double> phasesDegrees)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const bool impedance = m.kind == MeasurementKind::Impedance;
    const bool wantPhase = !phasesDegrees.empty();
    const std::vector<double> &f = m.frequencies;
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        const double hz = frequencies[k];
        if (wantPhase)
            phasesDegrees[k] = nan;
        magnitudes[k] = nan;
        if (!(hz >= f.front() && hz <= f.back()))
            continue;
        // The points either side: f[i] <= hz <= f[i + 1].
        const std::size_t i =
            std::min<std::size_t>(std::size_t(std::upper_bound(f.begin(), f.end(), hz) - f.begin()), f.size() - 1) - 1;
        const double span = std::log(f[i + 1]) - std::log(f[i]);
        const double t = span > 0 ? std::clamp((std::log(hz) - std::log(f[i])) / span, 0.0, 1.0) : 0.0;
        // At a measured frequency the file's value itself; between, weighted
        // sums kept between the two, as rounding may step out (to infinity
        // beside the largest numbers).
        const auto between = [t](double a, double b) {
            return t == 0 ? a : t == 1 ? b : std::clamp(a * (1 - t) + b * t, std::min(a, b), std::max(a, b));
        };
        if (impedance && t > 0 && t < 1)
            magnitudes[k] = std::pow(10.0, between(std::log10(m.magnitudes[i]), std::log10(m.magnitudes[i + 1])));
        else
            magnitudes[k] = between(m.magnitudes[i], m.magnitudes[i + 1]);
        if (wantPhase && m.hasPhase())
            phasesDegrees[k] = between(m.phasesDegrees[i], m.phasesDegrees[i + 1]);
    }
}

} // namespace zp
