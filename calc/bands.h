// The bands a circuit's drivers play: each band's role in the network, its
// name as the sheet, the plot and the driver panel show it, and its key in a
// design file, the remembered choices and on the command line.
#pragma once

#include "calc/network.h"

#include <optional>
#include <string>
#include <string_view>

namespace zp {

struct Band {
    network::Role role;
    std::string_view name; // "Basy"
    std::string_view key;  // "basy"
};

// Every band, in the order of the roles: from the lowest up, the single driver last.
inline constexpr Band kBands[] = {
    {network::Role::Woofer, "Basy", "basy"},
    {network::Role::Midrange, "Středy", "stredy"},
    {network::Role::Tweeter, "Výšky", "vysky"},
    {network::Role::Driver, "Reproduktor", "reproduktor"},
};

// "Basy", "Středy", "Výšky", "Reproduktor".
std::string bandName(network::Role role);
// "basy", "stredy", "vysky", "reproduktor".
std::string_view bandKey(network::Role role);
// The role of a band by its key; none for a key no band has.
std::optional<network::Role> roleOfBand(std::string_view key);

} // namespace zp
