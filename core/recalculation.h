// What a calculator's recalculation gives: the result texts in the order the
// window writes them, or one of the two early ends without a message; and the
// one way every caller runs it.
#pragma once

#include "core/numeric.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zp {

inline constexpr int kMaxInputs = 8;
inline constexpr int kMaxResults = 8;

struct Outcome {
    enum class Kind {
        Results, // every result text exists
        Empty,   // an input field is empty: the results are emptied
        Cleared, // a value failed a check: the results are emptied, silently
    };
    Kind kind = Kind::Empty;
    std::array<std::string, kMaxResults> texts{};
    int count = 0;

    static Outcome results() { return {Kind::Results, {}, 0}; }
    static Outcome empty() { return {}; }
    static Outcome cleared() { return {Kind::Cleared, {}, 0}; }
    // Each calculator's row states how many results it writes, checked against
    // kMaxResults when the program is built; at() still stops a formula that
    // writes more than its row says.
    void add(std::string text)
    {
        texts.at(std::size_t(count)) = std::move(text);
        ++count;
    }
};

// The input field texts in the calculator's field order.
using InputTexts = std::span<const std::u16string_view>;

// A recalculation: input texts to outcome; throws ArithmeticFault.
using Recalculation = Outcome (*)(InputTexts);

// What a guarded run gives: the run's value, or the message of the fault
// that stopped it, with a full stop as the window shows it.
template <class T>
struct Guarded {
    std::optional<T> value; // none when a fault stopped the run
    std::string fault;      // "Floating point overflow."; empty when none did
};

// Runs a recalculation (or anything computed with Ext) from the reset
// floating-point state, catches its ArithmeticFault, and resets the state
// again, so that neither a fault's flags nor its rounding reach the next run.
template <class Run>
Guarded<std::invoke_result_t<Run &>> guarded(Run &&run)
{
    Guarded<std::invoke_result_t<Run &>> outcome;
    ResetFloatingPoint();
    try {
        outcome.value.emplace(run());
    } catch (const ArithmeticFault &fault) {
        outcome.fault = std::string(fault.what()) + '.';
    }
    ResetFloatingPoint();
    return outcome;
}

inline Guarded<Outcome> guarded(Recalculation recalculate, InputTexts inputs)
{
    return guarded([&] { return recalculate(inputs); });
}

inline bool anyEmpty(InputTexts inputs)
{
    for (std::u16string_view text : inputs)
        if (text.empty())
            return true;
    return false;
}

} // namespace zp
