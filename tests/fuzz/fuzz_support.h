// Shared pieces of the fuzz targets: turning bytes into inputs, and failing loudly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzz {

[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

inline void require(bool condition, const char *what)
{
    if (!condition)
        fail(what);
}

// Bytes as UTF-16 code units (pairs, little-endian), at most `limit` of them;
// an odd last byte stands for a character of its own.
inline std::u16string textOf(const std::uint8_t *data, std::size_t size, std::size_t limit)
{
    std::u16string text;
    for (std::size_t i = 0; i < size && text.size() < limit; i += 2) {
        if (i + 1 < size)
            text.push_back(char16_t(data[i] | (data[i + 1] << 8)));
        else
            text.push_back(char16_t(data[i]));
    }
    return text;
}

// Mostly the characters a field can hold: a byte below 0x80 is that ASCII
// character, others map onto digits, ".", "e", "-", "+" and blanks, so the
// fuzzer reaches numbers quickly; 0xFF escapes to a non-ASCII character.
inline std::u16string fieldTextOf(const std::uint8_t *data, std::size_t size, std::size_t limit)
{
    static const char16_t kCommon[] = u"0123456789.eE-+ 0123456789.";
    std::u16string text;
    for (std::size_t i = 0; i < size && text.size() < limit; ++i) {
        const std::uint8_t b = data[i];
        if (b < 0x80)
            text.push_back(char16_t(b));
        else if (b == 0xFF)
            text.push_back(u'\u00e1');
        else
            text.push_back(kCommon[b % (sizeof kCommon / sizeof kCommon[0] - 1)]);
    }
    return text;
}

} // namespace fuzz
