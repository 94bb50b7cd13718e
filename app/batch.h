// What the program does for its command line without a window: prints the
// usage, or fills a calculator's fields and saves its design sheet as PDF.
#pragma once

namespace zp {

struct CommandLine;
struct Design;

// The design a command line describes: its window's texts, recalculated, the
// series and the drivers, each with its load.
Design designOf(const CommandLine &line);

// Carries out a parsed command line that is not Action::Start; returns the
// exit status: 0 done, 2 a mistake in the arguments or a file not saved (a
// line on standard error says which). The usage and the lines are in the
// language installed, the windows and fields as the forms name them in it.
int runCommandLine(const CommandLine &line);

} // namespace zp
