#!/usr/bin/env python3
"""Writes tests/engine/data/candles_reference.txt, the candle-lighting and havdalah times of
hebcal (the Debian package) for its cities over 2027, that tests/engine/sky_test.cpp checks the
engine's against: `hebcal -c -E -C CITY 2027`, the days kept outside the Land of Israel,
candles 18 minutes before sunset (40 in Jerusalem), havdalah and the second evening's candles
72 minutes after sunset. The cities' coordinates are hebcal's own (`hebcal cities`). hebcal
also gives the Chanukah lights' time: those, but for Friday's Shabbat candles, are left out.

Run by hand (CI need not have hebcal): /usr/bin/python3 tests/engine/candles_reference.py
"""
import datetime
import os
import re
import subprocess

# Not London nor Mexico City: hebcal's own clock rules put them an hour out (London all year,
# Mexico City in a summer time that Mexico gave up in 2022), where the system's tz rules
# are right.
CITIES = ["New York", "Los Angeles", "Chicago", "Miami", "Toronto", "Buenos Aires", "Paris",
          "Berlin", "Moscow", "Jerusalem", "Johannesburg", "Sydney", "Melbourne"]
YEAR = 2027
CITY_LINE = re.compile(r"^(.*) \((\d+)d(\d+)' ([NS]) lat, (\d+)d(\d+)' ([EW]) long, (\S+)\)$")
EVENT_LINE = re.compile(r"^(\d+)/(\d+)/(\d+) (Candle lighting|Havdalah \(72 min\)): (\d\d:\d\d)$")


def cities():
    found = {}
    listing = subprocess.run(["hebcal", "cities"], check=True, capture_output=True,
                             text=True).stdout
    for line in listing.splitlines():
        match = CITY_LINE.match(line)
        if match and match.group(1) in CITIES:
            name, lat_d, lat_m, ns, lon_d, lon_m, ew, zone = match.groups()
            latitude = (int(lat_d) + int(lat_m) / 60) * (1 if ns == "N" else -1)
            longitude = (int(lon_d) + int(lon_m) / 60) * (1 if ew == "E" else -1)
            found[name] = (latitude, longitude, zone)
    return found


def main():
    lines = ["# written by tests/engine/candles_reference.py from `hebcal -c -E -C CITY "
             f"{YEAR}`", "# city\tlatitude\tlongitude\tzone\tdate\tcandles|havdalah\ttime"]
    for name, (latitude, longitude, zone) in sorted(cities().items()):
        text = subprocess.run(["hebcal", "-c", "-E", "-C", name, str(YEAR)], check=True,
                              capture_output=True, text=True).stdout
        chanukah_dates = {line.split(" ")[0] for line in text.splitlines()
                          if " Chanukah: " in line}
        for line in text.splitlines():
            match = EVENT_LINE.match(line)
            if match:
                month, day, year, what, time = match.groups()
                mark = "candles" if what.startswith("Candle") else "havdalah"
                friday = datetime.date(int(year), int(month), int(day)).weekday() == 4
                if mark == "candles" and line.split(" ")[0] in chanukah_dates and not friday:
                    continue
                lines.append(f"{name}\t{latitude:.6f}\t{longitude:.6f}\t{zone}"
                             f"\t{int(year):04}-{int(month):02}-{int(day):02}\t{mark}\t{time}")
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data",
                        "candles_reference.txt")
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
