#include "cli/help.h"

namespace {

constexpr std::string_view programText = R"(Usage: dayglass-cli COMMAND [OPTION...] [ARGUMENT...]
Converts days between thirteen calendars and prints year pages as DayGlass shows them.

Commands:
  anniversary [--yahrzeit | --birthday] [--after-sunset] [--years FIRST:LAST]
              [--json | --ics] KIND DATE
      the day DATE comes back in each year: the same date, or a Hebrew yahrzeit or
      birthday
  convert [--old-style] [--json] [--observances [--israel]] [--region CODE]
          [--calendars LIST] [--at HH:MM [PLACE]] KIND DATE
      the day of DATE in the seven calendars (and in the region's and those of LIST;
      with --at, the Hebrew and Islamic dates of that local time)
  convert [--old-style] [--json] [--observances [--israel]] [--region CODE]
          [--calendars LIST] KIND -
      the same for each date read from standard input, one per line
  days [--json] [--observances [--israel]] [--region CODE] [--calendars LIST]
       FIRST LAST
      the days numbered FIRST to LAST (1 to 1826214) in the seven calendars
  easter [--json | --ics] YEAR [LAST]
      Easter Sunday of a year from 1583 to 5000, or of each year from YEAR to LAST
  gedcom [--json] dates FILE
      every DATE of a GEDCOM file (or - for standard input) with its calendar and days
  gedcom [--json] check FILE
      the problems of the DATE values of a GEDCOM file, one a line
  observances [--json | --ics] [--old-style] [--israel] [--tradition NAME]...
              [--candles [PLACE]] (KIND | --region CODE) YEAR
  observances [--json | --ics] [--old-style] [--israel] [--tradition NAME]...
              [--candles [PLACE]] --years FIRST:LAST (KIND | --region CODE)
      the feasts, fasts, weekly readings and Republican day names on the year page of
      KIND YEAR, or of the years FIRST to LAST; with --candles, candle-lighting and
      havdalah at a place
  page [--monday] [--old-style] [--no-title] [--mark SLOT DAY | --no-mark]
       [--color[=WHEN]] [KIND [YEAR] | --region CODE [YEAR]]
      the year page under its title, with today or the day asked for in reverse video
  places [--json] [TEXT]
      the places that --place names, those whose name holds TEXT
  read [--json] [--region CODE] TEXT...
      each reading of dates as written ("11 Feb 1731/2", "3 brumaire an II")
  read [--json] [--region CODE] -
      the same for each text read from standard input, one per line
  regions [--json]
      the places whose civil calendar --region CODE gives, with their sources
  sky [--json] [--place NAME | --lat L --lon L --tz ZONE] (DATE | YEAR-MONTH | YEAR)
      sunrise, sunset, dusk, day length and the moon's phases of each day at a place
  help [COMMAND]
      this text, or everything about one command

KIND   standard (or gregorian), france, uk, julian, hebrew, islamic, republican,
       persian, chinese, umalqura, ethiopic, coptic, indian, in any case, or their
       numbers 1 to 13
LIST   all, or kinds from persian to indian joined by commas: persian,coptic
DATE   YEAR MONTH DAY, YYYY-MM-DD, or today (the local date); blanks (spaces and TABs)
       around its words are ignored, in arguments as on standard input
CODE   a region of 'dayglass-cli regions', in any case: SE, GB, NL-GR...
PLACE  --place NAME (a place of 'dayglass-cli places') or --lat L --lon L --tz ZONE:
       the place of sky, of convert --at HH:MM (the Hebrew and Islamic dates of that
       local time, from sunset) and of observances --candles (candle-lighting, havdalah)

Options:
  -h, --help   this text; after a command, everything about that command
  --version    the program's name and version
  --french     names of months, weekdays and calendars in French, after any command,
               the sentences of gedcom check and why read cannot read a text
  --english    the same in English; the last of the two counts
  --           ends the options: what follows is read as arguments

Exit status:
  0  done; also when the reader of the output closed it early (as head does): the
     program then stops quietly
  1  the output could not be written or the input could not be read
  2  the command line, or a line of input, was refused
  3  a date lies after the last day handled, 31 December 5000 (a date of a year after
     its calendar's last one too), given as arguments or on standard input
  4  gedcom check found problems

Environment:
  LC_ALL, LC_MESSAGES, LANG
            the first of them that is set and not empty gives French names when it
            starts with "fr", without --french or --english
  NO_COLOR  when set and not empty, page shows no reverse video on a terminal
  TERM      when "dumb", page shows no reverse video on a terminal
  SOURCE_DATE_EPOCH
            seconds since 1970: the time stamp of every event that --ics writes, so
            that the same calendar file can be made again byte for byte

Examples:
    dayglass-cli convert standard 2026-12-22
    dayglass-cli convert hebrew today
    printf '1066-10-14\n1815 6 18\n' | dayglass-cli convert standard -
    dayglass-cli days --json 730122 730128
    dayglass-cli easter 2027
    dayglass-cli observances hebrew 5787
    dayglass-cli observances --israel --tradition torah hebrew 5787
    dayglass-cli anniversary --yahrzeit --after-sunset standard 2020-03-15
    dayglass-cli page --monday hebrew 5787
    dayglass-cli page --region SE 1712
    dayglass-cli convert --region GB julian 1750-02-10
    dayglass-cli read "Thursday 11 February 1731"

'dayglass-cli help COMMAND' tells the output of each command.
)";

constexpr std::string_view convertText =
    R"(Usage: dayglass-cli convert [--old-style] [--json] [--observances] KIND YEAR MONTH DAY
       dayglass-cli convert [--old-style] [--json] [--observances] KIND YYYY-MM-DD
       dayglass-cli convert [--old-style] [--json] [--observances] KIND today
       dayglass-cli convert [--old-style] [--json] [--observances] KIND -
       dayglass-cli convert [OPTION...] --region CODE (KIND | region) (DATE | -)
       dayglass-cli convert [OPTION...] --calendars LIST KIND (DATE | -)
       dayglass-cli convert [OPTION...] --at HH:MM [PLACE] KIND DATE
Prints the day of a date of calendar KIND in the seven calendars, and in the calendars of
LIST.

KIND is standard (or gregorian), france, uk, julian, hebrew, islamic, republican,
persian, chinese, umalqura, ethiopic, coptic or indian, in any case, or its number 1 to
13. The three Gregorian kinds follow the Julian calendar up to their reform: standard up
to 4 October 1582, france up to 9 December 1582, uk up to 2 September 1752. Months are
numbered from 1. Hebrew: 1 Tishri, 2 Heshvan, 3 Kislev, 4 Tevet, 5 Shevat, 6 Adar
(common year) or Adar I (leap year), 7 Adar II (leap years only), 8 Nisan, 9 Iyar, 10
Sivan, 11 Tammuz, 12 Av, 13 Elul. Republican: 1 Vendémiaire to 12 Fructidor, 13 the
complementary days. A date that its calendar does not have (30 February, a day dropped
by a reform, Adar II in a common year, a year outside the calendar's range before its
last year) is refused; a date of a year after the last one lies past the last day
handled. "today" is today's local date in KIND. Blanks (spaces and TABs) around the
words of a date are ignored: " 2000-01-01 " and "2000 1 1" as one argument are read as
on a line of standard input.

The six calendars after the seven: persian, the Solar Hijri calendar from 1 Farvardin 1
(18 March 622, Julian, as ICU counts it), 1 Farvardin to 12 Esfand, Esfand of 30 days in
the 8 leap years of every 33 (year y when (25 y + 11) mod 33 < 8, the rule of ICU 72,
which ICU's later releases leave for some years after 1502); chinese, months 1 to 12 by
number, a leap month written with L after its number (2025-06L-15, or 2025 6L 15), in
the year numbered by the Gregorian year in which it begins; umalqura, the Islamic
months; ethiopic (Amete Mihret, from 29 August 8, Julian) and coptic (from 29 August
284, Julian), 12 months of 30 days, then month 13 of 5 days, 6 in the year before a
Julian leap year; indian, the Indian national calendar (Saka era), 1 Chaitra (22 March,
21 in a Gregorian leap year) to 12 Phalguna. A day before a calendar's first day has no
date in it.

Options:
  --old-style  British (uk) years before 1752 begin on 25 March, in what is read and
               what is printed
  --json       one JSON object instead of the text below
  --observances
               the day's observances too (see dayglass-cli help observances): after
               the weekday, a TAB and their names joined by "; ", or "-" when none;
               with --json an "observances" array of {"tradition":"NAME",
               "name":"NAME"}, last
  --israel     with --observances, the Jewish days as kept in the Land of Israel
  --region CODE
               the day in the civil calendar of region CODE too (dayglass-cli regions
               lists them); KIND region then reads DATE in that calendar, where a date
               the region dropped, or never had, is refused
  --calendars LIST
               the day in the calendars of LIST too (all, or kinds joined by commas):
               one line each after the seven, and its day of the year after theirs;
               on standard input, one field each after the seven dates
  --at HH:MM   a local time of the day (00:00 to 23:59) at a place: after the day's
               lines, a line "at", the time, the place's name, "sunset" and the day's
               sunset ("-" when it has none), "from-sunset" or "before-sunset", then the
               Hebrew and the Islamic dates of that moment, each on a line as above:
               those of the next day from sunset, when their day begins; with --json
               an object {"at":"HH:MM","place":"NAME","sunset":"HH:MM","fromSunset":B,
               "hebrew":{...},"islamic":{...}} on a line of its own. Not with -
  --place NAME, --lat L, --lon L, --tz ZONE
               the place of --at, as for dayglass-cli sky: a place of dayglass-cli
               places, or latitude, longitude and time zone; without them, the place
               of the machine's zone
  --french, --english
               month, weekday and observance names in French or English
  -h, --help   this text

Output: one line "day", the day number and the weekday, then one line per calendar: its
name, then the year, month, day and month name, or "-" where the calendar has no date for
that day (Hebrew before 1 Tishri 3764, Islamic before 1 Muharram 1, Republican outside
22 September 1792 to 31 December 1805); then one line "iso-week" and the ISO 8601 week
date YYYY-Www-D (of the Gregorian calendar carried back before its reform, D 1 Monday to
7 Sunday), "julian-day" and the Julian Day Number, "day-of-year" and the day of its year
in each calendar in the order above (1 Tishri, 1 Vendémiaire and, with --old-style,
25 March begin their years; days dropped by a reform are not counted), or "-". Fields are
separated by one TAB; text is UTF-8. Every date printed is read back by convert with the
same KIND. With --region, a last line "region", the region's CODE, its calendar that day
(julian, gregorian or swedish), the year (counted from 1 January), month, day and month
name, the year as the region wrote it (its New Year style), and the date as written there,
with both years where they differ:

  $ dayglass-cli convert --region GB julian 1750-02-10 | tail -1
  region  GB  julian  1750  2  10  FEBRUARY  1749  10 February 1749/50

With --json it is a "region" object: {"code":"GB","calendar":"julian","year":1750,
"month":2,"day":10,"monthName":"FEBRUARY","legalYear":1749,"dualYear":"1749/50"},
dualYear null when the two years agree.

  $ dayglass-cli convert standard 2026-12-22
  day         739974  Tuesday
  standard    2026    12  22  DECEMBER
  france      2026    12  22  DECEMBER
  uk          2026    12  22  DECEMBER
  julian      2026    12  9   DECEMBER
  hebrew      5787    4   12  TEVET
  islamic     1448    7   12  RAJAB
  republican  -
  iso-week    2026-W52-2  julian-day  2461397  day-of-year  356  356  356  343  102  189  -

With --json: {"dayNumber":N,"weekday":W,"weekdayName":"NAME","isoWeekDate":"YYYY-Www-D",
"julianDayNumber":J,"standard":{"year":Y,"month":M,"day":D,"dayOfYear":K,
"monthName":"NAME"}, ... ,"republican":null,"persian":{...}, ... ,"indian":{...}},
one line, the six later calendars always there: persian, chinese, umalqura, ethiopic,
coptic, indian; W is 1 Sunday to 7 Saturday, and a calendar without a date for the day
is null. The chinese object gives the month's number and "leapMonth":true or false
after it.

  $ dayglass-cli convert --calendars chinese,persian standard 2025-08-01 | sed -n 9,10p
  persian     1404  5   10  MORDAD
  chinese     2025  6L  8   Leap month 6

A date after 31 December 5000 prints "beyond-limit" and the last day handled in KIND as
YEAR MONTH DAY ({"beyondLimit":{"year":Y,"month":M,"day":D}} with --json), exit status 3,
given as arguments or on standard input:

  $ dayglass-cli convert julian 5000 11 26
  beyond-limit  5000  11  25

  $ dayglass-cli convert standard 5001-01-01
  beyond-limit  5000  12  31

With "-" the dates are read from standard input, one per line, as YEAR MONTH DAY (blanks
or TABs between and around), YYYY-MM-DD or today. Each line gets one line of output, in order: the
form of the days command, the beyond-limit line, or, for a line that is refused,
"refused", a TAB and the reason ({"refused":"REASON"} with --json); the reason also goes
to standard error with the line's number; a line longer than 65536 bytes is refused. Each
answer is written before more input is awaited. The exit status is 2 when any line was
refused, else 3 when any date lay after the last day handled, else 0.

  $ printf '2000-01-01\n2000 2 30\n' | dayglass-cli convert standard - 2>/dev/null
  730122  7  2000-01-01  2000-01-01  2000-01-01  1999-12-19  5760-04-23  1420-09-24  -
  refused  no such day in standard: 2000 2 30

The Chinese and Umm al-Qura dates come from tables written from ICU )" DAYGLASS_ICU_RELEASE R"(
when dayglass-cli was built; it needs no ICU to run. The Chinese calendar is ICU's:
months from one new moon to the next as seen at 120 degrees East, the first month without
a major solar term a leap month in a year of thirteen months between two winter solstices,
and the year numbered by the Gregorian year in which it begins; but ten months of 1901 to
2100 whose new moon falls within minutes of midnight in China, which ICU begins a day off,
begin on the new moon's day (6 February 2027, not 7), and in 1917, 1922 and 1987, where a
major solar term falls minutes after midnight on a month's first day, the leap month
follows month 2, 5 and 6, not 3, 6 and 7 as in ICU. Umm al-Qura is the calendar announced
for the years 1300 to 1600 (1882 to 2174) and, before and after them, the civil (tabular)
Islamic calendar, as ICU counts them.
)";

constexpr std::string_view daysText =
    R"(Usage: dayglass-cli days [--json] [--observances [--israel]] [--region CODE]
                         [--calendars LIST] FIRST LAST
Prints the days numbered FIRST to LAST in the seven calendars, one line each. Day 1 is
1 January 1 of the Julian calendar, day 1826214 is 31 December 5000 (Gregorian).

Options:
  --json         one JSON object per line, as convert --json prints it, the ISO week
                 date, Julian Day Number and days of the year included
  --observances  each day's observances too, as convert --observances adds them: a
                 last field on each line, or an "observances" array with --json
  --israel       with --observances, the Jewish days as kept in the Land of Israel
  --region CODE  each day in the civil calendar of region CODE too: two fields after
                 the seven dates, its date as YYYY-MM-DD and its two years ("1749/50")
                 or "-", or a "region" object with --json, as convert gives them
  --calendars LIST
                 each day in the calendars of LIST too (all, or kinds from persian to
                 indian joined by commas): one field each after the seven dates, as
                 YYYY-MM-DD (a Chinese leap month YYYY-MML-DD) or "-"; --json always
                 gives all six
  --french, --english
                 month, weekday and observance names in French or English
  -h, --help     this text

Output: the day number, the weekday (1 Sunday to 7 Saturday), then the date in standard,
france, uk, julian, hebrew, islamic and republican, as YYYY-MM-DD with the months that
convert reads, or "-" where the calendar has no date for that day; one TAB between fields.

  $ dayglass-cli days 730122 730122
  730122  7  2000-01-01  2000-01-01  2000-01-01  1999-12-19  5760-04-23  1420-09-24  -
)";

constexpr std::string_view easterText = R"(Usage: dayglass-cli easter [--json | --ics] YEAR
       dayglass-cli easter [--json | --ics] FIRST LAST
Prints Easter Sunday of YEAR, or of each year from FIRST to LAST, 1583 to 5000, in the
standard Gregorian calendar: the year, the month and the day, one TAB between them, a line
per year.

Options:
  --json      the day in the seven calendars, as convert --json prints it, a line per year
  --ics       a calendar file (iCalendar, RFC 5545) instead: one whole-day event per year,
              with the UID that observances --ics gives the same Easter Sunday
  --french, --english
              month and weekday names of --json, the events' names of --ics, in French or
              English
  -h, --help  this text

  $ dayglass-cli easter 1818
  1818  3  22

  $ dayglass-cli easter 2025 2026
  2025  4  20
  2026  4  5
)";

constexpr std::string_view observancesText =
    R"(Usage: dayglass-cli observances [--json | --ics] [--french | --english] [--old-style]
                                [--israel] [--tradition NAME]...
                                [--candles [CANDLE-OPTION...]] (KIND | --region CODE) YEAR
       dayglass-cli observances [--json | --ics] [--french | --english] [--old-style]
                                [--israel] [--tradition NAME]...
                                [--candles [CANDLE-OPTION...]]
                                --years FIRST:LAST (KIND | --region CODE)
Prints, in page order, every observance whose day is on the year page of KIND YEAR, or on
the pages of the years FIRST to LAST of KIND: the date in KIND as YYYY-MM-DD with the months
that convert reads, the weekday, the tradition and the name, one TAB between them, in UTF-8.

Traditions (NAME), each reckoned in its own calendar:
  western     Gregorian years 1583 to 5000, from the Gregorian Easter: Ash Wednesday
              (Easter - 46 days), Palm Sunday (- 7), Good Friday (- 2), Easter Sunday,
              Easter Monday (+ 1), Ascension (+ 39), Pentecost (+ 49), Whit Monday
              (+ 50), Corpus Christi (+ 60); Epiphany 6 January, Assumption 15 August,
              All Saints' Day 1 November, Christmas 25 December
  orthodox    Julian years 1583 to 5000, Easter by the Julian computus (the golden
              number's paschal full moon, then the Sunday after it): Palm Sunday, Good
              Friday, Easter, Ascension, Pentecost; Christmas 25 December (Julian)
  jewish      Hebrew years 3764 to 8761, the days kept outside the Land of Israel, or
              with --israel those kept in it: Rosh Hashana (1-2 Tishri), Fast of
              Gedaliah (3 Tishri, 4 when the 3rd is a Saturday), Yom Kippur (10), Sukkot
              (15-21), Shemini Atzeret (22), Simchat Torah (23; in Israel with Shemini
              Atzeret), Hanukkah (25 Kislev, 8 days), Fast of 10 Tevet, Tu BiShvat
              (15 Shevat), Fast of Esther (13 Adar, Adar II in a leap year; Thursday the
              11th when the 13th is a Saturday), Purim (14), Shushan Purim (15), Pesach
              (15-22 Nisan; in Israel 15-21), Shavuot (6-7 Sivan; in Israel 6), Fast of
              17 Tammuz and Tisha B'Av (9 Av), each on the Sunday when it falls on a
              Saturday; Rosh Chodesh (the 30th of a 30-day month and the 1st of the
              next, or the 1st alone); the Omer (day 1 on 16 Nisan to day 49); the
              modern days of Israel: Yom HaShoah (27 Nisan, from 5711; Thursday when it
              is a Friday, Monday when a Sunday), Yom HaZikaron and Yom HaAtzmaut (4 and
              5 Iyar, from 5709; on Wednesday and Thursday when the 5th is a Friday or a
              Saturday, and from 5764 on Monday and Tuesday when it is a Monday), Yom
              Yerushalayim (28 Iyar, from 5728)
  islamic     Islamic years 1 to 4513 of the tabular calendar: Islamic New Year
              (1 Muharram), Ashura (10 Muharram), Mawlid (12 Rabi' I), Isra and Mi'raj
              (27 Rajab), First day of Ramadan, Laylat al-Qadr (27 Ramadan), Eid
              al-Fitr (1 Shawwal), Day of Arafah (9 Dhu'l-Hijja), Eid al-Adha (10);
              where months begin at the sighting of the moon they can differ by a day
              or two, as a last line "note" says
  republican  the fourteen Republican years: the name of every day (a plant, animal or
              tool, and the complementary days), in French in both languages; listed
              on Republican pages, elsewhere only with --tradition republican
  torah       Hebrew years 3764 to 8761: the Torah reading of every Saturday, outside
              Israel or with --israel in it: the week's (two read together, such as
              "Parashat Vayakhel-Pekudei", in the years that need it), or on a festival the
              festival's ("Pesach reading"); listed only with --tradition torah
  persian     Persian years 1 to 4379: Nowruz (1 Farvardin), Sizdah Bedar
              (13 Farvardin), Yalda night (30 Azar)
  chinese     Chinese years 1 to 5000: Spring Festival (1st day of month 1), Lantern
              Festival (1/15), Dragon Boat Festival (5/5), Qixi (7/7), Ghost Festival
              (7/15), Mid-Autumn Festival (8/15), Double Ninth Festival (9/9), Laba
              Festival (12/8), New Year's Eve (the last day of month 12); never in a
              leap month
  ethiopian   Ethiopic years 1 to 4993, as the Ethiopian Orthodox Tewahedo Church keeps
              them: Enkutatash (1 Meskerem), Meskel (17 Meskerem), Genna (25 December
              of the Julian calendar: 29 Tahsas, 28 in a year after a sixth day of
              Pagume), Timkat (11 Tir)
  coptic      Coptic years 1 to 4717, as the Coptic Orthodox Church's calendar gives
              them: Nayrouz (1 Thout), Coptic Christmas (29 Koiak)
  umalqura    the islamic days by the Umm al-Qura calendar, years 1 to 4513; on an
              umalqura page in place of the islamic ones
  Each of these five is listed on the pages of its own calendar, elsewhere only with
  --tradition NAME.
  england     the western days as the Church of England kept them before the British
              reform: Julian years 1583 to 1751, Easter by the Julian computus; on uk
              pages in place of the western days, listed there from 1752

Options:
  --json            one JSON object per line: {"dayNumber":N,"weekday":W,
                    "weekdayName":"NAME","kind":"KIND","date":{"year":Y,"month":M,
                    "day":D},"tradition":"NAME","name":"NAME"}, the note as
                    {"note":"TEXT"}
  --ics             a calendar file (iCalendar, RFC 5545) instead: one whole-day event
                    for each day and name, its category the tradition, its name in the
                    language asked; the same UID for the same event from one run to the
                    next, and its time stamp from SOURCE_DATE_EPOCH when that is set;
                    with --candles, each candle time an event at its local time in the
                    place's time zone, which the file describes, and the place as its
                    location (none on a day the sun gives no time)
  --israel          the Jewish days and readings as kept in the Land of Israel
  --old-style       British (uk) years before 1752 run from 25 March to 24 March, as
                    page --old-style shows them, their dates written so
  --years FIRST:LAST
                    the years FIRST to LAST of KIND, in one listing, instead of YEAR
  --french          the names and weekdays in French
  --english         the names and weekdays in English
  --tradition NAME  only this tradition; give it again for more
  --region CODE     the year page of region CODE's civil calendar instead of KIND's,
                    its dates as the region had them; "kind" is then "region", with
                    "region":"CODE" after it
  --candles         candle-lighting on the eves of Shabbat and the festivals, havdalah
                    at their ends, at a place (CANDLE-OPTION: the three options below
                    and PLACE): a first line "place", its name and time
                    zone (not with --ics), then with the day's observances lines of tradition jewish,
                    "Candle lighting" or "Havdalah", and a fifth field with the local
                    time HH:MM ("-" when the sun gives none that day; with --json a
                    "time" key, null then). Candles are lit 18 minutes before sunset
                    (40 in Jerusalem); on the second evening of a festival, after
                    nightfall; havdalah when the sun is 8.5° below the horizon. The
                    festival days are those kept outside the Land of Israel, with
                    --israel those kept there
  --candles-minutes N
                    candles N minutes before sunset (0 to 120)
  --havdalah-minutes N
                    nightfall N minutes after sunset (0 to 180) instead of by the sun
  --place NAME, --lat L, --lon L, --tz ZONE
                    the place of --candles, as for dayglass-cli sky; without them, the
                    place of the machine's zone
  -h, --help        this text

  $ dayglass-cli observances --tradition jewish hebrew 5785 | sed -n 3,4p
  5785-01-04  Sunday    jewish  Fast of Gedaliah
  5785-01-10  Saturday  jewish  Yom Kippur

  $ dayglass-cli observances --israel --tradition torah hebrew 5785 | sed -n 4,5p
  5785-01-24  Saturday  torah   Parashat Bereshit
  5785-02-01  Saturday  torah   Parashat Noach
)";

constexpr std::string_view pageText =
    R"(Usage: dayglass-cli page [--monday] [--french | --english] [--old-style] [--no-title]
                         [--mark SLOT DAY | --no-mark] [--color[=WHEN]]
                         [KIND [YEAR] | --region CODE [YEAR]]
Prints the year page of calendar KIND (default standard) for YEAR as DayGlass shows and
prints it: its lines, the 70 columns shown, without trailing blanks, in UTF-8. Without
YEAR the page is the year that holds today's local date, with today marked. The six
calendars after the seven have pages of their own months, a thirteenth month (Coptic and
Ethiopic month 13, a Chinese year's twelfth month after its leap month) alone in a fifth
band, the Chinese months headed by number ("Leap month 6"). A title line comes first,
the year and its calendar as the window's caption names them ("1995 — Gregorian"),
centred over the 70 columns; the page's blank first line follows it.

Options:
  --monday       weeks begin on Monday
  --french       month, weekday and calendar names in French
  --english      the same in English
  --no-title     no title line
  --old-style    British (uk) years before 1752 run from 25 March to 24 March; with
                 --region, the year as the region numbered it, from its New Year to the
                 next (a year of more than thirteen months is refused)
  --mark SLOT DAY
                 mark DAY of month block SLOT instead of today; SLOT counts the month
                 blocks of the page in reading order, 1 to 13 (on an Old Style page 1 is
                 25 to 31 March and 13 is 1 to 24 March; on a Hebrew leap-year page 13 is
                 Elul; on the Republican page 13 is the complementary days). A day that
                 the block does not have is refused.
  --no-mark      mark no day
  --region CODE  the civil year of region CODE (dayglass-cli regions lists them): the
                 Julian calendar before its change, its own where it had one, the
                 Gregorian after, its dropped days left out; titled "1712 — Sweden"
  --color=WHEN   the marked day in reverse video: always, never, or auto (the default:
                 when standard output is a terminal, TERM is not "dumb" and NO_COLOR is
                 unset or empty)
  --color        the same as --color=always
  -h, --help     this text

  $ dayglass-cli page standard 1995 | sed -n 1p
                             1995 — Gregorian

  $ dayglass-cli page standard 1995 | sed -n 3,5p
         JANUARY                FEBRUARY                  MARCH
  Su Mo Tu We Th Fr Sa    Su Mo Tu We Th Fr Sa    Su Mo Tu We Th Fr Sa
   1  2  3  4  5  6  7              1  2  3  4              1  2  3  4
)";

constexpr std::string_view regionsText = R"(Usage: dayglass-cli regions [--json]
Lists the regions that --region takes, one line each: the CODE (ISO 3166-1, or ISO 3166-2
for a part), the name, the last Julian day and the first Gregorian day as YYYY-MM-DD ("-"
for a region that never counted in the Julian calendar), the region's own calendar with
its first and last days or "-", its New Year styles by period, and the sources of those
facts; one TAB between fields.

Options:
  --json      one JSON object per line: {"code":"CODE","english":"NAME","french":"NAME",
              "lastJulianDay":"YYYY-MM-DD","firstGregorianDay":"YYYY-MM-DD",
              "ownCalendar":{"calendar":"swedish","firstDay":"YYYY-MM-DD",
              "lastDay":"YYYY-MM-DD"},"newYear":[{"style":"NAME","lastYear":Y},...],
              "source":"TEXT","newYearSource":"TEXT"}, null where there is none
  --french, --english
              the names in French or English
  -h, --help  this text

  $ dayglass-cli regions | grep '^SE' | cut -f 1-6
  SE  Sweden  1753-02-17  1753-03-01  swedish 1700-03-01 1712-02-30  1 January
)";

constexpr std::string_view readText =
    R"(Usage: dayglass-cli read [--json] [--region CODE] TEXT...
       dayglass-cli read [--json] [--region CODE] -
Reads each TEXT (with -, each line of standard input) as people write dates, in English or
French, or as GEDCOM writes them, and prints each reading: the calendar, the region and the
New Year of its year where they decide the day, the qualifier, whether a weekday written
agrees, and the day (or the first and last day of a month, a year or a range) in the seven
calendars as convert prints it. Readings come likeliest first; those whose weekday agrees
with one written come before those whose does not.

Forms read: DAY MONTH YEAR, MONTH DAY YEAR, MONTH YEAR, YEAR, YYYY-MM-DD (the Gregorian
calendar, carried back before 1582 as ISO 8601 does), a weekday before them ("Thursday 11
February 1731", "jeudi 11 février 1731"), ordinals (11th, 1er), a British dual year ("11
Feb 1731/2": the Julian calendar, the year beginning on 25 March), a day in the Julian
and the Gregorian calendars ("23/6 Nov/Dec 1907", "24 Dec/6 Jan 1907"), the months of the
Hebrew ("15 Nisan 5785"), Islamic ("1 Ramadan 1446": the tabular calendar, then Umm
al-Qura where its day differs), Republican ("3 brumaire an II"), Persian ("1 Farvardin
1404"), Coptic ("1 Thout 1742"), Ethiopic ("1 Meskerem 2018") and Indian national ("1
Chaitra 1947") calendars in their English and French spellings, the Chinese calendar's
dates as dayglass-cli writes them ("2023-02L-11", "chinese 2024-03-14",
"chinese 2023 2L 11", "11 Leap month 2 2023", "11e jour du 2e mois intercalaire 2023",
"Month 11 2026"; a leap month's number with L after it), GEDCOM's month codes, its
calendar escapes (@#DJULIAN@, @#DHEBREW@, @#DFRENCH R@, @#DGREGORIAN@) and words (JULIAN,
HEBREW, FRENCH_R, GREGORIAN), its qualifiers (ABT, CAL, EST, BEF, AFT, BET ... AND ...,
FROM ... TO ..., INT ... (PHRASE)) and their English and French words (about, vers,
before, avant, between ... and, entre ... et, from ... to ...), B.C. and BCE.

A civil date without a calendar is read in the Gregorian and the Julian calendars (the
Julian one first before 15 October 1582) and, from 1 January to 24 March of a year up to
1751, in the British year from 25 March. With --region CODE (a region of 'dayglass-cli
regions') it is read as that region wrote it, once: in the calendar it kept then (julian,
gregorian or swedish), its year the region's legal year, counted from its New Year.

Each reading's line: "reading", its number, the calendar (gregorian, julian, hebrew,
islamic, republican, swedish, persian, umalqura, ethiopic, coptic, indian, chinese), the
region (GB for the British year from 25 March, or -), the New Year (january-1, march-25,
tishri-1, muharram-1, vendemiaire-1, farvardin-1, thout-1, meskerem-1, chaitra-1,
first-month-1, or a region's: march-25-pisa, march-1, easter, december-25, september-1),
the qualifier (about, calculated, estimated, before, after, between, from, to, from-to,
interpreted, or -), the weekday's agreement (agrees, disagrees, or -), then the first
day's number and ISO date and, for a span, the last day's. A line "text" with the text
comes first, then "phrase" and "problem" lines where the text has them.

Options:
  --region CODE
             civil dates as the region wrote them
  --json     one JSON object per reading: text, reading, calendar, region, newYear,
             qualifier, weekday, phrase, problems, then dayNumber, iso and day (the day as
             convert --json gives it), or first and last each with these three
  --french   month and weekday names, and the reasons of refusals, in French
  --english  the same in English
  -h, --help this text

A text with no reading is answered with "refused" and the reason, which names the word that
could not be read; the reason also goes to standard error and the exit status is then 2.

  $ dayglass-cli read "11 Feb 1731/2" | sed -n 2p
  reading  1  julian  GB  march-25  -  -  632289  1732-02-22
)";

constexpr std::string_view gedcomText =
    R"(Usage: dayglass-cli gedcom [--json] dates FILE
       dayglass-cli gedcom [--json] check FILE
Reads a GEDCOM file (5.5.1 or 7.0, from the version its header gives), or standard input
with FILE -, line by line in the same memory whatever its size, and never writes it. The
file is UTF-8, with or without a byte-order mark, UTF-16 with one, or any charset in which
dates are ASCII; lines end with LF, CR LF or CR.

dates prints every DATE line: its line number, the value as written, its calendar, its
qualifier (as read prints it, or -), and its first and last day, each as the day number and
the ISO date (the Gregorian calendar carried back), "-" where the value names no day. A
value without a calendar is Gregorian; a slash year (1743/44) is the British year from
25 March, in the Julian calendar. With --json: line, value, calendar, qualifier, and first
and last each with dayNumber and iso.

check prints the problems of the DATE values, one a line: the line number, a code and a
sentence, in French with --french (with --json: line, code, message). The codes:
  no-such-day               a day its calendar does not have (30 FEB, 30 ADR of a common year)
  adr-in-common-year        ADR in a common Hebrew year of a 7.0 file, which writes ADS
  dual-year-mismatch        the year after the slash does not follow the one before (1699/01)
  dual-year-outside-window  a slash year outside 1 January to 24 March, or after 1751
  slash-year-in-7           a slash year in a 7.0 file
  range-backwards           BET 1800 AND 1700, FROM ... TO ... reversed
  weekday-mismatch          a weekday written that is not the day's
  gregorian-before-reform   a Gregorian date before 15 October 1582: probably a Julian one
  beyond-range              a day before 1 January 1 (Julian) or after 31 December 5000
  unknown-calendar          a calendar DayGlass does not know (@#DROMAN@, _PERSIAN ...)
  bad-date                  no date at all

Exit status: 0 no problem (or dates done), 4 problems found, 1 the file could not be read,
2 a refused command line.

  $ printf '2 DATE 15 JAN 1699/01\n' | dayglass-cli gedcom check - | cut -f 1,2
  1  dual-year-mismatch
)";

constexpr std::string_view anniversaryText =
    R"(Usage: dayglass-cli anniversary [--yahrzeit | --birthday] [--after-sunset]
                                [--years FIRST:LAST] [--json | --ics] KIND DATE
Prints the day that DATE, of calendar KIND, comes back in each year after it: the date in
KIND as YYYY-MM-DD with the months that convert reads, the weekday and how many years it
is, one TAB between them. The years are those of KIND's calendar (standard counts civil
years, hebrew Hebrew ones): without --years, the ten after DATE's; with --yahrzeit or
--birthday the first ten anniversaries, the first perhaps in DATE's own year.

Without --yahrzeit or --birthday the anniversary keeps DATE's day and month; a day that
a year lacks becomes the last day of the month (29 February: 28 February; 30 Dhu'l-Hijja:
the 29th; the sixth complementary day: the fifth); a Hebrew DATE follows the rules of
--birthday.

--yahrzeit and --birthday take the Hebrew date of DATE whatever its KIND (a death is
usually known by its civil date), and, after the date in KIND, print the Hebrew date of
each anniversary. Where customs differ, this follows the rules of Reingold and Dershowitz
(Calendrical Calculations), as a last line "note" says:
  --yahrzeit  a death in Adar of a common year is kept in Adar I of a leap year (many keep
              it in Adar II, or in both); in Adar II of a leap year, in the last Adar of
              every year; on 30 Adar I, on 30 Shevat of a common year; on 30 Heshvan or
              30 Kislev, on the day before 1 Kislev or 1 Tevet when the year after the
              death had no such day, else on the 1st of the next month in a year that
              lacks it
  --birthday  a birth in Adar of a common year or in Adar II is kept in the last Adar of
              every year; on 30 Adar I, 30 Heshvan or 30 Kislev, on the 1st of the next
              month in a year without that day

Options:
  --yahrzeit      the yahrzeit of a death on DATE
  --birthday      the Hebrew birthday of a birth on DATE
  --after-sunset  the death or birth came after sunset: the Hebrew day is the next one
                  (with a civil KIND)
  --years FIRST:LAST
                  the years FIRST to LAST of KIND
  --json          one JSON object per line: {"dayNumber":N,"weekday":W,
                  "weekdayName":"NAME","kind":"KIND","date":{"year":Y,"month":M,"day":D},
                  "hebrew":{...},"years":K}, "hebrew" with --yahrzeit or --birthday only;
                  the note as {"note":"TEXT"}
  --ics           a calendar file (iCalendar, RFC 5545) of the anniversaries as whole-day
                  events, as observances --ics writes them
  --french, --english
                  weekday names and the note in French or English
  -h, --help      this text

A DATE that does not exist is refused (exit status 2), one after the last day handled
lies past it (exit status 3).

  $ dayglass-cli anniversary --yahrzeit --years 2025:2026 standard 2018-11-05 | head -2
  2025-11-18  Tuesday  5786-02-27  7
  2026-11-07  Saturday  5787-02-27  8
)";

constexpr std::string_view skyText =
    R"(Usage: dayglass-cli sky [--json] [--place NAME | --lat L --lon L --tz ZONE]
                        (DATE | YEAR-MONTH | YEAR)
Prints the sky of each day at a place: a line naming the place (name, latitude, longitude,
time zone), then for each day of DATE (YYYY-MM-DD or today), of the month YEAR-MONTH or of
the YEAR, in the standard calendar: the date, its weekday, "sunrise", "sunset" and "dusk"
(civil dusk, the sun 6° down) with their local times, "day" with the day's length, and each
of the moon's phases that falls on the day ("new-moon", "first-quarter", "full-moon",
"last-quarter") with its local time; one TAB between fields.

Times are local, HH:MM to the nearest minute, by the system's rules of the time zone
(daylight saving time included); "+1" after a time on the next day. Sunrise and sunset are those of
the sun's upper limb, with the standard refraction of 34'. A day when the sun does not rise
or does not set shows "-" for the missing times and "polar-day" (day 24:00) or "polar-night"
(day 00:00).

The sun comes from the NOAA solar equations (Meeus, "Astronomical Algorithms", chapters 25
and 28), the moon's phases from chapter 49 of the same book with the Espenak-Meeus
polynomials of Delta T: within a minute or two of a full ephemeris.

Options:
  --place NAME  a place of 'dayglass-cli places' (the city of a time zone), in any case
  --lat L, --lon L, --tz ZONE
                any other place: latitude -90 to 90 (north positive), longitude -180 to
                180 (east positive) in degrees, and a zone of the system's time-zone
                database such as Europe/Paris; all three together
                Without them, the place of the machine's zone (TZ, else /etc/localtime).
  --json        one JSON object per line, the place's first: {"place":"NAME",
                "latitude":L,"longitude":L,"zone":"ZONE"}, then per day {"date":"YYYY-MM-DD",
                "dayNumber":N,"weekday":N,"weekdayName":"NAME","utcOffset":"+HH:MM",
                "sunrise":"HH:MM","sunset":"HH:MM","civilDusk":"HH:MM","dayLength":"HH:MM",
                "polar":null,"moonPhases":[{"phase":"full-moon","time":"HH:MM"}]}, null
                for a time the day lacks, "polar-day" or "polar-night" in "polar"
  --french, --english
                weekday names in French or English
  -h, --help    this text

  $ dayglass-cli sky --place Jerusalem 2027-03-22 | tail -1 | cut -f 1-8
  2027-03-22  Monday  sunrise  05:41  sunset  17:52  dusk  18:16
)";

constexpr std::string_view placesText = R"(Usage: dayglass-cli places [--json] [TEXT]
Lists the places that --place takes, sorted by name, those whose name holds TEXT (in any
case) when it is given: the name, the latitude and the longitude in degrees (north and
east positive) and the time zone; one TAB between fields. They are the zones of the
system's time-zone database (TZDIR, else /usr/share/zoneinfo), from its tables
zone1970.tab and zone.tab, each named after its city: America/New_York is "New York".

Options:
  --json      one JSON object per line: {"place":"NAME","latitude":L,"longitude":L,
              "zone":"ZONE"}
  -h, --help  this text

  $ dayglass-cli places york
  New York  40.7142  -74.0064  America/New_York
)";

constexpr std::string_view helpText = R"(Usage: dayglass-cli help [COMMAND]
Prints what dayglass-cli does, or everything about COMMAND: anniversary, convert, days,
easter, gedcom, observances, page, places, read, regions, sky.
)";

struct CommandText {
    std::string_view command;
    std::string_view text;
};

constexpr CommandText commandTexts[] = {
    {"anniversary", anniversaryText},
    {"convert", convertText},
    {"days", daysText},
    {"easter", easterText},
    {"gedcom", gedcomText},
    {"observances", observancesText},
    {"page", pageText},
    {"places", placesText},
    {"read", readText},
    {"regions", regionsText},
    {"sky", skyText},
    {"help", helpText},
};

} // namespace

std::string_view programHelp() {
    return programText;
}

std::optional<std::string_view> commandHelp(std::string_view command) {
    for (const CommandText& entry : commandTexts) {
        if (entry.command == command) {
            return entry.text;
        }
    }
    return std::nullopt;
}
