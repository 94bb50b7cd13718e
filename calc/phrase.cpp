#include "calc/phrase.h"

#include <mutex>

namespace zp {

namespace {

std::mutex wordsLock;
std::shared_ptr<const PhraseWords> currentWords;

std::shared_ptr<const PhraseWords> wordsInUse()
{
    const std::lock_guard lock(wordsLock);
    return currentWords;
}

} // namespace

void usePhraseWords(std::shared_ptr<const PhraseWords> words)
{
    const std::lock_guard lock(wordsLock);
    currentWords = std::move(words);
}

std::string fillPattern(std::string_view pattern, std::initializer_list<std::string_view> fills)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t n = next >= '1' && next <= '9' ? std::size_t(next - '1') : fills.size();
        if (pattern[i] == '%' && n < fills.size()) {
            text += fills.begin()[n];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string say(Phrase phrase, std::initializer_list<std::string_view> fills)
{
    const std::shared_ptr<const PhraseWords> words = wordsInUse();
    const auto index = std::size_t(phrase);
    if (words && index < words->size() && !(*words)[index].empty())
        return fillPattern((*words)[index], fills);
    std::string text = '#' + std::to_string(index);
    if (fills.size() > 0) {
        text += " (";
        for (const std::string_view fill : fills) {
            if (text.back() != '(')
                text += ", ";
            text += fill;
        }
        text += ')';
    }
    return text;
}

} // namespace zp
