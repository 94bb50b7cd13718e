/*
 * Turns a fixed list of phrase codes with their Czech texts into a word table indexed by code, the
 * form in which usePhraseWords takes it. The Czech table is built and handed over during static
 * initialisation; installLanguage later has phraseWords build another, with a function that looks
 * up each Czech text in the translation. A Czech text is therefore both what is said in Czech and
 * the key to its English. Change a letter of it and the lookup misses, so that phrase is said in
 * Czech until the translation carries the new text.
 */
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
    {Phrase::BandSingleDriver, QT_TRANSLATE_NOOP("zp::Phrase", "Reproduktor")},
    {Phrase::BandWooferInText, QT_TRANSLATE_NOOP("zp::Phrase", "basy")},
    {Phrase::BandMidrangeInText, QT_TRANSLATE_NOOP("zp::Phrase", "středy")},
    {Phrase::BandTweeterInText, QT_TRANSLATE_NOOP("zp::Phrase", "výšky")},
    {Phrase::BandSingleDriverInText, QT_TRANSLATE_NOOP("zp::Phrase", "reproduktor")},
    {Phrase::DesignNoFile, QT_TRANSLATE_NOOP("zp::Phrase", "měření nemá žádný soubor")},
    {Phrase::DesignDepthRange, QT_TRANSLATE_NOOP("zp::Phrase", "hloubka musí být od −1000 do 1000 mm")},
    {Phrase::DesignPositionInside, QT_TRANSLATE_NOOP("zp::Phrase", "poloha musí ležet uvnitř ozvučnice (x do ±%1 mm, y do ±%2 mm od jejího středu)")},
    {Phrase::DesignPositionNumber, QT_TRANSLATE_NOOP("zp::Phrase", "poloha musí být číslo")},
    {Phrase::DesignBaffleRange, QT_TRANSLATE_NOOP("zp::Phrase", "rozměr ozvučnice musí být od 10 do 10000 mm")},
    {Phrase::DepthsDepth, QT_TRANSLATE_NOOP("zp::Phrase", "Hloubka")},
    {Phrase::DepthsPolarity, QT_TRANSLATE_NOOP("zp::Phrase", "Polarita")},
    {Phrase::DepthsPositionX, QT_TRANSLATE_NOOP("zp::Phrase", "Poloha x")},
    {Phrase::DepthsPositionY, QT_TRANSLATE_NOOP("zp::Phrase", "Poloha y")},
    {Phrase::DepthsBaffle, QT_TRANSLATE_NOOP("zp::Phrase", "Ozvučnice")},
    {Phrase::DepthsInFrdPhase, QT_TRANSLATE_NOOP("zp::Phrase", "ve fázi .frd")},
    {Phrase::DepthsReversed, QT_TRANSLATE_NOOP("zp::Phrase", "− (obráceně)")},
    {Phrase::DepthsAsCalculated, QT_TRANSLATE_NOOP("zp::Phrase", "+ (kalkulačka)")},
    {Phrase::DepthsInFrd, QT_TRANSLATE_NOOP("zp::Phrase", "v měření .frd")},
    {Phrase::DepthsEdgeDiffraction, QT_TRANSLATE_NOOP("zp::Phrase", "ohyb na hraně")},
    {Phrase::BaffleNote, QT_TRANSLATE_NOOP("zp::Phrase", "Ozvučnice %1 × %2 mm: ohyb vlny na její hraně u reproduktorů, které vyzařují do poloprostoru (model, .frd měřená na nekonečné ozvučnici).")},
    {Phrase::ModelUnusable, QT_TRANSLATE_NOOP("zp::Phrase", "model nelze použít: %1")},
    {Phrase::NominalNote, QT_TRANSLATE_NOOP("zp::Phrase", "%1: %2; počítá se s nominální zátěží.")},
    {Phrase::DepthEstimateNote, QT_TRANSLATE_NOOP("zp::Phrase", "Odhad hloubky akustického středu z fáze .frd: %1 (sklon fáze nad minimální fází v propustném pásmu).")},

    // The design sheet: its tables, notes, curves and warnings.
    {Phrase::NoCrossing, QT_TRANSLATE_NOOP("zp::Phrase", "se nekříží")},
    {Phrase::CrossingOffAxis, QT_TRANSLATE_NOOP("zp::Phrase", "%1; mimo rozsah %2")},
    {Phrase::HeaderDriver, QT_TRANSLATE_NOOP("zp::Phrase", "Reproduktor")},
    {Phrase::HeaderWorstSine, QT_TRANSLATE_NOOP("zp::Phrase", "Nejhorší sinus")},
    {Phrase::HeaderAt, QT_TRANSLATE_NOOP("zp::Phrase", "při")},
    {Phrase::HeaderProgram, QT_TRANSLATE_NOOP("zp::Phrase", "Program (růžový šum)")},
    {Phrase::HeaderShareOfPe, QT_TRANSLATE_NOOP("zp::Phrase", "Podíl z Pe")},
    {Phrase::HeaderPart, QT_TRANSLATE_NOOP("zp::Phrase", "Součástka")},
    {Phrase::HeaderCalculated, QT_TRANSLATE_NOOP("zp::Phrase", "Vypočteno")},
    {Phrase::HeaderExact, QT_TRANSLATE_NOOP("zp::Phrase", "Přesně")},
    {Phrase::HeaderSeries, QT_TRANSLATE_NOOP("zp::Phrase", "Řada %1")},
    {Phrase::HeaderDeviation, QT_TRANSLATE_NOOP("zp::Phrase", "Odchylka")},
    {Phrase::HeaderCoilWire, QT_TRANSLATE_NOOP("zp::Phrase", "Drát cívky")},
    {Phrase::HeaderValue, QT_TRANSLATE_NOOP("zp::Phrase", "Hodnota")},
    {Phrase::HeaderStandardWire, QT_TRANSLATE_NOOP("zp::Phrase", "Normalizovaný drát")},
    {Phrase::HeaderDiameter, QT_TRANSLATE_NOOP("zp::Phrase", "Průměr")},
    {Phrase::HeaderResistance, QT_TRANSLATE_NOOP("zp::Phrase", "Odpor")},
    {Phrase::HeaderKind, QT_TRANSLATE_NOOP("zp::Phrase", "Druh")},
    {Phrase::HeaderData, QT_TRANSLATE_NOOP("zp::Phrase", "Údaje")},
    {Phrase::HeaderSet, QT_TRANSLATE_NOOP("zp::Phrase", "Sada hodnot")},
    {Phrase::HeaderSetAcoustic, QT_TRANSLATE_NOOP("zp::Phrase", "Sada (akustický cíl)")},
    {Phrase::HeaderDeviationFromTarget, QT_TRANSLATE_NOOP("zp::Phrase", "Odchylka od cíle")},
    {Phrase::HeaderQuantity, QT_TRANSLATE_NOOP("zp::Phrase", "Veličina")},
    {Phrase::HeaderBuy, QT_TRANSLATE_NOOP("zp::Phrase", "Koupit")},
    {Phrase::PlotMagnitude, QT_TRANSLATE_NOOP("zp::Phrase", "Amplituda")},
    {Phrase::PlotPhase, QT_TRANSLATE_NOOP("zp::Phrase", "Fáze")},
    {Phrase::PlotImpedance, QT_TRANSLATE_NOOP("zp::Phrase", "Impedance")},
    {Phrase::PlotSoundPressure, QT_TRANSLATE_NOOP("zp::Phrase", "Akustický tlak")},
    {Phrase::FigureBandDeviation, QT_TRANSLATE_NOOP("zp::Phrase", "Odchylka: %1")},
    {Phrase::FigureSumDeviation, QT_TRANSLATE_NOOP("zp::Phrase", "Odchylka: součet")},
    {Phrase::FigureCrossingLevel, QT_TRANSLATE_NOOP("zp::Phrase", "%1: úroveň křížení")},
    {Phrase::FigurePhaseDifference, QT_TRANSLATE_NOOP("zp::Phrase", "%1: rozdíl fází")},
    {Phrase::FigureReverseNull, QT_TRANSLATE_NOOP("zp::Phrase", "%1: nula s obrácenou polaritou")},
    {Phrase::FigureLowestImpedance, QT_TRANSLATE_NOOP("zp::Phrase", "Nejnižší impedance")},
    {Phrase::FigureLowestImpedanceAt, QT_TRANSLATE_NOOP("zp::Phrase", "Nejnižší impedance při")},
    {Phrase::WarnDriversNoCrossing, QT_TRANSLATE_NOOP("zp::Phrase", "Pozor: s reproduktory se %1 nekříží.")},
    {Phrase::WarnDriversCrossingMoved, QT_TRANSLATE_NOOP("zp::Phrase", "Pozor: s reproduktory se %1 kříží při %2, o %3 % %4, než bylo zadáno.")},
    {Phrase::WordLower, QT_TRANSLATE_NOOP("zp::Phrase", "níže")},
    {Phrase::WordHigher, QT_TRANSLATE_NOOP("zp::Phrase", "výše")},
    {Phrase::ModelSensitivity, QT_TRANSLATE_NOOP("zp::Phrase", "citlivost")},
    {Phrase::DriverZobel, QT_TRANSLATE_NOOP("zp::Phrase", "; kompenzace impedance %1 Ohm a %2 µF")},
    {Phrase::DriverNominal, QT_TRANSLATE_NOOP("zp::Phrase", "nominální")},
    {Phrase::DriverModel, QT_TRANSLATE_NOOP("zp::Phrase", "model")},
    {Phrase::DriverMeasured, QT_TRANSLATE_NOOP("zp::Phrase", "měření")},
    {Phrase::DriverNominalImpedance, QT_TRANSLATE_NOOP("zp::Phrase", "; impedance nominální %1 Ohm")},
    {Phrase::CrossoverNote, QT_TRANSLATE_NOOP("zp::Phrase", "Dělicí frekvence %1: zadaná %2, s vypočtenými hodnotami %3")},
    {Phrase::CrossoverWithSeries, QT_TRANSLATE_NOOP("zp::Phrase", ", s hodnotami řady %1 %2")},
    {Phrase::CrossoverWithDrivers, QT_TRANSLATE_NOOP("zp::Phrase", ", s reproduktory %1")},
    {Phrase::NoteNoCommonRange, QT_TRANSLATE_NOOP("zp::Phrase", "%1: měření impedance a odezvy nemají společný rozsah frekvencí; křivky se nekreslí.")},
    {Phrase::NoteMeasurementCovers, QT_TRANSLATE_NOOP("zp::Phrase", "%1: měření pokrývá %2 – %3; mimo tento rozsah se křivky nekreslí.")},
    {Phrase::BandsAnd, QT_TRANSLATE_NOOP("zp::Phrase", "%1 a %2")},
    {Phrase::NoteAssumedLevel, QT_TRANSLATE_NOOP("zp::Phrase", "Úroveň bez vlastní odezvy: %1 %2 dB SPL (cílová úroveň).")},
    {Phrase::NoteTargetLevel, QT_TRANSLATE_NOOP("zp::Phrase", "Cílová úroveň pásem: %1 dB SPL (%2); součástky k nákupu se hledají k %3 cílům.")},
    {Phrase::TargetLevelTyped, QT_TRANSLATE_NOOP("zp::Phrase", "zadaná")},
    {Phrase::TargetLevelLowest, QT_TRANSLATE_NOOP("zp::Phrase", "nejnižší z úrovní pásem")},
    {Phrase::TargetsAcoustic, QT_TRANSLATE_NOOP("zp::Phrase", "akustickým")},
    {Phrase::TargetsElectrical, QT_TRANSLATE_NOOP("zp::Phrase", "elektrickým")},
    {Phrase::NoteSourceResistance, QT_TRANSLATE_NOOP("zp::Phrase", "Odpor zdroje, který vidí reproduktor: %1 Ohm")},
    {Phrase::NoteAmplifierImpedance, QT_TRANSLATE_NOOP("zp::Phrase", "Impedance pro zesilovač: %1 Ohm")},
    {Phrase::CurveSum, QT_TRANSLATE_NOOP("zp::Phrase", "Součet")},
    {Phrase::CurveNominalLoad, QT_TRANSLATE_NOOP("zp::Phrase", "nominální zátěž")},
    {Phrase::CurveDriverAlone, QT_TRANSLATE_NOOP("zp::Phrase", "Reproduktor bez členu")},
    {Phrase::CurveWithNetwork, QT_TRANSLATE_NOOP("zp::Phrase", "S členem")},
    {Phrase::CurveAmplifierImpedance, QT_TRANSLATE_NOOP("zp::Phrase", "Impedance pro zesilovač")},
    {Phrase::CurveImpedance, QT_TRANSLATE_NOOP("zp::Phrase", "Impedance")},
    {Phrase::CurveCorrected, QT_TRANSLATE_NOOP("zp::Phrase", "opraveno")},
    {Phrase::CurveBest, QT_TRANSLATE_NOOP("zp::Phrase", "nejlepší %1")},
    {Phrase::CoilWireLength, QT_TRANSLATE_NOOP("zp::Phrase", "Délka drátu")},
    {Phrase::CoilWireDiameter, QT_TRANSLATE_NOOP("zp::Phrase", "Průměr drátu")},
    {Phrase::CoilResistance, QT_TRANSLATE_NOOP("zp::Phrase", "Odpor při 20 °C")},
    {Phrase::CoilCopperMass, QT_TRANSLATE_NOOP("zp::Phrase", "Hmotnost mědi")},
    {Phrase::CoilShareOfDriver, QT_TRANSLATE_NOOP("zp::Phrase", "Podíl z impedance reproduktoru")},
    {Phrase::CoilLoss, QT_TRANSLATE_NOOP("zp::Phrase", "Ztráta na odporu cívky")},
    {Phrase::WireThinner, QT_TRANSLATE_NOOP("zp::Phrase", "%1, tenčí")},
    {Phrase::WireThicker, QT_TRANSLATE_NOOP("zp::Phrase", "%1, silnější")},
    {Phrase::WireBelowTable, QT_TRANSLATE_NOOP("zp::Phrase", "tenčí než %1 mm, nejtenčí v tabulce")},
    {Phrase::WireAboveTable, QT_TRANSLATE_NOOP("zp::Phrase", "silnější než %1 mm, nejsilnější v tabulce")},
    {Phrase::WireBelowAwg, QT_TRANSLATE_NOOP("zp::Phrase", "tenčí než AWG %1 (%2 mm)")},
    {Phrase::WireAboveAwg, QT_TRANSLATE_NOOP("zp::Phrase", "silnější než AWG %1 (%2 mm)")},
    {Phrase::NoteCoilUnwindable, QT_TRANSLATE_NOOP("zp::Phrase", "Takovou cívku nelze rozumně navinout: drát o průměru %1 mm, %2 kg mědi.")},
    {Phrase::UnitVoltsPeak, QT_TRANSLATE_NOOP("zp::Phrase", "V špičkově")},
    {Phrase::UnitVoltsRms, QT_TRANSLATE_NOOP("zp::Phrase", "V ef.")},
    {Phrase::UnitAmpsRms, QT_TRANSLATE_NOOP("zp::Phrase", "A ef.")},
    {Phrase::AmplifierSearching, QT_TRANSLATE_NOOP("zp::Phrase", "Zesilovač %1 W: %2")},
    {Phrase::AmplifierLine, QT_TRANSLATE_NOOP("zp::Phrase", "Zesilovač %1 W do %2 Ohm: %3 V ef.")},
    {Phrase::WarnResistorBeyond, QT_TRANSLATE_NOOP("zp::Phrase", "Pozor: %1 ztrácí %2 W, více než unese největší běžný odpor %3 W.")},
    {Phrase::WarnCapacitorBeyond, QT_TRANSLATE_NOOP("zp::Phrase", "Pozor: na %1 je až %2 V špičkově, více než snese největší běžný kondenzátor %3 V.")},
    {Phrase::PartAsBought, QT_TRANSLATE_NOOP("zp::Phrase", "%1 k nákupu")},
    {Phrase::WarnDriverBeyondPe, QT_TRANSLATE_NOOP("zp::Phrase", "Pozor: %1: program dodá %2 W, více než Pe reproduktoru %3 W (%4 %).")},
    {Phrase::NoteRatingsIncomplete, QT_TRANSLATE_NOOP("zp::Phrase", "Zatížení součástek a výkon do reproduktorů jsou spočteny jen na frekvencích, na kterých má měření reproduktorů hodnoty.")},
    {Phrase::SetCalculated, QT_TRANSLATE_NOOP("zp::Phrase", "Vypočtené")},
    {Phrase::SetCorrected, QT_TRANSLATE_NOOP("zp::Phrase", "Opravené")},
    {Phrase::SetRounded, QT_TRANSLATE_NOOP("zp::Phrase", "Opravené, zaokrouhlené na %1")},
    {Phrase::SetBest, QT_TRANSLATE_NOOP("zp::Phrase", "Nejlepší kombinace %1")},
    {Phrase::FiguresRounded, QT_TRANSLATE_NOOP("zp::Phrase", "Zaokrouhlené")},
    {Phrase::ColumnBestOf, QT_TRANSLATE_NOOP("zp::Phrase", "Nejlepší %1")},
    {Phrase::ColumnCorrected, QT_TRANSLATE_NOOP("zp::Phrase", "Opraveno")},
    {Phrase::ColumnBest, QT_TRANSLATE_NOOP("zp::Phrase", "Nejlepší")},
    {Phrase::CrossoverWithCorrected, QT_TRANSLATE_NOOP("zp::Phrase", ", s opraveným návrhem %1")},
    {Phrase::CrossoverWithBest, QT_TRANSLATE_NOOP("zp::Phrase", ", s nejlepší kombinací řady %1 %2")},
    {Phrase::CrossoverAcoustic, QT_TRANSLATE_NOOP("zp::Phrase", ", akusticky %1")},
    {Phrase::WarnLowImpedance, QT_TRANSLATE_NOOP("zp::Phrase", "Pozor: impedance pro zesilovač klesá na %1 Ohm při %2, pod 80 % nejmenší zadané impedance %3 Ohm.")},
    {Phrase::WarnUnreachable, QT_TRANSLATE_NOOP("zp::Phrase", "Pozor: opravený návrh se od cíle odchyluje o %1 dB; cíle nelze s těmito reproduktory dosáhnout.")},
    {Phrase::ToleranceBandKey, QT_TRANSLATE_NOOP("zp::Phrase", "pásmo tolerancí 5–95 %")},
    {Phrase::SpreadNote, QT_TRANSLATE_NOOP("zp::Phrase", "Párová shoda (tolerance L %1 %, C %2 %, R %3 %): %4")},
    {Phrase::SpreadNoteImpedance, QT_TRANSLATE_NOOP("zp::Phrase", "Párová shoda impedance (tolerance L %1 %, C %2 %, R %3 %): %4")},
    {Phrase::SpreadWithBest, QT_TRANSLATE_NOOP("zp::Phrase", ", s nejlepší kombinací %1")},
    {Phrase::SpreadUndetermined, QT_TRANSLATE_NOOP("zp::Phrase", "nelze určit (bez hodnot mezi %1 a %2)")},
    {Phrase::StatusFault, QT_TRANSLATE_NOOP("zp::Phrase", "Výpočet zastavila chyba „%1“ List proto nic neukazuje.")},
    {Phrase::StatusEmpty, QT_TRANSLATE_NOOP("zp::Phrase", "Výsledky kalkulátoru jsou prázdné (některé pole je prázdné nebo zadání nedává výsledek, viz nápověda). List proto nic neukazuje.")},
    {Phrase::SeriesExact, QT_TRANSLATE_NOOP("zp::Phrase", "přesné hodnoty")},
    {Phrase::FilePoints, QT_TRANSLATE_NOOP("zp::Phrase", "%1: %2 bodů, %3 – %4")},
    {Phrase::FileZeroHertzLeftOut, QT_TRANSLATE_NOOP("zp::Phrase", ", vynechán řádek 0 Hz")},
    {Phrase::FileMinimumPhase, QT_TRANSLATE_NOOP("zp::Phrase", ", fáze dopočtena z amplitudy")},
    {Phrase::HeaderWindingResistance, QT_TRANSLATE_NOOP("zp::Phrase", "Odpor vinutí")},
    {Phrase::CoilsCoil, QT_TRANSLATE_NOOP("zp::Phrase", "Cívka")},
    {Phrase::CoilsTurns, QT_TRANSLATE_NOOP("zp::Phrase", "Závity")},
    {Phrase::CoilsWinding, QT_TRANSLATE_NOOP("zp::Phrase", "Šířka × hloubka")},
    {Phrase::CoilsRadius, QT_TRANSLATE_NOOP("zp::Phrase", "Poloměr")},
    {Phrase::CoilsDesignWire, QT_TRANSLATE_NOOP("zp::Phrase", "Drát návrhu")},
    {Phrase::CoilsIecWire, QT_TRANSLATE_NOOP("zp::Phrase", "Drát IEC")},
    {Phrase::CoilsTypedWire, QT_TRANSLATE_NOOP("zp::Phrase", "Zadaný drát")},
    {Phrase::CoilsLength, QT_TRANSLATE_NOOP("zp::Phrase", "Délka")},
    {Phrase::CoilsMass, QT_TRANSLATE_NOOP("zp::Phrase", "Hmotnost")},
    {Phrase::CoilsFill, QT_TRANSLATE_NOOP("zp::Phrase", "Plnění")},
    {Phrase::ListCount, QT_TRANSLATE_NOOP("zp::Phrase", "Kusů")},
    {Phrase::ListTolerance, QT_TRANSLATE_NOOP("zp::Phrase", "Tolerance ±")},
    {Phrase::ListRating, QT_TRANSLATE_NOOP("zp::Phrase", "Zatížení")},
    {Phrase::ListWire, QT_TRANSLATE_NOOP("zp::Phrase", "Drát Ø")},
    {Phrase::ListTurns, QT_TRANSLATE_NOOP("zp::Phrase", "Závitů")},
    {Phrase::HeaderUnit, QT_TRANSLATE_NOOP("zp::Phrase", "Jednotka")},
};

// Czech from the start, for every program and test that carries this table,
// before anything is said; installing a language replaces it.
const bool czechFromTheStart = [] {
    // Called without a function, phraseWords copies the Czech texts as they stand, so no
    // translator and no application object is needed this early. The list itself is constexpr and
    // thus ready before any initialiser that runs code. The order of such initialisers between
    // source files is not fixed, though: one in another file that says a phrase cannot count on
    // this having run. Because the whole list is walked here, a code listed twice stops each
    // program that carries it at its start, whatever language it would have gone on to install.
    usePhraseWords(std::make_shared<const PhraseWords>(phraseWords()));
    // The value means nothing and nothing reads it. A call cannot stand by itself at namespace
    // scope, so it is made while a variable is being initialised, and the lambda has to return
    // something for that variable to hold. Removing the variable as unused would remove the call
    // with it, and phrases would have no words until installLanguage ran.
    return true;
}();

} // namespace

// The rows in the order they are written, not in the order of their codes, so a row's position
// says nothing about its code: read the phrase field. The texts are the Czech ones whichever
// language is installed, since installing a language builds a separate table and leaves this list
// alone. The span points at a static constant array, so it can be kept for as long as the program
// runs, and the rows cannot be changed through it.
std::span<const PhraseSource> phraseSources() { return kSources; }

// wordOf is called once for each row, in the order of the list, and gets the Czech text alone,
// without the code. It is a plain function pointer, so a lambda passed here may not capture
// anything; the one in installLanguage reaches its translator through a variable at namespace
// scope. It must return a text that is not empty, because an empty slot is taken below for one not
// yet filled. That lambda keeps to this by giving back the Czech text when the translation has
// none.
PhraseWords phraseWords(std::string (*wordOf)(const char *czech))
{
    // One slot for each number below kPhraseCount, empty until its row is reached. The size comes
    // from the count of codes and not from the length of the list, so a new code needs a row above
    // as well: without one its slot stays empty, and nothing here stops the program as it does for
    // a code listed twice.
    PhraseWords words(kPhraseCount);
    // Each row finds its slot by its code, so rows can be moved and grouped freely. Several codes
    // may share one text: BandSingleDriver and HeaderDriver are both "Reproduktor", and since
    // wordOf sees only the text, installLanguage's lookup gives both the same English. Where two
    // uses need different words, their Czech texts have to differ, as "Basy" for BandWoofer and
    // "basy" for BandWooferInText do by their first letter.
    for (const PhraseSource &source : kSources) {
        // A reference, so that the assignment below fills the slot in the table and not a copy of
        // it. The code's number is used as the index without a check, so every code in the list
        // must be below kPhraseCount. If a second row named WordLower, say, the first would have
        // put "níže" in the slot, and the second would find it filled and abort instead of
        // replacing it.
        std::string &word = words[std::size_t(source.phrase)];
        // A code twice in the table is a slip that would leave one said wrongly.
        if (!word.empty())
            std::abort();
        // With no function the Czech text is copied. With installLanguage's, the outcome depends
        // on its translator: for English the text is looked up, while for Czech, or when the
        // English translation failed to load, there is no translator and the Czech text comes
        // back. Marks such as %1 are not filled in at this point; they stay in the stored word. A
        // translation must therefore keep the marks of its source, but may put them in another
        // order where its grammar asks for it.
        word = wordOf ? wordOf(source.czech) : std::string(source.czech);
    }
    // The caller gets a table of its own with copies of the texts, which no longer depends on the
    // translator they came from. That matters to installLanguage, which deletes its old
    // translators at the next change of language. Both it and the initialiser above wrap the
    // result as a shared pointer to const, so a change of language hands over a whole new table
    // rather than altering words in the one before.
    return words;
}

} // namespace zp
