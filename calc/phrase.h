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
    BandSingleDriver, // "Reproduktor"
    BandWooferInText, // "basy"
    BandMidrangeInText, // "středy"
    BandTweeterInText, // "výšky"
    BandSingleDriverInText, // "reproduktor"
    DesignNoFile, // "měření nemá žádný soubor"
    DesignDepthRange, // "hloubka musí být od −1000 do 1000 mm"
    DesignPositionInside, // "poloha musí ležet uvnitř ozvučnice (x do ±%1 mm, y do ±%2 mm od jejího středu)"
    DesignPositionNumber, // "poloha musí být číslo"
    DesignBaffleRange, // "rozměr ozvučnice musí být od 10 do 10000 mm"
    DepthsDepth, // "Hloubka"
    DepthsPolarity, // "Polarita"
    DepthsPositionX, // "Poloha x"
    DepthsPositionY, // "Poloha y"
    DepthsBaffle, // "Ozvučnice"
    DepthsInFrdPhase, // "ve fázi .frd"
    DepthsReversed, // "− (obráceně)"
    DepthsAsCalculated, // "+ (kalkulačka)"
    DepthsInFrd, // "v měření .frd"
    DepthsEdgeDiffraction, // "ohyb na hraně"
    BaffleNote, // "Ozvučnice %1 × %2 mm: ohyb vlny na její hraně u reproduktorů, které vyzařují do poloprostoru (model, .frd měřená na nekonečné ozvučnici)."
    ModelUnusable, // "model nelze použít: %1"
    NominalNote, // "%1: %2; počítá se s nominální zátěží."
    DepthEstimateNote, // "Odhad hloubky akustického středu z fáze .frd: %1 (sklon fáze nad minimální fází v propustném pásmu).": the bands, each "Basy 12 mm", with ", " between

    // The design sheet: its tables, notes, curves and warnings.
    NoCrossing, // "se nekříží"
    CrossingOffAxis, // "%1; mimo rozsah %2"
    HeaderDriver, // "Reproduktor"
    HeaderWorstSine, // "Nejhorší sinus"
    HeaderAt, // "při"
    HeaderProgram, // "Program (růžový šum)"
    HeaderShareOfPe, // "Podíl z Pe"
    HeaderPart, // "Součástka"
    HeaderCalculated, // "Vypočteno"
    HeaderExact, // "Přesně"
    HeaderSeries, // "Řada %1"
    HeaderDeviation, // "Odchylka"
    HeaderCoilWire, // "Drát cívky"
    HeaderValue, // "Hodnota"
    HeaderStandardWire, // "Normalizovaný drát"
    HeaderDiameter, // "Průměr"
    HeaderResistance, // "Odpor"
    HeaderKind, // "Druh"
    HeaderData, // "Údaje"
    HeaderSet, // "Sada hodnot"
    HeaderSetAcoustic, // "Sada (akustický cíl)"
    HeaderDeviationFromTarget, // "Odchylka od cíle"
    HeaderQuantity, // "Veličina"
    HeaderBuy, // "Koupit"
    PlotMagnitude, // "Amplituda"
    PlotPhase, // "Fáze"
    PlotImpedance, // "Impedance"
    PlotSoundPressure, // "Akustický tlak"
    FigureBandDeviation, // "Odchylka: %1"
    FigureSumDeviation, // "Odchylka: součet"
    FigureCrossingLevel, // "%1: úroveň křížení"
    FigurePhaseDifference, // "%1: rozdíl fází"
    FigureReverseNull, // "%1: nula s obrácenou polaritou"
    FigureLowestImpedance, // "Nejnižší impedance"
    FigureLowestImpedanceAt, // "Nejnižší impedance při"
    WarnDriversNoCrossing, // "Pozor: s reproduktory se %1 nekříží."
    WarnDriversCrossingMoved, // "Pozor: s reproduktory se %1 kříží při %2, o %3 % %4, než bylo zadáno."
    WordLower, // "níže"
    WordHigher, // "výše"
    ModelSensitivity, // "citlivost"
    DriverZobel, // "; kompenzace impedance %1 Ohm a %2 µF"
    DriverNominal, // "nominální"
    DriverModel, // "model"
    DriverMeasured, // "měření"
    DriverNominalImpedance, // "; impedance nominální %1 Ohm"
    CrossoverNote, // "Dělicí frekvence %1: zadaná %2, s vypočtenými hodnotami %3"
    CrossoverWithSeries, // ", s hodnotami řady %1 %2"
    CrossoverWithDrivers, // ", s reproduktory %1"
    NoteNoCommonRange, // "%1: měření impedance a odezvy nemají společný rozsah frekvencí; křivky se nekreslí."
    NoteMeasurementCovers, // "%1: měření pokrývá %2 – %3; mimo tento rozsah se křivky nekreslí."
    BandsAnd, // "%1 a %2"
    NoteAssumedLevel, // "Úroveň bez vlastní odezvy: %1 %2 dB SPL (cílová úroveň)."
    NoteTargetLevel, // "Cílová úroveň pásem: %1 dB SPL (%2); součástky k nákupu se hledají k %3 cílům."
    TargetLevelTyped, // "zadaná"
    TargetLevelLowest, // "nejnižší z úrovní pásem"
    TargetsAcoustic, // "akustickým"
    TargetsElectrical, // "elektrickým"
    NoteSourceResistance, // "Odpor zdroje, který vidí reproduktor: %1 Ohm"
    NoteAmplifierImpedance, // "Impedance pro zesilovač: %1 Ohm"
    CurveSum, // "Součet"
    CurveNominalLoad, // "nominální zátěž", in brackets after a curve's name
    CurveDriverAlone, // "Reproduktor bez členu"
    CurveWithNetwork, // "S členem"
    CurveAmplifierImpedance, // "Impedance pro zesilovač"
    CurveImpedance, // "Impedance"
    CurveCorrected, // "opraveno", in brackets after a curve's name
    CurveBest, // "nejlepší %1", in brackets after a curve's name
    CoilWireLength, // "Délka drátu"
    CoilWireDiameter, // "Průměr drátu"
    CoilResistance, // "Odpor při 20 °C"
    CoilCopperMass, // "Hmotnost mědi"
    CoilShareOfDriver, // "Podíl z impedance reproduktoru"
    CoilLoss, // "Ztráta na odporu cívky"
    WireThinner, // "%1, tenčí"
    WireThicker, // "%1, silnější"
    WireBelowTable, // "tenčí než %1 mm, nejtenčí v tabulce"
    WireAboveTable, // "silnější než %1 mm, nejsilnější v tabulce"
    WireBelowAwg, // "tenčí než AWG %1 (%2 mm)"
    WireAboveAwg, // "silnější než AWG %1 (%2 mm)"
    NoteCoilUnwindable, // "Takovou cívku nelze rozumně navinout: drát o průměru %1 mm, %2 kg mědi."
    UnitVoltsPeak, // "V špičkově"
    UnitVoltsRms, // "V ef."
    UnitAmpsRms, // "A ef."
    AmplifierSearching, // "Zesilovač %1 W: %2"
    AmplifierLine, // "Zesilovač %1 W do %2 Ohm: %3 V ef."
    WarnResistorBeyond, // "Pozor: %1 ztrácí %2 W, více než unese největší běžný odpor %3 W."
    WarnCapacitorBeyond, // "Pozor: na %1 je až %2 V špičkově, více než snese největší běžný kondenzátor %3 V."
    PartAsBought, // "%1 k nákupu"
    WarnDriverBeyondPe, // "Pozor: %1: program dodá %2 W, více než Pe reproduktoru %3 W (%4 %)."
    NoteRatingsIncomplete, // "Zatížení součástek a výkon do reproduktorů jsou spočteny jen na frekvencích, na kterých má měření reproduktorů hodnoty."
    SetCalculated, // "Vypočtené"
    SetCorrected, // "Opravené"
    SetRounded, // "Opravené, zaokrouhlené na %1"
    SetBest, // "Nejlepší kombinace %1"
    FiguresRounded, // "Zaokrouhlené"
    ColumnBestOf, // "Nejlepší %1"
    ColumnCorrected, // "Opraveno"
    ColumnBest, // "Nejlepší"
    CrossoverWithCorrected, // ", s opraveným návrhem %1"
    CrossoverWithBest, // ", s nejlepší kombinací řady %1 %2"
    CrossoverAcoustic, // ", akusticky %1"
    WarnLowImpedance, // "Pozor: impedance pro zesilovač klesá na %1 Ohm při %2, pod 80 % nejmenší zadané impedance %3 Ohm."
    WarnUnreachable, // "Pozor: opravený návrh se od cíle odchyluje o %1 dB; cíle nelze s těmito reproduktory dosáhnout."
    ToleranceBandKey, // "pásmo tolerancí 5–95 %"
    SpreadNote, // "Párová shoda (tolerance L %1 %, C %2 %, R %3 %): %4"
    SpreadNoteImpedance, // "Párová shoda impedance (tolerance L %1 %, C %2 %, R %3 %): %4"
    SpreadWithBest, // ", s nejlepší kombinací %1"
    SpreadUndetermined, // "nelze určit (bez hodnot mezi %1 a %2)"
    StatusFault, // "Výpočet zastavila chyba „%1“ List proto nic neukazuje."
    StatusEmpty, // "Výsledky kalkulátoru jsou prázdné (některé pole je prázdné nebo zadání nedává výsledek, viz nápověda). List proto nic neukazuje."
    SeriesExact, // "přesné hodnoty"
    FilePoints, // "%1: %2 bodů, %3 – %4"
    FileZeroHertzLeftOut, // ", vynechán řádek 0 Hz"
    FileMinimumPhase, // ", fáze dopočtena z amplitudy"
    HeaderWindingResistance, // "Odpor vinutí"
    CoilsCoil, // "Cívka"
    CoilsTurns, // "Závity"
    CoilsWinding, // "Šířka × hloubka"
    CoilsRadius, // "Poloměr"
    CoilsDesignWire, // "Drát návrhu"
    CoilsIecWire, // "Drát IEC"
    CoilsTypedWire, // "Zadaný drát"
    CoilsLength, // "Délka"
    CoilsMass, // "Hmotnost"
    CoilsFill, // "Plnění"
    ListCount, // "Kusů"
    ListTolerance, // "Tolerance ±"
    ListRating, // "Zatížení"
    ListWire, // "Drát Ø"
    ListTurns, // "Závitů"
    HeaderUnit, // "Jednotka"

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
