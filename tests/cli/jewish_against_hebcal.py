#!/usr/bin/env python3
"""The Jewish observances and weekly readings of dayglass-cli against hebcal, an independent
calendar program, over a run of Hebrew years, outside Israel and in it.

Usage: jewish_against_hebcal.py DAYGLASS_CLI FIRST_YEAR LAST_YEAR

Every day that either program gives for the festivals, fasts, Rosh Chodesh, the Omer, the
modern days of Israel and the Sabbath readings must be the same in both. hebcal names what
it prints in its own spelling; NAMES and the patterns below bring it to ours. On a festival
that falls on a Sabbath hebcal prints no weekly reading: there dayglass-cli gives the
festival's reading, which must fall on a day of that festival.

One difference of custom is allowed: when 15 Adar is a Sabbath, dayglass-cli keeps Shushan
Purim on that day, as the calendar has it, and hebcal on the Sunday after, when Jerusalem
holds the feast of a threefold Purim.
"""

import datetime
import json
import re
import shutil
import subprocess
import sys

NAMES = {
    "Tzom Gedaliah": "Fast of Gedaliah",
    "Yom Kippur": "Yom Kippur",
    "Simchat Torah": "Simchat Torah",
    "Asara B'Tevet": "Fast of 10 Tevet",
    "Tu BiShvat": "Tu BiShvat",
    "Ta'anit Esther": "Fast of Esther",
    "Purim": "Purim",
    "Shushan Purim": "Shushan Purim",
    "Tzom Tammuz": "Fast of 17 Tammuz",
    "Tish'a B'Av": "Tisha B'Av",
    "Tish'a B'Av (observed)": "Tisha B'Av",
    "Yom HaShoah": "Yom HaShoah",
    "Yom HaZikaron": "Yom HaZikaron",
    "Yom HaAtzma'ut": "Yom HaAtzmaut",
    "Yom Yerushalayim": "Yom Yerushalayim",
    "Chanukah: 8th Day": "Hanukkah",
}
MONTHS = {"Cheshvan": "Heshvan", "Sh'vat": "Shevat", "Iyyar": "Iyar", "Tamuz": "Tammuz"}
PATTERNS = [
    (re.compile(r"Rosh Hashana( \d+| II)$"), "Rosh Hashana"),
    (re.compile(r"Sukkot [IV]+( \(.*\))?$"), "Sukkot"),
    (re.compile(r"Pesach [IV]+( \(.*\))?$"), "Pesach"),
    (re.compile(r"Shavuot( I| II)?$"), "Shavuot"),
    (re.compile(r"Chanukah: [2-8] Candles$"), "Hanukkah"),
    (re.compile(r"\d+(st|nd|rd|th) day of the Omer$"), "Omer"),
]
LAST_DAY_HANDLED = "5000-12-31"
DAY_OF_FEAST = re.compile(r" \(day \d+\)$")


def ours_name(name):
    return DAY_OF_FEAST.sub("", name)


def hebcal_name(name, israel):
    if name.startswith("Parashat "):
        return "torah", name[len("Parashat "):].lower()
    if name.startswith("Rosh Chodesh "):
        month = name[len("Rosh Chodesh "):]
        return "jewish", "Rosh Chodesh " + MONTHS.get(month, month)
    if name == "Shmini Atzeret":
        return "jewish", "Shemini Atzeret and Simchat Torah" if israel else "Shemini Atzeret"
    if name in NAMES:
        return "jewish", NAMES[name]
    for pattern, ours in PATTERNS:
        if pattern.match(name):
            return "jewish", ours
    return None


def gregorian_of(day_number):
    """The proleptic Gregorian date of a day number (day 1 is 1 January 1, Julian), as
    hebcal prints every date."""
    return datetime.date.fromordinal(day_number - 2).isoformat()


def run(command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def ours(cli, first, last, israel):
    command = [cli, "observances", "--json", "--english", "--tradition", "jewish", "--tradition", "torah",
               "--years", f"{first}:{last}", "hebrew"]
    if israel:
        command.insert(2, "--israel")
    found = set()
    festival_readings = []
    for line in run(command).splitlines():
        item = json.loads(line)
        day, tradition, name = gregorian_of(item["dayNumber"]), item["tradition"], item["name"]
        if tradition == "torah" and name.endswith(" reading"):
            festival_readings.append((day, name[: -len(" reading")]))
        elif tradition == "torah":
            found.add((day, "torah", name.removeprefix("Parashat ").lower()))
        else:
            found.add((day, tradition, ours_name(name)))
    return found, festival_readings


def theirs(first, last, israel):
    command = ["hebcal", "-g", "-s", "-o", "-H", "--years", str(last - first + 1), str(first)]
    if israel:
        command.insert(1, "-i")
    found = set()
    for line in run(command).splitlines():
        day, name = line.split(" ", 1)
        # Years before 1000 come without leading zeros.
        day = datetime.date(*map(int, day.split("-"))).isoformat()
        mapped = hebcal_name(name, israel)
        if mapped and day <= LAST_DAY_HANDLED:
            found.add((day, *mapped))
    return found


def sunday_after(day):
    return (datetime.date.fromisoformat(day) + datetime.timedelta(days=1)).isoformat()


def threefold_purim(mine, other):
    """The Shushan Purim days of hebcal moved off a Sabbath, and ours on it."""
    moved = {(day, "jewish", "Shushan Purim") for day, tradition, name in mine
             if name == "Shushan Purim" and datetime.date.fromisoformat(day).isoweekday() == 6
             and (sunday_after(day), tradition, name) in other}
    return moved, {(sunday_after(day), t, n) for day, t, n in moved}


def main():
    cli, first, last = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    if shutil.which("hebcal") is None:
        print("hebcal is not installed (scripts/install-deps installs it)")
        return 1
    failed = False
    for israel in (False, True):
        where = "Israel" if israel else "diaspora"
        mine, festival_readings = ours(cli, first, last, israel)
        other = theirs(first, last, israel)
        on_sabbath, on_sunday = threefold_purim(mine, other)
        mine -= on_sabbath
        other -= on_sunday
        for item in sorted(mine - other)[:20]:
            print(f"{where}: only dayglass-cli: {item}")
        for item in sorted(other - mine)[:20]:
            print(f"{where}: only hebcal: {item}")
        failed = failed or mine != other
        names_by_day = {}
        for day, _, name in mine:
            names_by_day.setdefault(day, []).append(name)
        for day, festival in festival_readings:
            saturday = datetime.date.fromisoformat(day).isoweekday() == 6
            kept = any(name.startswith(festival) for name in names_by_day.get(day, []))
            if not (saturday and kept):
                print(f"{where}: {festival} reading on {day}, no Sabbath of {festival}")
                failed = True
        print(f"{where} {first} to {last}: {len(mine)} days and names compared, "
              f"{len(festival_readings)} festival readings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
