#!/usr/bin/env python3
"""Which 6-byte stores of the formulas does some calculator test guard?

Leaves out one store at a time (Stored(x) becomes (x); a call of a shared
filter section becomes a call of an unstored copy of it), rebuilds calc_tests
and runs it: a store whose removal no test notices is reported as unguarded.

It edits the tree it is given and restores every file afterwards, so point it
at a scratch copy of the sources with a build directory of its own:
  store_mutations.py SOURCE_TREE BUILD_DIR [FILTER...]
With filters, only the mutants whose label contains one of them run.
"""
import pathlib
import re
import subprocess
import sys

SECTIONS = ("firstOrderCoil", "firstOrderCapacitor", "secondOrderCoil", "secondOrderCapacitor")
UNSTORED_SECTIONS = """
// Unstored copies, for leaving out the store at one call site.
namespace zp {
inline Ext firstOrderCoilUnstored(Ext r, Ext f) { return (r / (f * kTwoPi)) * 1000.0f; }
inline Ext firstOrderCapacitorUnstored(Ext r, Ext f) { return (Ext(1.0f) / ((f * kTwoPi) * r)) * 1000000.0f; }
inline Ext secondOrderCoilUnstored(Ext r, Ext f) { return (r / (f * kPi)) * 1000.0f; }
inline Ext secondOrderCapacitorUnstored(Ext r, Ext f) { return (Ext(1.0f) / ((f * kFourPi) * r)) * 1000000.0f; }
}
"""


def formula_files(tree):
    calc = tree / "calc"
    files = [p for p in sorted(calc.glob("*.cpp")) if not p.name.endswith("_window.cpp")]
    return files + [calc / "crossover_sections.h"]


def mutants(tree):
    """(label, {path: new text}) for every store and every section call."""
    sections_header = tree / "calc" / "crossover_sections.h"
    for path in formula_files(tree):
        text = path.read_text()
        for match in re.finditer(r"\bStored\(", text):
            line = text.count("\n", 0, match.start()) + 1
            label = f"{path.name}:{line} {text.splitlines()[line - 1].strip()}"
            yield label, {path: text[: match.start()] + text[match.start() + len("Stored"):]}
        if path.suffix != ".cpp":
            continue
        for match in re.finditer(r"\b(" + "|".join(SECTIONS) + r")\(", text):
            line = text.count("\n", 0, match.start()) + 1
            label = f"{path.name}:{line} {text.splitlines()[line - 1].strip()} (unstored section)"
            mutated = text[: match.end(1)] + "Unstored" + text[match.end(1):]
            yield label, {path: mutated, sections_header: sections_header.read_text() + UNSTORED_SECTIONS}


def run(build):
    made = subprocess.run(["cmake", "--build", str(build), "--target", "calc_tests", "-j2"],
                          capture_output=True, text=True)
    if made.returncode != 0:
        return "does not build"
    tests = subprocess.run([str(build / "tests" / "calc" / "calc_tests"), "--gtest_brief=1"],
                           capture_output=True, text=True)
    if tests.returncode == 0:
        return "UNGUARDED"
    failed = sorted(set(re.findall(r"\[  FAILED  \] (\S+)", tests.stdout)))
    return "caught by " + ", ".join(failed)


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    tree, build = pathlib.Path(argv[0]).resolve(), pathlib.Path(argv[1]).resolve()
    wanted = argv[2:]
    originals = {p: p.read_text() for p in formula_files(tree)}
    unguarded = 0
    try:
        for label, changes in list(mutants(tree)):
            if wanted and not any(w in label for w in wanted):
                continue
            for path, text in changes.items():
                path.write_text(text)
            verdict = run(build)
            for path in changes:
                path.write_text(originals[path])
            unguarded += verdict == "UNGUARDED"
            print(f"{verdict:12.12s}  {label}" if verdict == "UNGUARDED" else f"caught        {label}  ({verdict})",
                  flush=True)
    finally:
        for path, text in originals.items():
            if path.read_text() != text:
                path.write_text(text)
        run(build)
    print(f"{unguarded} unguarded")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
