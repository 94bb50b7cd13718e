#include "calculators.h"

#include "crossover_2way_12db.h"
#include "crossover_2way_18db.h"
#include "crossover_2way_6db.h"
#include "crossover_3way_12db.h"
#include "crossover_3way_6db.h"
#include "inductance_check.h"
#include "inductance_compensation.h"
#include "inductor_design.h"
#include "sensitivity_reduction.h"

namespace zp::test {

const std::vector<Calculator> &calculators()
{
    static const std::vector<Calculator> all = {
        {"crossover_2way_6db", "Tzuvario1", &crossover_2way_6db::recalculate, {9, 6, 6}, 2, {u"3000", u"8", u"8"}},
        {"crossover_3way_6db", "Tzuvario2", &crossover_3way_6db::recalculate, {8, 8, 6, 6, 6}, 4,
         {u"500", u"4000", u"6", u"8", u"4"}},
        {"crossover_2way_12db", "Tzuvario3", &crossover_2way_12db::recalculate, {9, 6, 6}, 4, {u"2500", u"6", u"4"}},
        {"crossover_3way_12db", "Tzuvario4", &crossover_3way_12db::recalculate, {7, 7, 5, 5, 5}, 8,
         {u"500", u"4000", u"6", u"8", u"4"}},
        {"crossover_2way_18db", "TZuvario5", &crossover_2way_18db::recalculate, {9, 6, 6}, 6, {u"3000", u"8", u"8"}},
        {"sensitivity_reduction", "Tzuvario6", &sensitivity_reduction::recalculate, {6, 6}, 2, {u"6", u"8"}},
        {"inductance_compensation", "TZuvario7", &inductance_compensation::recalculate, {6, 6}, 2, {u"8", u"0.5"}},
        {"inductor_design", "Tzuvario8", &inductor_design::recalculate, {9, 6}, 6, {u"1", u"8"}},
        {"inductance_check", "Tzuvario888", &inductance_check::recalculate, {11, 11, 11, 9}, 2,
         {u"20", u"10", u"30", u"100"}},
    };
    return all;
}

const Calculator *calculatorNamed(std::string_view unit)
{
    for (const Calculator &c : calculators())
        if (c.unit == unit)
            return &c;
    return nullptr;
}

} // namespace zp::test
