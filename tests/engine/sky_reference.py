#!/usr/bin/env python3
"""Writes the reference times that tests/engine/sky_test.cpp checks the engine's sky against,
from python3-ephem (a full ephemeris, VSOP87 and ELP), into tests/engine/data/:

  sun_reference.txt   sunrise and sunset of every day of 2027 at twenty places between 65° S
                      and 65° N: the sun's upper limb 34' below the horizon, no atmosphere
                      model beyond that standard refraction
  moon_reference.txt  every new moon, first quarter, full moon and last quarter from 1950 to
                      2049

Moments are whole seconds since 1970-01-01 00:00 UT. Run by hand (not by CI, which need not
have the tool): /usr/bin/python3 tests/engine/sky_reference.py
"""
import datetime
import os

import ephem

# Name, latitude, longitude (degrees, north and east positive) and the standard offset of
# the place's clocks in hours, which picks the local day of each rising and setting.
PLACES = [
    ("Reykjavik", 64.1475, -21.935, 0), ("Fairbanks", 64.8378, -147.7164, -9),
    ("Helsinki", 60.1692, 24.9525, 2), ("Oslo", 59.9167, 10.75, 1),
    ("London", 51.5083, -0.1253, 0), ("Paris", 48.8567, 2.3508, 1),
    ("Vancouver", 49.2667, -123.1167, -8), ("New York", 40.7142, -74.0064, -5),
    ("Tokyo", 35.6544, 139.7447, 9), ("Jerusalem", 31.7806, 35.2239, 2),
    ("Delhi", 28.6667, 77.2167, 5.5), ("Honolulu", 21.3069, -157.8583, -10),
    ("Singapore", 1.2833, 103.85, 8), ("Quito", -0.2167, -78.5, -5),
    ("Nairobi", -1.2833, 36.8167, 3), ("Lima", -12.05, -77.05, -5),
    ("Johannesburg", -26.25, 28.0, 2), ("Sydney", -33.8667, 151.2167, 10),
    ("Auckland", -36.8667, 174.7667, 12), ("Ushuaia", -54.8, -68.3, -3),
]
YEAR = 2027
FIRST_MOON_YEAR = 1950
LAST_MOON_YEAR = 2049
UNIX_EPOCH = ephem.Date("1970/1/1 00:00:00")
SECONDS_PER_DAY = 86400


def seconds_of(date):
    return round((date - UNIX_EPOCH) * SECONDS_PER_DAY)


def sun_lines():
    sun = ephem.Sun()
    lines = []
    for name, latitude, longitude, offset in PLACES:
        observer = ephem.Observer()
        observer.lat = str(latitude)
        observer.lon = str(longitude)
        observer.elevation = 0
        observer.pressure = 0  # no refraction of ephem's own: the horizon carries it
        observer.horizon = "-0:34"
        day = datetime.date(YEAR, 1, 1)
        while day.year == YEAR:
            local_noon = datetime.datetime(day.year, day.month, day.day, 12) - datetime.timedelta(
                hours=offset)
            observer.date = ephem.Date(local_noon)
            try:
                rising = seconds_of(observer.previous_rising(sun))
                setting = seconds_of(observer.next_setting(sun))
                lines.append(f"{name}\t{latitude}\t{longitude}\t{offset}\t{day.isoformat()}"
                             f"\t{rising}\t{setting}")
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                pass
            day += datetime.timedelta(days=1)
    return lines


def moon_lines():
    phases = [("new-moon", ephem.next_new_moon), ("first-quarter", ephem.next_first_quarter_moon),
              ("full-moon", ephem.next_full_moon), ("last-quarter", ephem.next_last_quarter_moon)]
    start = ephem.Date(f"{FIRST_MOON_YEAR}/1/1")
    end = ephem.Date(f"{LAST_MOON_YEAR + 1}/1/1")
    events = []
    for keyword, next_phase in phases:
        moment = next_phase(start)
        while moment < end:
            events.append((seconds_of(moment), keyword))
            moment = next_phase(moment + 1)
    return [f"{keyword}\t{moment}" for moment, keyword in sorted(events)]


def write(path, header, lines):
    with open(path, "w", encoding="utf-8") as out:
        out.write(header + "\n")
        out.write("\n".join(lines) + "\n")


def main():
    data = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
    made = f"# written by tests/engine/sky_reference.py with python3-ephem {ephem.__version__}"
    write(os.path.join(data, "sun_reference.txt"),
          made + "\n# place\tlatitude\tlongitude\toffset hours\tdate\tsunrise\tsunset",
          sun_lines())
    write(os.path.join(data, "moon_reference.txt"), made + "\n# phase\tmoment", moon_lines())


if __name__ == "__main__":
    main()
