#!/usr/bin/python3
"""Checks the Chinese table's month starts of 1900 to 2101 against the new moons.

Run by hand, not by the build. It reads a Chinese table as tools/icu_calendar_tables
writes it (engine/generated/chinese_years.inc in the build folder; written with
--as-icu, it is ICU's calendar before the corrections) and computes the new moons and
the major solar terms with PyEphem (python3-ephem), in China's time: UTC+8 from 1929,
Beijing mean time (UTC+7:45:40) before.

  tools/chinese_new_moons.py TABLE

It prints each month whose first day is not the day of its new moon, with the new moon
in UTC and in China's time, then each month whose number or leap flag differs from the
rule (a year of thirteen months from winter solstice month to winter solstice month takes
as leap its first month without a major solar term), reckoned on the table's month
starts as they are and again with its month starts moved to the new moons' days.
"""

import datetime
import re
import sys

import ephem

FIRST_YEAR = 1900
LAST_YEAR = 2101
# The table's day 1 is 1 January 1 (Julian), Python's ordinal 1 two days later.
ORDINAL_OF_DAY_ZERO = -2
BEIJING_MEAN_TIME = datetime.timedelta(hours=7, minutes=45, seconds=40)
CHINA_STANDARD_TIME = datetime.timedelta(hours=8)
STANDARD_TIME_FROM = datetime.datetime(1929, 1, 1)


def table_months(path):
    """(first day, year, month, leap) of every month in the table, in order."""
    text = open(path, encoding="ascii").read()
    body = text[text.index("chineseYears[] = {") :]
    rows = [(int(a), int(b, 16), int(c)) for a, b, c in re.findall(r"\{(-?\d+), 0x([0-9a-f]+), (\d+)\}", body)]
    months = []
    for year, (first_day, long_months, leap_month) in enumerate(rows[:-1]):
        day = first_day
        numbers = [(m, False) for m in range(1, 13)]
        if leap_month:
            numbers.insert(leap_month, (leap_month, True))
        for index, (month, leap) in enumerate(numbers):
            if day - ORDINAL_OF_DAY_ZERO >= 1:
                months.append((gregorian(day), year, month, leap))
            day += 29 + (long_months >> index & 1)
    return months


def gregorian(day_number):
    return datetime.date.fromordinal(day_number + ORDINAL_OF_DAY_ZERO)


def china_time(moment):
    """The moment (an ephem.Date, UT) as China's clocks read it."""
    utc = moment.datetime()
    return utc + (CHINA_STANDARD_TIME if utc >= STANDARD_TIME_FROM else BEIJING_MEAN_TIME)


def new_moons():
    moment = ephem.Date(datetime.datetime(FIRST_YEAR - 1, 12, 1))
    end = ephem.Date(datetime.datetime(LAST_YEAR + 1, 2, 1))
    while moment < end:
        moment = ephem.next_new_moon(moment)
        yield moment


def sun_longitude(moment):
    sun = ephem.Sun()
    sun.compute(moment, epoch=moment)
    return float(ephem.Ecliptic(ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=moment), epoch=moment).lon)


def major_terms():
    """The moments at which the sun's apparent longitude is a multiple of 30 degrees."""
    step = 30 * ephem.degree
    moment = ephem.Date(datetime.datetime(FIRST_YEAR - 1, 11, 1))
    end = ephem.Date(datetime.datetime(LAST_YEAR + 1, 2, 1))
    target = (int(sun_longitude(moment) / step) + 1) * step
    while moment < end:
        # The sun moves a little under a degree a day: a few secant steps find the moment.
        for _ in range(8):
            offset = (sun_longitude(moment) - target + ephem.pi) % (2 * ephem.pi) - ephem.pi
            moment = ephem.Date(moment - offset / (2 * ephem.pi) * 365.2422)
        yield moment
        target = (target + step) % (2 * ephem.pi)
        moment = ephem.Date(moment + 29)


def numbered_by_rule(starts, terms, solstices):
    """(month, leap) of each month start, by the rule, or None outside whole years."""
    def month_holding(day):
        return max(i for i, start in enumerate(starts) if start <= day)

    numbers = [None] * len(starts)
    anchors = [month_holding(day) for day in solstices if starts[0] <= day < starts[-1]]
    for begin, end in zip(anchors, anchors[1:]):
        leap_at = None
        if end - begin == 13:
            leap_at = next(i for i in range(begin, end)
                           if not any(starts[i] <= t < starts[i + 1] for t in terms))
        month = 10
        for i in range(begin, end):
            if i == leap_at:
                numbers[i] = (month, True)
            else:
                month = month % 12 + 1
                numbers[i] = (month, False)
    return numbers


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: chinese_new_moons.py TABLE")
    months = [m for m in table_months(sys.argv[1]) if FIRST_YEAR - 1 <= m[0].year <= LAST_YEAR + 1]
    moons = list(new_moons())
    term_moments = list(major_terms())
    terms = [china_time(t).date() for t in term_moments]
    solstices = [china_time(t).date() for t in term_moments
                 if abs(sun_longitude(t) - 1.5 * ephem.pi) < 1e-6]

    print("Month starts of %d to %d that are not the day of their new moon:" % (FIRST_YEAR, LAST_YEAR))
    true_starts = []
    for first_day, year, month, leap in months:
        moon = min(moons, key=lambda m: abs(china_time(m).date() - first_day))
        local = china_time(moon)
        true_starts.append(local.date())
        if local.date() != first_day and FIRST_YEAR <= first_day.year <= LAST_YEAR:
            print("  %s (year %d month %d%s): new moon %s UTC, %s in China, so %s" % (
                first_day, year, month, "L" if leap else "",
                moon.datetime().strftime("%Y-%m-%d %H:%M"), local.strftime("%Y-%m-%d %H:%M"),
                local.date()))

    for name, starts in (("the table's", [m[0] for m in months]), ("the new moons'", true_starts)):
        numbers = numbered_by_rule(starts, terms, solstices)
        print("Months numbered otherwise than by the rule, on %s month starts:" % name)
        found = False
        for (first_day, year, month, leap), by_rule in zip(months, numbers):
            if by_rule is not None and by_rule != (month, leap) and FIRST_YEAR <= first_day.year <= LAST_YEAR:
                found = True
                print("  %s: table %d%s, rule %d%s" % (
                    first_day, month, "L" if leap else "", by_rule[0], "L" if by_rule[1] else ""))
        if not found:
            print("  none")


if __name__ == "__main__":
    main()
