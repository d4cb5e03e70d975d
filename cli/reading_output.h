#pragma once
// How read and gedcom write what the date reader found: the readings, the reason a text has
// none and the problems of a GEDCOM date.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/output.h"
#include "engine/date_reader.h"

// YYYY-MM-DD of day n in the Gregorian calendar carried back, as ISO 8601 writes it; put
// gives where it ended.
void writeIsoDay(Output& out, int32_t n);
char* putIsoDay(char* at, int32_t n);

// The code of the reading's region ("GB" for the British Old Style year); empty for none.
std::string_view regionCode(const DateReading& reading);

// The day on which the reading's year begins: "january-1", "march-25", "tishri-1",
// "muharram-1", "vendemiaire-1", "farvardin-1", "meskerem-1", "thout-1", "chaitra-1",
// "first-month-1" (Chinese), or for a region's year "march-25-pisa", "march-1", "easter",
// "december-25", "september-1".
std::string_view newYearOf(const DateReading& reading);

// "agrees", "disagrees", or empty when no weekday is written or the reading is no one day.
std::string_view weekdayAgreementName(WeekdayAgreement agreement);

// Why text has no reading, in one sentence of the language that names what could not be read.
std::string noReadingReason(const DateReadings& readings, std::string_view text,
                            int16_t inLanguage);
// Why a line of standard input was not read: it is longer than `longest` bytes.
std::string lineTooLongReason(std::size_t longest, int16_t inLanguage);
// "line N: ", "ligne N : ", before the reason of a line of standard input.
std::string lineAt(long lineNumber, int16_t inLanguage);

// The sentence of a GEDCOM check's problem with the date value as written, in a language;
// unread is the piece that a bad date could not read.
std::string problemMessage(DateProblem problem, std::string_view value, std::string_view unread,
                           int16_t inLanguage);
