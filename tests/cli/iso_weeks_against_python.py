#!/usr/bin/env python3
"""The ISO week dates and Julian Day Numbers of `dayglass-cli days --json` against Python's
proleptic Gregorian calendar (datetime's isocalendar and ordinals), over every day from
1 January 1 of the Gregorian calendar to the last day handled.

Usage: iso_weeks_against_python.py DAYGLASS_CLI
"""
import datetime
import re
import subprocess
import sys

FIRST_GREGORIAN_DAY = 3  # the day number of 1 January 1, Gregorian (Python's ordinal 1)
LAST_DAY_HANDLED = 1826214
JULIAN_DAY_OF_ORDINAL_ZERO = 1721425

LINE = re.compile(
    rb'\{"dayNumber":(\d+),.*?"isoWeekDate":"(\d{4})-W(\d\d)-(\d)","julianDayNumber":(\d+),'
)


def main():
    cli = sys.argv[1]
    days = subprocess.Popen(
        [cli, "days", "--json", str(FIRST_GREGORIAN_DAY), str(LAST_DAY_HANDLED)],
        stdout=subprocess.PIPE,
    )
    expected_day = FIRST_GREGORIAN_DAY
    wrong = 0
    for line in days.stdout:
        found = LINE.match(line)
        if found is None:
            print("not a day line:", line[:120])
            return 1
        n, year, week, weekday, julian_day = (int(v) for v in found.groups())
        if n != expected_day:
            print("day", n, "where", expected_day, "was expected")
            return 1
        expected_day += 1
        ordinal = n - FIRST_GREGORIAN_DAY + 1
        iso = datetime.date.fromordinal(ordinal).isocalendar()
        if (year, week, weekday) != tuple(iso) or julian_day != ordinal + JULIAN_DAY_OF_ORDINAL_ZERO:
            wrong += 1
            if wrong <= 10:
                print(f"day {n} ({datetime.date.fromordinal(ordinal)}): "
                      f"{year:04}-W{week:02}-{weekday} JD {julian_day}, Python {iso} "
                      f"JD {ordinal + JULIAN_DAY_OF_ORDINAL_ZERO}")
    if days.wait() != 0 or expected_day != LAST_DAY_HANDLED + 1:
        print("days ended with", days.returncode, "after day", expected_day - 1)
        return 1
    if wrong:
        print(wrong, "days differ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
