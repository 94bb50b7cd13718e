// The drivers a builder chose in a calculator's sheet, remembered between
// runs in the user's settings (app/platform.h kSettingsName): per calculator
// and band the kind, the model's numbers, the compensation and where the
// measurement files lie, never their text: a sheet reads each file again
// when it is made, and only then.
#pragma once

#include "app/design_file.h"

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

namespace zp {

struct Calculator;

// One band's choice: the driver, and the files its measurements were read
// from (empty for one that came from a design file, which holds the text).
struct DriverChoice {
    Driver driver;
    QString zmaPath, frdPath;
    bool operator==(const DriverChoice &) const = default;
};

std::vector<Driver> driversOf(const std::vector<DriverChoice> &choices);

// The row's remembered choice, one per row.drivers, nominal where none is
// kept. A file that has gone or is now refused leaves its band nominal, and
// the band's note says so ("Basy: soubor „…“: nelze otevřít, …; počítá se s
// nominální zátěží."); the other notes are empty. UTF-8.
struct RememberedDrivers {
    std::vector<DriverChoice> choices;
    std::vector<std::string> notes;
};
RememberedDrivers rememberedDrivers(const Calculator &row);

// Keeps one band's choice (its index in row.drivers) in place of the one before.
void rememberDriver(const Calculator &row, std::size_t band, const DriverChoice &choice);

} // namespace zp
