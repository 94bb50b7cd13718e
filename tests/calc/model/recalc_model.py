#!/usr/bin/env python3
"""An independent model of the calculators' arithmetic, for working out the
digits that the calculator tests expect.

Every 80-bit extended operation is exact rational arithmetic rounded to a
64-bit significand (to nearest, ties to even, with gradual underflow and an
overflow fault past the largest extended value); the 6-byte store rounds half
away from zero at the 40th significant bit, flushes below 2^-128 to 0 and
faults from 2^127 on; constants are taken by their exact bits. Nothing here
shares code with the program.

Use:
  recalc_model.py CALCULATOR TEXT...     the texts the calculator shows
  recalc_model.py --list                 the calculators and their store names
  recalc_model.py --keep-extended NAME CALCULATOR TEXT...
                                         the same with one store left out
                                         (to see whether a row guards it)
  recalc_model.py --selftest             the worked examples the model must meet

As a module: recalculate(name, texts, skip=()) gives a list of texts,
["<empty>"], ["<cleared>"] or [fault message].
"""
from fractions import Fraction as F
import sys

OVERFLOW = "Floating point overflow"
DIVISION_BY_ZERO = "Floating point division by zero"
INVALID = "Invalid floating point operation"

INF = float("inf")


class Fault(Exception):
    pass


def floor_log2(a):
    """The largest e with 2^e <= a, for a rational a > 0."""
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if F(2) ** e > a:
        e -= 1
    return e


def round_half_even(q):
    n = q.numerator // q.denominator
    rest = q - n
    if rest > F(1, 2) or (rest == F(1, 2) and n % 2 == 1):
        n += 1
    return n


# --- 80-bit extended ---------------------------------------------------------

EXT_TINIEST_EXPONENT = -16445  # the unit of the smallest denormal
EXT_MIN_NORMAL_EXPONENT = -16382
EXT_OVERFLOW = F(2) ** 16384


def ext(x):
    """x rounded to extended; the overflow fault beyond the range."""
    if x == 0:
        return F(0)
    a = abs(x)
    q = max(floor_log2(a) - 63, EXT_TINIEST_EXPONENT)
    r = round_half_even(a / F(2) ** q) * F(2) ** q
    if r >= EXT_OVERFLOW:
        raise Fault(OVERFLOW)
    return r if x > 0 else -r


def add(a, b): return ext(a + b)
def sub(a, b): return ext(a - b)
def mul(a, b): return ext(a * b)


def div(a, b):
    if b == 0:
        raise Fault(INVALID if a == 0 else DIVISION_BY_ZERO)
    return ext(a / b)


def sqrt(a):
    """The correctly rounded square root (normal results only, as here)."""
    if a < 0:
        raise Fault(INVALID)
    if a == 0:
        return F(0)
    k = 0  # scale a by 4^k into [2^126, 2^128): the root has 64 bits
    while a * F(4) ** k < F(2) ** 126:
        k += 1
    while a * F(4) ** k >= F(2) ** 128:
        k -= 1
    n = a * F(4) ** k
    m = isqrt_floor(n)
    half = (F(m) + F(1, 2)) ** 2
    if n > half or (n == half and m % 2 == 1):
        m += 1
    return ext(F(m) / F(2) ** k)


def isqrt_floor(n):
    import math
    m = math.isqrt(n.numerator // n.denominator)
    while F(m + 1) ** 2 <= n:
        m += 1
    return m


def bits(significand, exponent):
    """A constant given by its bits: significand * 2^exponent."""
    return F(significand) * F(2) ** exponent


PI = bits(0xC90FDAA22168C235, -62)
TWO_PI = bits(0xC90FDAA22168C235, -61)
FOUR_PI = bits(0xC90FDAA22168C235, -60)
EIGHT_PI = bits(0xC90FDAA22168C235, -59)
THREE_PI = bits(0x96CBE3F9990E91A8, -60)
ONE_OVER_PI = bits(0xA2F9836E4E44152A, -65)
C_0_05 = bits(0xCCCCCCCCCCCCCCCD, -68)
C_0_001 = bits(0x83126E978D4FDF3B, -73)
C_0_6 = bits(0x999999999999999A, -64)
C_0_9 = bits(0xE666666666666666, -64)
ONE_THIRD = bits(0xAAAAAAAAAAAAAAAB, -65)
C_3_2E_8 = bits(0x89705F4136B4A597, -88)

# --- The 6-byte real ----------------------------------------------------------


def real48(x):
    """x stored and read back: 40 significant bits, half away from zero."""
    if x in (INF, -INF):
        raise Fault(OVERFLOW)
    if x == 0:
        return F(0)
    a = abs(x)
    if a < F(2) ** EXT_MIN_NORMAL_EXPONENT:
        return F(0)  # a denormal extended value
    unit = F(2) ** (floor_log2(a) - 39)
    n = a.numerator * unit.denominator // (a.denominator * unit.numerator)
    if a / unit - n >= F(1, 2):
        n += 1
    r = n * unit
    if r < F(2) ** -128:
        return F(0)
    if r >= F(2) ** 127:
        raise Fault(OVERFLOW)
    return r if x > 0 else -r


# --- Text to value -------------------------------------------------------------

SCALE_LIMIT = 5120


def scale(a, m):
    if m >= SCALE_LIMIT:
        return INF
    if m <= -SCALE_LIMIT:
        return F(0)
    n = abs(m)
    for k in (n % 32, 32 * ((n // 32) % 16), 512 * (n // 512)):
        if k == 0:
            continue
        factor = ext(F(10) ** k)
        a = mul(a, factor) if m > 0 else div(a, factor)
    return a


def text_to_value(text):
    """(value, error position); value a Fraction or +-INF."""
    i, n = 0, len(text)
    a = F(0)

    def stopped(index):
        return a, index + 1

    while i < n and text[i] == " ":
        i += 1
    negative = False
    if i < n and text[i] in "+-":
        negative = text[i] == "-"
        i += 1
        if i == n:
            return stopped(i)
    while i < n and "0" <= text[i] <= "9":
        a = add(mul(a, F(10)), F(int(text[i])))
        i += 1
    decimals = 0
    if i < n and text[i] == ".":
        i += 1
        if i == n:
            return stopped(i)
        while i < n and "0" <= text[i] <= "9":
            a = add(mul(a, F(10)), F(int(text[i])))
            decimals += 1
            i += 1
    exponent = 0
    if i < n and text[i] in "eE":
        i += 1
        exponent_negative = False
        if i < n and text[i] in "+-":
            exponent_negative = text[i] == "-"
            i += 1
        if i == n or not ("0" <= text[i] <= "9"):
            return stopped(i)
        while i < n and "0" <= text[i] <= "9":
            exponent = exponent * 10 + int(text[i])
            i += 1
        if exponent_negative:
            exponent = -exponent
    if i < n:
        return stopped(i)
    value = scale(a, exponent - decimals)
    return (-value if negative else value), 0


def value_of(text):
    return text_to_value(text)[0]


# --- Result text w:d ----------------------------------------------------------


def decimal_digits(n, count):
    """The integer n as a string of at least `count` digits."""
    return str(n).rjust(count, "0")


def format_fixed(x, width, decimals):
    if x == INF:
        return "+Inf".rjust(width)
    if x == -INF:
        return "-Inf".rjust(width)
    negative = x < 0
    a = abs(x)
    if a >= F(2) ** 120:
        return format_scientific(a, negative, width)
    # Step 2: the leading digits, as digits / 10^held, then zeros.
    trailing_zeros = 0
    if a < 10:
        held = 17
        digits = round_half_even(a * 10 ** held)
    else:
        integer_digits = len(str(a.numerator // a.denominator))
        if integer_digits <= 18:
            held = 18 - integer_digits
            digits = round_half_even(a * 10 ** held)
        else:
            held = 0
            trailing_zeros = integer_digits - 18
            digits = round_half_even(a / 10 ** trailing_zeros)
    # Step 3: to the wanted decimals on the digit string, 5 or more goes up.
    if decimals < held:
        text = decimal_digits(digits, held + 1)
        first_dropped = int(text[len(text) - held + decimals])
        digits = digits // 10 ** (held - decimals) + (1 if first_dropped >= 5 else 0)
        held = decimals
    whole = decimal_digits(digits, held + 1)
    integer_part = whole[: len(whole) - held] + "0" * trailing_zeros
    fraction = whole[len(whole) - held:] + "0" * (decimals - held)
    text = ("-" if negative else "") + integer_part
    if decimals > 0:
        text += "." + fraction
    return text.rjust(width)


def format_scientific(a, negative, width):
    p = min(max(width - 8, 2), 18)
    exponent = len(str(a.numerator // a.denominator)) - 1
    digits = round_half_even(a / F(10) ** (exponent - 17))  # 18 significant digits
    if digits >= 10 ** 18:
        digits //= 10
        exponent += 1
    text = str(digits)
    digits = int(text[:p]) + (1 if int(text[p]) >= 5 else 0)
    if digits >= 10 ** p:
        digits //= 10
        exponent += 1
    text = str(digits)
    body = ("-" if negative else " ") + text[0] + "." + text[1:] + "E+" + str(exponent).rjust(4, "0")
    return body.rjust(width)


# --- The calculators -----------------------------------------------------------


class Run:
    """One recalculation; store(name, v) honours the stores left out."""

    def __init__(self, skip):
        self.skip = set(skip)

    def store(self, name, v):
        return v if name in self.skip else real48(v)


def first_order(run, texts):
    f, rv, rh = (run.store(name, value_of(t)) for name, t in zip(("f", "Rv", "Rh"), texts))
    if not (f > 0 and rv > 0 and rh > 0):
        return None
    lx = run.store("Lx", mul(div(rh, mul(f, TWO_PI)), F(1000)))
    cx = run.store("Cx", mul(div(F(1), mul(mul(f, TWO_PI), rv)), F(1000000)))
    return [(lx, 4), (cx, 4)]


def three_way_first_order(run, texts):
    f1, f2, rv, rs, rh = (run.store(n, value_of(t)) for n, t in zip(("f1", "f2", "Rv", "Rs", "Rh"), texts))
    if not (f1 > 0 and f2 > 0 and rv > 0 and rs > 0 and rh > 0) or f1 > f2:
        return None
    l1 = run.store("L1", mul(div(rh, mul(f1, TWO_PI)), F(1000)))
    l2 = run.store("L2", mul(div(rs, mul(f2, TWO_PI)), F(1000)))
    c1 = run.store("C1", mul(div(F(1), mul(mul(f1, TWO_PI), rs)), F(1000000)))
    c2 = run.store("C2", mul(div(F(1), mul(mul(f2, TWO_PI), rv)), F(1000000)))
    return [(l1, 4), (l2, 4), (c1, 4), (c2, 4)]


def second_order_coil(run, name, r, f):
    return run.store(name, mul(div(r, mul(f, PI)), F(1000)))


def second_order_capacitor(run, name, r, f):
    return run.store(name, mul(div(F(1), mul(mul(f, FOUR_PI), r)), F(1000000)))


def two_way_second_order(run, texts):
    f, rv, rh = (run.store(name, value_of(t)) for name, t in zip(("f", "Rv", "Rh"), texts))
    if not (f > 0 and rv > 0 and rh > 0):
        return None
    l = second_order_coil(run, "L", rh, f)
    l1 = second_order_coil(run, "L1", rv, f)
    c = second_order_capacitor(run, "C", rh, f)
    c1 = second_order_capacitor(run, "C1", rv, f)
    return [(l, 4), (c, 4), (l1, 4), (c1, 4)]  # Edit1 L, Edit2 C, Edit3 L1, Edit4 C1


def three_way_second_order(run, texts):
    f1, f2, rv, rs, rh = (run.store(n, value_of(t)) for n, t in zip(("f1", "f2", "Rv", "Rs", "Rh"), texts))
    if not (f1 > 0 and f2 > 0 and rv > 0 and rs > 0 and rh > 0) or f1 > f2:
        return None
    l1 = second_order_coil(run, "L1", rh, f1)
    l1s = second_order_coil(run, "L1s", rs, f1)
    l2 = second_order_coil(run, "L2", rv, f2)
    l2s = second_order_coil(run, "L2s", rs, f2)
    c1 = second_order_capacitor(run, "C1", rh, f1)
    c1s = second_order_capacitor(run, "C1s", rs, f1)
    c2 = second_order_capacitor(run, "C2", rv, f2)
    c2s = second_order_capacitor(run, "C2s", rs, f2)
    # edit1, Edit2 ... Edit8
    return [(v, 4) for v in (l1, l2, c1, c2, l1s, l2s, c1s, c2s)]


def two_way_third_order(run, texts):
    f, rv, rh = (run.store(name, value_of(t)) for name, t in zip(("f", "Rv", "Rh"), texts))
    if not (f > 0 and rv > 0 and rh > 0):
        return None
    l = run.store("L", mul(div(mul(rv, F(3)), mul(f, EIGHT_PI)), F(1000)))
    l2 = run.store("L2", mul(div(rh, mul(f, FOUR_PI)), F(1000)))
    l1 = run.store("L1", mul(l2, F(3)))
    c = run.store("C", mul(div(F(2), mul(mul(f, THREE_PI), rh)), F(1000000)))
    c1 = run.store("C1", mul(div(F(1), mul(mul(f, THREE_PI), rv)), F(1000000)))
    c2 = run.store("C2", mul(c1, F(3)))
    return [(v, 4) for v in (l, c, l1, c1, l2, c2)]  # Edit1 ... Edit6


def wire_diameter(run, z, y, n):
    # The program's wire diameter: twice the root of the copper share of a
    # turn, d = 2·√(((Z·Y)/N)·(1/π)·0.6).
    t = div(mul(z, y), n)
    t = mul(t, ONE_OVER_PI)
    t = mul(t, C_0_6)
    return run.store("d", mul(sqrt(t), F(2)))


def inductor_design(run, texts):
    l = run.store("L", value_of(texts[0]))
    rt = run.store("Rt", value_of(texts[1]))
    if not (l > 0 and rt > 0):
        return None
    l = run.store("L in H", mul(l, C_0_001))
    rc = run.store("Rc", mul(rt, C_0_05))
    x = run.store("X", mul(sqrt(div(l, mul(rc, C_0_6))), F(399)))
    n = run.store("N", mul(sqrt(sqrt(mul(mul(rc, l), C_0_6))), F(1188)))
    r = run.store("r", mul(mul(x, F(2)), ONE_THIRD))
    y = r
    z = run.store("Z", mul(y, C_0_9))
    d = wire_diameter(run, z, y, n)
    return [(v, 6) for v in (y, z, x, r, n, d)]


def inductance_check(run, texts):
    y, z, x, n = (run.store(name, value_of(t)) for name, t in zip(("Y", "Z", "X", "N"), texts))
    if not (y > 0 and z > 0 and x > 0 and n > 0):
        return None
    p = mul(mul(x, x), C_3_2E_8)
    q = mul(mul(n, n), p)
    s = add(mul(z, F(10)), add(mul(y, F(9)), mul(x, F(6))))
    l = run.store("L", mul(div(q, s), F(1000)))
    d = wire_diameter(run, z, y, n)
    return [(l, 9), (d, 9)]


CALCULATORS = {
    "crossover_2way_6db": (first_order, ["f", "Rv", "Rh", "Lx", "Cx"]),
    "crossover_3way_6db": (three_way_first_order, ["f1", "f2", "Rv", "Rs", "Rh", "L1", "L2", "C1", "C2"]),
    "crossover_2way_12db": (two_way_second_order, ["f", "Rv", "Rh", "L", "L1", "C", "C1"]),
    "crossover_3way_12db": (three_way_second_order,
                            ["f1", "f2", "Rv", "Rs", "Rh", "L1", "L1s", "L2", "L2s", "C1", "C1s", "C2", "C2s"]),
    "crossover_2way_18db": (two_way_third_order, ["f", "Rv", "Rh", "L", "L2", "L1", "C", "C1", "C2"]),
    "inductor_design": (inductor_design, ["L", "Rt", "L in H", "Rc", "X", "N", "r", "Z", "d"]),
    "inductance_check": (inductance_check, ["Y", "Z", "X", "N", "L", "d"]),
}


def recalculate(name, texts, skip=()):
    formula, _ = CALCULATORS[name]
    if any(t == "" for t in texts):
        return ["<empty>"]
    try:
        results = formula(Run(skip), texts)
    except Fault as fault:
        return [str(fault)]
    if results is None:
        return ["<cleared>"]
    return [format_fixed(v, 5, d) for v, d in results]


# --- Worked examples the model has to meet -------------------------------------

WORKED = [
    ("crossover_2way_6db", ["3000", "8", "8"], ["0.4244", "6.6315"]),
    ("crossover_2way_6db", ["2500", "6", "4.5"], ["0.2865", "10.6103"]),
    ("crossover_2way_6db", ["350", "4", "8"], ["3.6378", "113.6821"]),
    ("crossover_2way_6db", ["1.2.3", "8", "8"], ["106.1033", "1657.8640"]),
    ("crossover_2way_6db", ["999999999", "999999", "999999"], ["0.1592", "0.0000"]),
    ("crossover_2way_6db", ["0.0000001", "0.0001", "0.0001"], ["159154.9431", "15915494309199872.0000"]),
    ("crossover_2way_6db", ["1e-38", "8", "8"], [OVERFLOW]),
    ("crossover_3way_6db", ["500", "4000", "6", "8", "4"], ["1.2732", "0.3183", "39.7887", "6.6315"]),
    ("crossover_3way_6db", ["300", "3000", "4", "6", "8"], ["4.2441", "0.3183", "88.4194", "13.2629"]),
    ("crossover_2way_12db", ["2500", "6", "4"], ["0.5093", "7.9577", "0.7639", "5.3052"]),
    ("crossover_2way_12db", ["100", "8", "8"], ["25.4648", "99.4718", "25.4648", "99.4718"]),
    ("crossover_3way_12db", ["300", "3000", "4", "6", "8"],
     ["8.4883", "0.4244", "33.1573", "6.6315", "6.3662", "0.6366", "44.2097", "4.4210"]),
    ("crossover_2way_18db", ["3000", "8", "8"], ["0.3183", "8.8419", "0.6366", "4.4210", "0.2122", "13.2629"]),
    ("crossover_2way_18db", ["800", "8", "4"], ["1.1937", "66.3146", "1.1937", "16.5786", "0.3979", "49.7359"]),
    ("crossover_2way_18db", ["00.4243", "677391", "8"],
     ["190567038.7507", None, None, None, None, None]),
    ("inductor_design", ["1", "8"], ["17.170226", "15.453204", "25.755339", "17.170226", "147.866315", None]),
    ("inductor_design", ["0.15", "8"], ["6.650000", "5.985000", "9.975000", "6.650000", "92.022084", None]),
    ("inductor_design", ["0.5", "4"], [None, None, None, None, "104.557274", None]),
    ("inductance_check", ["20", "10", "30", "100"], ["0.626086957", None]),
    ("inductance_check", ["17.170226", "15.453204", "25.755339", "147.86631"], ["1.001113248", None]),
    ("inductance_check", ["20", "10", "30", "200"], ["2.504347826", None]),
    ("inductance_check", ["214", "91590", "8.799", ".73"], [None, "4528.977578454"]),
]

FORMAT_CASES = [
    (F(1, 32), 4, "0.0313"), (F(-1, 32), 4, "-0.0313"), (F(999999, 100000), 4, "10.0000"),
    (F(-1, 100000), 4, "-0.0000"), (F(0), 9, "0.000000000"), (F(123456), 4, "123456.0000"),
    (F(2) ** 64, 4, "18446744073709551600.0000"), (F(2) ** 120, 4, " 1.3E+0036"),
    (-F(2) ** 121, 6, "-2.7E+0036"), (F(-3, 2), 2, "   -1.50"),
]


def selftest():
    failures = 0
    for x, d, text in FORMAT_CASES:
        got = format_fixed(x, 8 if text == "   -1.50" else 5, d)
        if got != text:
            failures += 1
            print("format", x, d, repr(got), "expected", repr(text))
    for name, texts, expected in WORKED:
        got = recalculate(name, texts)
        if len(got) != len(expected) or any(e is not None and g != e for g, e in zip(got, expected)):
            failures += 1
            print(name, texts, got, "expected", expected)
    print("model self-test:", "passed" if failures == 0 else f"{failures} failed")
    return failures == 0


def main(argv):
    if argv[:1] == ["--selftest"]:
        return 0 if selftest() else 1
    if argv[:1] == ["--list"]:
        for name, (_, stores) in CALCULATORS.items():
            print(name + ":", ", ".join(stores))
        return 0
    skip = []
    while argv[:1] == ["--keep-extended"]:
        skip.append(argv[1])
        argv = argv[2:]
    if not argv or argv[0] not in CALCULATORS:
        print(__doc__)
        return 2
    print("\n".join(recalculate(argv[0], argv[1:], skip)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
