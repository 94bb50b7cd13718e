// The input key filter: Backspace, Enter, "." and the ASCII digits reach the
// field unchanged; every other typed character is swallowed.
#include "core/numeric.h"

#include <gtest/gtest.h>

namespace {

struct KeyRow {
    char32_t typed;
    const char *name;
};

TEST(FilterNumericKey, DigitsPointBackspaceAndEnterPassUnchanged)
{
    constexpr KeyRow kPassing[] = {
        {U'0', "0"}, {U'1', "1"}, {U'2', "2"}, {U'3', "3"}, {U'4', "4"},
        {U'5', "5"}, {U'6', "6"}, {U'7', "7"}, {U'8', "8"}, {U'9', "9"},
        {U'.', "point"}, {char32_t{8}, "Backspace"}, {char32_t{13}, "Enter"},
    };
    for (const KeyRow &row : kPassing) {
        const std::optional<char32_t> got = zp::FilterNumericKey(row.typed);
        ASSERT_TRUE(got.has_value()) << row.name << " was swallowed";
        EXPECT_EQ(*got, row.typed) << row.name;
    }
}

TEST(FilterNumericKey, EveryOtherCharacterIsSwallowed)
{
    constexpr KeyRow kSwallowed[] = {
        {U'a', "a"}, {U'z', "z"}, {U'A', "A"}, {U'e', "e (exponent letter)"},
        {U'E', "E (exponent letter)"}, {U'-', "minus"}, {U'+', "plus"},
        {U',', "comma"}, {U' ', "blank"}, {U'/', "slash, just below 0"},
        {U':', "colon, just above 9"}, {char32_t{27}, "Escape"},
        {char32_t{3}, "Ctrl+C"}, {char32_t{22}, "Ctrl+V"}, {char32_t{24}, "Ctrl+X"},
        {char32_t{26}, "Ctrl+Z"}, {char32_t{9}, "Tab character"},
        {char32_t{10}, "line feed"}, {char32_t{0}, "NUL"}, {char32_t{127}, "DEL"},
        {char32_t{7}, "BEL"}, {char32_t{12}, "form feed"},
        {U'\u00e1', "a with acute"}, {U'\u20ac', "euro sign"},
        {U'\u0661', "Arabic-Indic digit one"}, {U'\uff10', "fullwidth digit zero"},
        {U'\u00b7', "middle dot"}, {U'\U0001D7CE', "mathematical bold digit zero"},
        {char32_t{8} + 256, "U+0108 (Backspace plus 256)"},
        {char32_t{'5'} + 0x10000, "U+10035 ('5' plus 65536)"},
    };
    for (const KeyRow &row : kSwallowed)
        EXPECT_FALSE(zp::FilterNumericKey(row.typed).has_value()) << row.name << " passed the filter";
}

} // namespace
