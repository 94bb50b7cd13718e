// The bands a circuit's drivers play: each band's role in the network, its
// name as the sheet, the plot and the driver panel show it, and its key in a
// design file, the remembered choices and on the command line.
#pragma once

#include "calc/network.h"
#include "calc/phrase.h"

#include <optional>
#include <string>
#include <string_view>

namespace zp {

struct Band {
    network::Role role;
    Phrase name;         // "Basy"
    Phrase nameInText;   // "basy", inside a sentence
    std::string_view key; // "basy"
};

// Every band, in the order of the roles: from the lowest up, the single driver last.
inline constexpr Band kBands[] = {
    {network::Role::Woofer, Phrase::BandWoofer, Phrase::BandWooferInText, "basy"},
    {network::Role::Midrange, Phrase::BandMidrange, Phrase::BandMidrangeInText, "stredy"},
    {network::Role::Tweeter, Phrase::BandTweeter, Phrase::BandTweeterInText, "vysky"},
    {network::Role::Driver, Phrase::BandSingleDriver, Phrase::BandSingleDriverInText, "reproduktor"},
};

// "Basy", "Středy", "Výšky", "Reproduktor", in the words installed.
std::string bandName(network::Role role);
// The same inside a sentence: "basy", "středy", "výšky", "reproduktor".
std::string bandNameInText(network::Role role);
// "basy", "stredy", "vysky", "reproduktor".
std::string_view bandKey(network::Role role);
// The role of a band by its key; none for a key no band has.
std::optional<network::Role> roleOfBand(std::string_view key);

} // namespace zp
