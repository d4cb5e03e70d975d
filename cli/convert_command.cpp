// convert: a date into every calendar, or each date of standard input.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/input_lines.h"
#include "cli/place_options.h"
#include "cli/region_output.h"
#include "cli/results.h"
#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "engine/chinese.h"
#include "engine/day_sweep.h"
#include "engine/observances.h"
#include "engine/sky.h"
#include "engine/umm_al_qura.h"

namespace {

// The dates of the days asked for, one after another. A day that does not follow the one
// before is converted into every kind at once; from the second day of a run of consecutive
// days, as a script's dates often come, one sweep steps on.
class DatesOfDays {
  public:
    DatesOfDay of(int32_t n) {
        if (n == day_ + 1 && sweep_) {
            advanceDaySweep(*sweep_);
        } else if (n == day_ + 1 && day_ != 0) {
            sweep_ = startDaySweep(n);
        } else if (n != day_) {
            sweep_.reset();
        }
        day_ = n;
        // Made straight in the caller's place: a copy kept here would be read back whole just
        // after being written field by field, which stalls.
        return sweep_ ? resultDatesOf(n, sweep_->dates) : datesOfDay(n);
    }

  private:
    int32_t day_ = 0; // the day before, 0 before the first
    std::optional<DaySweep> sweep_;
};

// --at HH:MM: a local moment of the day at a place, whose Hebrew and Islamic dates are the
// next day's from sunset.
struct LocalMoment {
    Place place;
    int32_t secondsIntoDay;
};

constexpr int32_t secondsPerMinute = 60;
constexpr int32_t minutesPerHour = 60;
constexpr int32_t hoursPerDay = 24;

int32_t parseTimeOfDay(std::string_view text) {
    const std::size_t colon = text.find(':');
    const auto refuse = [&] {
        return UsageError("--at " + quotedArgument(text) +
                          " is no time of day: HH:MM, 00:00 to 23:59");
    };
    if (colon == std::string_view::npos || text.size() - colon != 3 || colon == 0 || colon > 2) {
        throw refuse();
    }
    int32_t hour = 0;
    int32_t minute = 0;
    try {
        hour = parseInteger(text.substr(0, colon), "HH");
        minute = parseInteger(text.substr(colon + 1), "MM");
    } catch (const UsageError&) {
        throw refuse();
    }
    if (hour < 0 || hour >= hoursPerDay || minute < 0 || minute >= minutesPerHour) {
        throw refuse();
    }
    return (hour * minutesPerHour + minute) * secondsPerMinute;
}

// The sunset of day n at the moment's place, and the day whose Hebrew and Islamic dates the
// moment has.
struct SunsetOfDay {
    std::optional<LocalClock> sunset;
    int32_t datesDay;
};

SunsetOfDay sunsetOfDay(const LocalMoment& at, int32_t n) {
    const ZoneClock clock(at.place.zone);
    const int32_t noonOffset = clock.offsetAtNoonOf(n);
    const double asIfNoonOffset = universalMidnightOf(n) + at.secondsIntoDay - noonOffset;
    const double moment =
        universalMidnightOf(n) + at.secondsIntoDay - clock.offsetAt(asIfNoonOffset);
    const SunDay sun = sunDayOf(at.place.position, n, noonOffset);
    return {sun.sunset ? std::optional<LocalClock>(clock.clockAt(*sun.sunset)) : std::nullopt,
            dayFromSunset(at.place.position, n, noonOffset, moment)};
}

// After the day's own dates, those that the moment carries: "at", the time, the place,
// "sunset" and its time, "from-sunset" or "before-sunset", then the Hebrew and Islamic dates
// of the moment, each on a line as the day's are.
void writeMomentText(Output& out, const LocalMoment& at, const SunsetOfDay& sunset, int32_t n,
                     int16_t language) {
    const int32_t minutes = at.secondsIntoDay / secondsPerMinute;
    out.text("at\t");
    out.text(clockText({n, static_cast<int16_t>(minutes / minutesPerHour),
                        static_cast<int16_t>(minutes % minutesPerHour), 0},
                       n));
    out.text("\t" + at.place.name + "\tsunset\t");
    out.text(sunset.sunset ? clockText(*sunset.sunset, n) : std::string("-"));
    out.text(sunset.datesDay != n ? "\tfrom-sunset\n" : "\tbefore-sunset\n");
    const DatesOfDay dates = datesOfDay(sunset.datesDay);
    for (const int16_t kind : {HEBREW, ISLAMIC}) {
        const auto& date = dates[kind - firstCalendarKind];
        out.text(kindName(kind));
        if (date) {
            out.character('\t');
            writeTabbedDate(out, *date);
            out.character('\t');
            out.text(monthNameOf(kind, *date, language));
        } else {
            out.text("\t-");
        }
        out.character('\n');
    }
}

void writeMomentJson(Output& out, const LocalMoment& at, const SunsetOfDay& sunset, int32_t n,
                     int16_t language) {
    const int32_t minutes = at.secondsIntoDay / secondsPerMinute;
    out.text("{\"at\":\"" +
             clockText({n, static_cast<int16_t>(minutes / minutesPerHour),
                        static_cast<int16_t>(minutes % minutesPerHour), 0},
                       n) +
             "\",\"place\":" + jsonString(at.place.name) + ",\"sunset\":" +
             (sunset.sunset ? "\"" + clockText(*sunset.sunset, n) + "\"" : std::string("null")) +
             ",\"fromSunset\":" + (sunset.datesDay != n ? "true" : "false"));
    const DatesOfDay dates = datesOfDay(sunset.datesDay);
    for (const int16_t kind : {HEBREW, ISLAMIC}) {
        const auto& date = dates[kind - firstCalendarKind];
        out.text(",\"" + std::string(kindName(kind)) + "\":");
        if (date) {
            writeJsonDate(out, *date);
            out.text(",\"monthName\":" + jsonString(monthNameOf(kind, *date, language)) + "}");
        } else {
            out.text("null");
        }
    }
    out.text("}\n");
}

struct DayForm {
    Format format;
    bool oneLine;
    bool withObservances;
    Schedule schedule; // the Jewish days of --observances: outside Israel or in it
    int16_t language;
    std::vector<int16_t> laterShown; // the calendars beyond the seven asked for as text
    const Region* region;            // the region whose date is given too, or nullptr
    std::optional<LocalMoment> at;
};

// How the dates given are read: in a calendar kind, or with KIND "region" in the region's
// calendar.
struct DateReading {
    int16_t kind;
    const Region* region; // when the dates are the region's

    SourceDate read(Arguments words) const {
        if (region == nullptr) {
            return parseDate(kind, words);
        }
        const KindDate julian = *datesOfDay(parseRegionDate(*region, words))[JULIAN - 1];
        return {JULIAN, julian.year, julian.month, julian.day};
    }
};

DateReading dateReadingOf(std::string_view kindWord, const Region* region) {
    if (cp1252::equalIgnoringAsciiCase(kindWord, regionKindWord)) {
        if (region == nullptr) {
            throw UsageError("KIND region reads a date of the region given by --region CODE");
        }
        return {JULIAN, region};
    }
    return {parseKind(kindWord), nullptr};
}

// Writes day n (1 to lastDayHandled) in the form asked for.
void writeDay(int32_t n, const DayForm& form, DatesOfDays& days, Output& out) {
    const DatesOfDay dates = days.of(n);
    DayObservances observances;
    if (form.withObservances) {
        observances = observancesWithoutReadings(n, form.schedule);
    }
    const ObservancesAsked asked = form.withObservances ? &observances : nullptr;
    std::optional<RegionDay> regionDay;
    if (form.region != nullptr) {
        regionDay = regionDayOf(*form.region, n);
    }
    const RegionAsked region = regionDay ? &*regionDay : nullptr;
    if (form.format == Format::json) {
        writeDayJson(out, n, dates, laterDatesOf(n, laterKinds()), form.language, asked, region);
        return;
    }
    std::optional<LaterCalendars> later;
    if (!form.laterShown.empty()) {
        later = LaterCalendars{form.laterShown, laterDatesOf(n, form.laterShown)};
    }
    const LaterCalendarsAsked laterAsked = later ? &*later : nullptr;
    if (form.oneLine) {
        writeDayLine(out, n, dates, asked, form.language, laterAsked, region);
    } else {
        writeDayBlock(out, n, dates, form.language, asked, laterAsked, region);
    }
}

// Writes the day of a date that exists; false when it lies past the last day handled.
bool writeDayOf(const SourceDate& date, const DayForm& form, DatesOfDays& days, Output& out) {
    if (date.pastLastDay) {
        writeBeyondLimit(out, form.format, lastDayHandledIn(date.kind));
        return false;
    }
    const DayOfDate day = dayOfDate(date.kind, {date.year, date.month, date.day});
    if (day.beyondLimit) {
        writeBeyondLimit(out, form.format, day.lastDayHandled);
        return false;
    }
    writeDay(day.dayNumber, form, days, out);
    if (form.at && day.dayNumber < lastDayHandled) {
        const SunsetOfDay sunset = sunsetOfDay(*form.at, day.dayNumber);
        if (form.format == Format::json) {
            writeMomentJson(out, *form.at, sunset, day.dayNumber, form.language);
        } else {
            writeMomentText(out, *form.at, sunset, day.dayNumber, form.language);
        }
    }
    return true;
}

// A Chinese line YYYY-MM-DD, or YYYY-MML-DD for a leap month, straight to its day number; 0
// as for dayNumberOfPlainLine.
int32_t dayNumberOfChineseLine(std::string_view text) {
    constexpr int32_t noDay = 0;
    constexpr std::size_t markedSize = 11;
    constexpr std::size_t markAt = 7;
    const bool leapMonth = text.size() == markedSize && text[markAt] == leapMonthMark;
    std::array<char, markedSize - 1> unmarked{};
    if (leapMonth) {
        std::copy_n(text.begin(), markAt, unmarked.begin());
        std::copy_n(text.begin() + markAt + 1, markedSize - markAt - 1, unmarked.begin() + markAt);
        text = {unmarked.data(), unmarked.size()};
    }
    const std::optional<WrittenDate> date = fourTwoTwoDigitDate(text);
    return date ? chineseDayNumberOf(date->year, date->month, leapMonth, date->day) : noDay;
}

// The commonest line, YYYY-MM-DD, takes a short road: its day number straight from its date.
// 0 for any other line, and for a date that does not exist or lies past the last day handled,
// which the long road reads again to say so.
int32_t dayNumberOfPlainLine(const DateReading& reading, std::string_view text) {
    constexpr int32_t noDay = 0;
    if (reading.region != nullptr) {
        return noDay;
    }
    if (reading.kind == CHINESE) {
        return dayNumberOfChineseLine(text);
    }
    const std::optional<WrittenDate> date = fourTwoTwoDigitDate(text);
    if (!date) {
        return noDay;
    }
    if (reading.kind == UMM_AL_QURA) {
        return ummAlQuraDayNumberOf(date->year, date->month, date->day);
    }
    if (convertsByDayNumber(reading.kind)) {
        return checkedDayNumberIn(reading.kind, date->year, date->month, date->day);
    }
    if (reading.kind > HEBREW) {
        return noDay;
    }
    if (reading.kind == HEBREW) {
        return hebrewDayNumberOf(date->year, date->month, date->day);
    }
    return civilDayNumberOf(reading.kind, date->year, date->month, date->day, oldStyle == 1);
}

// One answer per input line, in order; a refused line is answered in place and its reason
// goes to standard error with the line's number.
int convertLines(const DateReading& reading, const DayForm& form, Output& out) {
    InputLines lines(STDIN_FILENO, out);
    DatesOfDays days;
    bool anyRefused = false;
    bool anyBeyondLimit = false;
    long lineNumber = 0;
    while (const auto line = lines.next()) {
        ++lineNumber;
        try {
            if (const int32_t n = dayNumberOfPlainLine(reading, line->text); n != 0) {
                writeDay(n, form, days, out);
                continue;
            }
            if (line->tooLong) {
                throw UsageError("the line is longer than " +
                                 std::to_string(InputLines::longestLine) + " bytes");
            }
            DateWords words;
            addDateWords(words, line->text);
            if (!writeDayOf(reading.read(words.all()), form, days, out)) {
                anyBeyondLimit = true;
            }
        } catch (const UsageError& error) {
            anyRefused = true;
            printError("line " + std::to_string(lineNumber) + ": " + error.what());
            writeRefused(out, form.format, error.what());
        }
    }
    return anyRefused ? exitUsage : anyBeyondLimit ? exitBeyondLimit : exitSuccess;
}

} // namespace

int convertCommand(Arguments args, Output& out) {
    bool oldStyleWanted = false;
    bool json = false;
    bool withObservances = false;
    bool israel = false;
    std::vector<int16_t> laterShown;
    const Region* region = nullptr;
    std::string_view atText;
    PlaceOptions placeOptions;
    std::vector<Option> options{
        flag("--old-style", oldStyleWanted),
        flag("--json", json),
        flag("--observances", withObservances),
        flag("--israel", israel),
        calendarsOption(laterShown),
        {"--region", 1, [&](Arguments code) { region = &parseRegion(code[0]); },
         "--region takes a region's CODE"},
        {"--at", 1, [&](Arguments time) { atText = time[0]; }, "--at takes a time HH:MM"}};
    placeOptions.addTo(options);
    const CommandLine line = readCommandLine(args, options);
    if (line.operands.empty()) {
        throw UsageError("convert takes KIND and a date");
    }
    if (israel && !withObservances) {
        throw UsageError("--israel is for --observances");
    }
    oldStyle = oldStyleWanted ? 1 : 0;
    const DateReading reading = dateReadingOf(line.operands[0], region);
    const Arguments dateArguments = Arguments(line.operands).subspan(1);
    DayForm form{json ? Format::json : Format::text,
                 false,
                 withObservances,
                 israel ? Schedule::israel : Schedule::diaspora,
                 line.language,
                 laterShown,
                 region,
                 std::nullopt};
    if (!atText.empty()) {
        const int32_t secondsIntoDay = parseTimeOfDay(atText);
        form.at = LocalMoment{placeOptions.place(), secondsIntoDay};
    } else if (!placeOptions.name.empty() || !placeOptions.zone.empty() ||
               !placeOptions.latitude.empty() || !placeOptions.longitude.empty()) {
        throw UsageError("a place is for --at HH:MM");
    }
    if (dateArguments.size() == 1 && dateArguments[0] == "-") {
        if (form.at) {
            throw UsageError("--at HH:MM takes one date, not the lines of standard input");
        }
        form.oneLine = true;
        return convertLines(reading, form, out);
    }
    DateWords words;
    for (const std::string_view text : dateArguments) {
        addDateWords(words, text);
    }
    DatesOfDays days;
    return writeDayOf(reading.read(words.all()), form, days, out) ? exitSuccess : exitBeyondLimit;
}
