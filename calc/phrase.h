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

    // Measurement files (.zma, .frd) and their refusals: the file's name
    // (%1) and, where one line is wrong, its number (%2), then why.
    MeasurementRefused,     // "Soubor „%1“: %2"
    MeasurementLineRefused, // "Soubor „%1“, řádek %2: %3"
    Quoted,                 // "„%1“": a text from a file, as a refusal quotes it
    FileTooBig,             // "je větší než 16 MiB"
    Utf16WithoutMark,       // "je v kódování UTF-16 bez značky pořadí bajtů (BOM); …"
    TooManyDataLines,       // "víc než 200 000 řádků s daty"
    AmbiguousCommas,        // "čárky se dají číst dvojím způsobem …"
    InFirstColumn,          // "v 1. sloupci"
    InSecondColumn,         // "ve 2. sloupci"
    InThirdColumn,          // "ve 3. sloupci"
    NotANumber,             // "%1 není číslo, ale %2": the column (InFirstColumn …), the field quoted
    NumberNotFinite,        // "číslo %1 %2 není konečné": the field quoted, the column
    ImpedanceColumnMissing, // "chybí 2. sloupec (impedance)"
    LevelColumnMissing,     // "chybí 2. sloupec (hladina)"
    FrequencyNotPositive,   // "frekvence musí být větší než 0 Hz, je %1": the field quoted
    FrequencyTooHigh,       // "frekvence musí být nejvýše 1 MHz, je %1"
    ImpedanceNotPositive,   // "impedance musí být větší než 0 Ohm, je %1"
    PhaseColumnExtra,       // "má 3. sloupec (fáze), který řádek %1 nemá"
    PhaseColumnMissing,     // "chybí 3. sloupec (fáze), který řádek %1 má"
    NoDataLines,            // "neobsahuje žádné řádky s daty"
    TooFewFrequencies,      // "má jen %1 různých frekvencí, měření jich potřebuje aspoň 10"

    // Driver models and their faults: a number's name (%1), its limits, and
    // its unit with a space before it (%2 or %4; nothing for a plain number).
    ModelNumberNotPositive, // "%1 musí být větší než 0%2"
    ModelNumberOutOfRange,  // "%1 musí být od %2 do %3%4"
    SensitivityName,        // "citlivost dB"
    ModelNumbersTogether,   // "%1 se zadávají jen spolu (chybí %2)": the names, those missing
    ListOfTwo,              // "%1 a %2": the last two of a list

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
