// The bands by their roles: the name the sheet and the driver panel show, the
// key a design file and the command line use, and back from the key.
#include "calc/bands.h"

#include <gtest/gtest.h>

namespace {

using zp::network::Role;

TEST(Bands, EachRoleHasItsNameAndItsKey)
{
    struct Row {
        Role role;
        const char *name;
        const char *key;
    };
    constexpr Row kRows[] = {
        {Role::Woofer, "Basy", "basy"},
        {Role::Midrange, "St\u0159edy", "stredy"},
        {Role::Tweeter, "V\u00fd\u0161ky", "vysky"},
        {Role::Driver, "Reproduktor", "reproduktor"},
    };
    for (const Row &row : kRows) {
        EXPECT_EQ(zp::bandName(row.role), row.name) << row.key;
        EXPECT_EQ(zp::bandKey(row.role), row.key) << row.key;
        EXPECT_EQ(zp::roleOfBand(row.key), row.role) << row.key;
    }
}

TEST(Bands, OnlyAKeyNamesABand)
{
    for (const char *text : {"Basy", "bas", "basy ", "", "vysky/basy", "V\u00fd\u0161ky"})
        EXPECT_FALSE(zp::roleOfBand(text)) << text;
}

} // namespace
