// Helpers shared by the numeric core tests: readable failure messages for
// extended values, field texts and stored bytes.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

namespace zp_test {

constexpr long double kInf = std::numeric_limits<long double>::infinity();

// An extended value in hexadecimal, so that a one-bit difference shows.
inline std::string Hex(long double v)
{
    std::ostringstream out;
    out << std::hexfloat << v;
    return out.str();
}

// A field text with everything outside printable ASCII escaped.
inline std::string Show(std::u16string_view text)
{
    std::string out = "\"";
    for (char16_t c : text) {
        if (c >= 32 && c < 127 && c != '"') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out + "\"";
}

inline std::string ShowBytes(const std::array<std::uint8_t, 6> &bytes)
{
    std::string out;
    for (std::uint8_t b : bytes) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02X ", static_cast<unsigned>(b));
        out += buf;
    }
    return out;
}

} // namespace zp_test
