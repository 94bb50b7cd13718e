// zuvario_example_drivers: writes the program's example drivers, measurement
// files made from driver models, into a folder. Not run at build time; its
// output, resources/drivers/*, is committed and used by the tests and the help.
//
//   zuvario_example_drivers <output-dir>
//
// Each file is written the way some measurement program writes it, so that
// the examples also show what the reader takes: blanks and a header line,
// tabs, a response without phase, and CRLF lines with semicolons and decimal
// commas.
#include "calc/driver_model.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Example {
    const char *name;
    zp::DriverModel model;
};

// A 6.5" woofer, a 4" midrange and a 1" dome: made-up drivers of usual size.
const Example kExamples[] = {
    {"basy", {6.4, 0.8, 38.0, 3.2, 0.42, 3.5, 1.2, 87.0}},
    {"stredy", {5.8, 0.35, 95.0, 2.8, 0.55, {}, {}, 89.0}},
    {"vysky", {4.8, 0.05, 900.0, 2.0, 1.1, {}, {}, 91.0}},
};

// 1/24 octave from 10 Hz to the first step at or past 40 kHz, so that the
// files cover the sheet's whole axis.
std::vector<double> frequencies()
{
    std::vector<double> f{10.0};
    while (f.back() < 40000.0)
        f.push_back(f.back() * std::pow(2.0, 1.0 / 24));
    return f;
}

std::string number(double value, int decimals, bool comma = false)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    if (comma)
        for (char &c : s)
            if (c == '.')
                c = ',';
    return s;
}

double degrees(std::complex<double> z) { return std::arg(z) * 180.0 / std::numbers::pi; }

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT-DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    for (const Example &e : kExamples) {
        const std::string name = e.name;
        std::ofstream zma(dir + "/" + name + ".zma", std::ios::binary);
        zma << "* Zuvario Points: example driver \"" << name << "\", impedance\n"
            << "Freq(Hz)\tImpedance(Ohm)\tPhase(deg)\n";
        std::ofstream frd(dir + "/" + name + ".frd", std::ios::binary);
        const bool crlf = name == "vysky", withPhase = name != "stredy";
        const char *end = crlf ? "\r\n" : "\n";
        frd << "* Zuvario Points: example driver \"" << name << "\", response at 2.83 V / 1 m" << end;
        for (double f : frequencies()) {
            const double omega = 2 * std::numbers::pi * f;
            const std::complex<double> z = zp::impedance(e.model, omega);
            zma << number(f, 3) << '\t' << number(std::abs(z), 4) << '\t' << number(degrees(z), 3) << '\n';
            const std::complex<double> h = zp::acousticResponse(e.model, omega);
            const double db = 20 * std::log10(std::abs(h));
            if (crlf)
                frd << number(f, 3, true) << ';' << number(db, 3, true) << ';' << number(degrees(h), 3, true) << end;
            else if (withPhase)
                frd << number(f, 3) << ' ' << number(db, 3) << ' ' << number(degrees(h), 3) << end;
            else
                frd << number(f, 3) << ' ' << number(db, 3) << end;
        }
        if (!zma || !frd) {
            std::fprintf(stderr, "cannot write %s/%s.*\n", dir.c_str(), e.name);
            return 1;
        }
    }
    return 0;
}
