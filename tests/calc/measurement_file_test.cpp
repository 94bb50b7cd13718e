// Measurement files as the measuring programs write them: one table of small
// files, each a way of writing the same ten points or a way a file is refused;
// then the interpolation onto other frequencies and the time a long file takes.
#include "calc/measurement_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace {

using namespace zp;
using Values = std::vector<double>;
constexpr auto Frd = MeasurementKind::Response;
constexpr auto Zma = MeasurementKind::Impedance;

// The ten points most files below write: 10 … 100 Hz, 1.5 … 10.5, −10 … −100°.
const Values kF{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
const Values kM{1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5};
const Values kP{-10, -20, -30, -40, -50, -60, -70, -80, -90, -100};
const Values kNoPhase{};
const std::string kTenLines = "10 1.5 -10\n20 2.5 -20\n30 3.5 -30\n40 4.5 -40\n50 5.5 -50\n60 6.5 -60\n"
                              "70 7.5 -70\n80 8.5 -80\n90 9.5 -90\n100 10.5 -100\n";

std::string utf16le(std::string_view ascii)
{
    std::string s = "\xFF\xFE";
    for (char c : ascii)
        s += {c, '\0'};
    return s;
}

std::string utf16be(std::string_view ascii)
{
    std::string s = "\xFE\xFF";
    for (char c : ascii)
        s += {'\0', c};
    return s;
}

// The ten lines in quotes, the fields apart by `separator`, with decimal commas or points.
std::string quotedTenLines(char separator, bool decimalComma)
{
    std::string s = std::string("\"Freq\"") + separator + "\"SPL\"" + separator + "\"Phase\"\n";
    for (std::size_t i = 0; i < 10; ++i) {
        const std::string f = std::to_string(10 * (i + 1)), m = std::to_string(i + 1) + (decimalComma ? ",5" : ".5");
        s += "\"" + f + "\"" + separator + "\"" + m + "\"" + separator + "\"-" + f + "\"\n";
    }
    return s;
}

std::string repeated(std::string_view line, std::size_t times)
{
    std::string s;
    for (std::size_t i = 0; i < times; ++i)
        s += line;
    return s;
}

// A file of `size` bytes: a comment line of stars before `data`.
std::string padded(const std::string &data, std::size_t size) { return std::string(size - data.size() - 1, '*') + "\n" + data; }

} // namespace

TEST(MeasurementFile, EachWayOfWritingAFileIsReadOrRefusedWithItsLine)
{
    struct Row {
        const char *what;
        MeasurementKind kind;
        std::string bytes;
        Values f, m, p;      // what is read, or
        std::string refusal; // why not
    } rows[] = {
        // What is read.
        {"blanks", Frd, kTenLines, kF, kM, kP, ""},
        {"an impedance", Zma, "10 1.5 -10\n20 2.5 -20\n30 3.5 -30\n40 4.5 -40\n50 5.5 -50\n60 6.5 -60\n70 7.5 -70\n"
                              "80 8.5 -80\n90 9.5 -90\n100 10.5 -100", kF, kM, kP, ""},
        {"comments and headers before and between data", Frd,
         "* Zuvario test\n; semicolon\n# hash\n' apostrophe\n\"quoted\"\nFreq(Hz)\tSPL(dB)\tPhase(degrees)\n"
         "10\t1.5\t-10\n20\t2.5\t-20\n30\t3.5\t-30\n40\t4.5\t-40\n\n   \n* between\n; Hz dB deg\n50\t5.5\t-50\n"
         "60\t6.5\t-60\n70\t7.5\t-70\n80\t8.5\t-80\n90\t9.5\t-90\n100\t10.5\t-100\n* end\n", kF, kM, kP, ""},
        {"CRLF after a UTF-8 byte-order mark", Frd,
         "\xEF\xBB\xBF" "Freq SPL Phase\r\n10 1.5 -10\r\n20 2.5 -20\r\n30 3.5 -30\r\n40 4.5 -40\r\n50 5.5 -50\r\n"
         "60 6.5 -60\r\n70 7.5 -70\r\n80 8.5 -80\r\n90 9.5 -90\r\n100 10.5 -100\r\n", kF, kM, kP, ""},
        {"CR alone", Frd, "10 1.5 -10\r20 2.5 -20\r30 3.5 -30\r40 4.5 -40\r50 5.5 -50\r60 6.5 -60\r70 7.5 -70\r"
                          "80 8.5 -80\r90 9.5 -90\r100 10.5 -100\r", kF, kM, kP, ""},
        // "Měření basového reproduktoru" in CP1250, "Šum" starting a header, "Měření" in UTF-8.
        {"comments in CP1250 and UTF-8", Frd,
         "* M\xEC\xF8""en\xED basov\xE9ho reproduktoru\n\x8Aum \xB9\n\xC3\x9A\xC4\x8D\n\x4D\xC4\x9B\xC5\x99""en\xC3\xAD 1\n"
         "10 1.5 -10\n20 2.5 -20\n30 3.5 -30\n40 4.5 -40\n50 5.5 -50\n60 6.5 -60\n70 7.5 -70\n80 8.5 -80\n"
         "90 9.5 -90\n100 10.5 -100\n", kF, kM, kP, ""},
        {"UTF-16 with its byte-order mark", Frd,
         utf16le("Freq SPL Phase\r\n10 1.5 -10\r\n20 2.5 -20\r\n30 3.5 -30\r\n40 4.5 -40\r\n50 5.5 -50\r\n"
                 "60 6.5 -60\r\n70 7.5 -70\r\n80 8.5 -80\r\n90 9.5 -90\r\n100 10.5 -100\r\n"), kF, kM, kP, ""},
        {"UTF-16 big endian with its byte-order mark", Zma,
         utf16be("Freq Z Phase\n10 1.5 -10\n20 2.5 -20\n30 3.5 -30\n40 4.5 -40\n50 5.5 -50\n60 6.5 -60\n"
                 "70 7.5 -70\n80 8.5 -80\n90 9.5 -90\n100 10.5 -100\n"), kF, kM, kP, ""},
        {"quoted fields apart by commas", Frd, quotedTenLines(',', false), kF, kM, kP, ""},
        {"quoted fields with decimal commas apart by commas", Frd, quotedTenLines(',', true), kF, kM, kP, ""},
        {"quoted fields with decimal commas apart by semicolons", Frd, quotedTenLines(';', true), kF, kM, kP, ""},
        {"quoted fields apart by tabs, a quoted note among them", Frd,
         "\"10\"\t\"1.5\"\t\"-10\"\n\"20\"\t\"2.5\"\t\"-20\"\n\"a note, as ever\"\n\"30\"\t\"3.5\"\t\"-30\"\n" + kTenLines.substr(33),
         kF, kM, kP, ""},
        {"a spreadsheet's empty rows between and after the data", Frd,
         "10;1,5;-10\n20;2,5;-20\n;;\n30;3,5;-30\n40;4,5;-40\n50;5,5;-50\n60;6,5;-60\n70;7,5;-70\n80;8,5;-80\n"
         "90;9,5;-90\n100;10,5;-100\n;;\n,,\n\"\",\"\",\"\"\n", kF, kM, kP, ""},
        {"a spectrum's line at 0 Hz, left out", Frd, "Freq SPL Phase\n0 -120 0\n" + kTenLines, kF, kM, kP, ""},
        {"a spectrum's lines at 0 Hz, left out whatever they hold", Frd, "0\t-inf\tnan\n0 -300\n" + kTenLines, kF, kM, kP, ""},
        {"up to 1 MHz", Frd, "1e5 1.5 -10\n2e5 2.5 -20\n3e5 3.5 -30\n4e5 4.5 -40\n5e5 5.5 -50\n6e5 6.5 -60\n"
                             "7e5 7.5 -70\n8e5 8.5 -80\n9e5 9.5 -90\n1000000.0 10.5 -100\n",
         {1e5, 2e5, 3e5, 4e5, 5e5, 6e5, 7e5, 8e5, 9e5, 1e6}, kM, kP, ""},
        {"commas with decimal points", Frd,
         "Freq,SPL,Phase\n10.0,1.5,-10.0\n20.0,2.5,-20.0\n30.0,3.5,-30.0\n40.0,4.5,-40.0\n50.0,5.5,-50.0\n"
         "60.0,6.5,-60.0\n70.0,7.5,-70.0\n80.0,8.5,-80.0\n90.0,9.5,-90.0\n100.0,10.5,-100.0\n", kF, kM, kP, ""},
        {"commas with blanks", Frd, "10, 1.5, -10\n20, 2.5, -20\n30 ,3.5 ,-30\n40,\t4.5,\t-40\n50, 5.5, -50\n"
                                    "60, 6.5, -60\n70, 7.5, -70\n80, 8.5, -80\n90, 9.5, -90\n100, 10.5, -100\n",
         kF, kM, kP, ""},
        {"a line without a point among comma lines with points", Frd,
         "10.5,1.5,-10\n20.5,2.5,-20\n30.5,3.5,-30\n40.5,4.5,-40\n50.5,5.5,-50\n60.5,6.5,-60\n70.5,7.5,-70\n"
         "80.5,8.5,-80\n90.5,9.5,-90\n100,11,-100\n",
         {10.5, 20.5, 30.5, 40.5, 50.5, 60.5, 70.5, 80.5, 90.5, 100}, {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 11},
         kP, ""},
        {"semicolons with decimal commas", Frd,
         "Frekvence;SPL;F\xE1ze\n10,0;1,5;-10,0\n20,0;2,5;-20,0\n30,0;3,5;-30,0\n40,0;4,5;-40,0\n50,0;5,5;-50,0\n"
         "60,0;6,5;-60,0\n70,0;7,5;-70,0\n80,0;8,5;-80,0\n90,0;9,5;-90,0\n100,0;10,5;-100,0\n", kF, kM, kP, ""},
        {"semicolons with blanks and points", Frd, "10; 1.5; -10\n20; 2.5; -20\n30; 3.5; -30\n40; 4.5; -40\n"
                                                   "50; 5.5; -50\n60; 6.5; -60\n70; 7.5; -70\n80; 8.5; -80\n"
                                                   "90; 9.5; -90\n100; 10.5; -100\n", kF, kM, kP, ""},
        {"tabs with decimal commas", Frd,
         "10\t1,5\t-10\r\n20\t2,5\t-20\r\n30\t3,5\t-30\r\n40\t4,5\t-40\r\n50\t5,5\t-50\r\n60\t6,5\t-60\r\n"
         "70\t7,5\t-70\r\n80\t8,5\t-80\r\n90\t9,5\t-90\r\n100\t10,5\t-100\r\n", kF, kM, kP, ""},
        {"blanks with decimal commas", Zma, "10 1,5 -10\n20 2,5 -20\n30 3,5 -30\n40 4,5 -40\n50 5,5 -50\n"
                                            "60 6,5 -60\n70 7,5 -70\n80 8,5 -80\n90 9,5 -90\n100 10,5 -100\n",
         kF, kM, kP, ""},
        {"numbers as programs write them", Frd,
         "1e1 +1.5 -1.0E+1\n2.0E1 2.50 -20.\n.3e2 3.5 -30\n +40   4.5   -40  \n5e+1 5.5 -50\n6e1 6.5 -60\n"
         "70 7.5 -70\n80 8.5 -80\n90 9.5 -90\n100 10.5 -100\n", kF, kM, kP, ""},
        {"a level too small to hold is zero", Frd, "10 1e-400 -10\n20 2.5 -20\n30 3.5 -30\n40 4.5 -40\n50 5.5 -50\n"
                                                   "60 6.5 -60\n70 7.5 -70\n80 8.5 -80\n90 9.5 -90\n100 10.5 -100\n",
         kF, {0, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5}, kP, ""},
        {"two columns: no phase", Zma, "10 1.5\n20 2.5\n30 3.5\n40 4.5\n50 5.5\n60 6.5\n70 7.5\n80 8.5\n90 9.5\n"
                                       "100 10.5\n", kF, kM, kNoPhase, ""},
        {"a phase all zero: no phase", Frd, "10 1.5 0\n20 2.5 0\n30 3.5 0\n40 4.5 0\n50 5.5 0\n60 6.5 0\n"
                                            "70 7.5 0\n80 8.5 0\n90 9.5 0.0\n100 10.5 -0\n", kF, kM, kNoPhase, ""},
        {"columns after the phase are ignored", Frd,
         "10 1.5 -10 0.3 x\n20 2.5 -20 0.3 x\n30 3.5 -30 0.3\n40 4.5 -40 coherence\n50 5.5 -50 1\n60 6.5 -60 1\n"
         "70 7.5 -70 1\n80 8.5 -80 1\n90 9.5 -90 1\n100 10.5 -100 1\n", kF, kM, kP, ""},
        {"frequencies out of order are sorted, repeated ones averaged", Frd,
         "100 10.5 -100\n30 3.5 -30\n10 1.5 -10\n50 5 -40\n20 2.5 -20\n50 6 -60\n40 4.5 -40\n60 6.5 -60\n"
         "90 9.5 -90\n80 8.5 -80\n70 7.5 -70\n", kF, kM, kP, ""},
        // −60° a step, wrapped into ±180°.
        {"a wrapped phase is unwrapped", Frd,
         "10 1.5 -60\n20 2.5 -120\n30 3.5 180\n40 4.5 120\n50 5.5 60\n60 6.5 0\n70 7.5 -60\n80 8.5 -120\n"
         "90 9.5 180\n100 10.5 120\n", kF, kM, {-60, -120, -180, -240, -300, -360, -420, -480, -540, -600}, ""},
        {"negative levels in a response", Frd,
         "10 -1.5 -10\n20 -2.5 -20\n30 -3.5 -30\n40 -4.5 -40\n50 -5.5 -50\n60 -6.5 -60\n70 -7.5 -70\n80 -8.5 -80\n"
         "90 -9.5 -90\n100 -10.5 -100\n", kF, {-1.5, -2.5, -3.5, -4.5, -5.5, -6.5, -7.5, -8.5, -9.5, -10.5}, kP, ""},

        // What is refused.
        {"a number not finite", Frd, "Hz dB deg\n10 1.5 -10\n20 1e999 -20\n", {}, {}, {},
         "Soubor „m.frd“, řádek 3: číslo „1e999“ ve 2. sloupci není konečné"},
        {"a phase not a number", Frd, "10 1.5 -10\n20 2.5 nan\n", {}, {}, {},
         "Soubor „m.frd“, řádek 2: číslo „nan“ ve 3. sloupci není konečné"},
        {"an infinite frequency", Frd, "10 1.5 -10\ninf 2.5 -20\n", {}, {}, {},
         "Soubor „m.frd“, řádek 2: číslo „inf“ v 1. sloupci není konečné"},
        {"a frequency of zero after the first point", Frd, "10 1.5 -10\n0 2.5 -20\n", {}, {}, {},
         "Soubor „m.frd“, řádek 2: frekvence musí být větší než 0 Hz, je „0“"},
        {"a negative frequency", Frd, "* x\r\n10 1.5 -10\r\n-20 2.5 -20\r\n", {}, {}, {},
         "Soubor „m.frd“, řádek 3: frekvence musí být větší než 0 Hz, je „-20“"},
        {"an impedance of zero", Zma, "10 1.5 -10\n20 0 -20\n", {}, {}, {},
         "Soubor „m.zma“, řádek 2: impedance musí být větší než 0 Ohm, je „0“"},
        {"a negative impedance", Zma, "10;1,5;-10\n20;-2,5;-20\n", {}, {}, {},
         "Soubor „m.zma“, řádek 2: impedance musí být větší než 0 Ohm, je „-2,5“"},
        {"nine points", Frd, "10 1.5 -10\n20 2.5 -20\n30 3.5 -30\n40 4.5 -40\n50 5.5 -50\n60 6.5 -60\n70 7.5 -70\n"
                             "80 8.5 -80\n90 9.5 -90\n", {}, {}, {},
         "Soubor „m.frd“: má jen 9 různých frekvencí, měření jich potřebuje aspoň 10"},
        {"ten lines, nine frequencies", Frd, "10 1.5 -10\n20 2.5 -20\n30 3.5 -30\n40 4.5 -40\n50 5.5 -50\n"
                                             "60 6.5 -60\n70 7.5 -70\n80 8.5 -80\n90 9.5 -90\n90 9.5 -90\n", {}, {}, {},
         "Soubor „m.frd“: má jen 9 různých frekvencí, měření jich potřebuje aspoň 10"},
        {"a frequency of zero at the end of a falling file", Frd,
         "100 10.5 -100\n90 9.5 -90\n80 8.5 -80\n70 7.5 -70\n60 6.5 -60\n50 5.5 -50\n40 4.5 -40\n30 3.5 -30\n"
         "20 2.5 -20\n10 1.5 -10\n0 1 0\n", {}, {}, {}, "Soubor „m.frd“, řádek 11: frekvence musí být větší než 0 Hz, je „0“"},
        {"a frequency of 10^301", Frd, "10 1.5 -10\n1e301 2.5 -20\n", {}, {}, {},
         "Soubor „m.frd“, řádek 2: frekvence musí být nejvýše 1 MHz, je „1e301“"},
        {"a frequency just above 1 MHz", Zma, "10 1.5 -10\n1000000.1 2.5 -20\n", {}, {}, {},
         "Soubor „m.zma“, řádek 2: frekvence musí být nejvýše 1 MHz, je „1000000.1“"},
        {"a typo in the frequency after the data", Frd, "Freq SPL\n10 1.5 -10\n20 2.5 -20\n1O00 3.5 -30\n", {}, {}, {},
         "Soubor „m.frd“, řádek 4: v 1. sloupci není číslo, ale „1O00“"},
        {"an infinity as one program writes it, for a frequency", Frd, "10 1.5 -10\n1.#INF 2.5 -20\n", {}, {}, {},
         "Soubor „m.frd“, řádek 2: v 1. sloupci není číslo, ale „1.#INF“"},
        {"the same for a level", Frd, "10 1.5 -10\n20 1.#INF -20\n", {}, {}, {},
         "Soubor „m.frd“, řádek 2: ve 2. sloupci není číslo, ale „1.#INF“"},
        {"a header between the data", Frd, "10 1.5 -10\nHz dB deg\n20 2.5 -20\n", {}, {}, {},
         "Soubor „m.frd“, řádek 2: v 1. sloupci není číslo, ale „Hz“"},
        {"a quoted row with a typo after the data", Frd, "\"10\",\"1.5\"\n\"1O00\",\"2.5\"\n", {}, {}, {},
         "Soubor „m.frd“, řádek 2: v 1. sloupci není číslo, ale „1O00“"},
        {"a quoted header between the data", Frd, "\"10\",\"1.5\"\n\"Freq\",\"SPL\"\n\"20\",\"2.5\"\n", {}, {}, {},
         "Soubor „m.frd“, řádek 2: v 1. sloupci není číslo, ale „Freq“"},
        {"UTF-16 without its byte-order mark, little endian", Frd, utf16le(kTenLines).substr(2), {}, {}, {},
         "Soubor „m.frd“: je v kódování UTF-16 bez značky pořadí bajtů (BOM); uložte ho v UTF-8, nebo v UTF-16 se značkou"},
        {"UTF-16 without its byte-order mark, big endian", Zma, utf16be("Freq Z\n" + kTenLines).substr(2), {}, {}, {},
         "Soubor „m.zma“: je v kódování UTF-16 bez značky pořadí bajtů (BOM); uložte ho v UTF-8, nebo v UTF-16 se značkou"},
        {"only comments", Frd, "* nothing\nFreq SPL\n", {}, {}, {}, "Soubor „m.frd“: neobsahuje žádné řádky s daty"},
        {"text for the level", Frd, "Freq SPL\n10 1.5 -10\n20 2.5 -20\n30 abc -30\n", {}, {}, {},
         "Soubor „m.frd“, řádek 4: ve 2. sloupci není číslo, ale „abc“"},
        {"text for the phase, with bytes outside ASCII", Frd, "10 1.5 -10\n20 2.5 \xE1hoj\n", {}, {}, {},
         "Soubor „m.frd“, řádek 2: ve 3. sloupci není číslo, ale „?hoj“"},
        {"a number with two decimal commas", Frd, "10;1,5;-10\n20;2,5,5;-20\n", {}, {}, {},
         "Soubor „m.frd“, řádek 2: ve 2. sloupci není číslo, ale „2,5,5“"},
        {"a frequency alone", Zma, "10 1.5\n20\n", {}, {}, {}, "Soubor „m.zma“, řádek 2: chybí 2. sloupec (impedance)"},
        {"the level missing", Frd, "10;1,5\n20;\n", {}, {}, {}, "Soubor „m.frd“, řádek 2: chybí 2. sloupec (hladina)"},
        {"commas both ways", Frd, "Freq,SPL,Phase\n10,0,1,5,-10,0\n20,0,2,5,-20,0\n", {}, {}, {},
         "Soubor „m.frd“, řádek 2: čárky se dají číst dvojím způsobem (desetinné čárky, nebo oddělovače sloupců?); "
         "oddělte sloupce středníkem, tabulátorem nebo mezerou"},
        {"commas both ways beside blanks", Frd, "10 1.5 -10\n20,5, 2,5, -20\n", {}, {}, {},
         "Soubor „m.frd“, řádek 2: čárky se dají číst dvojím způsobem (desetinné čárky, nebo oddělovače sloupců?); "
         "oddělte sloupce středníkem, tabulátorem nebo mezerou"},
        {"a phase that stops", Frd, "10 1.5 -10\n20 2.5 -20\n30 3.5\n", {}, {}, {},
         "Soubor „m.frd“, řádek 3: chybí 3. sloupec (fáze), který řádek 1 má"},
        {"a phase that starts", Frd, "10 1.5\n20 2.5\n30 3.5 -30\n", {}, {}, {},
         "Soubor „m.frd“, řádek 3: má 3. sloupec (fáze), který řádek 1 nemá"},
        {"more than 200 000 data lines", Frd, "Freq SPL\n" + repeated("1 2\n", 200'001), {}, {}, {},
         "Soubor „m.frd“, řádek 200002: víc než 200 000 řádků s daty"},
        {"16 MiB exactly", Frd, padded(kTenLines, 16 << 20), kF, kM, kP, ""},
        {"larger than 16 MiB", Frd, padded(kTenLines, (16 << 20) + 1), {}, {}, {}, "Soubor „m.frd“: je větší než 16 MiB"},
    };
    for (const Row &row : rows) {
        const char *name = row.kind == Zma ? "m.zma" : "m.frd";
        const MeasurementReading r = readMeasurement(name, row.bytes, row.kind);
        EXPECT_EQ(r.refusal, row.refusal) << row.what;
        ASSERT_EQ(r.measurement.has_value(), row.refusal.empty()) << row.what;
        if (!r.measurement)
            continue;
        EXPECT_EQ(r.measurement->kind, row.kind) << row.what;
        EXPECT_EQ(r.measurement->frequencies, row.f) << row.what;
        EXPECT_EQ(r.measurement->magnitudes, row.m) << row.what;
        EXPECT_EQ(r.measurement->phasesDegrees, row.p) << row.what;
        EXPECT_EQ(r.measurement->hasPhase(), !row.p.empty()) << row.what;
    }
}

// A line at ~1 kHz after ten lines from 20 kHz up (line 11): the first point
// it gives, or why the file is refused. Both marks in a number: the last is
// the decimal mark, and the other must group the digits by three. One mark
// repeated groups them. One mark alone stays a decimal mark, as ever, even
// where it could be read as grouping ("1.000", "1,000").
TEST(MeasurementFile, ThousandsSeparatorsAreReadWhereTheyCanBeNothingElse)
{
    std::string base;
    for (int i = 1; i <= 10; ++i)
        base += std::to_string(20000 * i) + " 80 -45\n";
    const struct {
        const char *line;
        double f, m, p;
        const char *refusal;
    } rows[] = {
        {"1.000,00;85,10;-12,30", 1000, 85.1, -12.3, ""},
        {"1.234,5;85,1;-12,3", 1234.5, 85.1, -12.3, ""},
        {"12.345,6 85,1 -12,3", 12345.6, 85.1, -12.3, ""},
        {"1,234.5 85.1 -12.3", 1234.5, 85.1, -12.3, ""},
        {"1,234.5;85.1;-12.3", 1234.5, 85.1, -12.3, ""},
        {"1000;-1.000,5;+12,3", 1000, -1000.5, 12.3, ""},
        {"1000;1.000.000;-12,3", 1000, 1e6, -12.3, ""},
        {"1000 1,000,000 -12.3", 1000, 1e6, -12.3, ""},
        {"1.234,5e0;85,1;-12,3", 1234.5, 85.1, -12.3, ""},
        {"\"1,234.5\",\"85.1\",\"-12.3\"", 1234.5, 85.1, -12.3, ""},
        {"\"1.234,5\";\"85,1\";\"-12,3\"", 1234.5, 85.1, -12.3, ""},
        {"\"1.234,5\",\"85,1\",\"-12,3\"", 1234.5, 85.1, -12.3, ""},
        // One mark alone: a decimal mark, as ever.
        {"1.000;85,10;-12,30", 1, 85.1, -12.3, ""},
        {"1,000 85,1 -12,3", 1, 85.1, -12.3, ""},
        {"1.000 85.1 -12.3", 1, 85.1, -12.3, ""},
        {"\"1,000\",\"85,1\",\"-12,3\"", 1, 85.1, -12.3, ""},
        // No grouping by three: refused, as ever.
        {"1.00,5;85,1;-12,3", 0, 0, 0, "Soubor „m.frd“, řádek 11: v 1. sloupci není číslo, ale „1.00,5“"},
        {"1.2345,6;85,1;-12,3", 0, 0, 0, "Soubor „m.frd“, řádek 11: v 1. sloupci není číslo, ale „1.2345,6“"},
        {"1234.567,8;85,1;-12,3", 0, 0, 0, "Soubor „m.frd“, řádek 11: v 1. sloupci není číslo, ale „1234.567,8“"},
        {".234,5;85,1;-12,3", 0, 0, 0, "Soubor „m.frd“, řádek 11: v 1. sloupci není číslo, ale „.234,5“"},
        {"1,000,5;85,1;-12,3", 0, 0, 0, "Soubor „m.frd“, řádek 11: v 1. sloupci není číslo, ale „1,000,5“"},
        {"1.000,000.5;85,1;-12,3", 0, 0, 0, "Soubor „m.frd“, řádek 11: v 1. sloupci není číslo, ale „1.000,000.5“"},
        {"1.000.;85,1;-12,3", 0, 0, 0, "Soubor „m.frd“, řádek 11: v 1. sloupci není číslo, ale „1.000.“"},
        {"1000;85,1.000;-12,3", 0, 0, 0, "Soubor „m.frd“, řádek 11: ve 2. sloupci není číslo, ale „85,1.000“"},
    };
    for (const auto &row : rows) {
        const MeasurementReading r = readMeasurement("m.frd", base + row.line + "\n", Frd);
        EXPECT_EQ(r.refusal, row.refusal) << row.line;
        if (!r.measurement)
            continue;
        ASSERT_EQ(r.measurement->frequencies.size(), 11u) << row.line;
        EXPECT_EQ(r.measurement->frequencies[0], row.f) << row.line;
        EXPECT_EQ(r.measurement->magnitudes[0], row.m) << row.line;
        EXPECT_EQ(r.measurement->phasesDegrees[0], row.p) << row.line;
    }
}

// A spectrum's lines at 0 Hz before the data are left out, and the
// measurement says so; without them it says nothing.
TEST(MeasurementFile, TheMeasurementSaysWhenItsZeroHertzLineWasLeftOut)
{
    for (const auto &[file, leftOut] : {std::pair(kTenLines, false), std::pair("* spectrum\n0 -120 0\n" + kTenLines, true),
                                        std::pair("0;-120;0\n0;-120;0\n" + kTenLines, true)}) {
        const MeasurementReading r = readMeasurement("m.frd", file, Frd);
        ASSERT_TRUE(r.measurement) << r.refusal;
        EXPECT_EQ(r.measurement->frequencies, kF);
        EXPECT_EQ(r.measurement->zeroHertzLeftOut, leftOut) << file;
    }
}

// UTF-16 with its byte-order mark as UTF-8, each character as it is
// (U+03A9 is CE A9, U+1F50A the pair D83D DD0A and F0 9F 94 8A); a half pair
// or a byte left over is U+FFFD (EF BF BD). Anything else is no UTF-16.
TEST(MeasurementFile, Utf16IsReadAsItsCharacters)
{
    const struct {
        std::string bytes;
        std::optional<std::string> text;
    } rows[] = {
        {std::string("\xFF\xFE" "A\0\xA9\x03", 6), "A\xCE\xA9"},
        {std::string("\xFE\xFF" "\0A\x03\xA9", 6), "A\xCE\xA9"},
        {std::string("\xFE\xFF\0M\x01\x1B\x01\x59\0e\0n\0\xED", 14), "M\xC4\x9B\xC5\x99" "en\xC3\xAD"},
        {std::string("\xFF\xFE\x3D\xD8\x0A\xDD", 6), "\xF0\x9F\x94\x8A"},
        {std::string("\xFF\xFE\x3D\xD8" "A\0", 6), "\xEF\xBF\xBD" "A"},
        {std::string("\xFF\xFE\x0A\xDD" "A\0", 6), "\xEF\xBF\xBD" "A"},
        {std::string("\xFF\xFE" "A\0B", 5), "A\xEF\xBF\xBD"},
        {"\xFF\xFE", ""},
        {"10 1.5\n", std::nullopt},
        {"\xEF\xBB\xBF" "10 1.5\n", std::nullopt},
        {"\xFF", std::nullopt},
    };
    for (const auto &row : rows)
        EXPECT_EQ(utf16Text(row.bytes), row.text) << row.bytes;
}

// A pure delay of 1 ms: −360°·f·τ, written wrapped into ±180° every 10 Hz from
// 105 Hz; it wraps between 1495 and 1505 Hz (−538.2° and −541.8°). Read, the
// phase is unwrapped once, and between the points it follows −360°·f·τ, up to
// the small bend a logarithmic axis gives a straight line in f (< 0.05° at
// 105 Hz, 0.003° at 1500 Hz); the wrapped values would give about 0° there.
TEST(MeasurementFile, AWrappedDelayIsInterpolatedAsTheUnwrappedLine)
{
    const double tau = 1e-3;
    std::string file = "Freq SPL Phase\n";
    for (int i = 0; i <= 190; ++i) {
        const double f = 105 + 10 * i;
        char line[64];
        std::snprintf(line, sizeof line, "%.0f\t80.0\t%.6f\n", f, std::remainder(-360 * f * tau, 360));
        file += line;
    }
    const MeasurementReading r = readMeasurement("delay.frd", file, MeasurementKind::Response);
    ASSERT_TRUE(r.measurement) << r.refusal;
    EXPECT_EQ(coveredRange(*r.measurement).lowest, 105);
    EXPECT_EQ(coveredRange(*r.measurement).highest, 2005);

    std::vector<double> at{1500, 1000, 499.5, 500.5, 107, 2004.9};
    for (double f = 106; f < 2005; f += 7.3)
        at.push_back(f);
    std::vector<double> level(at.size()), phase(at.size());
    resample(*r.measurement, at, level, phase);
    EXPECT_NEAR(phase[0], -540, 0.005);
    for (std::size_t k = 0; k < at.size(); ++k) {
        EXPECT_NEAR(phase[k], -360 * at[k] * tau, 0.05) << at[k] << " Hz";
        EXPECT_NEAR(level[k], 80, 1e-12) << at[k] << " Hz";
    }
}

// |Z| = 1000 Ohm / f and a level of 100 dB − 20·log10 f, at 10, 20, 40 … 5120
// Hz: both straight lines of level over log f, so the interpolation gives
// them exactly between the points (a line in Ohm would give 75 Ohm at
// 14.14 Hz for 70.71; a line over f would give 70.71 Ohm at 15 Hz for 66.67).
// At the ends the file's own values; beyond them nothing.
TEST(MeasurementFile, ALevelFallingAsOneOverFIsExactBetweenThePoints)
{
    std::string zma, frd;
    for (int k = 0; k < 10; ++k) {
        const double f = 10 * std::pow(2.0, k);
        char line[96];
        std::snprintf(line, sizeof line, "%.17g %.17g\n", f, 1000 / f);
        zma += line;
        std::snprintf(line, sizeof line, "%.17g;%.17g\n", f, 100 - 20 * std::log10(f));
        frd += line;
    }
    const MeasurementReading z = readMeasurement("z.zma", zma, MeasurementKind::Impedance);
    const MeasurementReading s = readMeasurement("s.frd", frd, MeasurementKind::Response);
    ASSERT_TRUE(z.measurement) << z.refusal;
    ASSERT_TRUE(s.measurement) << s.refusal;
    EXPECT_FALSE(z.measurement->hasPhase());

    const std::vector<double> at{10, 14.142135623730951, 15, 33.3, 1000, 3000, 5119.99, 5120, 9.999, 5120.01, 1e-9, 1e9};
    std::vector<double> ohm(at.size()), level(at.size()), phase(at.size(), 0.0);
    resample(*z.measurement, at, ohm, phase);
    resample(*s.measurement, at, level, {});
    for (std::size_t k = 0; k < at.size(); ++k) {
        EXPECT_TRUE(std::isnan(phase[k])) << at[k] << " Hz: no phase in the file";
        if (at[k] < 10 || at[k] > 5120) {
            EXPECT_TRUE(std::isnan(ohm[k]) && std::isnan(level[k])) << at[k] << " Hz lies outside";
            continue;
        }
        EXPECT_NEAR(ohm[k], 1000 / at[k], 1e-12 * (1000 / at[k])) << at[k] << " Hz";
        EXPECT_NEAR(level[k], 100 - 20 * std::log10(at[k]), 1e-12) << at[k] << " Hz";
    }
    EXPECT_EQ(ohm[0], 100);
    EXPECT_EQ(ohm[7], 1000 / 5120.0);
}
