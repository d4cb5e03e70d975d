/* The floor under `dayglass-cli convert standard -`: for lines YYYY-MM-DD of standard dates
 * from 1583 to 5000, the same output lines, worked out from closed forms and tables made at
 * start, and written with nothing else to do: no checks, no other input forms, no options.
 * bench/cli_peers.sh sets the command's time beside this one's, after checking that the two
 * write the same bytes.
 *
 * A line: the day number (1 is 1 January 1 of the Julian calendar, a Saturday), the weekday
 * 1 Sunday to 7 Saturday, then the dates in the standard, French and British Gregorian
 * calendars, the Julian, Hebrew, tabular Islamic and French Republican ones, "-" where a
 * calendar has none. The Hebrew new years follow the molad of Tishri and its postponements
 * as Reingold and Dershowitz, Calendrical Calculations, write them; the Islamic dates follow
 * the tabular calendar of the same book. */

#include <stdint.h>
#include <string.h>
#include <unistd.h>

enum {
    firstHebrewYear = 5340, /* before the Hebrew year of 1583 */
    lastHebrewYear = 8763,  /* after the Hebrew year of 5000 */
    hebrewYears = lastHebrewYear - firstHebrewYear + 1,
    longestHebrewYear = 385,
    inputRoom = 1 << 20,
    outputRoom = 1 << 20,
    lineRoom = 96,
};

/* The last Julian days of the standard and French reforms and of the British one. */
static const int32_t lastJulianDays[3] = {577737, 577803, 639798};
static const int32_t dayBeforeIslamicEpoch = 227016;      /* 15 July 622, Julian */
static const int32_t firstRepublicanDay = 654417;         /* 22 September 1792 */
static const int32_t lastRepublicanDay = 659264;          /* 31 December 1805 */
static const int32_t hebrewEpochDayBefore = -1373428 + 2; /* the book's epoch, in our days */

struct Date {
    int32_t year, month, day;
};

static const int32_t commonDaysBeforeMonth[13] = {0,   31,  59,  90,  120, 151, 181,
                                                  212, 243, 273, 304, 334, 365};

static int isGregorianLeap(int32_t y) {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

/* Month and day by the day of a civil year, 0-based, common and leap. */
static unsigned char civilMonthOf[2][366], civilDayOf[2][366];

static void makeCivilTables(void) {
    for (int leap = 0; leap < 2; ++leap) {
        int k = 0;
        for (int m = 1; m <= 12; ++m) {
            int length = commonDaysBeforeMonth[m] - commonDaysBeforeMonth[m - 1];
            if (m == 2) {
                length += leap;
            }
            for (int d = 1; d <= length; ++d, ++k) {
                civilMonthOf[leap][k] = (unsigned char)m;
                civilDayOf[leap][k] = (unsigned char)d;
            }
        }
    }
}

static int32_t gregorianDayNumber(int32_t y, int32_t m, int32_t d) {
    const int32_t past = y - 1;
    const int32_t leapDay = m > 2 && isGregorianLeap(y);
    return 365 * past + past / 4 - past / 100 + past / 400 + commonDaysBeforeMonth[m - 1] +
           leapDay + d + 2;
}

static struct Date julianDateOf(int32_t n) {
    const int32_t t = n - 1;
    const int32_t cycles = t / 1461;
    const int32_t inCycle = t % 1461;
    const int32_t years = inCycle / 365 < 3 ? inCycle / 365 : 3;
    const int32_t y = 4 * cycles + years + 1;
    const int32_t k = inCycle - 365 * years;
    const int leap = y % 4 == 0;
    return (struct Date){y, civilMonthOf[leap][k], civilDayOf[leap][k]};
}

/* Days from the book's Hebrew epoch to 1 Tishri of year y, before the postponements that
 * keep year lengths in bounds. */
static int64_t hebrewElapsedDays(int64_t y) {
    const int64_t months = (235 * y - 234) / 19;
    const int64_t parts = 12084 + 13753 * months;
    int64_t days = 29 * months + parts / 25920;
    if ((3 * (days + 1)) % 7 < 3) {
        ++days;
    }
    return days;
}

static int32_t hebrewNewYears[hebrewYears + 1]; /* the day before 1 Tishri of each year */

/* Month and day by the day of a Hebrew year, 0-based, for each year length. */
static unsigned char hebrewMonthOf[6][longestHebrewYear], hebrewDayOf[6][longestHebrewYear];

static int hebrewLengthIndex(int32_t length) {
    return (length > 355 ? 3 : 0) + length % 10 - 3; /* 353 to 355, 383 to 385 */
}

static void makeHebrewTables(void) {
    for (int32_t i = 0; i <= hebrewYears; ++i) {
        const int64_t y = firstHebrewYear + i;
        const int64_t before = hebrewElapsedDays(y - 1);
        const int64_t elapsed = hebrewElapsedDays(y);
        const int64_t after = hebrewElapsedDays(y + 1);
        const int64_t correction = after - elapsed == 356 ? 2 : elapsed - before == 382 ? 1 : 0;
        hebrewNewYears[i] = (int32_t)(hebrewEpochDayBefore + elapsed + correction);
    }
    /* Months from Tishri as the command numbers them: a common year's Adar is 6 and it has
     * no 7; a leap year has Adar I 6 and Adar II 7. */
    static const int lengths[] = {353, 354, 355, 383, 384, 385};
    for (int l = 0; l < 6; ++l) {
        const int length = lengths[l];
        const int leap = length > 355;
        const int kind = length % 10 - 3; /* 0 deficient, 1 regular, 2 complete */
        int monthLengths[14] = {0, 30, 29, 30, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29};
        monthLengths[2] += kind == 2;
        monthLengths[3] -= kind == 0;
        if (!leap) {
            monthLengths[6] = 29;
            monthLengths[7] = 0;
        }
        int k = 0;
        for (int m = 1; m <= 13; ++m) {
            for (int d = 1; d <= monthLengths[m]; ++d, ++k) {
                hebrewMonthOf[hebrewLengthIndex(length)][k] = (unsigned char)m;
                hebrewDayOf[hebrewLengthIndex(length)][k] = (unsigned char)d;
            }
        }
    }
}

/* A Gregorian year's Hebrew year begins in its autumn, 3761 years on. */
static struct Date hebrewDateOf(int32_t n, int32_t gregorianYear) {
    int32_t i = gregorianYear + 3761 - firstHebrewYear;
    if (n <= hebrewNewYears[i]) {
        --i;
    }
    const int32_t length = hebrewNewYears[i + 1] - hebrewNewYears[i];
    const int32_t k = n - hebrewNewYears[i] - 1;
    const int l = hebrewLengthIndex(length);
    return (struct Date){firstHebrewYear + i, hebrewMonthOf[l][k], hebrewDayOf[l][k]};
}

static int32_t islamicDaysBefore(int32_t y) {
    return 354 * (y - 1) + (3 + 11 * y) / 30;
}

static struct Date islamicDateOf(int32_t n) {
    const int32_t t = n - dayBeforeIslamicEpoch; /* 1 for 1 Muharram 1 */
    const int32_t y = (30 * (t - 1) + 10646) / 10631;
    const int32_t k = t - islamicDaysBefore(y) - 1; /* 0-based in its year */
    const int32_t m = (11 * k + 330) / 325;
    return (struct Date){y, m, k - (59 * (m - 1) + 1) / 2 + 1};
}

static int isRepublicanLeap(int32_t y) {
    return y == 3 || y == 7 || y == 11;
}

static struct Date republicanDateOf(int32_t n) {
    int32_t k = n - firstRepublicanDay; /* 0-based */
    int32_t y = 1;
    while (k >= 365 + isRepublicanLeap(y)) {
        k -= 365 + isRepublicanLeap(y);
        ++y;
    }
    return (struct Date){y, k / 30 + 1, k % 30 + 1};
}

static const char digitPairs[] = "00010203040506070809101112131415161718192021222324"
                                 "25262728293031323334353637383940414243444546474849"
                                 "50515253545556575859606162636465666768697071727374"
                                 "75767778798081828384858687888990919293949596979899";

static char* putTwo(char* at, int32_t value) {
    memcpy(at, digitPairs + 2 * value, 2);
    return at + 2;
}

static char* putDate(char* at, struct Date date) {
    *at++ = '\t';
    at = putTwo(at, date.year / 100);
    at = putTwo(at, date.year % 100);
    *at++ = '-';
    at = putTwo(at, date.month);
    *at++ = '-';
    return putTwo(at, date.day);
}

static char* putNumber(char* at, int32_t value) {
    char digits[12];
    int count = 0;
    do {
        digits[count++] = (char)('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (count > 0) {
        *at++ = digits[--count];
    }
    return at;
}

static char* putLine(char* at, int32_t y, int32_t m, int32_t d) {
    const struct Date gregorian = {y, m, d};
    const int32_t n = gregorianDayNumber(y, m, d);
    const struct Date julian = julianDateOf(n);
    at = putNumber(at, n);
    *at++ = '\t';
    *at++ = (char)('0' + (n + 5) % 7 + 1);
    for (int reform = 0; reform < 3; ++reform) {
        at = putDate(at, n > lastJulianDays[reform] ? gregorian : julian);
    }
    at = putDate(at, julian);
    at = putDate(at, hebrewDateOf(n, y));
    at = putDate(at, islamicDateOf(n));
    if (n >= firstRepublicanDay && n <= lastRepublicanDay) {
        at = putDate(at, republicanDateOf(n));
    } else {
        at = memcpy(at, "\t-", 2);
        at += 2;
    }
    *at++ = '\n';
    return at;
}

static int32_t digitsOf(const char* text, int count) {
    int32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = 10 * value + (text[i] - '0');
    }
    return value;
}

static void writeAll(const char* text, size_t size) {
    while (size > 0) {
        const ssize_t written = write(STDOUT_FILENO, text, size);
        if (written <= 0) {
            _exit(1);
        }
        text += written;
        size -= (size_t)written;
    }
}

int main(void) {
    static char input[inputRoom];
    static char output[outputRoom];
    makeCivilTables();
    makeHebrewTables();
    size_t held = 0;
    size_t outputSize = 0;
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, input + held, sizeof input - held);
        if (got <= 0) {
            break;
        }
        held += (size_t)got;
        size_t at = 0;
        const size_t isoLine = 11; /* YYYY-MM-DD and its end */
        while (held - at >= isoLine) {
            const char* line = input + at;
            if (outputSize + lineRoom > sizeof output) {
                writeAll(output, outputSize);
                outputSize = 0;
            }
            char* end = putLine(output + outputSize, digitsOf(line, 4), digitsOf(line + 5, 2),
                                digitsOf(line + 8, 2));
            outputSize = (size_t)(end - output);
            at += isoLine;
        }
        memmove(input, input + at, held - at);
        held -= at;
    }
    writeAll(output, outputSize);
    return 0;
}
