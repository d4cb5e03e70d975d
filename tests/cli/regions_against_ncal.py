#!/usr/bin/env python3
"""The civil calendars of `dayglass-cli days --region CODE` against ncal's (`ncal -s CODE
MONTH YEAR`, its weekday rows) in every month of the year before, the year of and the year
after each region's change, for the regions whose change ncal dates rightly.

Usage: regions_against_ncal.py DAYGLASS_CLI
"""
import datetime
import os
import subprocess
import sys

# Region code and the year of its change to the Gregorian calendar. Sweden and Finland from
# 1752 only: ncal knows nothing of the Swedish calendar of 1700 to 1712.
REGIONS = {
    "AT": 1583, "AU": 1752, "BE": 1582, "BG": 1916, "CA": 1752, "CZ": 1584, "DE": 1700,
    "DK": 1700, "ES": 1582, "FI": 1753, "FR": 1582, "GB": 1752, "HU": 1587, "IS": 1700,
    "IT": 1582, "LU": 1582, "NL": 1582, "NO": 1700, "PL": 1582, "PT": 1582, "RO": 1919,
    "RU": 1918, "SE": 1753, "US": 1752,
}
WEEKDAYS = ["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"]
DAY_NUMBER_OF_ORDINAL_ZERO = 2  # Python's ordinal 1 (1 January 1, Gregorian) is day 3
MARGIN = 40  # days beyond the three years, whatever the calendar


def ncal_month(code, year, month, environment):
    """{day: weekday 1 Sunday..7 Saturday} of ncal's month."""
    text = subprocess.run(["ncal", "-s", code, str(month), str(year)], env=environment,
                          check=True, capture_output=True, text=True).stdout
    days = {}
    for line in text.splitlines()[1:]:
        if line[:2] in WEEKDAYS:
            for word in line[2:].split():
                days[int(word)] = WEEKDAYS.index(line[:2]) + 1
    return days


def region_months(cli, code, first_year, last_year):
    """{(year, month): {day: weekday}} of the region's dates."""
    first = datetime.date(first_year, 1, 1).toordinal() + DAY_NUMBER_OF_ORDINAL_ZERO - MARGIN
    last = datetime.date(last_year, 12, 31).toordinal() + DAY_NUMBER_OF_ORDINAL_ZERO + MARGIN
    text = subprocess.run([cli, "days", "--region", code, str(first), str(last)], check=True,
                          capture_output=True, text=True).stdout
    months = {}
    for line in text.splitlines():
        fields = line.split("\t")
        year, month, day = (int(v) for v in fields[-2].split("-"))
        months.setdefault((year, month), {})[day] = int(fields[1])
    return months


def main():
    cli = sys.argv[1]
    environment = dict(os.environ, LC_ALL="C")
    wrong = 0
    compared = 0
    for code, year in REGIONS.items():
        months = region_months(cli, code, year - 1, year + 1)
        for y in range(year - 1, year + 2):
            for m in range(1, 13):
                ours = months.get((y, m), {})
                theirs = ncal_month(code, y, m, environment)
                compared += 1
                if ours != theirs:
                    wrong += 1
                    print(f"{code} {y}-{m:02}: ours {sorted(ours.items())}")
                    print(f"{code} {y}-{m:02}: ncal {sorted(theirs.items())}")
    print(f"{compared} months compared, {wrong} differ")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
