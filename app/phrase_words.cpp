#include "app/phrase_words.h"

#include <cstdlib>

// Qt's marker, so that lupdate finds every source text here; this file never
// includes Qt, and the marker only names the text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace zp {

namespace {

// "%1" … "%9": the fills, as calc/phrase.h names them for each code.
constexpr PhraseSource kSources[] = {
    // The bands and the drivers.
    {Phrase::BandWoofer, QT_TRANSLATE_NOOP("zp::Phrase", "Basy")},
    {Phrase::BandMidrange, QT_TRANSLATE_NOOP("zp::Phrase", "Středy")},
    {Phrase::BandTweeter, QT_TRANSLATE_NOOP("zp::Phrase", "Výšky")},

    // Measurement files (.zma, .frd) and their refusals.
    {Phrase::FileTooBig, QT_TRANSLATE_NOOP("zp::Phrase", "je větší než 16 MiB")},

    // Designs: the drivers' depths, polarity and the baffle.

    // The design sheet: its tables, notes, curves and warnings.
    {Phrase::NoCrossing, QT_TRANSLATE_NOOP("zp::Phrase", "se nekříží")},
};

// Czech from the start, for every program and test that carries this table,
// before anything is said; installing a language replaces it.
const bool czechFromTheStart = [] {
    usePhraseWords(std::make_shared<const PhraseWords>(phraseWords()));
    return true;
}();

} // namespace

std::span<const PhraseSource> phraseSources() { return kSources; }

PhraseWords phraseWords(std::string (*wordOf)(const char *czech))
{
    PhraseWords words(kPhraseCount);
    for (const PhraseSource &source : kSources) {
        std::string &word = words[std::size_t(source.phrase)];
        // A code twice in the table is a slip that would leave one said wrongly.
        if (!word.empty())
            std::abort();
        word = wordOf ? wordOf(source.czech) : std::string(source.czech);
    }
    return words;
}

} // namespace zp
