#include "cli/reading_output.h"

#include <array>
#include <optional>

#include "cli/arguments.h"
#include "cli/day_output.h"
#include "engine/calendar.h"
#include "engine/regions.h"

char* putIsoDay(char* at, int32_t n) {
    const CivilDate date = isoDateOf(n);
    constexpr int32_t hundred = 100;
    const auto two = [&at](int32_t value) {
        *at++ = static_cast<char>('0' + value / 10);
        *at++ = static_cast<char>('0' + value % 10);
    };
    // Every day handled lies in a year of four digits at most, from year 0 on.
    two(date.year / hundred);
    two(date.year % hundred);
    *at++ = '-';
    two(date.month);
    *at++ = '-';
    two(date.day);
    return at;
}

void writeIsoDay(Output& out, int32_t n) {
    out.commit(putIsoDay(out.reserve(isoDateRoom), n));
}

std::string_view regionCode(const DateReading& reading) {
    return reading.region != nullptr ? reading.region->code : std::string_view();
}

std::string_view newYearOf(const DateReading& reading) {
    if (reading.region != nullptr) {
        const RegionDate first = regionDateOf(*reading.region, reading.first);
        switch (newYearStyleIn(*reading.region, first.date.year)) {
        case NewYearStyle::march25England:
            return "march-25";
        case NewYearStyle::march25Pisa:
            return "march-25-pisa";
        case NewYearStyle::march1:
            return "march-1";
        case NewYearStyle::easter:
            return "easter";
        case NewYearStyle::december25:
            return "december-25";
        case NewYearStyle::september1:
            return "september-1";
        case NewYearStyle::january1:
            break;
        }
        return "january-1";
    }
    switch (reading.calendar) {
    case ReadingCalendar::hebrew:
        return "tishri-1";
    case ReadingCalendar::islamic:
    case ReadingCalendar::ummAlQura:
        return "muharram-1";
    case ReadingCalendar::republican:
        return "vendemiaire-1";
    case ReadingCalendar::persian:
        return "farvardin-1";
    case ReadingCalendar::ethiopic:
        return "meskerem-1";
    case ReadingCalendar::coptic:
        return "thout-1";
    case ReadingCalendar::indian:
        return "chaitra-1";
    case ReadingCalendar::chinese:
        return "first-month-1";
    case ReadingCalendar::gregorian:
    case ReadingCalendar::julian:
    case ReadingCalendar::swedish:
        break;
    }
    return "january-1";
}

std::string_view weekdayAgreementName(WeekdayAgreement agreement) {
    switch (agreement) {
    case WeekdayAgreement::agrees:
        return "agrees";
    case WeekdayAgreement::disagrees:
        return "disagrees";
    case WeekdayAgreement::notWritten:
        break;
    }
    return "";
}

namespace {

// An argument quoted as the language quotes: 'text' or « text ».
std::string quotedIn(std::string_view text, int16_t inLanguage) {
    return inLanguage == FRENCH ? "« " + shownArgument(text) + " »" : quotedArgument(text);
}

// A text in English and in French.
struct Words {
    std::string_view english;
    std::string_view french;
    std::string_view in(int16_t inLanguage) const {
        return inLanguage == FRENCH ? french : english;
    }
};

// Why a text has no reading, after "no reading of 'TEXT': "; nothing when a piece of it is
// to blame.
std::optional<Words> whyNoReading(const DateReadings& readings, std::string_view text) {
    if (!readings.phrase.empty() && readings.problems == 0) {
        return Words{"a phrase alone names no day", "une phrase seule ne nomme aucun jour"};
    }
    if (readings.has(DateProblem::unknownCalendar)) {
        return Words{"its calendar is none that DayGlass knows",
                     "son calendrier n'est aucun de ceux que DayGlass connaît"};
    }
    if (readings.has(DateProblem::noSuchDay)) {
        return Words{"no calendar that its words fit has that day",
                     "aucun calendrier que ses mots désignent n'a ce jour"};
    }
    if (readings.has(DateProblem::beyondRange)) {
        return Words{
            "it lies outside the days handled, 1 January 1 (Julian) to 31 December 5000",
            "la date est hors des jours traités, du 1er janvier 1 (julien) au 31 décembre 5000"};
    }
    if (readings.unread.empty() || readings.unread == text) {
        return Words{"it is no date of any form read",
                     "ce n'est une date dans aucune des formes lues"};
    }
    return std::nullopt;
}

} // namespace

std::string noReadingReason(const DateReadings& readings, std::string_view text,
                            int16_t inLanguage) {
    const std::string opening =
        std::string(Words{"no reading of ", "aucune lecture de "}.in(inLanguage)) +
        quotedIn(text, inLanguage) + (inLanguage == FRENCH ? " : " : ": ");
    if (const std::optional<Words> why = whyNoReading(readings, text)) {
        return opening + std::string(why->in(inLanguage));
    }
    return opening + quotedIn(readings.unread, inLanguage) +
           std::string(Words{" cannot be read there", " ne s'y lit pas"}.in(inLanguage));
}

std::string lineTooLongReason(std::size_t longest, int16_t inLanguage) {
    return std::string(Words{"the line is longer than ", "la ligne dépasse "}.in(inLanguage)) +
           std::to_string(longest) + std::string(Words{" bytes", " octets"}.in(inLanguage));
}

std::string lineAt(long lineNumber, int16_t inLanguage) {
    return std::string(Words{"line ", "ligne "}.in(inLanguage)) + std::to_string(lineNumber) +
           (inLanguage == FRENCH ? " : " : ": ");
}

namespace {

// What a problem's sentence says after the quoted date value.
Words wordsOf(DateProblem problem) {
    switch (problem) {
    case DateProblem::noSuchDay:
        return {" names a day that its calendar does not have",
                " nomme un jour que son calendrier n'a pas"};
    case DateProblem::adrInCommonYear:
        return {" writes ADR in a common Hebrew year, whose one Adar GEDCOM 7.0 writes ADS",
                " écrit ADR dans une année hébraïque commune, où GEDCOM 7.0 écrit ADS son "
                "unique adar"};
    case DateProblem::dualYearMismatch:
        return {": the year after the slash is not the year after the one before it",
                " : l'année après la barre oblique n'est pas celle qui suit l'année d'avant"};
    case DateProblem::dualYearOutsideWindow:
        return {": a slash year belongs to 1 January to 24 March of a year up to 1751, "
                "before the New Year moved to 1 January",
                " : une double année n'a cours que du 1er janvier au 24 mars d'une année "
                "jusqu'à 1751, avant que le Nouvel An passe au 1er janvier"};
    case DateProblem::slashYearIn7:
        return {": GEDCOM 7.0 has no slash years; their wording goes in a PHRASE",
                " : GEDCOM 7.0 n'a pas de double année ; son libellé va dans une PHRASE"};
    case DateProblem::rangeBackwards:
        return {": the range ends before it begins", " : l'intervalle finit avant de commencer"};
    case DateProblem::weekdayMismatch:
        return {": the weekday written is not the weekday of that day",
                " : le jour de la semaine écrit n'est pas celui de ce jour"};
    case DateProblem::gregorianBeforeReform:
        return {" is a Gregorian date before 15 October 1582: probably a Julian one",
                " est une date grégorienne d'avant le 15 octobre 1582 : sans doute une date "
                "julienne"};
    case DateProblem::beyondRange:
        return {" lies outside the days handled, 1 January 1 (Julian) to 31 December 5000",
                " est hors des jours traités, du 1er janvier 1 (julien) au 31 décembre 5000"};
    case DateProblem::unknownCalendar:
        return {" is written in a calendar that DayGlass does not know",
                " est écrit dans un calendrier que DayGlass ne connaît pas"};
    case DateProblem::badDate:
        break;
    }
    return {};
}

} // namespace

std::string problemMessage(DateProblem problem, std::string_view value, std::string_view unread,
                           int16_t inLanguage) {
    const bool french = inLanguage == FRENCH;
    const std::string quoted = quotedIn(value, inLanguage);
    if (problem != DateProblem::badDate) {
        return quoted + std::string(wordsOf(problem).in(inLanguage));
    }
    if (value.empty()) {
        return french ? "la DATE n'a pas de valeur" : "the DATE has no value";
    }
    if (unread.empty() || unread == value) {
        return quoted + (french ? " n'est une date dans aucune des formes lues"
                                : " is no date of any form read");
    }
    return french ? quoted + " n'est pas une date : " + quotedIn(unread, inLanguage) +
                        " ne s'y lit pas"
                  : quoted + " is no date: " + quotedArgument(unread) + " cannot be read there";
}
