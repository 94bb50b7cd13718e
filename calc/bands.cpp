/*
 * Looks bands up in kBands in both directions: by role as an unsearched array index, valid because
 * the build stops if the table leaves the roles' order, and by key as a linear search.
 */
#include "calc/bands.h"

#include <algorithm>

namespace zp {

namespace {

constexpr bool inRoleOrder()
{
    for (std::size_t i = 0; i < std::size(kBands); ++i)
        if (std::size_t(kBands[i].role) != i)
            return false;
    return true;
}
// A band is found by its role as an index.
static_assert(inRoleOrder());

const Band &bandOf(network::Role role) { return kBands[std::size_t(role)]; }

} // namespace

std::string bandName(network::Role role) { return say(bandOf(role).name); }

std::string bandNameInText(network::Role role) { return say(bandOf(role).nameInText); }

std::string_view bandKey(network::Role role) { return bandOf(role).key; }

std::optional<network::Role> roleOfBand(std::string_view key)
{
    const auto found = std::ranges::find(kBands, key, &Band::key);
    // Keys compare exactly: "basy" gives Woofer, "Basy" none.
    if (found == std::end(kBands))
        return std::nullopt;
    return found->role;
}

} // namespace zp
