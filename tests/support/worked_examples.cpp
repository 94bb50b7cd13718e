#include "worked_examples.h"

#include <cstdio>
#include <cstdlib>

namespace zp::test {

namespace {

struct Example {
    std::string_view windowClass;
    std::u16string_view inputs[5];
    std::size_t count;
};

constexpr Example kExamples[] = {
    {"Tzuvario1", {u"3000", u"8", u"8"}, 3},
    {"Tzuvario2", {u"500", u"4000", u"6", u"8", u"4"}, 5},
    {"Tzuvario3", {u"2500", u"6", u"4"}, 3},
    {"Tzuvario4", {u"500", u"4000", u"6", u"8", u"4"}, 5},
    {"TZuvario5", {u"3000", u"8", u"8"}, 3},
    {"Tzuvario6", {u"6", u"8"}, 2},
    {"TZuvario7", {u"8", u"0.5"}, 2},
    {"Tzuvario8", {u"1", u"8"}, 2},
    {"Tzuvario888", {u"20", u"10", u"30", u"100"}, 4},
};

} // namespace

std::span<const std::u16string_view> workedExample(std::string_view windowClass)
{
    for (const Example &example : kExamples)
        if (example.windowClass == windowClass)
            return {example.inputs, example.count};
    std::fprintf(stderr, "no worked example for %.*s\n", int(windowClass.size()), windowClass.data());
    std::abort();
}

} // namespace zp::test
