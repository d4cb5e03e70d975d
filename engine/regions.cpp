// The region table and the arithmetic of a region's civil calendar.

#include "engine/regions.h"

#include <algorithm>

#include "cp1252/cp1252.h"

namespace {

// --- Where the facts come from. -------------------------------------------------------------
constexpr const char* poulsen =
    "E. Poulsen, The transition from Julian to Gregorian Calendar (Rundetaarn observatory)";
constexpr const char* wikiList =
    "Wikipedia, List of adoption dates of the Gregorian calendar by country";
constexpr const char* wikiAdoption = "Wikipedia, Adoption of the Gregorian calendar (Sweden)";
constexpr const char* sizesCom = "sizes.com, Adoption of the Gregorian calendar";
constexpr const char* huygens = "Huygens ING, Christiaan Huygens web: Calendars and time";
constexpr const char* ssa = "US Social Security Administration, POMS GN 00307.180";
constexpr const char* sciAha = "sci.aha.ru, dates of the adoption of the Gregorian calendar";
constexpr const char* romaniaTable =
    "Wikipedia (Dutch), Overgangskalender van 1919 (Roemenië)"_cp1252;
constexpr const char* swissCenter = "The Swiss Center of North America, Understanding the Calendar";
constexpr const char* wikiNewYear = "Wikipedia, New Year: adoption of 1 January";
constexpr const char* wikiPisan = "Wikipedia, Pisan calendar";
constexpr const char* eastAsia =
    "Wikipedia, Adoption of the Gregorian calendar: East Asia (from a lunisolar calendar)";
constexpr const char* janson = "S. Janson, The Icelandic calendar (Gregorian from 1700)";
constexpr const char* poulsenInnerAustria =
    "E. Poulsen (Rundetaarn observatory): Carniola with Carinthia and Styria";

// --- Rows. ----------------------------------------------------------------------------------
constexpr Region changedOnce(std::string_view code, const char* english, const char* french,
                             KindDate lastJulian, KindDate firstGregorian, const char* source) {
    Region region{code, english, french, RegionCalendar::julian};
    region.changes[0] = {lastJulian, firstGregorian, RegionCalendar::gregorian};
    region.changeCount = 1;
    region.newYears[0] = {noLastYear, NewYearStyle::january1};
    region.newYearCount = 1;
    region.calendarSource = source;
    return region;
}

// A region that left another calendar for the Gregorian one and never counted in the Julian.
constexpr Region alwaysGregorian(std::string_view code, const char* english, const char* french,
                                 const char* source) {
    Region region{code, english, french, RegionCalendar::gregorian};
    region.newYears[0] = {noLastYear, NewYearStyle::january1};
    region.newYearCount = 1;
    region.calendarSource = source;
    return region;
}

// The same row with years begun otherwise up to lastYear, then on 1 January.
constexpr Region withNewYear(Region region, NewYearStyle style, int16_t lastYear,
                             const char* source) {
    region.newYears[region.newYearCount - 1] = {lastYear, style};
    region.newYears[region.newYearCount++] = {noLastYear, NewYearStyle::january1};
    region.newYearSource = source;
    return region;
}

constexpr KindDate britishLastJulian{1752, 9, 2};
constexpr KindDate britishFirstGregorian{1752, 9, 14};
// England's year from 25 March, to 1751, which ended on 31 December.
constexpr Region britishRow(std::string_view code, const char* english, const char* french) {
    return withNewYear(
        changedOnce(code, english, french, britishLastJulian, britishFirstGregorian, poulsen),
        NewYearStyle::march25England, lastOldStyleYear, wikiNewYear);
}

constexpr KindDate romanLastJulian{1582, 10, 4};
constexpr KindDate romanFirstGregorian{1582, 10, 15};
constexpr KindDate protestantLastJulian{1700, 2, 18}; // Germany, Denmark, Norway
constexpr KindDate protestantFirstGregorian{1700, 3, 1};
constexpr KindDate swissLastJulian{1700, 12, 31}; // the Reformed cantons
constexpr KindDate swissFirstGregorian{1701, 1, 12};
constexpr KindDate catholicSwissLastJulian{1584, 1, 11};
constexpr KindDate catholicSwissFirstGregorian{1584, 1, 22};
constexpr KindDate brabantLastJulian{1582, 12, 14};
constexpr KindDate brabantFirstGregorian{1582, 12, 25};
constexpr KindDate hollandLastJulian{1583, 1, 1};
constexpr KindDate hollandFirstGregorian{1583, 1, 12};
constexpr KindDate tyrolLastJulian{1583, 10, 5};
constexpr KindDate tyrolFirstGregorian{1583, 10, 16};
constexpr KindDate innerAustriaLastJulian{1583, 12, 14};
constexpr KindDate innerAustriaFirstGregorian{1583, 12, 25};
constexpr KindDate bohemiaLastJulian{1584, 1, 6};
constexpr KindDate bohemiaFirstGregorian{1584, 1, 17};
constexpr KindDate austriaLastJulian{1583, 10, 20};
constexpr KindDate austriaFirstGregorian{1583, 10, 31};
constexpr KindDate serbiaLastJulian{1919, 1, 18};
constexpr KindDate serbiaFirstGregorian{1919, 2, 1};

// Sweden, and Finland with it: the leap day of 1700 dropped, the Julian calendar again from
// 1 March 1712, the day after 30 February, then the Gregorian from 1 March 1753.
constexpr Region swedishRow(std::string_view code, const char* english, const char* french) {
    Region region{code, english, french, RegionCalendar::julian};
    region.changes = {{
        {{1700, 2, 28}, {1700, 3, 1}, RegionCalendar::swedish},
        {{1712, 2, 30}, {1712, 3, 1}, RegionCalendar::julian},
        {{1753, 2, 17}, {1753, 3, 1}, RegionCalendar::gregorian},
    }};
    region.changeCount = 3;
    region.newYears[0] = {noLastYear, NewYearStyle::january1};
    region.newYearCount = 1;
    region.calendarSource = wikiAdoption;
    return region;
}

constexpr int16_t lastVenetianYear = 1797;     // the Republic's end
constexpr int16_t lastTuscanOldYear = 1749;    // 1 January from 1750
constexpr int16_t lastFrenchEasterYear = 1563; // the Edict of Roussillon
constexpr int16_t lastRussianMarchYear = 1491;
constexpr int16_t lastRussianSeptemberYear = 1699; // 1 January from 1700
constexpr int16_t lastScottishMarchYear = 1599;    // 1 January from 1600
constexpr int16_t lastSpanishChristmasYear = 1555; // 1 January from 1556

// Russia: 1 March until 1491, 1 September from 1492 to 1699, then 1 January.
constexpr Region russianRow() {
    Region region = changedOnce("RU", "Russia", "Russie", {1918, 1, 31}, {1918, 2, 14}, sciAha);
    region = withNewYear(region, NewYearStyle::march1, lastRussianMarchYear, wikiNewYear);
    return withNewYear(region, NewYearStyle::september1, lastRussianSeptemberYear, wikiNewYear);
}

constexpr Region regions[] = {
    // The countries.
    changedOnce("AL", "Albania", "Albanie", {1912, 11, 14}, {1912, 11, 28}, wikiList),
    changedOnce("AT", "Austria", "Autriche", tyrolLastJulian, tyrolFirstGregorian, sizesCom),
    britishRow("AU", "Australia", "Australie"),
    changedOnce("BE", "Belgium", "Belgique", brabantLastJulian, brabantFirstGregorian, wikiList),
    changedOnce("BG", "Bulgaria", "Bulgarie", {1916, 3, 31}, {1916, 4, 14}, ssa),
    britishRow("CA", "Canada", "Canada"),
    changedOnce("CH", "Switzerland (Catholic cantons)", "Suisse (cantons catholiques)",
                catholicSwissLastJulian, catholicSwissFirstGregorian, poulsen),
    alwaysGregorian("CN", "China", "Chine", eastAsia),
    changedOnce("CZ", "Czechia (Bohemia)", "Tchéquie (Bohême)"_cp1252, bohemiaLastJulian,
                bohemiaFirstGregorian, poulsen),
    changedOnce("DE", "Germany (Protestant states)", "Allemagne (États protestants)"_cp1252,
                protestantLastJulian, protestantFirstGregorian, poulsen),
    changedOnce("DK", "Denmark", "Danemark", protestantLastJulian, protestantFirstGregorian,
                poulsen),
    withNewYear(
        changedOnce("ES", "Spain", "Espagne", romanLastJulian, romanFirstGregorian, poulsen),
        NewYearStyle::december25, lastSpanishChristmasYear, wikiNewYear),
    swedishRow("FI", "Finland", "Finlande"),
    withNewYear(changedOnce("FR", "France", "France", reformOf(GREGORIAN_FRANCE).lastJulianDate,
                            reformOf(GREGORIAN_FRANCE).firstGregorianDate, poulsen),
                NewYearStyle::easter, lastFrenchEasterYear, wikiNewYear),
    britishRow("GB", "United Kingdom", "Royaume-Uni"),
    changedOnce("GR", "Greece", "Grèce"_cp1252, {1923, 2, 15}, {1923, 3, 1}, ssa),
    changedOnce("HU", "Hungary", "Hongrie", {1587, 10, 21}, {1587, 11, 1}, poulsen),
    britishRow("IE", "Ireland", "Irlande"),
    changedOnce("IS", "Iceland", "Islande", {1700, 11, 16}, {1700, 11, 28}, janson),
    changedOnce("IT", "Italy", "Italie", romanLastJulian, romanFirstGregorian, poulsen),
    alwaysGregorian("JP", "Japan", "Japon", eastAsia),
    changedOnce("LT", "Lithuania", "Lituanie", {1915, 5, 11}, {1915, 5, 25}, wikiList),
    changedOnce("LU", "Luxembourg", "Luxembourg", brabantLastJulian, brabantFirstGregorian,
                sizesCom),
    changedOnce("LV", "Latvia", "Lettonie", {1918, 1, 31}, {1918, 2, 14}, ssa),
    changedOnce("NL", "Netherlands (States General)", "Pays-Bas (États généraux)"_cp1252,
                brabantLastJulian, brabantFirstGregorian, sizesCom),
    changedOnce("NO", "Norway", "Norvège"_cp1252, protestantLastJulian, protestantFirstGregorian,
                poulsen),
    changedOnce("PL", "Poland", "Pologne", romanLastJulian, romanFirstGregorian, poulsen),
    changedOnce("PT", "Portugal", "Portugal", romanLastJulian, romanFirstGregorian, poulsen),
    changedOnce("RO", "Romania", "Roumanie", {1919, 3, 31}, {1919, 4, 14}, romaniaTable),
    changedOnce("RS", "Serbia", "Serbie", serbiaLastJulian, serbiaFirstGregorian, sciAha),
    russianRow(),
    swedishRow("SE", "Sweden", "Suède"_cp1252),
    changedOnce("SI", "Slovenia (Carniola)", "Slovénie (Carniole)"_cp1252, innerAustriaLastJulian,
                innerAustriaFirstGregorian, poulsenInnerAustria),
    changedOnce("TR", "Türkiye"_cp1252, "Turquie", {1925, 12, 18}, {1926, 1, 1}, sciAha),
    britishRow("US", "United States", "États-Unis"_cp1252),
    changedOnce("YU", "Yugoslavia", "Yougoslavie", serbiaLastJulian, serbiaFirstGregorian, sciAha),
    // The parts that changed on their own.
    changedOnce("AT-2", "Carinthia", "Carinthie", innerAustriaLastJulian,
                innerAustriaFirstGregorian, poulsen),
    changedOnce("AT-3", "Lower Austria", "Basse-Autriche", austriaLastJulian, austriaFirstGregorian,
                wikiList),
    changedOnce("AT-4", "Upper Austria", "Haute-Autriche", austriaLastJulian, austriaFirstGregorian,
                wikiList),
    changedOnce("AT-5", "Salzburg", "Salzbourg", tyrolLastJulian, tyrolFirstGregorian, sizesCom),
    changedOnce("AT-6", "Styria", "Styrie", innerAustriaLastJulian, innerAustriaFirstGregorian,
                poulsen),
    changedOnce("AT-7", "Tyrol", "Tyrol", tyrolLastJulian, tyrolFirstGregorian, sizesCom),
    changedOnce("BE-WLG", "Liège (Prince-Bishopric)"_cp1252, "Liège (principauté)"_cp1252,
                {1583, 2, 10}, {1583, 2, 21}, wikiList),
    changedOnce("CH-BE", "Bern", "Berne", swissLastJulian, swissFirstGregorian, swissCenter),
    changedOnce("CH-BS", "Basel", "Bâle"_cp1252, swissLastJulian, swissFirstGregorian, swissCenter),
    changedOnce("CH-FR", "Fribourg", "Fribourg", catholicSwissLastJulian,
                catholicSwissFirstGregorian, poulsen),
    changedOnce("CH-LU", "Lucerne", "Lucerne", catholicSwissLastJulian, catholicSwissFirstGregorian,
                poulsen),
    changedOnce("CH-SH", "Schaffhausen", "Schaffhouse", swissLastJulian, swissFirstGregorian,
                swissCenter),
    changedOnce("CH-SO", "Solothurn", "Soleure", catholicSwissLastJulian,
                catholicSwissFirstGregorian, poulsen),
    changedOnce("CH-SZ", "Schwyz", "Schwytz", catholicSwissLastJulian, catholicSwissFirstGregorian,
                poulsen),
    changedOnce("CH-UR", "Uri", "Uri", catholicSwissLastJulian, catholicSwissFirstGregorian,
                poulsen),
    changedOnce("CH-ZG", "Zug", "Zoug", catholicSwissLastJulian, catholicSwissFirstGregorian,
                poulsen),
    changedOnce("CH-ZH", "Zürich"_cp1252, "Zurich", swissLastJulian, swissFirstGregorian,
                swissCenter),
    changedOnce("CZ-64", "Moravia", "Moravie", bohemiaLastJulian, bohemiaFirstGregorian, poulsen),
    changedOnce("DE-BB", "Brandenburg", "Brandebourg", protestantLastJulian,
                protestantFirstGregorian, poulsen),
    changedOnce("DE-BY", "Bavaria", "Bavière"_cp1252, tyrolLastJulian, tyrolFirstGregorian,
                poulsen),
    changedOnce("DE-SN", "Saxony", "Saxe", protestantLastJulian, protestantFirstGregorian, poulsen),
    britishRow("GB-ENG", "England", "Angleterre"),
    withNewYear(changedOnce("GB-SCT", "Scotland", "Écosse"_cp1252, britishLastJulian,
                            britishFirstGregorian, poulsen),
                NewYearStyle::march25England, lastScottishMarchYear, wikiNewYear),
    withNewYear(
        changedOnce("IT-FI", "Florence", "Florence", romanLastJulian, romanFirstGregorian, poulsen),
        NewYearStyle::march25England, lastTuscanOldYear, wikiPisan),
    withNewYear(changedOnce("IT-PI", "Pisa", "Pise", romanLastJulian, romanFirstGregorian, poulsen),
                NewYearStyle::march25Pisa, lastTuscanOldYear, wikiPisan),
    withNewYear(
        changedOnce("IT-VE", "Venice", "Venise", romanLastJulian, romanFirstGregorian, poulsen),
        NewYearStyle::march1, lastVenetianYear, wikiNewYear),
    changedOnce("NL-DR", "Drenthe", "Drenthe", {1701, 4, 30}, {1701, 5, 12}, wikiList),
    changedOnce("NL-FR", "Friesland", "Frise", swissLastJulian, swissFirstGregorian, poulsen),
    changedOnce("NL-GE", "Gelderland", "Gueldre", {1700, 6, 30}, {1700, 7, 12}, poulsen),
    changedOnce("NL-GR", "Groningen", "Groningue", swissLastJulian, swissFirstGregorian, poulsen),
    changedOnce("NL-NB", "North Brabant", "Brabant-Septentrional", brabantLastJulian,
                brabantFirstGregorian, huygens),
    changedOnce("NL-NH", "North Holland", "Hollande-Septentrionale", hollandLastJulian,
                hollandFirstGregorian, huygens),
    changedOnce("NL-OV", "Overijssel", "Overijssel", {1700, 11, 30}, {1700, 12, 12}, poulsen),
    changedOnce("NL-UT", "Utrecht", "Utrecht", {1700, 11, 30}, {1700, 12, 12}, poulsen),
    changedOnce("NL-ZE", "Zeeland", "Zélande"_cp1252, brabantLastJulian, brabantFirstGregorian,
                huygens),
    changedOnce("NL-ZH", "South Holland", "Hollande-Méridionale"_cp1252, hollandLastJulian,
                hollandFirstGregorian, huygens),
    changedOnce("PL-02", "Silesia", "Silésie"_cp1252, {1584, 1, 12}, {1584, 1, 23}, poulsen),
    changedOnce("RO-CJ", "Transylvania", "Transylvanie", {1590, 12, 14}, {1590, 12, 25}, poulsen),
    changedOnce("RU-KGD", "Prussia (Duchy)", "Prusse (duché)"_cp1252, {1610, 8, 22}, {1610, 9, 2},
                poulsen),
};

// --- Calendar arithmetic, by day number (1 is 1 January 1 of the Julian calendar). ----------
constexpr int16_t firstYear = 1;
constexpr int16_t lastYear = 5000;
constexpr int16_t february = 2;
constexpr int16_t monthsPerYear = 12;
constexpr int32_t daysInCommonYear = 365;
constexpr int16_t commonMonthLengths[monthsPerYear] = {31, 28, 31, 30, 31, 30,
                                                       31, 31, 30, 31, 30, 31};
// 30 February 1712 of the Swedish calendar was the Julian 29 February, the day that took it
// back: every other Swedish day of 1700 to 1712 is the Julian day after its date.
constexpr KindDate swedishThirtiethFebruary{1712, 2, 30};
constexpr KindDate swedishLastLeapDay{1712, 2, 29};
constexpr int16_t swedishReturnYear = 1712;

bool isLeap(RegionCalendar calendar, int32_t y) {
    if (calendar == RegionCalendar::gregorian) {
        return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
    }
    return y % 4 == 0;
}

int16_t daysInMonth(RegionCalendar calendar, int32_t y, int32_t m) {
    if (calendar == RegionCalendar::swedish && y == swedishReturnYear && m == february) {
        return swedishThirtiethFebruary.day;
    }
    const bool leapDay = m == february && isLeap(calendar, y);
    return static_cast<int16_t>(commonMonthLengths[m - 1] + (leapDay ? 1 : 0));
}

// Whole k's in a, rounded down: year 0 counts its leap day too.
int32_t floorDivided(int32_t a, int32_t k) {
    return a >= 0 ? a / k : -((-a + k - 1) / k);
}

// Day numbers of the dates of a calendar carried on before and after its use: the days of
// the years before, of the months before, then the day. Gregorian 1 January 1 is day 3.
int32_t dayNumberIn(RegionCalendar calendar, KindDate date) {
    if (calendar == RegionCalendar::swedish) {
        if (date == swedishThirtiethFebruary) {
            return dayNumberIn(RegionCalendar::julian, swedishLastLeapDay);
        }
        return dayNumberIn(RegionCalendar::julian, date) - 1;
    }
    constexpr int32_t gregorianDayBeforeYearOne = 2;
    const int32_t past = date.year - 1;
    int32_t n = daysInCommonYear * past + floorDivided(past, 4);
    if (calendar == RegionCalendar::gregorian) {
        n += gregorianDayBeforeYearOne - floorDivided(past, 100) + floorDivided(past, 400);
    }
    for (int16_t m = 1; m < date.month; ++m) {
        n += daysInMonth(calendar, date.year, m);
    }
    return n + date.day;
}

KindDate dateIn(RegionCalendar calendar, int32_t n) {
    if (calendar == RegionCalendar::swedish) {
        if (n == dayNumberIn(RegionCalendar::julian, swedishLastLeapDay)) {
            return swedishThirtiethFebruary;
        }
        return dateIn(RegionCalendar::julian, n + 1);
    }
    constexpr int32_t daysIn400Years = 146097;
    auto y = static_cast<int16_t>(std::clamp<int64_t>(int64_t{n} * 400 / daysIn400Years, 0, 6000));
    while (y > 0 && dayNumberIn(calendar, {y, 1, 1}) > n) {
        --y;
    }
    while (dayNumberIn(calendar, {static_cast<int16_t>(y + 1), 1, 1}) <= n) {
        ++y;
    }
    int32_t rest = n - dayNumberIn(calendar, {y, 1, 1}) + 1;
    int16_t m = 1;
    while (rest > daysInMonth(calendar, y, m)) {
        rest -= daysInMonth(calendar, y, m);
        ++m;
    }
    return {y, m, static_cast<int16_t>(rest)};
}

bool isDateOf(RegionCalendar calendar, KindDate date) {
    return date.month >= 1 && date.month <= monthsPerYear && date.day >= 1 &&
           date.day <= daysInMonth(calendar, date.year, date.month);
}

// The calendar counted from a day, up to the day before the next such span.
struct CalendarSpan {
    int32_t first;
    RegionCalendar calendar;
};

// The spans of a region, first to last, and how many there are.
struct RegionSpans {
    std::array<CalendarSpan, mostChanges + 1> spans{};
    std::size_t count = 0;
};

RegionSpans spansOf(const Region& region) {
    RegionSpans found;
    found.spans[found.count++] = {1, region.firstCalendar};
    for (std::size_t i = 0; i < region.changeCount; ++i) {
        const CalendarChange& change = region.changes[i];
        found.spans[found.count++] = {dayNumberIn(change.to, change.firstDate), change.to};
    }
    return found;
}

int32_t lastDayOfSpan(const RegionSpans& found, std::size_t i) {
    return i + 1 < found.count ? found.spans[i + 1].first - 1 : lastDayHandled;
}

bool before(int16_t m, int16_t d, MonthDay day) {
    return m < day.month || (m == day.month && d < day.day);
}

constexpr MonthDay annunciation{3, 25};
constexpr MonthDay christmas{12, 25};
constexpr MonthDay firstOfMarch{3, 1};
constexpr MonthDay firstOfSeptember{9, 1};

} // namespace

const Region* viewRegion = nullptr;

KindDate julianDateOfDay(int32_t n) {
    return dateIn(RegionCalendar::julian, n);
}

std::span<const Region> regionTable() {
    return regions;
}

const Region* findRegion(std::string_view code) {
    for (const Region& region : regions) {
        if (cp1252::equalIgnoringAsciiCase(region.code, code)) {
            return &region;
        }
    }
    return nullptr;
}

const CalendarChange* gregorianChangeOf(const Region& region) {
    for (std::size_t i = 0; i < region.changeCount; ++i) {
        if (region.changes[i].to == RegionCalendar::gregorian) {
            return &region.changes[i];
        }
    }
    return nullptr;
}

const CalendarChange* ownCalendarChangeOf(const Region& region) {
    for (std::size_t i = 0; i < region.changeCount; ++i) {
        if (region.changes[i].to == RegionCalendar::swedish) {
            return &region.changes[i];
        }
    }
    return nullptr;
}

RegionDate regionDateOf(const Region& region, int32_t n) {
    const RegionSpans found = spansOf(region);
    std::size_t i = found.count - 1;
    while (i > 0 && found.spans[i].first > n) {
        --i;
    }
    const RegionCalendar calendar = found.spans[i].calendar;
    return {dateIn(calendar, n), calendar};
}

std::optional<int32_t> regionDayNumberOf(const Region& region, KindDate date) {
    if (date.year < firstYear || date.year > lastYear) {
        return std::nullopt;
    }
    const RegionSpans found = spansOf(region);
    for (std::size_t i = 0; i < found.count; ++i) {
        const CalendarSpan& span = found.spans[i];
        if (!isDateOf(span.calendar, date)) {
            continue;
        }
        // The round trip keeps out the dates that a calendar's arithmetic carries on beyond
        // its use, such as a Swedish 1 March 1712.
        const int32_t n = dayNumberIn(span.calendar, date);
        if (n >= span.first && n <= lastDayOfSpan(found, i) && dateIn(span.calendar, n) == date) {
            return n;
        }
    }
    return std::nullopt;
}

NewYearStyle newYearStyleIn(const Region& region, int16_t y) {
    for (std::size_t i = 0; i < region.newYearCount; ++i) {
        if (y <= region.newYears[i].lastYear) {
            return region.newYears[i].style;
        }
    }
    return NewYearStyle::january1;
}

KindDate julianEasterSunday(int16_t y) {
    // The Julian computus as Meeus gives it: the Paschal full moon from the golden number,
    // then the Sunday after it.
    const int a = y % 4;
    const int b = y % 7;
    const int c = y % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int sum = d + e + 114;
    return {y, static_cast<int16_t>(sum / 31), static_cast<int16_t>(sum % 31 + 1)};
}

int16_t legalYearOf(const Region& region, const KindDate& date, int32_t n) {
    const int16_t y = date.year;
    const auto previous = static_cast<int16_t>(y - 1);
    const auto next = static_cast<int16_t>(y + 1);
    const int16_t m = date.month;
    const int16_t d = date.day;
    switch (newYearStyleIn(region, y)) {
    case NewYearStyle::march25England:
        return before(m, d, annunciation) ? previous : y;
    case NewYearStyle::march25Pisa:
        return before(m, d, annunciation) ? y : next;
    case NewYearStyle::march1:
        return before(m, d, firstOfMarch) ? previous : y;
    case NewYearStyle::easter:
        return n < dayNumberIn(RegionCalendar::julian, julianEasterSunday(y)) ? previous : y;
    case NewYearStyle::december25:
        return before(m, d, christmas) ? y : next;
    case NewYearStyle::september1:
        return before(m, d, firstOfSeptember) ? y : next;
    case NewYearStyle::january1:
        break;
    }
    return y;
}

std::string dualYear(int16_t y, int16_t legal) {
    if (y == legal) {
        return {};
    }
    constexpr int century = 100;
    const int16_t low = std::min(y, legal);
    const int16_t high = std::max(y, legal);
    if (low / century != high / century) {
        return std::to_string(low) + "/" + std::to_string(high);
    }
    const int tail = high % century;
    return std::to_string(low) + (tail < 10 ? "/0" : "/") + std::to_string(tail);
}

std::string_view regionCalendarName(RegionCalendar calendar) {
    switch (calendar) {
    case RegionCalendar::julian:
        return "julian";
    case RegionCalendar::gregorian:
        return "gregorian";
    case RegionCalendar::swedish:
        return "swedish";
    }
    return {};
}

std::string_view newYearStyleName(NewYearStyle style) {
    switch (style) {
    case NewYearStyle::january1:
        return "1 January";
    case NewYearStyle::march25England:
        return "25 March (England)";
    case NewYearStyle::march25Pisa:
        return "25 March (Pisa)";
    case NewYearStyle::march1:
        return "1 March";
    case NewYearStyle::easter:
        return "Easter";
    case NewYearStyle::december25:
        return "25 December";
    case NewYearStyle::september1:
        return "1 September";
    }
    return {};
}

RegionMonth regionMonthOf(const Region& region, int16_t y, int16_t m) {
    constexpr int16_t longestMonth = 31;
    RegionMonth month;
    int16_t lastShown = 0;
    for (int16_t d = 1; d <= longestMonth; ++d) {
        const std::optional<int32_t> n = regionDayNumberOf(region, {y, m, d});
        if (!n) {
            continue;
        }
        if (month.firstDay == 0) {
            month.firstDay = d;
            month.firstDayNumber = *n;
        } else if (d != lastShown + 1 && month.gapFirstAfter == 0) {
            month.gapLastBefore = lastShown;
            month.gapFirstAfter = d;
        }
        lastShown = d;
    }
    month.lastDay = lastShown;
    return month;
}
