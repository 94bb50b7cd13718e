// The decimal point of texts is "." whatever the C and C++ locales say.
#include "core/numeric.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <locale>
#include <string>

namespace {

// Puts a locale with a decimal comma in place for the C library and the C++
// streams, and the classic locale back afterwards.
class CommaLocale {
public:
    CommaLocale()
    {
        constexpr const char *kNames[] = {
            "cs_CZ.UTF-8", "cs_CZ.utf8", "cs_CZ", "de_DE.UTF-8", "de_DE.utf8", "de_DE",
            "fr_FR.UTF-8", "fr_FR.utf8", "fr_FR",
        };
        for (const char *name : kNames) {
            if (std::setlocale(LC_ALL, name) == nullptr)
                continue;
            if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
                std::setlocale(LC_ALL, "C");
                continue;
            }
            try {
                std::locale::global(std::locale(name));
            } catch (const std::exception &) {
                std::setlocale(LC_ALL, "C");
                continue;
            }
            name_ = name;
            return;
        }
    }
    ~CommaLocale()
    {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
    bool active() const { return !name_.empty(); }

private:
    std::string name_;
};

TEST(LocaleIndependence, PointUnderADecimalCommaLocale)
{
    CommaLocale locale;
    if (!locale.active())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const zp::Conversion got = zp::TextToValue(u"4.5");
    EXPECT_EQ(got.value, 4.5L);
    EXPECT_EQ(got.errorPosition, 0);
    const zp::Conversion comma = zp::TextToValue(u"4,5");
    EXPECT_EQ(comma.value, 4.0L);
    EXPECT_EQ(comma.errorPosition, 2);
    EXPECT_EQ(zp::FormatFixed(4.5L, 5, 4), "4.5000");
    EXPECT_EQ(zp::FormatFixed(-1.5L, 8, 2), "   -1.50");
    EXPECT_EQ(zp::FormatFixed(0x1p120L, 5, 4), " 1.3E+0036");
}

} // namespace
