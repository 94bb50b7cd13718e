// A calculation that exists only for the tests and benchmarks of the
// calculator window: two inputs a and b, both stored as 6-byte reals and
// checked > 0; results a·b (5:4) and a/b (5:6), each stored before formatting.
#pragma once

#include "core/recalculation.h"

namespace zp::probe {

Outcome recalculate(InputTexts inputs);

} // namespace zp::probe
