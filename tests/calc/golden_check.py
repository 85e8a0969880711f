#!/usr/bin/env python3
"""Compares what a dump program prints with its checked-in golden file.

Usage: golden_check.py [--write] GOLDEN [--] [EMULATOR...] PROGRAM [ARGUMENTS...]

The program runs through the EMULATOR command given before it when it was
built for another platform (qemu, wine). Line ends are compared without
their carriage returns, so that a Windows program's CR LF matches. Exit
status 0 when every line is the same, 1 otherwise (the first differing lines
are printed with their numbers). With --write the golden file is written
from the program's output instead.
"""

import subprocess
import sys


def lines_of(text):
    return text.replace("\r", "").splitlines()


def main(argv):
    write = bool(argv) and argv[0] == "--write"
    if write:
        argv = argv[1:]
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    golden_path, command = argv[0], argv[1:]
    if command[0] == "--":
        command = command[1:]
    run = subprocess.run(command, stdout=subprocess.PIPE, check=False)
    if run.returncode != 0:
        print(f"{' '.join(command)} ended with status {run.returncode}")
        return 1
    actual = lines_of(run.stdout.decode("utf-8"))
    if write:
        with open(golden_path, "w", encoding="utf-8", newline="\n") as golden:
            golden.write("\n".join(actual) + "\n")
        print(f"{len(actual)} lines written to {golden_path}")
        return 0
    with open(golden_path, encoding="utf-8", newline="") as golden:
        expected = lines_of(golden.read())

    differing = [n for n in range(min(len(expected), len(actual))) if expected[n] != actual[n]]
    for n in differing[:10]:
        print(f"line {n + 1}:\n  golden: {expected[n]}\n  now:    {actual[n]}")
    if len(expected) != len(actual):
        print(f"{len(actual)} lines printed, {len(expected)} in the golden file")
    if differing or len(expected) != len(actual):
        print(f"differing lines: {len(differing)}")
        return 1
    print(f"{len(actual)} lines bit for bit as in the golden file")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
