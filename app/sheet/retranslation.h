// Texts a widget writes itself, written again when the language changes.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zp {

class Retranslation {
public:
    // Sets the texts now and again after each change of language.
    void operator()(std::function<void()> setTexts)
    {
        setTexts();
        all_.push_back(std::move(setTexts));
    }
    void apply() const
    {
        for (const auto &setTexts : all_)
            setTexts();
    }

private:
    std::vector<std::function<void()>> all_;
};

} // namespace zp
