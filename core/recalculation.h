// What a calculator's recalculation gives: the result texts in the order the
// window writes them, or one of the two early ends without a message.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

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

inline bool anyEmpty(InputTexts inputs)
{
    for (std::u16string_view text : inputs)
        if (text.empty())
            return true;
    return false;
}

} // namespace zp
