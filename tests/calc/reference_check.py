#!/usr/bin/env python3
"""Compares ParseNumber and FormatNumber with an exact reference.

The reference works on exact rationals (fractions.Fraction) and is written
from the rules of the number text alone, not from the C++ code:

* ParseNumber: the grammar (blanks, sign, mantissa with the decimal
  separator, optional exponent whose digits are taken while the exponent is
  below 500, blanks), the exact decimal value rounded once to the 80-bit
  extended format (64-bit significand, ties to even, subnormals), a value
  beyond the extended range being no number, then rounded to a double (ties
  to even), a value beyond the double range being the overflow fault.
* FormatNumber: the exact binary value rounded to 15 significant digits with
  halfway cases away from zero, trailing zeros dropped, fixed notation for
  -3 <= E <= 15 and scientific notation otherwise.

Usage: reference_check.py [--seed N] [--parse-count N] [--format-count N] [--] [EMULATOR...] DRIVER
DRIVER is the number_text_dump program; a program built for another platform
is run through the EMULATOR command given before it (qemu, wine). Exit status
0 when every answer agrees, 1 otherwise (the first disagreements are printed).
"""

import argparse
import math
import random
import re
import struct
import subprocess
import sys
from fractions import Fraction

# Exact expansions near the bottom of the extended range run to thousands of digits.
sys.set_int_max_str_digits(0)

# --- binary formats ---------------------------------------------------------


class BinaryFormat:
    def __init__(self, precision, min_exponent, max_exponent):
        self.precision = precision          # significand bits, hidden bit included
        self.min_exponent = min_exponent    # exponent of the smallest normal value
        self.overflow = Fraction(2) ** (max_exponent + 1)  # first value beyond range

    def round(self, x):
        """Nearest value of the format to x > 0, ties to even, without the
        range check at the top (the caller compares with self.overflow)."""
        num, den = x.numerator, x.denominator
        e = num.bit_length() - den.bit_length()  # 2^e <= x < 2^(e+2)
        if (num << max(0, -e)) < (den << max(0, e)):
            e -= 1
        # now 2^e <= x < 2^(e+1)
        quantum = max(e - self.precision + 1, self.min_exponent - self.precision + 1)
        if quantum >= 0:
            q, r = divmod(num, den << quantum)
            twice_r, divisor = 2 * r, den << quantum
        else:
            q, r = divmod(num << -quantum, den)
            twice_r, divisor = 2 * r, den
        if twice_r > divisor or (twice_r == divisor and q % 2 == 1):
            q += 1
        return Fraction(q) * Fraction(2) ** quantum


EXTENDED = BinaryFormat(64, -16382, 16383)
DOUBLE = BinaryFormat(53, -1022, 1023)


def double_bits(value):
    return struct.unpack(">Q", struct.pack(">d", value))[0]


def double_from_bits(bits):
    return struct.unpack(">d", struct.pack(">Q", bits))[0]


# --- ParseNumber reference ----------------------------------------------------


def parse_reference(text, separator):
    """Returns 'V <hex>', 'C <message>' or 'O <message>'."""
    not_a_number = "C '%s' is not a valid floating point value" % text
    pattern = (r" *([+-]?)([0-9]*)(?:(%s)([0-9]*))?(?:[eE]([+-]?)([0-9]*))? *"
               % re.escape(separator))
    match = re.fullmatch(pattern, text)
    if not match:
        return not_a_number
    sign, integer, has_separator, fraction, exponent_sign, exponent_digits = match.groups()
    fraction = fraction or ""
    if not integer and not has_separator:
        return not_a_number
    # Digits are taken while the exponent read so far is below 500: a digit
    # is left over exactly when all digits but the last already reach 500.
    if exponent_digits and len(exponent_digits) > 1 and int(exponent_digits[:-1]) >= 500:
        return not_a_number
    exponent = int(exponent_digits) if exponent_digits else 0
    if exponent_sign == "-":
        exponent = -exponent
    digits = int(integer + fraction) if (integer + fraction) else 0
    negative = sign == "-"
    if digits == 0:
        return "V %016x" % double_bits(-0.0 if negative else 0.0)
    scale = exponent - len(fraction)
    exact = Fraction(digits) * Fraction(10) ** scale
    extended = EXTENDED.round(exact)
    if extended >= EXTENDED.overflow:
        return not_a_number
    if extended == 0:
        value = 0.0
    else:
        stored = DOUBLE.round(extended)
        if stored >= DOUBLE.overflow:
            return "O Floating point overflow"
        value = float(stored)  # exact: stored is a double
        assert Fraction(value) == stored
    return "V %016x" % double_bits(-value if negative else value)


# --- FormatNumber reference ---------------------------------------------------


def format_reference(value, separator):
    if math.isnan(value):
        return "NAN"
    if math.isinf(value):
        return "INF" if value > 0 else "-INF"
    if value == 0:
        return "0"
    x = abs(Fraction(value))
    # E with 10^(E-1) <= x < 10^E
    e = math.floor(math.log10(abs(value))) + 1  # a guess, corrected exactly below
    while x >= Fraction(10) ** e:
        e += 1
    while x < Fraction(10) ** (e - 1):
        e -= 1
    scaled = x * Fraction(10) ** (15 - e)     # 10^14 <= scaled < 10^15
    n = scaled.numerator // scaled.denominator
    if 2 * (scaled - n) >= 1:                  # half away from zero
        n += 1
    if n == 10 ** 15:
        n, e = 10 ** 14, e + 1
    digits = str(n).rstrip("0")
    sign = "-" if value < 0 else ""
    if -3 <= e <= 15:
        if e >= 1:
            if len(digits) <= e:
                body = digits + "0" * (e - len(digits))
            else:
                body = digits[:e] + separator + digits[e:]
        else:
            body = "0" + separator + "0" * (-e) + digits
    else:
        body = digits[0] + (separator + digits[1:] if len(digits) > 1 else "") + "E" + str(e - 1)
    return sign + body


# --- inputs ---------------------------------------------------------------------


def exact_decimal(x):
    """(digit string, scale) with x = int(digits) * 10^scale, for a Fraction
    whose denominator is a power of two."""
    x = Fraction(x)
    den = x.denominator
    s = den.bit_length() - 1
    assert den == 1 << s
    return str(x.numerator * 5 ** s), -s


def write_number(rng, digits, scale, separator, negative=False):
    """One of the many texts of the value digits * 10^scale: the separator
    anywhere in the digits (the exponent making up for it), sometimes
    trailing zeros after the separator, an exponent with a leading zero."""
    digits = digits.lstrip("0") or "0"
    if rng.random() < 0.3:
        places = max(0, -scale)  # plain notation when the scale allows it
    else:
        places = rng.randint(0, len(digits) + 3)
    exponent = scale + places
    if places > len(digits):
        digits = "0" * (places - len(digits)) + digits
    integer, fraction = digits[:len(digits) - places], digits[len(digits) - places:]
    if rng.random() < 0.1:
        fraction += "0" * rng.randint(1, 3)
    text = integer + (separator + fraction if fraction or rng.random() < 0.1 else "")
    if exponent != 0 or rng.random() < 0.2:
        text += rng.choice("Ee") + ("-" if exponent < 0 else rng.choice(["", "+"])) + \
            ("0" if rng.random() < 0.1 else "") + str(abs(exponent))
    sign = "-" if negative else rng.choice(["", "", "", "+"])
    blanks = " " * rng.choice([0, 0, 0, 1, 2])
    trailing = " " * rng.choice([0, 0, 0, 1, 3])
    return blanks + sign + text + trailing


def random_double(rng, low_exponent=-1074, high_exponent=1023):
    e = rng.randint(low_exponent, high_exponent)
    return math.ldexp(rng.random() + 0.5, e)


def parse_inputs(rng, count):
    texts = []
    fixed = [
        "", " ", "+", "-", ",", "-,", "+,", ",5", "5,", "1E", "1e+", "1E-", ",E5", "E5", "-E",
        "1E500", "1E0500", "1E5000", "0E5000", "1E499", "1E4999", "1E-4999", "1E-5000",
        "1E00000000000499", "1E4932", "1,18973149535723176502E4932", "1,2E4932",
        "1E-4950", "1E308", "1,7976931348623157E308", "1,7976931348623158E308",
        "1,797693134862315807937E308", "1,7976931348623159E308", "1E309", "1E400",
        "4,9406564584124654E-324", "2,4703282292062327E-324", "2,4703282292062328E-324",
        "2,2250738585072011E-308", "2,2250738585072014E-308", "1E-400", "-1E-400",
        "\t1", "1\t", "1,,5", "1,5,", "0,5", "0.5", "1 000", "1E5 5", "--1", "+-1", " - 1",
        "INF", "NAN", "inf", "1x", "0x10", "1E+-5", "1e1e1", ",,", "\u00a01", "1\u00a0",
        "  12345,678  ", "2298676998,150913", "0,010", "1E-2", "25E-6", "1550E-9", "5,25E-6", "62,5E-6",
        "9007199254740993", "9007199254740993,0000000000000000000001",
        "0,1000000000000000055511151231257827021181583404541015625",
        "0,10000000000000000555111512312578270211815834045410156249",
        "0,10000000000000000555111512312578270211815834045410156251",
        "1" + "0" * 400 + "E-400", "0," + "0" * 400 + "1E400",
        "1" * 40, "9" * 40 + "E-40", "123456789012345678901234567890123456789",
        "1" + "0" * 4931 + ",0", "1" + "0" * 4933,
    ]
    for separator in ",.":
        for text in fixed:
            texts.append((text.replace(",", separator) if separator == "." else text, separator))

    # Double-rounding cases: values at and next to the midpoint of two
    # neighbouring doubles, a quarter of an extended step away, and so on.
    boundary_doubles = [5e-324, 2.2250738585072014e-308, 2.2250738585072009e-308,
                        1.7976931348623157e308, 1.0, 0.1, 1e15, 1e-4]
    def near_midpoints(d):
        x = Fraction(d)
        e = math.frexp(d)[1] - 1
        ulp = Fraction(2) ** max(e - 52, -1074)
        mid = x + ulp / 2
        step = ulp / 2 ** 11  # one extended step near the midpoint of normal doubles
        out = [mid]
        for k in (-3, -2, -1, 1, 2, 3):
            out.append(mid + k * step / 2)  # half an extended step: ties in extended
            out.append(mid + k * step)
        out.append(mid + ulp / 2 ** 80)
        out.append(mid - ulp / 2 ** 80)
        return [v for v in out if v > 0]

    per_separator = count // 2
    for separator in ",.":
        values = []
        for d in boundary_doubles:
            values.extend(near_midpoints(d))
        produced = 0
        while produced < per_separator:
            kind = rng.random()
            if kind < 0.30:
                # Typical texts: a few digits, a separator, a small exponent.
                integer = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 6)))
                fraction = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 8)))
                text = integer
                if fraction or not integer or rng.random() < 0.1:
                    text += separator + fraction
                if rng.random() < 0.5:
                    text += rng.choice("Ee") + rng.choice(["", "+", "-"]) + str(rng.randint(0, 30))
                text = rng.choice(["", "-", "+"]) + text
                text = " " * rng.choice([0, 0, 1]) + text + " " * rng.choice([0, 0, 2])
                texts.append((text, separator))
            elif kind < 0.45:
                # Long mantissas, any exponent inside and around both ranges.
                n = rng.randint(20, 60)
                digits = str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(n - 1))
                scale = rng.choice([rng.randint(-60, 40), rng.randint(-400, 340),
                                    rng.randint(-4990, 4960)])
                texts.append((write_number(rng, digits, scale, separator, rng.random() < 0.3),
                              separator))
            elif kind < 0.70:
                # Exact decimals near midpoints of random doubles.
                d = random_double(rng, -1074, 1023) if rng.random() < 0.3 else \
                    random_double(rng, -80, 80)
                v = rng.choice(near_midpoints(d))
                digits, scale = exact_decimal(v)
                if rng.random() < 0.3 and len(digits) > 25:
                    # cut the exact expansion: just below the value
                    cut = rng.randint(17, len(digits) - 1)
                    scale += len(digits) - cut
                    digits = digits[:cut]
                texts.append((write_number(rng, digits, scale, separator, rng.random() < 0.3),
                              separator))
            elif kind < 0.72:
                # Short mantissas (below 2^53) with a few digits after the
                # separator, next to a midpoint of two doubles: where one
                # division in double arithmetic may or may not match.
                k = rng.randint(1, 8)
                d = float(Fraction(rng.randrange(1, 2 ** 53), 10 ** k))
                e = math.frexp(d)[1] - 1
                m = int((Fraction(d) + Fraction(2) ** (e - 53)) * 10 ** k) + rng.randint(-1, 1)
                if not 0 < m < 2 ** 53:
                    continue
                digits = str(m).rjust(k + 1, "0")
                text = digits[:-k] + separator + digits[-k:]
                texts.append((rng.choice(["", "-"]) + text, separator))
            elif kind < 0.75:
                # Near the top and the bottom of both ranges.
                v = rng.choice([
                    Fraction(2) ** 1024 - Fraction(2) ** 970 * rng.randint(-3, 3),
                    Fraction(2) ** 1024 - Fraction(2) ** 970 + Fraction(rng.randint(-5, 5)) * Fraction(2) ** 959,
                    Fraction(2) ** -1075 * (1 + Fraction(rng.randint(-4, 4), 2 ** 63)),
                    Fraction(2) ** -1074 * rng.randint(1, 9) / 2,
                    Fraction(2) ** 16384 - Fraction(2) ** 16320 * Fraction(rng.randint(-4, 4), 4),
                    Fraction(2) ** -16445 * rng.randint(1, 4),
                ])
                if v <= 0:
                    continue
                digits, scale = exact_decimal(v)
                if rng.random() < 0.5 and len(digits) > 40:
                    cut = rng.randint(30, 40)
                    scale += len(digits) - cut
                    digits = digits[:cut]
                texts.append((write_number(rng, digits, scale, separator, rng.random() < 0.3),
                              separator))
            elif kind < 0.80:
                # Exponents with many digits around the 500 rule.
                exponent = rng.choice(["0" * rng.randint(0, 5) + str(rng.randint(0, 5200)),
                                       str(rng.randint(490, 510)),
                                       str(rng.randint(4990, 5010)),
                                       str(rng.randint(0, 99999))])
                mantissa = rng.choice(["1", "0", "9" + separator + "99", separator + "5",
                                       "0" + separator + "0001", "123456789"])
                texts.append((mantissa + "E" + rng.choice(["", "+", "-"]) + exponent, separator))
            else:
                # Random strings over the alphabet of the grammar and its neighbours.
                alphabet = "  +-0123456789,.eE\tx"
                text = "".join(rng.choice(alphabet) for _ in range(rng.randint(0, 9)))
                texts.append((text, separator))
            produced += 1
        for v in values:
            digits, scale = exact_decimal(v)
            texts.append((write_number(rng, digits, scale, separator), separator))
    return texts


def format_inputs(rng, count):
    values = [0.0, -0.0, math.inf, -math.inf, math.nan, -math.nan,
              1e-4, math.nextafter(1e-4, 0), math.nextafter(1e-4, 1), 9e-5, 1e15,
              math.nextafter(1e15, 0), 999999999999999.0, 999999999999999.4,
              999999999999999.5, 99999999999999.95, 9999999999999995.0, 1000000000000005.0,
              0.000099999999999999995, 0.00009999999999999995, 1.7976931348623157e308,
              2.2250738585072014e-308, 5e-324, 1e-323, 1.234567890123456789e17, 0.01, 0.55,
              0.66, 0.1 + 0.2, 1.0, 10.0, 100.0, 123456789012345.0, 1234567890123456.0,
              0.30000000000000004, 4.342944819032518, 1.93820026016113, 1e22, 1e23, 1e-5,
              1e16, 1e-3, 1e-2, 5.0, 0.5, 0.25, 1e300, 1e-300]
    for k in range(-325, 309):
        p = float(Fraction(10) ** k)
        values.extend([p, math.nextafter(p, 0), math.nextafter(p, math.inf)])
    # Exact ties at the 16th digit: odd K / 2^s with K * 5^s of 16 digits.
    for s in range(1, 23):
        low = -(-10 ** 15 // 5 ** s)
        high = 10 ** 16 // 5 ** s
        for _ in range(8):
            k = rng.randrange(low, high) | 1
            if k >= high:
                continue
            v = k / 2 ** s
            assert Fraction(v) == Fraction(k, 2 ** s)
            values.extend([v, math.nextafter(v, 0), math.nextafter(v, math.inf)])
    for _ in range(40):  # 16-digit integers ending in 5, 17-digit even ones ending in 50
        values.append(float(rng.randrange(10 ** 14, 9 * 10 ** 14) * 10 + 5))
        values.append(float(rng.randrange(10 ** 15, 18 * 10 ** 14) * 10 + 50))
    while len(values) < count:
        kind = rng.random()
        if kind < 0.4:
            values.append(double_from_bits(rng.getrandbits(64)))
        elif kind < 0.7:
            values.append(float("%de%d" % (rng.randint(1, 10 ** rng.randint(1, 17)),
                                           rng.randint(-30, 20))))
        else:
            values.append(random_double(rng, -60, 60) * rng.choice([1, -1]))
    values = [v if rng.random() < 0.8 else -v for v in values]
    return [(v, separator) for v in values for separator in ",."]


# --- running --------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("driver", nargs="+", metavar="[EMULATOR...] DRIVER")
    parser.add_argument("--seed", type=int, default=20240611)
    parser.add_argument("--parse-count", type=int, default=3000)
    parser.add_argument("--format-count", type=int, default=2000)
    args = parser.parse_args()
    rng = random.Random(args.seed)

    requests, expected = [], []
    for text, separator in parse_inputs(rng, args.parse_count):
        requests.append("P%s %s" % (separator, text))
        expected.append(parse_reference(text, separator))
    parse_total = len(requests)
    for value, separator in format_inputs(rng, args.format_count):
        requests.append("F%s %016x" % (separator, double_bits(value)))
        expected.append(format_reference(value, separator))

    result = subprocess.run(args.driver, input="\n".join(requests) + "\n",
                            capture_output=True, text=True, encoding="utf-8", check=True)
    answers = result.stdout.split("\n")[:-1]
    if len(answers) != len(requests):
        print("driver gave %d answers to %d requests" % (len(answers), len(requests)))
        return 1

    disagreements = [(q, e, a) for q, e, a in zip(requests, expected, answers) if e != a]
    kinds = {}
    for q, e, _ in zip(requests, expected, answers):
        key = q[0] + (e[0] if q[0] == "P" else "")
        kinds[key] = kinds.get(key, 0) + 1
    print("ParseNumber: %d texts (%d values, %d not numbers, %d overflows)" %
          (parse_total, kinds.get("PV", 0), kinds.get("PC", 0), kinds.get("PO", 0)))
    print("FormatNumber: %d values" % (len(requests) - parse_total))
    print("disagreements: %d" % len(disagreements))
    for request, want, got in disagreements[:20]:
        print("  request %r\n    reference %r\n    program   %r" % (request[:200], want, got))
    return 1 if disagreements else 0


if __name__ == "__main__":
    sys.exit(main())
