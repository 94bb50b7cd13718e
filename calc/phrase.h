// What the formulas tell the user (a note, a warning, a file's refused line,
// a table's header, a curve's name) as codes with the numbers and names to
// fill in. The program gives every code its words in the language chosen;
// app/phrase_words.cpp holds them all, Czech as written and translated from
// there. The formulas themselves stay free of any language's words.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

// Each code's words may hold "%1" … "%9": the fills, in the order given.
enum class Phrase : int {
    // The bands and the drivers.
    BandWoofer,   // "Basy"
    BandMidrange, // "Středy"
    BandTweeter,  // "Výšky"

    // Measurement files (.zma, .frd) and their refusals.
    FileTooBig, // "je větší než 16 MiB"

    // Designs: the drivers' depths, polarity and the baffle.

    // The design sheet: its tables, notes, curves and warnings.
    NoCrossing, // "se nekříží"

    Count
};

inline constexpr int kPhraseCount = int(Phrase::Count);

// The words of every phrase, indexed by the code's number, in UTF-8.
using PhraseWords = std::vector<std::string>;

// From now on every phrase is said with these words. A phrase being said on
// another thread meanwhile (the design sheet's worker) finishes with the
// words it began with.
void usePhraseWords(std::shared_ptr<const PhraseWords> words);

// The phrase's words with their fills. Before any words are set, or where
// they lack the code, it reads "#n" and its fills in brackets: never empty,
// never the wrong words.
std::string say(Phrase phrase, std::initializer_list<std::string_view> fills = {});

// `pattern`'s "%1" … "%9" replaced by `fills` in order; a "%" followed by
// anything else, or by a number beyond the fills, stays as it is.
std::string fillPattern(std::string_view pattern, std::initializer_list<std::string_view> fills);

} // namespace zp
