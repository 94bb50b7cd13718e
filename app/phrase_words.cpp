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
    {Phrase::MeasurementRefused, QT_TRANSLATE_NOOP("zp::Phrase", "Soubor „%1“: %2")},
    {Phrase::MeasurementLineRefused, QT_TRANSLATE_NOOP("zp::Phrase", "Soubor „%1“, řádek %2: %3")},
    {Phrase::Quoted, QT_TRANSLATE_NOOP("zp::Phrase", "„%1“")},
    {Phrase::FileTooBig, QT_TRANSLATE_NOOP("zp::Phrase", "je větší než 16 MiB")},
    {Phrase::Utf16WithoutMark, QT_TRANSLATE_NOOP("zp::Phrase", "je v kódování UTF-16 bez značky pořadí bajtů (BOM); "
                                                               "uložte ho v UTF-8, nebo v UTF-16 se značkou")},
    {Phrase::TooManyDataLines, QT_TRANSLATE_NOOP("zp::Phrase", "víc než 200 000 řádků s daty")},
    {Phrase::AmbiguousCommas, QT_TRANSLATE_NOOP("zp::Phrase", "čárky se dají číst dvojím způsobem (desetinné čárky, "
                                                              "nebo oddělovače sloupců?); oddělte sloupce středníkem, "
                                                              "tabulátorem nebo mezerou")},
    {Phrase::InFirstColumn, QT_TRANSLATE_NOOP("zp::Phrase", "v 1. sloupci")},
    {Phrase::InSecondColumn, QT_TRANSLATE_NOOP("zp::Phrase", "ve 2. sloupci")},
    {Phrase::InThirdColumn, QT_TRANSLATE_NOOP("zp::Phrase", "ve 3. sloupci")},
    {Phrase::NotANumber, QT_TRANSLATE_NOOP("zp::Phrase", "%1 není číslo, ale %2")},
    {Phrase::NumberNotFinite, QT_TRANSLATE_NOOP("zp::Phrase", "číslo %1 %2 není konečné")},
    {Phrase::ImpedanceColumnMissing, QT_TRANSLATE_NOOP("zp::Phrase", "chybí 2. sloupec (impedance)")},
    {Phrase::LevelColumnMissing, QT_TRANSLATE_NOOP("zp::Phrase", "chybí 2. sloupec (hladina)")},
    {Phrase::FrequencyNotPositive, QT_TRANSLATE_NOOP("zp::Phrase", "frekvence musí být větší než 0 Hz, je %1")},
    {Phrase::FrequencyTooHigh, QT_TRANSLATE_NOOP("zp::Phrase", "frekvence musí být nejvýše 1 MHz, je %1")},
    {Phrase::ImpedanceNotPositive, QT_TRANSLATE_NOOP("zp::Phrase", "impedance musí být větší než 0 Ohm, je %1")},
    {Phrase::PhaseColumnExtra, QT_TRANSLATE_NOOP("zp::Phrase", "má 3. sloupec (fáze), který řádek %1 nemá")},
    {Phrase::PhaseColumnMissing, QT_TRANSLATE_NOOP("zp::Phrase", "chybí 3. sloupec (fáze), který řádek %1 má")},
    {Phrase::NoDataLines, QT_TRANSLATE_NOOP("zp::Phrase", "neobsahuje žádné řádky s daty")},
    {Phrase::TooFewFrequencies, QT_TRANSLATE_NOOP("zp::Phrase", "má jen %1 různých frekvencí, měření jich potřebuje aspoň 10")},

    // Driver models and their faults.
    {Phrase::ModelNumberNotPositive, QT_TRANSLATE_NOOP("zp::Phrase", "%1 musí být větší než 0%2")},
    {Phrase::ModelNumberOutOfRange, QT_TRANSLATE_NOOP("zp::Phrase", "%1 musí být od %2 do %3%4")},
    {Phrase::SensitivityName, QT_TRANSLATE_NOOP("zp::Phrase", "citlivost dB")},
    {Phrase::ModelNumbersTogether, QT_TRANSLATE_NOOP("zp::Phrase", "%1 se zadávají jen spolu (chybí %2)")},
    {Phrase::ListOfTwo, QT_TRANSLATE_NOOP("zp::Phrase", "%1 a %2")},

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
