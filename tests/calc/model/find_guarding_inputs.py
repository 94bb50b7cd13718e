#!/usr/bin/env python3
"""Random search for typed inputs whose shown digits depend on one store.

  find_guarding_inputs.py CALCULATOR STORE [TRIES] [SEED]

Tries random texts a user can type (digits and at most one point, within each
field's length) and prints those where the model's texts with the store differ
from its texts with that quantity left in extended precision. Store names as
`recalc_model.py --list` gives them.
"""
import random
import sys

from recalc_model import CALCULATORS, recalculate

FIELD_LENGTHS = {
    "crossover_2way_6db": (9, 6, 6),
    "crossover_3way_6db": (8, 8, 6, 6, 6),
    "crossover_2way_12db": (9, 6, 6),
    "crossover_3way_12db": (7, 7, 5, 5, 5),
    "crossover_2way_18db": (9, 6, 6),
    "inductor_design": (9, 6),
    "inductance_check": (11, 11, 11, 9),
}


def typed_text(rng, length):
    """A number as a user types it: digits, maybe one point, of any size."""
    count = rng.randint(1, length)
    digits = "".join(rng.choice("0123456789") for _ in range(count))
    if count > 1 and rng.random() < 0.7:
        at = rng.randint(0, count - 1)
        digits = digits[:at] + "." + digits[at:count - 1]
    return digits


def main(argv):
    if len(argv) < 2 or argv[0] not in CALCULATORS:
        print(__doc__)
        return 2
    name, store = argv[0], argv[1]
    tries = int(argv[2]) if len(argv) > 2 else 2000
    rng = random.Random(int(argv[3]) if len(argv) > 3 else 1)
    for _ in range(tries):
        texts = [typed_text(rng, n) for n in FIELD_LENGTHS[name]]
        stored = recalculate(name, texts)
        if stored[0].startswith("<") or stored[0].startswith("Floating"):
            continue
        unstored = recalculate(name, texts, skip=[store])
        if unstored != stored:
            changed = [i + 1 for i, (a, b) in enumerate(zip(stored, unstored)) if a != b]
            print(texts, "result", changed, stored, "without the store", unstored, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
