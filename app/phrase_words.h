// The words of everything the formulas say (calc/phrase.h): one table, Czech
// as written, the translation's source. It needs no Qt, so that the formulas'
// own tests speak Czech too; a program that carries it speaks Czech until a
// language is installed.
#pragma once

#include "calc/phrase.h"

#include <span>

namespace zp {

struct PhraseSource {
    Phrase phrase;
    const char *czech; // UTF-8
};

// Every code once, with its Czech words.
std::span<const PhraseSource> phraseSources();

// The words of every code as `wordOf` gives them for its Czech source, in the
// code's place: the program passes its translation, the tests nothing.
PhraseWords phraseWords(std::string (*wordOf)(const char *czech) = nullptr);

// The context the translation files keep these words under.
inline constexpr char kPhraseContext[] = "zp::Phrase";

} // namespace zp
