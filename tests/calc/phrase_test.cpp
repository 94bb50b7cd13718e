#include "app/phrase_words.h"
#include "calc/phrase.h"

#include <gtest/gtest.h>

#include <set>

namespace zp {
namespace {

TEST(Phrase, fills_take_their_places_in_order_and_anything_else_stays)
{
    const struct {
        const char *pattern;
        std::initializer_list<std::string_view> fills;
        const char *expected;
    } cases[] = {
        {"%1: %2 bodů", {"basy.zma", "289"}, "basy.zma: 289 bodů"},
        {"%2 před %1", {"a", "b"}, "b před a"},
        {"50 % a %1", {"x"}, "50 % a x"},     // a per-cent sign before a space
        {"%3 chybí", {"a"}, "%3 chybí"},       // beyond the fills
        {"konec %", {"a"}, "konec %"},         // at the very end
        {"%1%1", {"ab"}, "abab"},
        {"%1", {"%2"}, "%2"},                  // a fill is not read again
    };
    for (const auto &c : cases)
        EXPECT_EQ(fillPattern(c.pattern, c.fills), c.expected) << c.pattern;
}

TEST(Phrase, every_code_has_its_czech_words_once)
{
    std::set<int> seen;
    for (const PhraseSource &source : phraseSources()) {
        EXPECT_TRUE(seen.insert(int(source.phrase)).second) << int(source.phrase);
        EXPECT_STRNE(source.czech, "") << int(source.phrase);
    }
    EXPECT_EQ(int(seen.size()), kPhraseCount);
}

TEST(Phrase, the_formulas_speak_czech_from_the_start_and_the_words_can_change)
{
    EXPECT_EQ(say(Phrase::NoCrossing), "se nekříží");
    usePhraseWords(std::make_shared<const PhraseWords>(kPhraseCount, "%1 else"));
    EXPECT_EQ(say(Phrase::NoCrossing, {"something"}), "something else");
    usePhraseWords(nullptr);
    EXPECT_EQ(say(Phrase::NoCrossing, {"a", "b"}), "#" + std::to_string(int(Phrase::NoCrossing)) + " (a, b)");
    usePhraseWords(std::make_shared<const PhraseWords>(phraseWords()));
    EXPECT_EQ(say(Phrase::BandTweeter), "Výšky");
}

} // namespace
} // namespace zp
