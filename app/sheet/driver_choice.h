// The drivers a builder chose in a calculator's sheet, remembered between
// runs in the user's settings (app/platform.h kSettingsName): per calculator
// and band the kind, the model's numbers, the compensation and where the
// measurement files lie, never their bytes: a sheet reads each file again
// when it is first made, and only then.
#pragma once

#include "calc/design.h"

#include <cstddef>
#include <vector>

namespace zp {

struct CalculatorFormula;

// The row's remembered drivers, one per row.drivers, nominal where none is
// kept, each with its load made. A file that has gone or is now refused
// leaves its band nominal, and the band's note says so ("Basy: soubor „…“:
// nelze otevřít, …; počítá se s nominální zátěží."). UTF-8.
std::vector<Driver> rememberedDrivers(const CalculatorFormula &row);

// Keeps one band's driver (its index in row.drivers) in place of the one
// before; a measurement by the path it was chosen from.
void rememberDriver(const CalculatorFormula &row, std::size_t band, const Driver &driver);

} // namespace zp
