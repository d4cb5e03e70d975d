#!/usr/bin/env python3
"""The yahrzeits of dayglass-cli anniversary against hebcal's, which follow the same rules,
for deaths on the days where the rules differ from the plain date: 30 Heshvan and 30 Kislev
(with the year after the death having that day or not), Adar of a common year, Adar I and
Adar II of a leap year, 30 Adar I, and an ordinary day.

Usage: yahrzeit_against_hebcal.py DAYGLASS_CLI
"""

import shutil
import subprocess
import sys
import tempfile

FIRST_YEAR, LAST_YEAR = 2000, 2060
# Hebrew deaths YEAR MONTH DAY, months as convert reads them (6 Adar or Adar I, 7 Adar II).
DEATHS = [(y, m, d) for y in range(5740, 5760) for (m, d) in
          [(2, 30), (3, 30), (6, 15), (6, 30), (7, 15), (7, 29), (1, 10)]]


def run(command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True,
                          **kwargs).stdout


def gregorian(cli, hebrew):
    """The standard Gregorian date of a Hebrew date, or None when it does not exist."""
    y, m, d = hebrew
    done = subprocess.run([cli, "convert", "hebrew", f"{y}-{m:02}-{d:02}"],
                          capture_output=True, text=True)
    if done.returncode != 0:
        return None
    fields = done.stdout.splitlines()[1].split("\t")
    return int(fields[1]), int(fields[2]), int(fields[3])


def main():
    cli = sys.argv[1]
    if shutil.which("hebcal") is None:
        print("hebcal is not installed (scripts/install-deps installs it)")
        return 1
    deaths = {}
    for hebrew in DEATHS:
        civil = gregorian(cli, hebrew)
        if civil:
            deaths[f"death {hebrew[0]}-{hebrew[1]}-{hebrew[2]}"] = civil
    listing = "".join(f"{m} {d} {y} {name}\n" for name, (y, m, d) in deaths.items())
    theirs = set()
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as file:
        file.write(listing)
        file.flush()
        lines = run(["hebcal", "-g", "-h", "-x", "--no-modern", "-Y", file.name, "--years",
                     str(LAST_YEAR - FIRST_YEAR + 1), str(FIRST_YEAR)]).splitlines()
    for line in lines:
        day, name = line.split(" ", 1)
        if name in deaths and int(day[:4]) > deaths[name][0]:
            theirs.add((name, day))
    ours = set()
    for name, (y, m, d) in deaths.items():
        output = run([cli, "anniversary", "--yahrzeit", "--years",
                      f"{FIRST_YEAR}:{LAST_YEAR}", "standard", f"{y}-{m:02}-{d:02}"])
        for line in output.splitlines():
            fields = line.split("\t")
            if fields[0] != "note":
                ours.add((name, fields[0]))
    for item in sorted(ours - theirs)[:20]:
        print("only dayglass-cli:", item)
    for item in sorted(theirs - ours)[:20]:
        print("only hebcal:", item)
    print(f"{len(deaths)} deaths, {len(ours)} yahrzeits compared")
    return 0 if ours == theirs and ours else 1


if __name__ == "__main__":
    sys.exit(main())
